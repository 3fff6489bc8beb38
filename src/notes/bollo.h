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

/** The highest rate that is plausible, per thousand. */
inline constexpr int kMassimaAliquota = 100;

/** The rate as the settings file writes it ("12", "12,5", "11.75"); empty for anything else,
 *  a negative rate, a rate above kMassimaAliquota or more than four decimals. */
std::optional<Aliquota> leggiAliquota(QStringView testo);

/** The duty in cents on an amount in cents: rate per thousand of the amount; the fraction of ten
 *  cents is dropped up to 5 cents and goes up above; at least 50 cents, except at a rate of 0,
 *  which means no duty at all. */
qint64 centesimi(qint64 importoCentesimi, Aliquota aliquota = {});

/** The rate as Italian text, without trailing zeros: "12", "12,5". */
QString testoAliquota(Aliquota aliquota);

struct Impostata
{
    Aliquota aliquota;
    /** The stored text when it was not a plausible rate and the law's 12 is used instead. */
    std::optional<QString> scartata;
};

/** The rate from Impostazioni.ini in `cartella` ([Imposta di bollo] Aliquota): the law's 12 per
 *  thousand when the file or the key is missing or the file unreadable, and also, reported in
 *  `scartata`, when the stored value is not a rate from 0 to kMassimaAliquota. */
Impostata aliquotaImpostata(const QString& cartella);

/** What the user is told once about a rate set aside. */
QString avvisoAliquota(const QString& scartata);

} // namespace Bollo
