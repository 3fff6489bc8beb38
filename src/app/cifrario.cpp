/*
 * Enciphers and deciphers the password store's text with a 16-bit running key: each step XORs one
 * byte with the key's high byte, then advances the key from the enciphered byte. cifra and decifra
 * stay in step only because both start from the same initial key and walk the bytes in the same
 * order.
 */
#include "app/cifrario.h"

namespace {

constexpr quint16 kChiaveIniziale = 0x71E9;
constexpr quint16 kMoltiplicatore = 0xA4D3;
constexpr quint16 kAddendo = 0xB7A1;

// In unsigned arithmetic: the product overflows 32 bits for some characters, which is
// undefined for int; only the low 16 bits are kept anyway.
quint16 avanza(quint16 chiave, quint8 cifrato)
{
    // The key advances from the enciphered byte, which both sides have, so decifra can advance
    // with the byte it has just read.
    const quint32 somma = quint32 { cifrato } + chiave;
    return static_cast<quint16>(somma * kMoltiplicatore + kAddendo);
}

int valoreEsadecimale(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

} // namespace

namespace Cifrario {

QString cifra(QStringView chiaro)
{
    static constexpr char kCifre[] = "0123456789ABCDEF";
    QString risultato;
    risultato.reserve(chiaro.size() * 2);
    quint16 chiave = kChiaveIniziale;
    for (const QChar c : chiaro) {
        // Only the low 8 bits of each character are kept, so decifra returns characters from
        // U+0000 to U+00FF only.
        const auto b = static_cast<quint8>((c.unicode() & 0xFF) ^ (chiave >> 8));
        // High nibble first: the byte 0x3C becomes '3' (0x3C >> 4 = 3) and then 'C' (0x3C & 0x0F =
        // 12), two output characters for each input character.
        risultato += QLatin1Char(kCifre[b >> 4]);
        risultato += QLatin1Char(kCifre[b & 0x0F]);
        chiave = avanza(chiave, b);
    }
    return risultato;
}

std::optional<QString> decifra(QStringView esadecimale)
{
    // An odd length drops the last digit: five digits give two pairs.
    const qsizetype coppie = esadecimale.size() / 2;
    QString risultato;
    risultato.reserve(coppie);
    quint16 chiave = kChiaveIniziale;
    for (qsizetype i = 0; i < coppie; ++i) {
        const int alta = valoreEsadecimale(esadecimale[2 * i]);
        const int bassa = valoreEsadecimale(esadecimale[2 * i + 1]);
        // One bad digit anywhere discards everything deciphered so far.
        if (alta < 0 || bassa < 0)
            return std::nullopt;
        // The byte rebuilt from a pair, for example 'A' and '7' giving 10 * 16 + 7 = 167, is the
        // enciphered byte, and it is the one that advances the key.
        const auto c = static_cast<quint8>(alta * 16 + bassa);
        risultato += QChar(static_cast<char16_t>(c ^ (chiave >> 8)));
        chiave = avanza(chiave, c);
    }
    return risultato;
}

} // namespace Cifrario
