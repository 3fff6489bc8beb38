#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The stamp duty a note must bear to have legal force: a rate per thousand of the amount,
// rounded to the tenth of a euro, never below a minimum. Exact decimal arithmetic throughout.
namespace Bollo {

/** A rate per thousand as an exact decimal: `cifre` / 10^`decimali` (12 is {12, 0}; 12,5 is
 *  {125, 1}). */
struct Aliquota
{
    qint64 cifre = 12;
    int decimali = 0;
};

/** The rate as the settings file writes it ("12", "12,5", "11.75"); empty for anything else,
 *  a negative rate or more than four decimals. */
std::optional<Aliquota> leggiAliquota(QStringView testo);

/** The duty in cents on an amount in cents: rate per thousand of the amount; the fraction of ten
 *  cents is dropped up to 5 cents and goes up above; at least 50 cents. */
qint64 centesimi(qint64 importoCentesimi, Aliquota aliquota = {});

/** The rate from Impostazioni.ini in `cartella` ([Imposta di bollo] Aliquota), the law's
 *  12 per thousand when the file, the key or its value is missing or unreadable. */
Aliquota aliquotaImpostata(const QString& cartella);

} // namespace Bollo
