/*
 * Tests two shared text helpers with Qt Test: Testo::contiene, a substring search whose rows fold
 * case for ASCII letters only, and Testo::tagliataByte, which trims a byte view at both ends.
 */
#include "archive/testo.h"

#include <QTest>

// The shared text rules the searches and the record fields rely on.
class TestTesto : public QObject
{
    Q_OBJECT
private slots:
    void contiene_data();
    void contiene();
    void tagliataByte();
};

void TestTesto::contiene_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("cercato");
    QTest::addColumn<bool>("atteso");
    // clang-format off
    QTest::newRow("maiuscole nel testo")   << "RSSMRA80A01H501U" << "mra80"  << true;
    QTest::newRow("maiuscole nel cercato") << "rossi mario"      << "MARIO"  << true;
    QTest::newRow("in fondo")              << "Forlì"            << "lì"     << true;
    // Folding stops at ASCII letters, so the accented capital does not match its lowercase form.
    QTest::newRow("accenti non piegati")   << "FORLÌ"            << "lì"     << false;
    QTest::newRow("spazi fanno parte")     << "Rossi"            << " ross"  << false;
    QTest::newRow("cercato più lungo")     << "Ro"               << "Ros"    << false;
    QTest::newRow("vuoto in ogni testo")   << ""                 << ""       << true;
    // These brackets differ from their partners by 0x20, the same gap as between cases, yet must
    // not match, so folding covers only A–Z.
    QTest::newRow("solo a-z piegate")      << "[@]"              << "{`}"    << false;
    // clang-format on
}

void TestTesto::contiene()
{
    QFETCH(QString, testo);
    QFETCH(QString, cercato);
    QTEST(Testo::contiene(testo, cercato), "atteso");
}

void TestTesto::tagliataByte()
{
    // Control bytes and spaces are cut from both ends, while the blank between a and b stays.
    QCOMPARE(Testo::tagliataByte("\t\x01 a b\r\n\x20"), QByteArrayView("a b"));
    // The no-break space is kept, as taglia() keeps U+00A0.
    QCOMPARE(Testo::tagliataByte("\xA0x\xA0"), QByteArrayView("\xA0x\xA0"));
    // A view made only of blanks and control bytes trims to empty.
    QVERIFY(Testo::tagliataByte(" \x1F ").isEmpty());
}

QTEST_GUILESS_MAIN(TestTesto)
#include "test_testo.moc"
