#pragma once

#include "elenchi/elencorighe.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// What every list dialog wires alike on its own form: the banner, the find instructions, the
// list with find and print, a double-click that opens what the subclass opens and then closes
// the dialog, the closing button, a fresh find on every showing and an empty list once closed.
class DialogoElenco : public QDialog
{
    Q_OBJECT
public:
    ElencoRighe* elenco() const { return m_elenco; }

protected:
    /** The form's controls the list dialog wires. */
    struct Controlli
    {
        QLabel* imgLogo;
        QLabel* icoIstruzioni;
        QListView* lstRecords;
        QLineEdit* txtTrova;
        QPushButton* btnTrova;
        QPushButton* btnStampa;
        QPushButton* btnChiudi;
    };
    struct Banner
    {
        QString immagine; // resource
        QString nome;     // accessible name
    };

    explicit DialogoElenco(QWidget* parent);

    /** Wires `c` once the form is set up, its title set and its own controls ready: the
     *  buttons' mnemonics are given last, over the whole window. The list is named after the
     *  window title; `ultimaRicerca` outlives the dialog. */
    void prepara(const Controlli& c, const Banner& banner, const QString& titoloStampa,
        QString& ultimaRicerca);

    /** Where commands on the selected line go: beside the hint under the list, the first
     *  ending where `aDestra` ends. */
    struct PostoComandi
    {
        QLabel* suggerimento;
        QWidget* aDestra;
        QListView* lista;
    };
    /** Adds a command, right to left in the order added, the hint shortened to make room; Tab
     *  reaches it after the list. `azione` gets the selected line, or nothing when none is. */
    QPushButton* aggiungiComando(const PostoComandi& posto, const QString& testo,
        const QString& suggerimento, std::function<void(const Righe::Riga* riga)> azione);

    /** Opens the record behind a double-clicked line; the dialog closes afterwards. */
    virtual void lstRecordsDblClick(const Righe::Riga& riga) = 0;
    /** What a showing does once the window is centred and the find text cleared. */
    virtual void formShow() = 0;

    void showEvent(QShowEvent* evento) override;
    void done(int risultato) override;

private:
    ElencoRighe* m_elenco = nullptr;
    int m_comandi = 0;
};
