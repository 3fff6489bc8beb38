#include "monitoring/scadenze.h"

#include "archive/testo.h"

namespace Scadenze {

bool nonPagata(QStringView pagato)
{
    return Testo::taglia(pagato) == u"No";
}

namespace {

// The digits of `parte` as a number, -1 unless it has `minimo` to `massimo` digits only.
int numero(QStringView parte, qsizetype minimo, qsizetype massimo)
{
    if (parte.size() < minimo || parte.size() > massimo)
        return -1;
    int valore = 0;
    for (const QChar c : parte) {
        if (c < u'0' || c > u'9')
            return -1;
        valore = valore * 10 + (c.unicode() - u'0');
    }
    return valore;
}

} // namespace

QDate leggiData(QStringView testo)
{
    // By hand: QDate::fromString with a format costs more than the rest of a list's scan.
    const QStringView vista = Testo::tagliata(testo);
    const qsizetype primo = vista.indexOf(u'/');
    const qsizetype secondo = primo < 0 ? -1 : vista.indexOf(u'/', primo + 1);
    if (secondo < 0)
        return {};
    const int giorno = numero(vista.first(primo), 1, 2);
    const int mese = numero(vista.sliced(primo + 1, secondo - primo - 1), 1, 2);
    const int anno = numero(vista.sliced(secondo + 1), 4, 4);
    if (giorno < 0 || mese < 0 || anno < 0)
        return {};
    return QDate(anno, mese, giorno); // invalid for 31/02 or month 13
}

Qualifica inScadenza(QStringView dataSca, QStringView avviso, QStringView pagato, QDate oggi)
{
    // A paid note is never listed, so whether its dates read does not matter.
    if (!nonPagata(pagato))
        return Qualifica::Esclusa;
    const QDate scadenza = leggiData(dataSca);
    const QString giorni = Testo::taglia(avviso);
    bool numero = true;
    const int preavviso = giorni.isEmpty() ? 0 : giorni.toInt(&numero);
    if (!scadenza.isValid() || !numero)
        return Qualifica::Illeggibile;
    return oggi >= scadenza.addDays(-preavviso) ? Qualifica::InElenco : Qualifica::Esclusa;
}

Qualifica scaduta(QStringView dataSca, QStringView pagato, QDate oggi)
{
    if (!nonPagata(pagato))
        return Qualifica::Esclusa;
    const QDate scadenza = leggiData(dataSca);
    if (!scadenza.isValid())
        return Qualifica::Illeggibile;
    return oggi > scadenza ? Qualifica::InElenco : Qualifica::Esclusa;
}

} // namespace Scadenze
