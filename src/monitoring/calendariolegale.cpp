/*
 * Works out a note's legal dates from a calendar of closed days: Saturdays, Sundays, fixed and
 * one-off national holidays, Easter Monday and the closing days set in Impostazioni.ini.
 * Payable-from is the first open day from the due date, and the protest term is two open days
 * after that. Prescription falls three years after the due date, pushed past Sundays and holidays
 * but not past Saturdays or the settings' own closing days. Closing days are read as text entries
 * parsed one by one, with unreadable ones kept apart for a warning.
 */
#include "monitoring/calendariolegale.h"

#include "app/ini.h"
#include "archive/testo.h"

#include <QRegularExpression>

#include <array>
#include <optional>

namespace {

// A holiday on a fixed day and month, in force from primoAnno and, when ultimoAnno is set, up to
// that year.
struct FestaFissa
{
    int giorno;
    int mese;
    int primoAnno;
    std::optional<int> ultimoAnno;
};

// Every year the program deals with; only the holidays added or restored later say otherwise.
constexpr int kSempre = 1;

// The national holidays on a fixed date. 2 June was restored from 2001 (L. 336/2000) and
// 4 October added from 2026 (L. 151/2025).
constexpr std::array<FestaFissa, 11> kFesteFisse { {
    { 1, 1, kSempre, std::nullopt },
    { 6, 1, kSempre, std::nullopt },
    { 25, 4, kSempre, std::nullopt },
    { 1, 5, kSempre, std::nullopt },
    { 2, 6, 2001, std::nullopt },
    { 15, 8, kSempre, std::nullopt },
    { 4, 10, 2026, std::nullopt },
    { 1, 11, kSempre, std::nullopt },
    { 8, 12, kSempre, std::nullopt },
    { 25, 12, kSempre, std::nullopt },
    { 26, 12, kSempre, std::nullopt },
} };

// National holidays declared for one year only: the 150th anniversary of unification.
constexpr std::array<std::array<int, 3>, 1> kFesteUnaTantum { { { 17, 3, 2011 } } };

// A search for an open day gives up after this many days: settings may close every day.
constexpr int kLimiteRicerca = 400;

// Fixed holidays are checked against the years they are in force, one-off ones by exact date, and
// Easter Monday as the day after the computed Easter.
bool festaNazionale(QDate giorno)
{
    const int anno = giorno.year();
    for (const FestaFissa& f : kFesteFisse)
        if (giorno.day() == f.giorno && giorno.month() == f.mese && anno >= f.primoAnno
            && (!f.ultimoAnno || anno <= *f.ultimoAnno))
            return true;
    for (const auto& [g, m, a] : kFesteUnaTantum)
        if (giorno == QDate(a, m, g))
            return true;
    return giorno == CalendarioLegale::pasqua(anno).addDays(1);
}

// A year of 0 makes the closing day recur every year; any other year matches only that year.
bool giornoProprio(QDate giorno, const CalendarioLegale::GiorniChiusura& propri)
{
    for (const CalendarioLegale::GiornoChiusura& p : propri)
        if (p.giorno == giorno.day() && p.mese == giorno.month()
            && (p.anno == 0 || p.anno == giorno.year()))
            return true;
    return false;
}

// Returns an invalid date when all kLimiteRicerca days from dal are closed or the date leaves
// QDate's range; callers pass that on.
QDate primoAperto(QDate dal, const CalendarioLegale::GiorniChiusura& propri)
{
    QDate giorno = dal;
    for (int i = 0; i < kLimiteRicerca && giorno.isValid(); ++i, giorno = giorno.addDays(1))
        if (!CalendarioLegale::chiuso(giorno, propri))
            return giorno;
    return {};
}

// Accepts d/m or d/m/yyyy, with one or two digits for day and month and exactly four for the year;
// a recurring day gets anno 0.
std::optional<CalendarioLegale::GiornoChiusura> leggiGiorno(const QString& voce)
{
    static const QRegularExpression forma(
        QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})(?:/([0-9]{4}))?$"));
    const QRegularExpressionMatch m = forma.match(voce);
    if (!m.hasMatch())
        return std::nullopt;
    const CalendarioLegale::GiornoChiusura giorno { m.captured(1).toInt(), m.captured(2).toInt(),
        m.hasCaptured(3) ? m.captured(3).toInt() : 0 };
    // A recurring day is checked against a leap year, so 29/02 is one.
    if (!QDate(giorno.anno != 0 ? giorno.anno : 2000, giorno.mese, giorno.giorno).isValid())
        return std::nullopt;
    return giorno;
}

} // namespace

