/*
 * Converts amounts between the forms a note uses: Italian words, the text the boxes keep, and
 * whole cents. Words are built three digits at a time by treCifre, and the first inLettere adds
 * the names of the thousands, millions and billions. The text form of inLettere, normalizzaTotale
 * and inCentesimi all read through Importo::leggi, whose result is in ten-thousandths of a euro.
 * leggiIncollato parses pasted text by its own rules and pads the cents with completaCentesimi.
 */
#include "notes/importi.h"

#include "archive/importo.h"
#include "archive/testo.h"

#include <algorithm>
#include <array>

namespace {

// These tables are indexed by digit. The empty entries at index 0 (and 1 for the tens) add nothing
// for a zero digit.
constexpr std::array<const char*, 10> kUnita = { "", "uno", "due", "tre", "quattro", "cinque",
    "sei", "sette", "otto", "nove" };
constexpr std::array<const char*, 10> kDieci = { "dieci", "undici", "dodici", "tredici",
    "quattordici", "quindici", "sedici", "diciassette", "diciotto", "diciannove" };
constexpr std::array<const char*, 10> kDecine = { "", "", "venti", "trenta", "quaranta",
    "cinquanta", "sessanta", "settanta", "ottanta", "novanta" };
// kVentuno replaces tens plus "uno", giving "ventuno" rather than "ventiuno".
constexpr std::array<const char*, 10> kVentuno = { "", "", "ventuno", "trentuno", "quarantuno",
    "cinquantuno", "sessantuno", "settantuno", "ottantuno", "novantuno" };
constexpr std::array<const char*, 10> kCentinaia = { "", "cento", "duecento", "trecento",
    "quattrocento", "cinquecento", "seicento", "settecento", "ottocento", "novecento" };

// Only "uno" fuses with the tens: 28 is "ventiotto", 108 "centootto".
QString treCifre(int n)
{
    // n is read as 0 to 999. Example: 121 gives h=1, t=2, u=1, so "cento" + "ventuno".
    const int h = n / 100, t = n / 10 % 10, u = n % 10;
    QString testo = QLatin1String(kUnita[u]);
    // The teens 10 to 19 are irregular, so they take a whole word from kDieci instead of the
    // units.
    if (t == 1)
        testo = QLatin1String(kDieci[u]);
    else if (t >= 2 && u == 1)
        testo = QLatin1String(kVentuno[t]);
    else if (t >= 2)
        testo = QLatin1String(kDecine[t]) + testo;
    // Zero gives an empty string, which inLettere uses to skip empty groups.
    return QLatin1String(kCentinaia[h]) + testo;
}

QString senzaZeriIniziali(QString cifre)
{
    qsizetype i = 0;
    // The last character is always kept, so "000" becomes "0" rather than empty.
    while (i + 1 < cifre.size() && cifre[i] == u'0')
        ++i;
    return cifre.mid(i);
}

} // namespace

