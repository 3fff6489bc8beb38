#pragma once

#include <QString>

// The four identifier checks, as plain functions of the text to check.
namespace Controlli {

/** True when `codice` (already upper case) has 16 characters and its 16th is the check letter
 *  of the first 15. A character outside "0".."Z" makes the code wrong. */
bool codiceFiscaleValido(QStringView codice);

/** The check letter of the first 15 characters; a null QChar when one of them has no value. */
QChar carattereControlloCodiceFiscale(QStringView primi15);

/** True when `partitaIva` is 11 digits whose last is the check digit of the first ten. */
bool partitaIvaValida(QStringView partitaIva);

/** The provincial VAT office of a three-digit office code; empty when the code has none. */
QString ufficioIva(QStringView codice);

/** The remainder by 97 of an IBAN rearranged for the check: blanks removed, a first "IBAN"
 *  deleted, the first four characters moved to the end, letters as 10..35. A character that is
 *  neither a digit nor a letter A-Z gives 0. */
int restoIban(QStringView iban);

/** True when the remainder of `iban` is 1. */
bool ibanValido(QStringView iban);

/** The card code of a card number: 0 when the digits among its first 20 characters fail the
 *  Luhn test (or there are none), otherwise the first digit minus 2. */
int codiceCarta(QStringView numero);

/** The card type of a valid code; for code 1 it depends on the first two characters of the
 *  trimmed number. Empty when the table names none. */
QString tipoCarta(int codice, QStringView numeroTagliato);

} // namespace Controlli
