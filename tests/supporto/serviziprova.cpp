/*
 * Records every message and question the program would show, together with the record files ending
 * in ".pro" that this process held open in the program folder at that moment, so a test can check
 * both the text and that files were closed before the user was told. The constructor installs the
 * object as the program's services and also installs the global behaviours and accessibility. The
 * destructor uninstalls it. Questions are answered from the `risposte` queue. Printing keeps every
 * page set and can throw or write a PDF. Modal dialogs are shown, passed to `allaModale`, and
 * rejected if the test left them open.
 */
#include "supporto/serviziprova.h"

#include "app/comportamenti.h"
#include "app/tastiera.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>

ServiziDiProva::ServiziDiProva()
{
    impostaServizi(this);
    Comportamenti::installaGlobali(); // as the program does at start-up
    Tastiera::installaAccessibilita();
}

ServiziDiProva::~ServiziDiProva()
{
    // Clears the installed services so that nothing reaches this object once it is destroyed.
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

QStringList ServiziDiProva::conArchivioAperto() const
{
    QStringList elenco;
    for (const Avviso& a : avvisi) {
        for (const QString& file : a.archiviAperti)
            elenco << file + QStringLiteral(": ") + a.testo;
    }
    return elenco;
}

void ServiziDiProva::registra(Tipo tipo, const QString& testo)
{
    // The process's open files, as the kernel lists them.
    QStringList aperti;
    // The kernel's link targets are resolved paths, so the folder is canonicalised for the prefix
    // test; a temporary folder reached through a symlink would otherwise never match.
    const QString cartella = QFileInfo(cartellaProgramma()).canonicalFilePath();
    const QDir descrittori(QStringLiteral("/proc/self/fd"));
    // QDir::System keeps descriptors whose targets are not regular files, such as pipes and
    // sockets; only those inside the folder and ending in ".pro" are recorded.
    for (const QString& fd : descrittori.entryList(QDir::Files | QDir::System)) {
        const QString bersaglio = QFileInfo(descrittori.filePath(fd)).symLinkTarget();
        if (bersaglio.startsWith(cartella) && bersaglio.endsWith(QLatin1String(".pro")))
            aperti << QFileInfo(bersaglio).fileName();
    }
    avvisi.append({ tipo, testo, aperti });
}

void ServiziDiProva::messaggio(QWidget*, const QString& testo)
{
    registra(Tipo::Messaggio, testo);
}

void ServiziDiProva::informazione(QWidget*, const QString& testo)
{
    registra(Tipo::Informazione, testo);
}

void ServiziDiProva::avviso(QWidget*, const QString& testo)
{
    registra(Tipo::Avviso, testo);
}

void ServiziDiProva::errore(QWidget*, const QString& testo)
{
    registra(Tipo::Errore, testo);
}

bool ServiziDiProva::domanda(QWidget*, const QString& testo)
{
    registra(Tipo::Domanda, testo);
    // Answers are consumed in order: with risposte {false}, the first question gets false and
    // every later one gets true.
    return risposte.isEmpty() ? true : risposte.takeFirst();
}

void ServiziDiProva::apri(const QString& comando)
{
    aperti.append(comando);
}

QString ServiziDiProva::scegliFileDaSalvare(
    QWidget*, const QString&, const QString& proposto, const QString&)
{
    nomeProposto = proposto;
    return fileDaSalvare;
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
    // The trailing slash lets callers append a bare file name, as copiaPasswordConsegnata does.
    return cartella.path() + u'/';
}

bool ServiziDiProva::stampa(QWidget*, const Report::Pagine& pagine)
{
    // The pages are kept before the possible throw, so a test still sees a print that failed.
    stampe.push_back(pagine);
    if (stampaFallisce)
        throw Report::Errore("il driver della stampante non risponde");
    if (stampanteAccettata && !pdfStampa.isEmpty())
        Report::scriviPdf(pagine, pdfStampa);
    return stampanteAccettata;
}

int ServiziDiProva::mostraModale(QDialog& dialogo)
{
    dialogo.show();
    if (allaModale)
        allaModale(dialogo);
    // The test may already have accepted or closed the dialog; only a dialog still open is
    // rejected, so result() reports the test's own choice.
    if (dialogo.isVisible())
        dialogo.reject();
    return dialogo.result();
}