namespace Importi {

QString inLettere(quint64 euro, int centesimi, bool negativo)
{
    QString parole;
    if (euro == 0) {
        parole = QStringLiteral("zero");
    } else {
        // Both tables are indexed by group: 1 thousands, 2 millions, 3 billions. kUno gives the
        // singular form used when the group is exactly one.
        static const char* const kUno[] = { nullptr, "mille", "unmilione", "unmiliardo" };
        static const char* const kMolti[] = { nullptr, "mila", "milioni", "miliardi" };
        // At most four groups are read, so digits beyond the billions are dropped. Example:
        // 2001000 gives "" for group 0, "mille" for group 1, then "due" + "milioni" + "mille",
        // that is "duemilionimille".
        for (int gruppo = 0; gruppo < 4 && euro > 0; ++gruppo, euro /= 1000) {
            const QString w = treCifre(int(euro % 1000));
            // Group 0 is taken as it is. A higher group that is zero adds no word, so 1000000
            // gives "unmilione" with no "mila".
            if (gruppo == 0)
                parole = w;
            else if (w == QLatin1String("uno"))
                parole = QLatin1String(kUno[gruppo]) + parole;
            else if (!w.isEmpty())
                parole = w + QLatin1String(kMolti[gruppo]) + parole;
        }
    }
    // Cents go through treCifre too, so they are expected to be 0 to 99.
    if (centesimi != 0)
        parole += QStringLiteral(" e ") + treCifre(centesimi) + QStringLiteral(" centesimi");
    if (negativo)
        parole = QStringLiteral("- ") + parole;
    return Testo::maiuscoleAZ(parole);
}

QString inLettere(QStringView importo)
{
    const std::optional<::Importo::Decimillesimi> letto = ::Importo::leggi(importo);
    if (!letto)
        return {};
    // valore is in ten-thousandths of a euro, made positive; the sign is kept apart.
    const bool negativo = *letto < 0;
    const ::Importo::Decimillesimi valore = negativo ? -*letto : *letto;
    // Whole euros beyond the billions are ignored, so only the last 12 digits matter.
    quint64 euro = quint64(valore / 10000 % 1'000'000'000'000);
    // Cents: the first two decimals, rounded on the other two, ties to even.
    int centesimi = int(valore % 10000 / 100);
    const int resto = int(valore % 100);
    // Example: 12,3450 gives centesimi 34 and resto 50; 34 is even, so it stays 34. 12,3550 gives
    // 35, which is odd, so it becomes 36.
    if (resto > 50 || (resto == 50 && centesimi % 2 == 1))
        ++centesimi;
    // Rounding can reach a whole euro: 0,9951 gives 99 cents with resto 51, then 100, which
    // carries to 1 euro and 0 cents.
    if (centesimi == 100) {
        centesimi = 0;
        ++euro;
    }
    // The minus sign is shown only when something remains after rounding, so -0,001 reads "ZERO".
    return inLettere(euro, centesimi, negativo && (euro != 0 || centesimi != 0));
}

QString normalizzaTotale(QStringView totale)
{
    const std::optional<::Importo::Decimillesimi> letto = ::Importo::leggi(totale);
    // Negative totals are replaced by "0,00", the same as text that does not read.
    if (!letto || *letto < 0)
        return QStringLiteral("0,00");
    return ::Importo::scrivi(*letto);
}

QString completaCentesimi(QStringView centesimi)
{
    const QString testo = Testo::taglia(centesimi);
    // One digit is padded on the right, so "5" means 50 cents.
    if (testo.isEmpty())
        return QStringLiteral("00");
    if (testo.size() == 1)
        return testo + u'0';
    return testo;
}

QString zeroSeVuoto(QStringView testo)
{
    const QString tagliato = Testo::taglia(testo);
    return tagliato.isEmpty() ? QStringLiteral("0") : tagliato;
}

QString somma(QStringView euro, QStringView centesimi)
{
    return Testo::taglia(euro) + u',' + Testo::taglia(centesimi);
}

// Examples: "1.500,50 €" gives 1500 and "50". "1500.5" gives 1500 and "50", because a final dot
// with one digit is taken as the decimal point. "1.500" gives 1500, because three digits follow
// the dot.
std::optional<Importo> leggiIncollato(QStringView testo)
{
    QString t;
    for (const QChar c : testo) {
        if (c.isSpace() || c == u'\u20AC')
            continue;
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u','))
            return std::nullopt;
        t += c;
    }
    if (t.count(u',') > 1)
        return std::nullopt;
    qsizetype decimale = t.indexOf(u',');
    if (decimale < 0) {
        const qsizetype punto = t.lastIndexOf(u'.');
        // When there is no dot, punto is -1; the test on punto below keeps it from being taken as
        // the decimal point.
        const qsizetype dopo = t.size() - punto - 1;
        if (punto >= 0 && (dopo == 1 || dopo == 2))
            decimale = punto;
    }
    QString euro = decimale < 0 ? t : t.left(decimale);
    QString centesimi = decimale < 0 ? QString() : t.mid(decimale + 1);
    // Every dot left in the euros is a thousands separator and is dropped.
    euro.remove(u'.');
    // A lone "." is rejected here: no comma, three digits do not follow the dot, and nothing is
    // left once the dots are dropped.
    if (centesimi.contains(u'.') || centesimi.size() > 2 || (euro.isEmpty() && decimale < 0))
        return std::nullopt;
    // A lone "," leaves both parts empty and is rejected.
    if (euro.isEmpty() && centesimi.isEmpty())
        return std::nullopt;
    // Missing euros become "0", so ",5" gives "0" and "50".
    return Importo { euro.isEmpty() ? QStringLiteral("0") : senzaZeriIniziali(euro),
        completaCentesimi(centesimi) };
}

std::optional<qint64> inCentesimi(QStringView testo)
{
    // The limit, read through Importo::leggi's ten-thousandths: 10^15 euros and above are refused.
    constexpr ::Importo::Decimillesimi kOltre =
        ::Importo::Decimillesimi(1'000'000'000'000'000) * 10000; // sixteen digits of euros
    const std::optional<::Importo::Decimillesimi> letto = ::Importo::leggi(testo);
    // A value whose last two ten-thousandth digits are not zero has a fraction of a cent. Example:
    // "1,505" is 15050, and 15050 % 100 = 50, so it is refused. "1,50" is 15000, which gives 150
    // cents.
    if (!letto || *letto < 0 || *letto >= kOltre || *letto % 100 != 0)
        return std::nullopt;
    return qint64(*letto / 100);
}

QString daCentesimi(qint64 centesimi)
{
    // Example: 150050 gives "1500,50", and 5 gives "0,05", the cents padded to two digits.
    return QStringLiteral("%1,%2")
        .arg(centesimi / 100)
        .arg(int(centesimi % 100), 2, 10, QLatin1Char('0'));
}

} // namespace Importi
