#pragma once

#include "app/servizi.h"
#include "pagine/report.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// The recording double of the services: it installs itself for its lifetime, keeps every
// message and shell command, answers questions from a queue, has a fixed day and a fresh
// program folder, and hands modal dialogs to the test instead of blocking.
class ServiziDiProva : public Servizi
{
public:
    enum class Tipo
    {
        Messaggio,
        Informazione,
        Avviso,
        Errore,
        Domanda
    };
    struct Avviso
    {
        Tipo tipo;
        QString testo;
        /** The record files of the program folder this process held open when it was shown:
         *  a file must be closed before the user is told anything. */
        QStringList archiviAperti = {};
    };

    ServiziDiProva();
    ~ServiziDiProva() override;

    QList<Avviso> avvisi;
    QStringList testi() const;
    /** Every message shown while a record file was still open, as "file: text". */
    QStringList conArchivioAperto() const;
    QStringList aperti;
    QList<bool> risposte; // answers to the next questions; Sì when empty
    QString fileScelto;
    /** What the save dialog answers (empty: cancelled), and the name it was offered. */
    QString fileDaSalvare;
    QString nomeProposto;
    QDateTime momento = QDateTime(QDate(2025, 3, 10), QTime(9, 30, 15));
    bool stampanteAccettata = true;
    /** When set, printing fails as a broken printer driver would: it throws. */
    bool stampaFallisce = false;
    /** Every print: its prepared pages, whether or not the dialog was accepted. */
    std::vector<Report::Pagine> stampe;
    /** When set, accepted prints are also rendered into this PDF file. */
    QString pdfStampa;
    /** Receives each modal dialog, live and shown; the dialog is rejected afterwards if the
     *  test left it open. */
    std::function<void(QDialog&)> allaModale;

    QTemporaryDir cartella;
    /** Copies the delivered password store into the program folder. */
    void copiaPasswordConsegnata() const;

    void messaggio(QWidget*, const QString& testo) override;
    void informazione(QWidget*, const QString& testo) override;
    void avviso(QWidget*, const QString& testo) override;
    void errore(QWidget*, const QString& testo) override;
    bool domanda(QWidget*, const QString& testo) override;
    void apri(const QString& comando) override;
    QString scegliFile(QWidget*, const QString&) override;
    QString scegliFileDaSalvare(QWidget*, const QString& titolo, const QString& nomeProposto,
        const QString& filtro) override;
    QDate oggi() const override;
    QDateTime adesso() const override;
    QString cartellaProgramma() const override;
    bool stampa(QWidget*, const Report::Pagine& pagine) override;
    int mostraModale(QDialog& dialogo) override;

private:
    void registra(Tipo tipo, const QString& testo);
};
