#pragma once

#include <QString>

#include <optional>

// Amounts of a note: the amount in Italian words and the shapes the numeric boxes keep.
// Amounts are text throughout; the little arithmetic there is works on exact decimals.
namespace Importi {

/** The amount in upper-case Italian words: `euro` whole euros, then " E ... CENTESIMI" when
 *  `centesimi` is not 0, and "- " in front when negative. Groups above the billions are
 *  ignored. */
QString inLettere(quint64 euro, int centesimi = 0, bool negativo = false);

/** The words of an amount written as text, read by Importo::leggi; the cents are its decimals
 *  rounded to two digits, ties to even. Empty when the text does not read. */
QString inLettere(QStringView importo);

/** The total owed as the box keeps it on leaving: read by Importo::leggi (so rounded half up
 *  at the fourth decimal) and written by Importo::scrivi ("1500" gives "1500,00", ",5" gives
 *  "0,50", "12,34567" gives "12,3457"); "0,00" for a text that does not read or is negative. */
QString normalizzaTotale(QStringView totale);

/** Cents as the box keeps them on leaving: empty gives "00", one character c gives c + "0". */
QString completaCentesimi(QStringView centesimi);

/** Days of notice, instalments and euros on leaving: empty gives "0". */
QString zeroSeVuoto(QStringView testo);

struct Importo
{
    QString euro;      // digits, without leading zeros ("0" for none)
    QString centesimi; // two digits
};

/** An amount pasted into the euro box, read the Italian way: dots separate the thousands, the
 *  comma starts the cents (one or two digits, padded to two), blanks and the euro sign are
 *  ignored. With no comma, a dot followed by just one or two final digits cannot separate
 *  thousands and is read as the decimal point ("1500.50" is 1500 euros and 50 cents).
 *  Empty for any other character, a second comma, or more than two digits of cents. */
std::optional<Importo> leggiIncollato(QStringView testo);

/** An amount in whole cents, read by Importo::leggi ("1500", "1500,5", "1.500,50"); empty when
 *  it does not read, is negative, has more than fifteen digits of euros or a fraction of a
 *  cent. */
std::optional<qint64> inCentesimi(QStringView testo);

/** Cents as the program writes an amount: euros, a comma and two digits ("1500,50"). */
QString daCentesimi(qint64 centesimi);

/** The `Somma` of a note: euros, a comma and cents, each trimmed. */
QString somma(QStringView euro, QStringView centesimi);

} // namespace Importi
