/*
 * Supplies the legal interest rate by year and computes simple interest on an overdue residual. A
 * built-in table, one entry per year in ascending order, can be overridden or extended year by
 * year from the Tassi legali section of the settings file; the table stays sorted, which tassoDi's
 * binary search needs. calcola walks the days after the due date in stretches that break at each
 * year's end and at each payment, adds residual × rate × days for each stretch, and rounds to
 * cents only once, at the end. Rates are kept in hundredths of a percentage point.
 */
#include "pagamenti/interessi.h"

#include "app/ini.h"
#include "archive/testo.h"

#include <QRegularExpression>

#include <algorithm>

namespace Interessi {

namespace {

const QString kSezione = QStringLiteral("Tassi legali");

// The residual in ten-thousandths times the rate in hundredths of a point, per day: a cent of
// interest is 365 000 000 of them (1 € = 10 000, 1 % = 100, 100 cents a euro, 365 days).
constexpr Decimillesimi kPerCentesimo = 365'000'000;

std::optional<int> leggiTasso(QStringView testo)
{
    // Reusing the amount reader gives ten-thousandths: "1,25" reads as 12 500 and becomes 125
    // hundredths, while "1,255" reads as 12 550 and is refused because 50 is left over.
    const std::optional<Decimillesimi> letto = Importo::leggi(testo);
    // Percent with at most two decimals, from 0 to 100.
    if (!letto || *letto < 0 || *letto > 100 * 10000 || *letto % 100 != 0)
        return std::nullopt;
    return static_cast<int>(*letto / 100);
}

} // namespace

const Tabella& tabellaDiLegge()
{
    // Built on the first call and kept for the program's life; the year ranges are expanded to one
    // entry per year, in the ascending order the list is written in.
    static const Tabella tabella = [] {
        struct Periodo
        {
            int dal, al, centesimi;
            const char* decreto;
        };
        static constexpr Periodo periodi[] = {
            { 2002, 2003, 300, "DM 11/12/2001" },
            { 2004, 2007, 250, "DM 01/12/2003" },
            { 2008, 2009, 300, "DM 12/12/2007" },
            { 2010, 2010, 100, "DM 04/12/2009" },
            { 2011, 2011, 150, "DM 07/12/2010" },
            { 2012, 2013, 250, "DM 12/12/2011" },
            { 2014, 2014, 100, "DM 12/12/2013" },
            { 2015, 2015, 50, "DM 11/12/2014" },
            { 2016, 2016, 20, "DM 11/12/2015" },
            { 2017, 2017, 10, "DM 07/12/2016" },
            { 2018, 2018, 30, "DM 13/12/2017" },
            { 2019, 2019, 80, "DM 12/12/2018" },
            { 2020, 2020, 5, "DM 12/12/2019" },
            { 2021, 2021, 1, "DM 11/12/2020" },
            { 2022, 2022, 125, "DM 13/12/2021" },
            { 2023, 2023, 500, "DM 13/12/2022" },
            { 2024, 2024, 250, "DM 29/11/2023" },
            { 2025, 2025, 200, "DM 10/12/2024" },
            { 2026, 2026, 160, "DM 10/12/2025" },
        };
        Tabella t;
        for (const Periodo& p : periodi) {
            for (int anno = p.dal; anno <= p.al; ++anno)
                t.push_back({ anno, p.centesimi, QString::fromLatin1(p.decreto) });
        }
        return t;
    }();
    return tabella;
}

Letta leggi(const FileIni& impostazioni)
{
    // Starts from the built-in rates. A valid line replaces the year it names or is inserted in
    // year order.
    Letta letta { tabellaDiLegge(), {} };
    // A key is taken only when it is four digits starting with 19, 20 or 21.
    static const QRegularExpression anno(QStringLiteral("^(19|20|21)\\d\\d$"));
    for (const QString& chiave : impostazioni.chiavi(kSezione)) {
        const QString valore = impostazioni.valore(kSezione, chiave);
        // Text after the first semicolon is the decree, trimmed; without a semicolon, the whole
        // value is the rate and the decree is empty.
        const qsizetype separatore = valore.indexOf(u';');
        const std::optional<int> tasso =
            leggiTasso(separatore < 0 ? QStringView(valore) : QStringView(valore).left(separatore));
        if (!anno.match(chiave).hasMatch() || !tasso) {
            // A line with a bad key or rate is kept as "key=value" for the warning, and the table
            // is left as it was.
            letta.illeggibili.append(chiave + u'=' + valore);
            continue;
        }
        Tasso nuovo { chiave.toInt(), *tasso,
            separatore < 0 ? QString() : valore.mid(separatore + 1).trimmed() };
        auto posto = std::lower_bound(letta.tabella.begin(), letta.tabella.end(), nuovo.anno,
            [](const Tasso& t, int a) { return t.anno < a; });
        if (posto != letta.tabella.end() && posto->anno == nuovo.anno)
            *posto = std::move(nuovo);
        else
            letta.tabella.insert(posto, std::move(nuovo));
    }
    return letta;
}

Letta impostati(const QString& cartella)
{
    try {
        // If reading the file throws ErroreIni, the built-in table is returned with no unreadable
        // lines.
        return leggi(FileIni(cartella + QStringLiteral("Impostazioni.ini")));
    } catch (const ErroreIni&) {
        // An unreadable settings file: the shipped rates; its own message is for its screens.
    }
    return { tabellaDiLegge(), {} };
}

QString avviso(const QStringList& illeggibili)
{
    return QStringLiteral("Attenzione: nel file Impostazioni.ini (sezione [Tassi legali]) queste "
                          "righe non sono nella forma anno=tasso; decreto (per esempio "
                          "\"2027=1,25; DM 11/12/2026\"): %1. Non vengono considerate.")
        .arg(Testo::citati(illeggibili));
}

std::optional<Tasso> tassoDi(const Tabella& tabella, int anno)
{
    // The entry just before the first later year is the latest year at or before anno; beyond the
    // last listed year, its rate carries on. A year before the first entry has no rate.
    auto dopo = std::upper_bound(
        tabella.begin(), tabella.end(), anno, [](int a, const Tasso& t) { return a < t.anno; });
    if (dopo == tabella.begin())
        return std::nullopt;
    return *std::prev(dopo);
}

QString testoTasso(int centesimiDiPunto)
{
    // 125 gives "1,25 %", 150 gives "1,50", which is cut to "1,5 %", 5 gives "0,05 %" and 300
    // gives "3 %".
    QString testo = QString::number(centesimiDiPunto / 100);
    if (const int decimali = centesimiDiPunto % 100; decimali != 0) {
        testo += u',' + QStringLiteral("%1").arg(decimali, 2, 10, QLatin1Char('0'));
        if (testo.endsWith(u'0'))
            testo.chop(1);
    }
    return testo + QStringLiteral(" %");
}

Calcolo calcola(Decimillesimi capitale, QDate scadenza, const std::vector<Versamento>& versamenti,
    QDate oggi, const Tabella& tassi)
{
    // The stable sort keeps same-day payments in the order given.
    std::vector<Versamento> ordinati = versamenti;
    std::stable_sort(ordinati.begin(), ordinati.end(),
        [](const Versamento& a, const Versamento& b) { return a.data < b.data; });
    Calcolo calcolo;
    calcolo.residuo = capitale;
    // The returned residual subtracts every payment, whatever its date, even when no interest is
    // due.
    for (const Versamento& v : ordinati)
        calcolo.residuo -= v.importo;
    if (!scadenza.isValid() || !oggi.isValid() || oggi <= scadenza)
        return calcolo;

    Decimillesimi somma = 0; // residual × rate × days
    Decimillesimi residuo = capitale;
    std::size_t prossimo = 0;
    for (QDate giorno = scadenza.addDays(1); giorno <= oggi;) {
        // A payment lowers the residual from the day after it.
        while (prossimo < ordinati.size() && ordinati[prossimo].data < giorno)
            residuo -= ordinati[prossimo++].importo;
        // A stretch ends on the 31st of December, on oggi, or on the next payment's date, which is
        // still charged at the old residual.
        QDate fine = std::min(oggi, QDate(giorno.year(), 12, 31));
        if (prossimo < ordinati.size() && ordinati[prossimo].data < fine)
            fine = ordinati[prossimo].data;
        const qint64 giorni = giorno.daysTo(fine) + 1;
        calcolo.giorni += static_cast<int>(giorni);
        if (const std::optional<Tasso> tasso = tassoDi(tassi, giorno.year())) {
            // An overpaid residual is charged as zero. A year with no rate still adds its days but
            // no interest, and the first such year is recorded.
            somma += std::max<Decimillesimi>(residuo, 0) * tasso->centesimiDiPunto * giorni;
        } else if (!calcolo.annoSenzaTasso) {
            calcolo.annoSenzaTasso = giorno.year();
        }
        giorno = fine.addDays(1);
    }
    // Rounds half up to whole cents, then multiplies by 100 to return to ten-thousandths. Example:
    // 1 000 € (10 000 000) at 2.5 % (250) for 73 days gives 182 500 000 000, which is 500 cents,
    // so 5 € is stored as 50 000.
    calcolo.interessi = (somma + kPerCentesimo / 2) / kPerCentesimo * 100;
    return calcolo;
}

} // namespace Interessi
