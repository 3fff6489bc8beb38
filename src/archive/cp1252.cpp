/*
 * Converts between Windows-1252 bytes and UTF-16 text. Bytes below 0x80 and from 0xA0 to 0xFF map
 * to the same code point, and the 32 bytes between them go through kAlti. Decoding reads a
 * 256-entry table built once, while encoding searches kAlti character by character.
 */
#include "archive/cp1252.h"

#include <array>

namespace {

// Bytes 0x80..0x9F; the undefined ones (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their C1 code point.
// clang-format off
constexpr std::array<char16_t, 32> kAlti = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

int byteDi(QChar carattere)
{
    const char16_t u = carattere.unicode();
    // Direct range: U+00E9 returns 0xE9.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(kAlti.size()); ++i) {
        if (kAlti[i] == u)
            return 0x80 + i;
    }
    // No byte for this character, so codifica writes '?' in its place.
    return -1;
}

} // namespace

namespace Cp1252 {

QString decodifica(QByteArrayView byte)
{
    // One character per byte, each set by decodificaIn, so no initial fill is needed.
    QString testo(byte.size(), Qt::Uninitialized);
    decodificaIn(byte, reinterpret_cast<char16_t*>(testo.data()));
    return testo;
}

void decodificaIn(QByteArrayView byte, char16_t* destinazione)
{
    static constexpr auto kTabella = [] {
        std::array<char16_t, 256> tabella {};
        for (int b = 0; b < 256; ++b)
            tabella[size_t(b)] = (b >= 0x80 && b < 0xA0) ? kAlti[size_t(b - 0x80)] : char16_t(b);
        return tabella;
    }();
    const auto* p = reinterpret_cast<const unsigned char*>(byte.data());
    for (qsizetype i = 0; i < byte.size(); ++i)
        destinazione[i] = kTabella[p[i]];
}

QByteArray codifica(QStringView testo)
{
    QByteArray byte;
    byte.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        // A high surrogate has no byte, so the pair becomes a single '?' and the low half is
        // skipped.
        if (c.isHighSurrogate() && i + 1 < testo.size() && testo[i + 1].isLowSurrogate())
            ++i; // one character outside the BMP, one "?"
        const int b = byteDi(c);
        byte.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return byte;
}

bool rappresentabile(QChar carattere)
{
    return byteDi(carattere) >= 0;
}

} // namespace Cp1252
