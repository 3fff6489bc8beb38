#include "supporto/serviziprova.h"

#include <QDialog>
#include <QFile>

ServiziDiProva::ServiziDiProva()
{
    impostaServizi(this);
}

ServiziDiProva::~ServiziDiProva()
{
    impostaServizi(nullptr);
}

QStringList ServiziDiProva::testi() const
{
    QStringList elenco;
    for (const Avviso& a : avvisi)
        elenco << a.testo;
    return elenco;
}

void ServiziDiProva::copiaPasswordConsegnata() const
{
    QFile::copy(QStringLiteral(TIRVANTO_SORGENTI "/resources/dati/unins000.dll"),
        cartellaProgramma() + QStringLiteral("unins000.dll"));
}

void ServiziDiProva::messaggio(QWidget*, const QString& testo)
{
    avvisi.append({ Tipo::Messaggio, testo });
}

void ServiziDiProva::informazione(QWidget*, const QString& testo)
{
    avvisi.append({ Tipo::Informazione, testo });
}

void ServiziDiProva::avviso(QWidget*, const QString& testo)
{
    avvisi.append({ Tipo::Avviso, testo });
}

void ServiziDiProva::errore(QWidget*, const QString& testo)
{
    avvisi.append({ Tipo::Errore, testo });
}

bool ServiziDiProva::domanda(QWidget*, const QString& testo)
{
    avvisi.append({ Tipo::Domanda, testo });
    return risposte.isEmpty() ? true : risposte.takeFirst();
}

void ServiziDiProva::apri(const QString& comando)
{
    aperti.append(comando);
}

QString ServiziDiProva::scegliFile(QWidget*, const QString&)
{
    return fileScelto;
}

QDate ServiziDiProva::oggi() const
{
    return momento.date();
}

QDateTime ServiziDiProva::adesso() const
{
    return momento;
}

QString ServiziDiProva::cartellaProgramma() const
{
    return cartella.path() + u'/';
}

bool ServiziDiProva::stampa(QWidget*, const Report::Pagine& pagine)
{
    stampe.push_back(pagine);
    if (stampanteAccettata && !pdfStampa.isEmpty())
        Report::scriviPdf(pagine, pdfStampa);
    return stampanteAccettata;
}

int ServiziDiProva::mostraModale(QDialog& dialogo)
{
    dialogo.show();
    if (allaModale)
        allaModale(dialogo);
    if (dialogo.isVisible())
        dialogo.reject();
    return dialogo.result();
}
