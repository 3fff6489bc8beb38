/*
 * Checks Importo::leggi, which turns an Italian-style amount text into a count of ten-thousandths
 * or refuses it, and Importo::scrivi, which writes a read value back. The leggi rows pair each
 * text with whether it is read and with the expected value. The scrivi rows first read a text and
 * then compare the written form, so scrivi is only tested on values that leggi accepted.
 */
#include "archive/importo.h"

#include <QTest>

// The one reading of an amount: the forms it takes, the ones it refuses, and the way back.
class TestImporto : public QObject
{
    Q_OBJECT
private slots:
    void leggi_data();
    void leggi();
    void scrivi_data();
    void scrivi();
};

void TestImporto::leggi_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("letto");
    // The value is in ten-thousandths: 1500,00 gives 1500 × 10000 = 15000000.
    QTest::addColumn<qint64>("decimillesimi");
    // clang-format off
    QTest::newRow("euro e centesimi")         << "1500,00"         << true  << qint64(15000000);
    QTest::newRow("senza virgola")            << "1500"            << true  << qint64(15000000);
    QTest::newRow("zeri davanti")             << "01500"           << true  << qint64(15000000);
    QTest::newRow("solo decimali")            << ",5"              << true  << qint64(5000);
    QTest::newRow("virgola finale")           << "5,"              << true  << qint64(50000);
    QTest::newRow("quattro decimali")         << "12,3456"         << true  << qint64(123456);
    // Digits past the fourth decimal are rounded half up on the fifth: 0,12345 gives 1235, while
    // 0,12344999 gives 1234, so the later digits never push the result up twice.
    QTest::newRow("quinta cifra: su")         << "0,12345"         << true  << qint64(1235);
    QTest::newRow("quinta cifra: giù")        << "0,12344999"      << true  << qint64(1234);
    // Rounding 9,99995 up carries through every decimal into the units: 99999 + 1 = 100000, that
    // is 10,0000.
    QTest::newRow("riporto fino agli interi") << "9,99995"         << true  << qint64(100000);
    QTest::newRow("punto delle migliaia")     << "1.500,50"        << true  << qint64(15005000);
    // A dot is accepted only between groups of exactly three digits, after a first group of one to
    // three, and only before the comma, as the refused rows below show.
    QTest::newRow("più gruppi")               << "12.345.678"      << true  << qint64(123456780000);
    QTest::newRow("negativo")                 << "-5,00"           << true  << qint64(-50000);
    QTest::newRow("più")                      << "+3,25"           << true  << qint64(32500);
    // The integer part may be empty even when a sign is present.
    QTest::newRow("negativo senza euro")      << "-,5"             << true  << qint64(-5000);
    QTest::newRow("spazi e controlli attorno") << " \t7,5\r\n "    << true  << qint64(75000);
    QTest::newRow("euro davanti")             << "€ 1.500,00"      << true  << qint64(15000000);
    QTest::newRow("euro in fondo, attaccato") << "1500,00€"        << true  << qint64(15000000);
    // The euro may stand before or after the digits, with spaces, including a non-breaking one,
    // between; a sign must come after the euro, never before it.
    QTest::newRow("euro e spazio indivisibile") << QStringLiteral("\u20AC\u00A0-12") << true << qint64(-120000);
    QTest::newRow("massimo delle caselle")    << "9999999999,99"   << true  << qint64(99999999999900);
    QTest::newRow("vuoto")                    << ""                << false << qint64(0);
    QTest::newRow("solo spazi")               << "   "             << false << qint64(0);
    QTest::newRow("solo il segno")            << "-"               << false << qint64(0);
    QTest::newRow("solo la virgola")          << ","               << false << qint64(0);
    QTest::newRow("solo l'euro")              << "€"               << false << qint64(0);
    QTest::newRow("lettere")                  << "12a"             << false << qint64(0);
    QTest::newRow("due virgole")              << "1,2,3"           << false << qint64(0);
    // A dot followed by fewer than three digits is not taken as a decimal point; the text is
    // refused rather than guessed.
    QTest::newRow("punto decimale")           << "12.5"            << false << qint64(0);
    QTest::newRow("punto decimale a due")     << "1500.50"         << false << qint64(0);
    QTest::newRow("gruppo corto")             << "1.50,00"         << false << qint64(0);
    QTest::newRow("primo gruppo lungo")       << "1500.000"        << false << qint64(0);
    QTest::newRow("punto finale")             << "1500."           << false << qint64(0);
    QTest::newRow("punto iniziale")           << ".500"            << false << qint64(0);
    QTest::newRow("punto dopo la virgola")    << "1,500.00"        << false << qint64(0);
    QTest::newRow("spazio in mezzo")          << "15 00"           << false << qint64(0);
    QTest::newRow("spazio dopo il segno")     << "- 5"             << false << qint64(0);
    QTest::newRow("due segni")                << "--5"             << false << qint64(0);
    QTest::newRow("segno prima dell'euro")    << "-€5"             << false << qint64(0);
    QTest::newRow("due euro")                 << "€5€"             << false << qint64(0);
    // Digits of other scripts are refused even though Unicode classes them as digits.
    QTest::newRow("cifre non latine")         << QStringLiteral("\u0661\u0662") << false << qint64(0);
    // clang-format on
}

void TestImporto::leggi()
{
    QFETCH(QString, testo);
    QFETCH(bool, letto);
    const auto valore = Importo::leggi(testo);
    QCOMPARE(valore.has_value(), letto);
    if (letto)
        QTEST(qint64(*valore), "decimillesimi");
}

void TestImporto::scrivi_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("scritto");
    // clang-format off
    QTest::newRow("interi")          << "1500"       << "1500,00";
    QTest::newRow("un decimale")     << "1.234,5"    << "1234,50";
    QTest::newRow("zero")            << "0"          << "0,00";
    QTest::newRow("quattro decimali") << "12,3456"   << "12,3456";
    QTest::newRow("zeri in coda")    << "7,5000"     << "7,50";
    QTest::newRow("negativo")        << "-0,05"      << "-0,05";
    // Thirty integer digits read and write back unchanged; this row goes only through scrivi,
    // never through the qint64 conversion used in leggi.
    QTest::newRow("trenta cifre")    << "999999999999999999999999999999,9999"
                                     << "999999999999999999999999999999,9999";
    // clang-format on
}

void TestImporto::scrivi()
{
    QFETCH(QString, testo);
    const auto valore = Importo::leggi(testo);
    // Written text is only meaningful for an accepted read, so the read is checked first.
    QVERIFY(valore);
    QTEST(Importo::scrivi(*valore), "scritto");
}

QTEST_GUILESS_MAIN(TestImporto)
#include "test_importo.moc"
