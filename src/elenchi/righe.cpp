/*
 * Builds, orders and searches the list lines. componi assembles a line straight from a record's
 * bytes, and precede and ordina give the order every list shares. trovaProssima steps find next
 * through the lines, wrapping when the same text is searched again.
 */
#include "elenchi/righe.h"

#include "archive/cp1252.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace Righe {

namespace {

constexpr char16_t maiuscola(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c;
}

} // namespace

QString colonna(QStringView testo, int larghezza)
{
    QString risultato = Testo::taglia(testo).left(larghezza);
    if (risultato.size() < larghezza)
        risultato.append(QString(larghezza - risultato.size(), u' '));
    return risultato;
}

QString componi(QByteArrayView record, std::span<const ColonnaPosta> colonne)
{
    // The first pass measures the whole line and keeps each field's bytes, so the second pass
    // writes into one buffer of exact size.
    QVarLengthArray<QByteArrayView, 16> testi(colonne.size());
    qsizetype totale = 0;
    for (size_t i = 0; i < colonne.size(); ++i) {
        const ColonnaPosta& c = colonne[i];
        if (c.offset < 0) {
            totale += c.letterale.size();
            continue;
        }
        testi[i] = byteCampo(record, c.offset, c.capacita);
        if (c.larghezza == kLibera)
            totale += testi[i].size();
        else
            totale += c.larghezza;
    }
    QString riga(totale, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(riga.data());
    for (size_t i = 0; i < colonne.size(); ++i) {
        const ColonnaPosta& c = colonne[i];
        if (c.offset < 0) {
            p = std::copy(c.letterale.utf16(), c.letterale.utf16() + c.letterale.size(), p);
            continue;
        }
        const qsizetype n = c.larghezza == kLibera
            ? testi[i].size()
            : std::min<qsizetype>(testi[i].size(), c.larghezza);
        Cp1252::decodificaIn(testi[i].first(n), p);
        p += n;
        if (c.larghezza != kLibera)
            p = std::fill_n(p, c.larghezza - n, u' ');
    }
    return riga;
}

bool precede(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    // A debtor's lines share long beginnings, and equal code units fold alike: those are skipped
    // four at a time, which halves the sort of a long list.
    qsizetype i = 0;
    // Equal 64-bit words mean four identical code units, which fold alike. Only the first
    // differing word is then compared unit by unit.
    for (; i + 4 <= n; i += 4) {
        quint64 x, y;
        std::memcpy(&x, pa + i, sizeof x);
        std::memcpy(&y, pb + i, sizeof y);
        if (x != y)
            break;
    }
    for (; i < n; ++i) {
        const char16_t ca = maiuscola(pa[i]);
        const char16_t cb = maiuscola(pb[i]);
        if (ca != cb)
            return ca < cb;
    }
    // When the common part is equal, the shorter line comes first, so "AB" precedes "ABC".
    return a.size() < b.size();
}

void ordina(std::vector<Riga>& righe)
{
    std::stable_sort(righe.begin(), righe.end(),
        [](const Riga& a, const Riga& b) { return precede(a.testo, b.testo); });
}

int trovaProssima(
    std::span<const Riga> righe, int selezionata, const QString& cercato, const QString& ultima)
{
    const QString s = Testo::minuscoleAZ(cercato);
    const int n = int(righe.size());
    if (s.isEmpty() || n == 0)
        return -1;
    const bool stessa = s == Testo::minuscoleAZ(ultima);
    // With the same text, the search starts at step 1 from the selected line, clamped into range,
    // and wraps. With n 5 and selected 3, it tests 4, 0, 1, 2, 3. A new text tests 0 to 4 and
    // stops there.
    const int inizio = stessa ? std::clamp(selezionata, 0, n - 1) : 0;
    for (int passo = stessa ? 1 : 0; passo <= n; ++passo) {
        if (!stessa && passo == n)
            break;
        const int i = (inizio + passo) % n;
        if (Testo::contiene(righe[size_t(i)].testo, s))
            return i;
    }
    return -1;
}

} // namespace Righe
