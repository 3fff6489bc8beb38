/*
 * Opens a listed note in the register or in the letters, and opens the day's notices, through
 * three callbacks the program installs. Each callback is held in a function-local static and stays
 * empty until set. Both openings find the note again in the archive by rebuilding its line with
 * costruisci. Nothing opens when the note is not found, the archive fails, or no callback is
 * installed.
 */
#include "monitoring/aperturacambiale.h"

#include "app/servizi.h"
#include "archive/archivi.h"
#include "archive/messaggi.h"
#include "elenchi/scansione.h"

namespace AperturaCambiale {

namespace {
Registro& registroInstallato()
{
    static Registro registro;
    return registro;
}

FinestraLettere& lettereInstallate()
{
    static FinestraLettere finestra;
    return finestra;
}

FinestraAvvisi& avvisiInstallati()
{
    static FinestraAvvisi finestra;
    return finestra;
}

// An archive error is reported here and turned into no result, so callers only check the optional.
std::optional<std::pair<qint64, TCambiale>> ritrova(QWidget* dialogo, const Righe::Riga& riga,
    const std::function<QString(const TCambiale&)>& costruisci)
{
    try {
        ArchivioCambiali archivio(servizi().cartellaProgramma());
        return Scansione::ritrova<TCambiale>(archivio, riga, costruisci);
    } catch (const ErroreArchivio&) {
        servizi().errore(dialogo, kMsgArchivioNonAccessibile);
    }
    return std::nullopt;
}

} // namespace

void impostaRegistro(Registro registro)
{
    registroInstallato() = std::move(registro);
}

void apriNelRegistro(QWidget* dialogo, const Righe::Riga& riga,
    const std::function<QString(const TCambiale&)>& costruisci)
{
    const auto trovato = ritrova(dialogo, riga, costruisci);
    // first is the archive position, second the note.
    if (trovato && registroInstallato())
        registroInstallato()(trovato->second, trovato->first);
}

void impostaLettere(FinestraLettere finestra)
{
    lettereInstallate() = std::move(finestra);
}

void apriLettere(QWidget* dialogo, const Righe::Riga& riga,
    const std::function<QString(const TCambiale&)>& costruisci)
{
    const auto trovato = ritrova(dialogo, riga, costruisci);
    // Only the position reaches the letters window, not the note itself.
    if (trovato && lettereInstallate())
        lettereInstallate()(dialogo, trovato->first);
}

void impostaAvvisi(FinestraAvvisi finestra)
{
    avvisiInstallati() = std::move(finestra);
}

void apriAvvisi(QWidget* padre)
{
    if (avvisiInstallati())
        avvisiInstallati()(padre);
}

} // namespace AperturaCambiale
