/*
 * Small text helpers that act on ASCII only: trimming of characters up to 0x20, case changes for
 * A–Z, a case-insensitive search and quoting of a list. Other letters, accented ones included,
 * keep their case and are compared exactly.
 */
#include "archive/testo.h"

namespace {

constexpr char16_t minuscola(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c;
}

} // namespace

namespace Testo {

QStringView tagliata(QStringView testo)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    // Unlike the amount reader, this trim keeps the no-break space U+00A0.
    while (inizio < fine && testo[inizio].unicode() <= 0x20)
        ++inizio;
    while (fine > inizio && testo[fine - 1].unicode() <= 0x20)
        --fine;
    return testo.sliced(inizio, fine - inizio);
}

QString taglia(QStringView testo)
{
    return tagliata(testo).toString();
}

QByteArrayView tagliataByte(QByteArrayView testo)
{
    // Bytes are compared as unsigned, so bytes from 0x80 up, which are negative as char, are not
    // trimmed.
    while (!testo.isEmpty() && static_cast<unsigned char>(testo.front()) <= 0x20)
        testo = testo.sliced(1);
    while (!testo.isEmpty() && static_cast<unsigned char>(testo.back()) <= 0x20)
        testo.chop(1);
    return testo;
}

QString maiuscoleAZ(QString testo)
{
    for (QChar& c : testo) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 0x20);
    }
    return testo;
}

QString minuscoleAZ(QString testo)
{
    for (QChar& c : testo) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 0x20);
    }
    return testo;
}

bool contiene(QStringView testo, QStringView cercato)
{
    // Every starting point is tried until a character differs. An empty cercato matches at once
    // and gives true, even on an empty testo.
    for (qsizetype i = 0; i + cercato.size() <= testo.size(); ++i) {
        qsizetype j = 0;
        while (j < cercato.size()
            && minuscola(testo[i + j].unicode()) == minuscola(cercato[j].unicode()))
            ++j;
        if (j == cercato.size())
            return true;
    }
    return false;
}

QString citati(const QStringList& voci)
{
    // Quotes are added without escaping those inside an entry; ["a", "b"] gives "a", "b", and an
    // empty list gives an empty string.
    QStringList citate;
    for (const QString& voce : voci)
        citate.append(u'"' + voce + u'"');
    return citate.join(QStringLiteral(", "));
}

} // namespace Testo
