#pragma once

#include <QString>

#include <optional>

// The one reading of an amount as the archives and the amount boxes hold it ("1500,50").
namespace Importo {

// Whole ten-thousandths of a euro in a 128-bit integer: exact for every amount a field can hold,
// and a total of any number of them still fits.
__extension__ typedef __int128 Decimillesimi;

/** Reads an amount written the Italian way. Accepted, in this order:
 *  - blanks (characters up to U+0020, and U+00A0) before and after, which are ignored;
 *  - optionally a euro sign "€", either first or last, with or without blanks between it and
 *    the number ("€ 1.500,50", "1500,50€");
 *  - optionally one sign, "-" or "+", right before the first digit or the comma;
 *  - the euros: plain digits ("1500", "01500"), or digits grouped by thousands with dots, a
 *    first group of one to three digits and then groups of exactly three ("1.500",
 *    "12.345.678"); at most 30 digits; they may be left out when decimals follow (",5");
 *  - optionally a decimal comma followed by any number of digits, none included ("5,"); the
 *    value is rounded half up at the fourth decimal ("0,12345" is 0,1235).
 *  Refused (nothing returned): an empty text or a sign alone, any other character (letters, a
 *  second comma, a dot after the comma, a dot as the decimal point: "12.5" and "1.5,00" are
 *  refused, not guessed), blanks inside the number or between the sign and the digits, two
 *  signs, two euro signs, a dot that does not close a group of three ("1.50", "1500."). */
std::optional<Decimillesimi> leggi(QStringView testo);

/** An amount as the program writes a total: an optional "-", the euros without grouping, a
 *  decimal comma and two to four decimals, without trailing zeros past the second
 *  ("1750,50", "0,00", "12,3456"). */
QString scrivi(Decimillesimi valore);

} // namespace Importo
