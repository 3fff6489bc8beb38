#include "notes/importi.h"

#include "archive/testo.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 10> kUnita = { "", "uno", "due", "tre", "quattro", "cinque",
    "sei", "sette", "otto", "nove" };
constexpr std::array<const char*, 10> kDieci = { "dieci", "undici", "dodici", "tredici",
    "quattordici", "quindici", "sedici", "diciassette", "diciotto", "diciannove" };
constexpr std::array<const char*, 10> kDecine = { "", "", "venti", "trenta", "quaranta",
    "cinquanta", "sessanta", "settanta", "ottanta", "novanta" };
constexpr std::array<const char*, 10> kVentuno = { "", "", "ventuno", "trentuno", "quarantuno",
    "cinquantuno", "sessantuno", "settantuno", "ottantuno", "novantuno" };
constexpr std::array<const char*, 10> kCentinaia = { "", "cento", "duecento", "trecento",
    "quattrocento", "cinquecento", "seicento", "settecento", "ottocento", "novecento" };

// Only "uno" fuses with the tens: 28 is "ventiotto", 108 "centootto".
QString treCifre(int n)
{
    const int h = n / 100, t = n / 10 % 10, u = n % 10;
    QString testo = QLatin1String(kUnita[u]);
    if (t == 1)
        testo = QLatin1String(kDieci[u]);
    else if (t >= 2 && u == 1)
        testo = QLatin1String(kVentuno[t]);
    else if (t >= 2)
        testo = QLatin1String(kDecine[t]) + testo;
    return QLatin1String(kCentinaia[h]) + testo;
}

bool soloCifre(QStringView testo)
{
    for (const QChar c : testo) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString senzaZeriIniziali(QString cifre)
{
    qsizetype i = 0;
    while (i + 1 < cifre.size() && cifre[i] == u'0')
        ++i;
    return cifre.mid(i);
}

// Adds one unit at the last digit of a digit string, carrying to the left.
QString piuUno(QString cifre)
{
    for (qsizetype i = cifre.size() - 1; i >= 0; --i) {
        if (cifre[i] != u'9') {
            cifre[i] = QChar(cifre[i].unicode() + 1);
            return cifre;
        }
        cifre[i] = u'0';
    }
    return u'1' + cifre;
}

} // namespace