namespace CalendarioLegale {

QDate pasqua(int anno)
{
    // The anonymous Gregorian computus (Meeus/Jones/Butcher).
    const int a = anno % 19;
    const int b = anno / 100;
    const int c = anno % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    // n / 31 gives the month of Easter Sunday and n % 31 + 1 its day.
    return QDate(anno, n / 31, n % 31 + 1);
}

bool festivo(QDate giorno)
{
    return giorno.dayOfWeek() == Qt::Sunday || festaNazionale(giorno);
}

// Saturday counts as closed for the terms but is not festivo, so prescription does not move past
// it.
bool chiuso(QDate giorno, const GiorniChiusura& propri)
{
    return giorno.dayOfWeek() == Qt::Saturday || festivo(giorno) || giornoProprio(giorno, propri);
}

QDate pagabileDal(QDate scadenza, const GiorniChiusura& propri)
{
    return primoAperto(scadenza, propri);
}

// Example: a note due on a Friday, with the weekdays after it open, is payable on that Friday and
// must be protested by the next Tuesday, after Monday and Tuesday. An invalid date carries
// through.
QDate protestoEntro(QDate scadenza, const GiorniChiusura& propri)
{
    QDate giorno = pagabileDal(scadenza, propri);
    for (int i = 0; i < 2 && giorno.isValid(); ++i)
        giorno = primoAperto(giorno.addDays(1), propri);
    return giorno;
}

QDate prescrizione(QDate scadenza)
{
    QDate giorno = scadenza.addYears(3); // QDate turns 29 February into 28 February
    // Only Sundays and national holidays push the term on; a Saturday or one of the settings' own
    // closing days does not.
    while (giorno.isValid() && festivo(giorno))
        giorno = giorno.addDays(1);
    return giorno;
}

// Counts the open days after dal up to and including al; from a Friday to the next Monday gives 1
// when Monday is open, and reversed bounds give the same count negated.
int giorniLavorativi(QDate dal, QDate al, const GiorniChiusura& propri)
{
    if (al < dal)
        return -giorniLavorativi(al, dal, propri);
    int giorni = 0;
    for (QDate giorno = dal.addDays(1); giorno <= al; giorno = giorno.addDays(1))
        if (!chiuso(giorno, propri))
            ++giorni;
    return giorni;
}

int giorniAllaPrescrizione(QDate oggi, QDate scadenza)
{
    // Positive while the term is ahead, 0 on its day, negative after it.
    return int(oggi.daysTo(prescrizione(scadenza)));
}

// Entries are split at ; or , and blank ones are skipped; "3/5; x; 31/02" gives one recurring day
// and two unreadable entries, x and 31/02.
Letti leggiGiorniChiusura(QStringView testo)
{
    Letti letti;
    static const QRegularExpression separatori(QStringLiteral("[;,]"));
    for (const QString& voce : testo.toString().split(separatori)) {
        const QString pulita = voce.trimmed();
        if (pulita.isEmpty())
            continue;
        if (const auto giorno = leggiGiorno(pulita))
            letti.giorni.append(*giorno);
        else
            letti.illeggibili.append(pulita);
    }
    return letti;
}

// Day and month are padded to two digits and a year to four, so 3/5 prints back as 03/05.
QString testoGiorno(const GiornoChiusura& giorno)
{
    QString testo = QStringLiteral("%1/%2")
                        .arg(giorno.giorno, 2, 10, QLatin1Char('0'))
                        .arg(giorno.mese, 2, 10, QLatin1Char('0'));
    if (giorno.anno != 0)
        testo += QStringLiteral("/%1").arg(giorno.anno, 4, 10, QLatin1Char('0'));
    return testo;
}

// cartella is joined to the file name as it stands, so it must end with a separator.
Letti giorniChiusuraImpostati(const QString& cartella)
{
    try {
        const FileIni ini(cartella + QStringLiteral("Impostazioni.ini"));
        return leggiGiorniChiusura(
            ini.valore(QStringLiteral("Giorni di chiusura"), QStringLiteral("Giorni")));
    } catch (const ErroreIni&) {
        // An unreadable file: the law's days only; the settings' own message is for their screens.
    }
    return {};
}

// The unreadable entries are quoted into the message through Testo::citati.
QString avvisoGiorniChiusura(const QStringList& illeggibili)
{
    return QStringLiteral("Attenzione: nel file Impostazioni.ini (sezione [Giorni di chiusura], "
                          "voce Giorni) queste voci non sono date nella forma gg/mm o gg/mm/aaaa: "
                          "%1. Non vengono considerate giorni di chiusura.")
        .arg(Testo::citati(illeggibili));
}

} // namespace CalendarioLegale
