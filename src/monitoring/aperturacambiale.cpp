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
} // namespace

void impostaRegistro(Registro registro)
{
    registroInstallato() = std::move(registro);
}

void apriNelRegistro(QWidget* dialogo, const Righe::Riga& riga,
    const std::function<QString(const TCambiale&)>& costruisci)
{
    try {
        ArchivioCambiali archivio(servizi().cartellaProgramma());
        const auto trovato = Scansione::ritrova<TCambiale>(archivio, riga, costruisci);
        if (trovato && registroInstallato())
            registroInstallato()(trovato->second, trovato->first);
    } catch (const ErroreArchivio&) {
        servizi().errore(dialogo, kMsgArchivioNonAccessibile);
    }
}

} // namespace AperturaCambiale
