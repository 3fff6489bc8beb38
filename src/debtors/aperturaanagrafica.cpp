/*
 * Takes a double-clicked debtor line back to its record. It either shows the debtor in the
 * registry or hands its note fields to a callback installed by the program, so this code names no
 * receiving screen. The callback lives in a function-local static that is created on first use and
 * replaced by impostaDestinazione.
 */
#include "debtors/aperturaanagrafica.h"

#include "app/servizi.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "debtors/TfrmAnagrafica.h"
#include "debtors/anagrafiche.h"
#include "elenchi/scansione.h"

namespace AperturaAnagrafica {

namespace {

std::optional<std::pair<qint64, TAnagrafica>> ritrova(QWidget* dialogo, const Righe::Riga& riga,
    QString (*costruisci)(const TAnagrafica&), const std::vector<Righe::ColonnaPosta>& poste)
{
    try {
        ArchivioAnagrafica archivio(servizi().cartellaProgramma());
        return Scansione::ritrova<TAnagrafica>(archivio, riga, costruisci, poste);
    } catch (const ErroreArchivio&) {
        servizi().errore(dialogo, kMsgArchivioNonAccessibile);
        return std::nullopt;
    }
}

Destinazione& destinazioneInstallata()
{
    static Destinazione destinazione;
    return destinazione;
}

} // namespace

void impostaDestinazione(Destinazione destinazione)
{
    // Replaces any callback installed earlier.
    destinazioneInstallata() = std::move(destinazione);
}

void apriNellAnagrafica(QWidget* dialogo, const Righe::Riga& riga,
    QString (*costruisci)(const TAnagrafica&), const std::vector<Righe::ColonnaPosta>& poste)
{
    if (const auto trovato = ritrova(dialogo, riga, costruisci, poste)) {
        frmAnagrafica->mostraAnagrafica(trovato->second);
        frmAnagrafica->lblPosizione->setText(QString::number(trovato->first));
    }
}

void importa(QWidget* dialogo, const Righe::Riga& riga, const QString& modo)
{
    // Unknown modes return before the archive is opened, so an unexpected label text costs no file
    // access.
    if (modo != QLatin1String("cambiali") && modo != QLatin1String("riepilogo")
        && modo != QLatin1String("grafici"))
        return;
    const auto trovato =
        ritrova(dialogo, riga, Anagrafiche::rigaAnagrafica, Anagrafiche::posteAnagrafica());
    if (!trovato)
        return;
    // An empty std::function tests false, so until impostaDestinazione has run, a debtor that was
    // found is dropped without notice.
    if (destinazioneInstallata())
        destinazioneInstallata()(modo, Anagrafiche::perCambiale(trovato->second));
}

} // namespace AperturaAnagrafica
