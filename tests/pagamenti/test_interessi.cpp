/*
 * Checks the legal interest calculation over a table of cases run through calcola with the
 * built-in rates. It then checks rates read from a settings section, and the built-in table and
 * its rate text. Data columns hold cents: euro() scales them up for calcola, and the results are
 * divided back after checking that interest lands on a whole cent.
 */
#include "app/ini.h"
#include "pagamenti/interessi.h"

#include <QTest>

using namespace Interessi;

// Legal interest: the worked example, year boundaries and rate changes, leap years, payments
// on and after the due date, and the rates the settings add.
class TestInteressi : public QObject
{
    Q_OBJECT
private slots:
    void calcolo_data();
    void calcolo();
    void tassiDelleImpostazioni();
    void tassoInForzaETesto();
};

namespace {

QDate d(const char* testo)
{
    return QDate::fromString(QString::fromLatin1(testo), QStringLiteral("dd/MM/yyyy"));
}

using Pagati = QList<QPair<QDate, qint64>>;

Decimillesimi euro(qint64 centesimi)
{
    return Decimillesimi(centesimi) * 100;
}

} // namespace

// Interest runs from the day after the due date to today inclusive, each day at its own year's
// rate over 365 days. For example, 30/11/2025 to 15/03/2026 is 31 days in 2025 and 74 in 2026.
// Results round to the nearest cent: 1000 € at 2 % for 31 days is 1,6986, reported as 170.
void TestInteressi::calcolo_data()
{
    QTest::addColumn<qint64>("capitale"); // cents
    QTest::addColumn<QDate>("scadenza");
    QTest::addColumn<Pagati>("pagamenti");
    QTest::addColumn<QDate>("oggi");
    QTest::addColumn<qint64>("interessi"); // cents
    QTest::addColumn<int>("giorni");
    QTest::addColumn<qint64>("residuo");
    // The year calcola found no rate for, or 0 when every day had one.
    QTest::addColumn<int>("annoSenzaTasso"); // 0: none

    using P = Pagati;
    // 31 days at 2 % and 74 at 1,6 %: 2,5479 + 4,8658.
    QTest::newRow("esempio, non pagata")
        << 150000LL << d("30/11/2025") << P {} << d("15/03/2026") << 741LL << 105 << 150000LL << 0;
    // The payment lowers the residual from 1 January: 2,5479 + 3,2438.
    QTest::newRow("esempio, 500 il 31/12/2025")
        << 150000LL << d("30/11/2025") << P { { d("31/12/2025"), 50000 } } << d("15/03/2026")
        << 579LL << 105 << 100000LL << 0;
    // On the due date, and before it, no interest runs and the day count is 0.
    QTest::newRow("il giorno della scadenza")
        << 150000LL << d("30/11/2025") << P {} << d("30/11/2025") << 0LL << 0 << 150000LL << 0;
    QTest::newRow("non ancora scaduta")
        << 150000LL << d("30/11/2025") << P {} << d("01/10/2025") << 0LL << 0 << 150000LL << 0;
    // Paid on the due date: every day of interest sees the lower residual.
    QTest::newRow("pagamento alla scadenza")
        << 150000LL << d("30/11/2025") << P { { d("30/11/2025"), 50000 } } << d("31/12/2025")
        << 170LL << 31 << 100000LL << 0;
    // Settled on the due date: no interest, yet the count still reaches 31 days to today.
    QTest::newRow("saldata alla scadenza")
        << 150000LL << d("30/11/2025") << P { { d("30/11/2025"), 150000 } } << d("31/12/2025")
        << 0LL << 31 << 0LL << 0;
    // Interest runs up to the day of the payment that settles it: 15 days of 1500 at 2 %.
    QTest::newRow("saldata dopo") << 150000LL << d("30/11/2025")
                                  << P { { d("15/12/2025"), 150000 } } << d("31/12/2025") << 123LL
                                  << 31 << 0LL << 0;
    // Payments are taken in date order whatever their list order, and a zero payment leaves the
    // result of the sorted case unchanged.
    QTest::newRow("pagamenti fuori ordine")
        << 150000LL << d("30/11/2025") << P { { d("31/12/2025"), 50000 }, { d("30/11/2025"), 0 } }
        << d("15/03/2026") << 579LL << 105 << 100000LL << 0;
    // 29 February counts: two days at 2,5 % of 36 500 are 5,00, not 2,50.
    QTest::newRow("anno bisestile")
        << 3650000LL << d("28/02/2024") << P {} << d("01/03/2024") << 500LL << 2 << 3650000LL << 0;
    // Day 31/12/2022 at that year's rate and 01/01/2023 at 5 % give 1,25 + 5,00, so 2022's rate is
    // 1,25 %.
    QTest::newRow("cambio di tasso a capodanno")
        << 3650000LL << d("30/12/2022") << P {} << d("01/01/2023") << 625LL << 2 << 3650000LL << 0;
    // A year after the last decree keeps its rate.
    QTest::newRow("anno senza decreto")
        << 3650000LL << d("31/12/2026") << P {} << d("02/01/2027") << 320LL << 2 << 3650000LL << 0;
    // 31/12/2001 falls before the table's first year, so 2001 is reported as the year without a
    // rate.
    QTest::newRow("prima della tabella") << 3650000LL << d("30/12/2001") << P {} << d("02/01/2002")
                                         << 600LL << 3 << 3650000LL << 2001;
    // Three years at three rates (2023: 5 %, 2024: 2,5 %, 2025: 2 %) on 10 000 €: 500 + 250
    // (366 days at 2,5 %: 250,68) + 200.
    QTest::newRow("tre anni") << 1000000LL << d("31/12/2022") << P {} << d("31/12/2025") << 95068LL
                              << 1096 << 1000000LL << 0;
}

