#pragma once

#include <QDate>
#include <QStringView>

// Which unpaid notes the two collection lists hold.
namespace Scadenze {

enum class Qualifica
{
    Esclusa,    // paid, or not yet in its period
    InElenco,   // listed
    Illeggibile // unpaid, but its due date or notice days do not read
};

/** Whether the Pagato field says the note is unpaid: "No" exactly (trimmed). */
bool nonPagata(QStringView pagato);

/** A date "dd/mm/yyyy" (one-digit day and month pass too); invalid when it does not read. */
QDate leggiData(QStringView testo);

/** Falling due: unpaid ("No" exactly) and today ≥ due date − notice days. Empty notice days
 *  count as 0, as an empty box does everywhere else. */
Qualifica inScadenza(QStringView dataSca, QStringView avviso, QStringView pagato, QDate oggi);

/** Expired: unpaid ("No" exactly) and today later than the due date. */
Qualifica scaduta(QStringView dataSca, QStringView pagato, QDate oggi);

} // namespace Scadenze
