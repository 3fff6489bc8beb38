#include "reports/stampa.h"

#include "app/applicazione.h"
#include "app/servizi.h"
#include "reports/definizioni.h"

namespace Stampa {

bool elenco(
    QWidget* padre, const QString& titolo, const QStringList& righe, const QStringList& chiusura)
{
    try {
        const Report::Definizione definizione = Report::elenco(titolo, righe + chiusura);
        return servizi().stampa(padre, Report::prepara(definizione, servizi().oggi()));
    } catch (const std::exception& errore) {
        Sicurezza::segnalaErroreImprevisto(padre, errore);
    }
    return false;
}

} // namespace Stampa
