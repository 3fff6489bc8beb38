/*
 * Tests of the amount conversions used on the notes. Whole euros are turned into Italian words, in
 * capitals and without spaces. Typed amounts are read with a comma for decimals and dots for
 * thousands, with cents rounded and spelled after "E". The typed total is normalised to two to
 * four decimals. Small helpers pad cents, replace blanks with zero and join euros and cents.
 */
#include "notes/importi.h"

#include <QTest>

// The amount in words and the shapes of the numeric boxes.
class TestImporti : public QObject
{
    Q_OBJECT
private slots:
    void inLettere_data();
    void inLettere();
    void daTesto_data();
    void daTesto();
    void totale_data();
    void totale();
    void centesimiEZeri();
};

void TestImporti::inLettere_data()
{
    QTest::addColumn<quint64>("euro");
    QTest::addColumn<QString>("parole");
    // Values of 10^12 and above keep only their part below a trillion: exactly 10^12 gives an
    // empty string and 10^12 + 5 gives "CINQUE". The rows also fix the elisions: VENTUNO and
    // VENTIOTTO, but TRENTAOTTO and CENTOOTTO, and UNMILIONE but MILLE.
    const std::pair<quint64, const char*> righe[] = {
        { 0, "ZERO" },
        { 1, "UNO" },
        { 16, "SEDICI" },
        { 21, "VENTUNO" },
        { 23, "VENTITRE" },
        { 28, "VENTIOTTO" },
        { 38, "TRENTAOTTO" },
        { 100, "CENTO" },
        { 101, "CENTOUNO" },
        { 108, "CENTOOTTO" },
        { 111, "CENTOUNDICI" },
        { 180, "CENTOOTTANTA" },
        { 1000, "MILLE" },
        { 1001, "MILLEUNO" },
        { 1500, "MILLECINQUECENTO" },
        { 2000, "DUEMILA" },
        { 21000, "VENTUNOMILA" },
        { 101000, "CENTOUNOMILA" },
        { 1000000, "UNMILIONE" },
        { 1000001, "UNMILIONEUNO" },
        { 2500000, "DUEMILIONICINQUECENTOMILA" },
        { 21000000, "VENTUNOMILIONI" },
        { 1000000000, "UNMILIARDO" },
        { 1234567890,
            "UNMILIARDODUECENTOTRENTAQUATTROMILIONICINQUECENTOSESSANTASETTEMILAOTTOCENTONOVANTA" },
        { 2000000001, "DUEMILIARDIUNO" },
        { 9999999999,
            "NOVEMILIARDINOVECENTONOVANTANOVEMILIONINOVECENTONOVANTANOVEMILA"
            "NOVECENTONOVANTANOVE" },
        { 1000000000000, "" }, // above the billions: ignored
        { 1000000000005, "CINQUE" },
    };
    // Each row is named after its number, so a failing row shows the amount it tested.
    for (const auto& [euro, parole] : righe)
        QTest::newRow(qPrintable(QString::number(euro))) << euro << QString::fromLatin1(parole);
}

void TestImporti::inLettere()
{
    QFETCH(quint64, euro);
    QFETCH(QString, parole);
    QCOMPARE(Importi::inLettere(euro), parole);
}

void TestImporti::daTesto_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("parole");
    // Leading zeros are ignored, and zero cents add no "E … CENTESIMI" part.
    QTest::newRow("zeri davanti") << "01500"
                                  << "MILLECINQUECENTO";
    QTest::newRow("centesimi") << "12,50"
                               << "DODICI E CINQUANTA CENTESIMI";
    // A dot is read as a thousands mark only alongside a decimal comma; "12.5" with a dot as
    // decimal point is not read and gives an empty string.
    QTest::newRow("punto delle migliaia") << "1.500,5"
                                          << "MILLECINQUECENTO E CINQUANTA CENTESIMI";
    QTest::newRow("punto decimale: non si legge") << "12.5"
                                                  << "";
    // A minus sign becomes a leading "- ", even when the euros are zero.
    QTest::newRow("negativo") << "-5"
                              << "- CINQUE";
    QTest::newRow("negativo con centesimi") << "-0,21"
                                            << "- ZERO E VENTUNO CENTESIMI";
    // Cents round half to even. 0,125 is 12.5 cents, a tie with 12 even, so it stays 12. 0,135 is
    // 13.5 with 13 odd, so it goes to 14. 0,1251 is above the half and gives 13.
    QTest::newRow("pari: resta sotto") << "0,125"
                                       << "ZERO E DODICI CENTESIMI";
    QTest::newRow("dispari: sale") << "0,135"
                                   << "ZERO E QUATTORDICI CENTESIMI";
    QTest::newRow("oltre la metà: sale") << "0,1251"
                                         << "ZERO E TREDICI CENTESIMI";
    // 1,999 rounds to 200 cents, which carries into the euros: two euros and no cents part.
    QTest::newRow("fino all'euro successivo") << "1,999"
                                              << "DUE";
    QTest::newRow("massimo della casella") << "9999999999"
                                           << "NOVEMILIARDINOVECENTONOVANTANOVEMILIONINOVECENTO"
                                              "NOVANTANOVEMILANOVECENTONOVANTANOVE";
    // Text that is not a number, and empty text, give an empty string rather than "ZERO".
    QTest::newRow("non è un numero") << "12a"
                                     << "";
    QTest::newRow("vuoto") << ""
                           << "";
}

