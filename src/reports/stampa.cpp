/*
 * Three print paths for the screens, all through servizi(). elenco builds and prepares the list
 * report as of today, pagine prints pages already prepared, and salvaPdf writes them to a PDF file
 * the user chooses. Each one catches its errors, tells the user, and returns false when nothing
 * came out.
 */
#include "reports/stampa.h"

#include "app/applicazione.h"
#include "app/servizi.h"
#include "reports/definizioni.h"

namespace Stampa {

bool elenco(
    QWidget* padre, const QString& titolo, const QStringList& righe, const QStringList& chiusura)
{
    try {
        // The closing lines are appended after the list lines, so they flow on the same pages as
        // the list.
        const Report::Definizione definizione = Report::elenco(titolo, righe + chiusura);
        return servizi().stampa(padre, Report::prepara(definizione, servizi().oggi()));
    } catch (const std::exception& errore) {
        Sicurezza::segnalaErroreImprevisto(padre, errore);
    }
    return false;
}

bool pagine(QWidget* padre, const Report::Pagine& pagine, const QString& cosa)
{
    try {
        return servizi().stampa(padre, pagine);
    } catch (const Report::Errore&) {
        servizi().errore(padre,
            QStringLiteral("Non è stato possibile stampare %1: verificare la stampante e "
                           "riprovare.")
                .arg(cosa));
    }
    return false;
}

bool salvaPdf(
    QWidget* padre, const Report::Pagine& pagine, const QString& nomeFile, const QString& titolo)
{
    const QString percorso =
        servizi().scegliFileDaSalvare(padre, QStringLiteral("Salva in PDF: %1").arg(titolo),
            nomeFile, QStringLiteral("Documenti PDF (*.pdf)"));
    // An empty path returns false with no message.
    if (percorso.isEmpty())
        return false;
    try {
        Report::scriviPdf(pagine, percorso, titolo);
    } catch (const Report::Errore&) {
        servizi().errore(padre,
            QStringLiteral("Non è stato possibile salvare il file %1: verificare che la cartella "
                           "esista e sia accessibile in scrittura, e che il disco non sia pieno.")
                .arg(percorso));
        return false;
    }
    servizi().informazione(
        padre, QStringLiteral("«%1» è stato salvato nel file %2.").arg(titolo, percorso));
    return true;
}

} // namespace Stampa
