/*
 * Formats the fixed-width lines of the lists, sorts them and searches them. Each field but the
 * last goes through colonna, which trims it, cuts it and pads it to a width, so the columns line
 * up; the last field is only trimmed. precede is the order ordina sorts by, and trovaProssima is a
 * find-next that wraps round the lines.
 */
#include "monitoring/righe.h"

#include "archive/cambiale.h"
#include "archive/testo.h"

#include <algorithm>

namespace Righe {

namespace {

// Only ASCII a to z are folded; an accented letter such as 'è' keeps its code and sorts after
// every ASCII letter.
constexpr char16_t maiuscola(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c;
}

} // namespace

QString colonna(QStringView testo, int larghezza)
{
    QString risultato = Testo::taglia(testo).left(larghezza);
    // Pads with blanks when the trimmed text is shorter: "Rossi" at width 8 becomes "Rossi" plus
    // three blanks.
    if (risultato.size() < larghezza)
        risultato.append(QString(larghezza - risultato.size(), u' '));
    return risultato;
}

QString rigaMonitoraggio(const TCambiale& c)
{
    QString riga;
    riga.reserve(170);
    riga += colonna(c.Debitore, 30);
    riga += u"  Tel. ";
    riga += colonna(c.Tel, 18);
    riga += u"  Data: ";
    riga += colonna(c.DataEmi, 10);
    riga += u"  Scad. ";
    riga += colonna(c.DataSca, 10);
    riga += u"  Causale: ";
    riga += colonna(c.Causale, 40);
    riga += u"  \u20AC ";
    riga += Testo::taglia(c.Somma);
    return riga;
}

QString rigaArchivio(const TCambiale& c)
{
    QString riga;
    riga.reserve(160);
    riga += colonna(c.Debitore, 28);
    riga += u"  Data: ";
    riga += colonna(c.DataEmi, 10);
    riga += u"  Scad. ";
    riga += colonna(c.DataSca, 10);
    riga += u"  Causale: ";
    riga += colonna(c.Causale, 38);
    riga += u"  Importo: ";
    riga += colonna(c.Somma, 15);
    riga += u"  Pagato: ";
    riga += Testo::taglia(c.Pagato);
    return riga;
}

bool precede(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = maiuscola(pa[i]);
        const char16_t cb = maiuscola(pb[i]);
        if (ca != cb)
            return ca < cb;
    }
    // Equal up to the shorter length means the shorter comes first: "ROSSI" precedes "Rossi
    // Mario".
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
    const int inizio = stessa ? std::clamp(selezionata, 0, n - 1) : 0;
    for (int passo = stessa ? 1 : 0; passo <= n; ++passo) {
        if (!stessa && passo == n)
            break;
        const int i = (inizio + passo) % n;
        if (Testo::minuscoleAZ(righe[size_t(i)].testo).contains(s))
            return i;
    }
    return -1;
}

} // namespace Righe