void TestImporti::daTesto()
{
    QFETCH(QString, testo);
    QFETCH(QString, parole);
    QCOMPARE(Importi::inLettere(QStringView(testo)), parole);
}

void TestImporti::totale_data()
{
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("atteso");
    // At most four decimals are kept, padded to at least two.
    QTest::newRow("intero") << "1500"
                            << "1500,00";
    QTest::newRow("un decimale") << "1500,5"
                                 << "1500,50";
    QTest::newRow("solo decimali") << ",5"
                                   << "0,50";
    QTest::newRow("zero virgola cinque") << "0,5"
                                         << "0,50";
    QTest::newRow("due decimali") << "1500,10"
                                  << "1500,10";
    QTest::newRow("quattro decimali") << "12,3456"
                                      << "12,3456";
    // 12,34567 is cut at the fourth decimal and rounded on the fifth (7), giving 12,3457.
    QTest::newRow("cinque decimali") << "12,34567"
                                     << "12,3457";
    QTest::newRow("metà esatta alla quinta, in decimale esatto") << "0,00015"
                                                                 << "0,0002";
    // 9,99995 rounds up on the fifth decimal, the carry runs into the units, and the trailing
    // zeros are trimmed back to two decimals, giving 10,00.
    QTest::newRow("riporto fino agli interi") << "9,99995"
                                              << "10,00";
    QTest::newRow("sotto la metà") << "0,00004"
                                   << "0,00";
    QTest::newRow("zeri in coda") << "7,5000"
                                  << "7,50";
    QTest::newRow("zeri davanti") << "007"
                                  << "7,00";
    QTest::newRow("virgola finale") << "5,"
                                    << "5,00";
    // Malformed input (two commas, a lone comma, empty) becomes "0,00"; surrounding spaces are
    // trimmed first.
    QTest::newRow("due virgole") << "1,2,3"
                                 << "0,00";
    QTest::newRow("sola virgola") << ","
                                  << "0,00";
    QTest::newRow("vuoto") << ""
                           << "0,00";
    QTest::newRow("spazi") << "  12,3 "
                           << "12,30";
}

void TestImporti::totale()
{
    QFETCH(QString, digitato);
    QFETCH(QString, atteso);
    QCOMPARE(Importi::normalizzaTotale(digitato), atteso);
}

void TestImporti::centesimiEZeri()
{
    // Cents are padded on the right, so "5" means fifty cents; `somma` joins euros and cents with
    // a comma.
    QCOMPARE(Importi::completaCentesimi(u"5"), QStringLiteral("50"));
    QCOMPARE(Importi::completaCentesimi(u"05"), QStringLiteral("05"));
    QCOMPARE(Importi::completaCentesimi(u""), QStringLiteral("00"));
    QCOMPARE(Importi::zeroSeVuoto(u" "), QStringLiteral("0"));
    QCOMPARE(Importi::zeroSeVuoto(u"12"), QStringLiteral("12"));
    QCOMPARE(Importi::somma(u"1234", u"05"), QStringLiteral("1234,05"));
    QCOMPARE(Importi::somma(u"0", u"05"), QStringLiteral("0,05"));
}

QTEST_GUILESS_MAIN(TestImporti)
#include "test_importi.moc"