namespace Importi {

QString inLettere(quint64 euro, int centesimi, bool negativo)
{
    QString parole;
    if (euro == 0) {
        parole = QStringLiteral("zero");
    } else {
        static const char* const kUno[] = { nullptr, "mille", "unmilione", "unmiliardo" };
        static const char* const kMolti[] = { nullptr, "mila", "milioni", "miliardi" };
        for (int gruppo = 0; gruppo < 4 && euro > 0; ++gruppo, euro /= 1000) {
            const QString w = treCifre(int(euro % 1000));
            if (gruppo == 0)
                parole = w;
            else if (w == QLatin1String("uno"))
                parole = QLatin1String(kUno[gruppo]) + parole;
            else if (!w.isEmpty())
                parole = w + QLatin1String(kMolti[gruppo]) + parole;
        }
    }
    if (centesimi != 0)
        parole += QStringLiteral(" e ") + treCifre(centesimi) + QStringLiteral(" centesimi");
    if (negativo)
        parole = QStringLiteral("- ") + parole;
    return Testo::maiuscoleAZ(parole);
}

QString inLettere(QStringView importo)
{
    QStringView testo = importo.trimmed();
    bool negativo = false;
    if (testo.startsWith(u'-') || testo.startsWith(u'+')) {
        negativo = testo.startsWith(u'-');
        testo = testo.sliced(1);
    }
    qsizetype virgola = testo.indexOf(u',');
    if (virgola < 0)
        virgola = testo.indexOf(u'.');
    const QStringView intera = virgola < 0 ? testo : testo.first(virgola);
    const QStringView frazione = virgola < 0 ? QStringView() : testo.sliced(virgola + 1);
    if ((intera.isEmpty() && frazione.isEmpty()) || !soloCifre(intera) || !soloCifre(frazione))
        return {};

    // Whole euros beyond the billions are ignored, so only the last 12 digits matter.
    const QString cifre =
        senzaZeriIniziali(intera.isEmpty() ? QStringLiteral("0") : intera.toString());
    quint64 euro = cifre.right(12).toULongLong();
    // Cents: the first two fraction digits, rounded on the rest, ties to even.
    const QString f = frazione.toString() + QStringLiteral("00");
    int centesimi = f.left(2).toInt();
    const QStringView resto = QStringView(f).sliced(2);
    const bool dopoLaMeta = !resto.isEmpty() && resto[0] == u'5'
        && std::any_of(resto.begin() + 1, resto.end(), [](QChar c) { return c != u'0'; });
    const bool oltreMeta = !resto.isEmpty() && (resto[0] > u'5' || dopoLaMeta);
    const bool proprioMeta = !resto.isEmpty() && resto[0] == u'5' && !dopoLaMeta;
    if (oltreMeta || (proprioMeta && centesimi % 2 == 1))
        ++centesimi;
    if (centesimi == 100) {
        centesimi = 0;
        ++euro;
    }
    return inLettere(euro, centesimi, negativo && (euro != 0 || centesimi != 0));
}

QString normalizzaTotale(QStringView totale)
{
    const QStringView testo = totale.trimmed();
    if (testo.isEmpty())
        return QStringLiteral("0,00");
    const qsizetype virgola = testo.indexOf(u',');
    QString intera = (virgola < 0 ? testo : testo.first(virgola)).toString();
    QString frazione = virgola < 0 ? QString() : testo.sliced(virgola + 1).toString();
    if ((intera.isEmpty() && frazione.isEmpty()) || !soloCifre(intera) || !soloCifre(frazione))
        return QStringLiteral("0,00");

    // Half up at the fourth decimal, on the decimal digits themselves.
    if (frazione.size() > 4) {
        const bool suPerArrotondare = frazione[4] >= u'5';
        frazione.truncate(4);
        if (suPerArrotondare) {
            const QString tutto =
                piuUno((intera.isEmpty() ? QStringLiteral("0") : intera) + frazione);
            intera = tutto.chopped(4);
            frazione = tutto.right(4);
        }
    }
    intera = senzaZeriIniziali(intera.isEmpty() ? QStringLiteral("0") : intera);
    while (frazione.endsWith(u'0'))
        frazione.chop(1);

    QString risultato = intera;
    if (frazione.isEmpty())
        return risultato + QStringLiteral(",00");
    risultato += u',' + frazione;
    if (frazione.size() == 1)
        risultato += u'0';
    return risultato;
}

QString completaCentesimi(QStringView centesimi)
{
    const QString testo = Testo::taglia(centesimi);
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
        const qsizetype dopo = t.size() - punto - 1;
        if (punto >= 0 && (dopo == 1 || dopo == 2))
            decimale = punto;
    }
    QString euro = decimale < 0 ? t : t.left(decimale);
    QString centesimi = decimale < 0 ? QString() : t.mid(decimale + 1);
    euro.remove(u'.');
    if (centesimi.contains(u'.') || centesimi.size() > 2 || (euro.isEmpty() && decimale < 0))
        return std::nullopt;
    if (euro.isEmpty() && centesimi.isEmpty())
        return std::nullopt;
    return Importo { euro.isEmpty() ? QStringLiteral("0") : senzaZeriIniziali(euro),
        completaCentesimi(centesimi) };
}

std::optional<qint64> inCentesimi(QStringView testo)
{
    const QStringView t = testo.trimmed();
    qsizetype virgola = t.indexOf(u',');
    if (virgola < 0)
        virgola = t.indexOf(u'.');
    const QStringView euro = virgola < 0 ? t : t.first(virgola);
    const QStringView cent = virgola < 0 ? QStringView() : t.sliced(virgola + 1);
    if (euro.isEmpty() || euro.size() > 15 || cent.size() > 2 || !soloCifre(euro)
        || !soloCifre(cent))
        return std::nullopt;
    qint64 valore = euro.toLongLong() * 100;
    if (cent.size() == 1)
        valore += cent.toInt() * 10;
    else if (cent.size() == 2)
        valore += cent.toInt();
    return valore;
}

QString daCentesimi(qint64 centesimi)
{
    return QStringLiteral("%1,%2")
        .arg(centesimi / 100)
        .arg(int(centesimi % 100), 2, 10, QLatin1Char('0'));
}

} // namespace Importi