void TestInteressi::calcolo()
{
    QFETCH(qint64, capitale);
    QFETCH(QDate, scadenza);
    QFETCH(Pagati, pagamenti);
    QFETCH(QDate, oggi);
    std::vector<Versamento> versamenti;
    for (const auto& [data, centesimi] : pagamenti)
        versamenti.push_back({ data, euro(centesimi) });
    const Calcolo c = calcola(euro(capitale), scadenza, versamenti, oggi, tabellaDiLegge());
    QTEST(qint64(c.interessi / 100), "interessi");
    // Interest must come out in whole cents, so dividing by 100 loses nothing.
    QCOMPARE(c.interessi % 100, Decimillesimi(0));
    QTEST(c.giorni, "giorni");
    QTEST(qint64(c.residuo / 100), "residuo");
    QTEST(c.annoSenzaTasso.value_or(0), "annoSenzaTasso");
}

void TestInteressi::tassiDelleImpostazioni()
{
    // In the [Tassi legali] section, 2027 gives rate and decree split at the semicolon, and 2026
    // shows that spaces round the equals sign are allowed. A key that is not a year, a rate in
    // words and one with three decimals are refused. The 2030 line sits in another section and is
    // not read.
    const FileIni ini = FileIni::daByte("[Tassi legali]\r\n"
                                        "2027=1,25; DM 11/12/2026\r\n"
                                        "2026 = 1,5\r\n"
                                        "anno=2\r\n"
                                        "2028=due; DM\r\n"
                                        "2029=0,001\r\n"
                                        "[Altro]\r\n"
                                        "2030=9\r\n");
    const Letta letta = leggi(ini);
    // Rates are held in hundredths of a point: 1,25 is 125.
    QCOMPARE(tassoDi(letta.tabella, 2027), (Tasso { 2027, 125, QStringLiteral("DM 11/12/2026") }));
    // The setting's 1,5 takes the place of the built-in 1,6 % for 2026.
    QCOMPARE(tassoDi(letta.tabella, 2026), (Tasso { 2026, 150, QString() }));
    // With no entry for 2030, the latest year's rate, 2027's, is returned.
    QCOMPARE(tassoDi(letta.tabella, 2030)->anno, 2027);
    QCOMPARE(letta.illeggibili,
        QStringList({ QStringLiteral("anno=2"), QStringLiteral("2028=due; DM"),
            QStringLiteral("2029=0,001") }));
    QVERIFY(avviso(letta.illeggibili).contains(QStringLiteral("\"2028=due; DM\"")));
    // The table stays in year order, so a rate added in the settings applies from its year on.
    const Calcolo c =
        calcola(euro(3650000), QDate(2026, 12, 31), {}, QDate(2027, 1, 2), letta.tabella);
    // Both days fall in 2027 at the setting's 1,25 %: 36 500 € × 1,25 % × 2 / 365 = 2,50 €.
    QCOMPARE(c.interessi, euro(250));
    QVERIFY(leggi(FileIni::daByte({})).illeggibili.isEmpty());
}

void TestInteressi::tassoInForzaETesto()
{
    const Tabella& t = tabellaDiLegge();
    // The built-in table starts in 2002 and, as the loop checks, has one entry per year with no
    // gaps.
    QCOMPARE(t.front().anno, 2002);
    QCOMPARE(tassoDi(t, 2025)->centesimiDiPunto, 200);
    QCOMPARE(tassoDi(t, 2025)->decreto, QStringLiteral("DM 10/12/2024"));
    QCOMPARE(tassoDi(t, 2026)->centesimiDiPunto, 160);
    QCOMPARE(tassoDi(t, 2021)->centesimiDiPunto, 1);
    QVERIFY(!tassoDi(t, 2001));
    for (std::size_t i = 1; i < t.size(); ++i)
        QCOMPARE(t[i].anno, t[i - 1].anno + 1);
    QCOMPARE(testoTasso(160), QStringLiteral("1,6 %"));
    QCOMPARE(testoTasso(5), QStringLiteral("0,05 %"));
    QCOMPARE(testoTasso(200), QStringLiteral("2 %"));
    QCOMPARE(testoTasso(125), QStringLiteral("1,25 %"));
}

QTEST_GUILESS_MAIN(TestInteressi)
#include "test_interessi.moc"
