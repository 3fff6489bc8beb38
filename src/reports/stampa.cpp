#include "reports/stampa.h"

#include "app/servizi.h"
#include "reports/definizioni.h"

namespace Stampa {

void elenco(
    QWidget* padre, const QString& titolo, const QStringList& righe, const QStringList& chiusura)
{
    const Report::Definizione definizione = Report::elenco(titolo, righe + chiusura);
    servizi().stampa(padre, Report::prepara(definizione, servizi().oggi()));
}

} // namespace Stampa
