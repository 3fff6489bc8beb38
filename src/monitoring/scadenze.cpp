#include "monitoring/scadenze.h"

#include "archive/testo.h"

namespace Scadenze {

namespace {

bool nonPagata(QStringView pagato)
{
    return Testo::taglia(pagato) == u"No";
}

} // namespace

QDate leggiData(QStringView testo)
{
    return QDate::fromString(Testo::taglia(testo), QStringLiteral("d/M/yyyy"));
}

Esito inScadenza(QStringView dataSca, QStringView avviso, QStringView pagato, QDate oggi)
{
    // A paid note is never listed, so whether its dates read does not matter.
    if (!nonPagata(pagato))
        return Esito::Esclusa;
    const QDate scadenza = leggiData(dataSca);
    const QString giorni = Testo::taglia(avviso);
    bool numero = true;
    const int preavviso = giorni.isEmpty() ? 0 : giorni.toInt(&numero);
    if (!scadenza.isValid() || !numero)
        return Esito::Illeggibile;
    return oggi >= scadenza.addDays(-preavviso) ? Esito::InElenco : Esito::Esclusa;
}

Esito scaduta(QStringView dataSca, QStringView pagato, QDate oggi)
{
    if (!nonPagata(pagato))
        return Esito::Esclusa;
    const QDate scadenza = leggiData(dataSca);
    if (!scadenza.isValid())
        return Esito::Illeggibile;
    return oggi > scadenza ? Esito::InElenco : Esito::Esclusa;
}

} // namespace Scadenze
