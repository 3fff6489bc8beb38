#pragma once

#include <QString>

#include <optional>

// The stream cipher of the password store: each character's low 8 bits XOR the high byte of a
// 16-bit key, written as two upper-case hexadecimal digits; the key then advances with the
// enciphered byte.
namespace Cifrario {

QString cifra(QStringView chiaro);

/** The plain text of `esadecimale` (a final odd digit is ignored); nothing when a pair of
 *  digits is not hexadecimal. */
std::optional<QString> decifra(QStringView esadecimale);

} // namespace Cifrario
