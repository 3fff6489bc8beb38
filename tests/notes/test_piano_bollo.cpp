/*
 * Tests the arithmetic of stamp duty and instalment plans with table-driven cases. Amounts travel
 * as strings through Importi::inCentesimi into integer cents, the rate is parsed by
 * Bollo::leggiAliquota, and the duty in cents is turned back into text by Importi::daCentesimi.
 * Piano::calcola splits a total into numbered instalments with due dates. Piano::causaleRata fits
 * an instalment label into a given width, and Piano::cambiali turns a template note and a plan
 * into one TCambiale per instalment.
 */
#include "notes/bollo.h"
#include "notes/importi.h"
#include "notes/piano.h"

#include <QTest>

// The stamp duty and the instalment plan, as plain arithmetic.
class TestPianoBollo : public QObject
{
    Q_OBJECT
private slots:
    void bollo_data();
    void bollo();
    void aliquota_data();
    void aliquota();
    void piano_data();
    void piano();
    void pianoRifiutato();
    void causale_data();
    void causale();
    void cambialiDelPiano();
};

using Intervallo = Piano::Intervallo;
// Registers the enum with Qt's metatype system, so it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Piano::Intervallo)

void TestPianoBollo::bollo_data()
{
    QTest::addColumn<QString>("importo");
    QTest::addColumn<QString>("aliquota");
    QTest::addColumn<QString>("bollo");
    // clang-format off
    QTest::newRow("1500,00")          << "1500,00"       << "12"   << "18,00";
    QTest::newRow("100,00")           << "100,00"        << "12"   << "1,20";
    // The duty has a floor of 0,50. For example, 20,00 at 12 gives 0,24, which is raised to 0,50.
    QTest::newRow("minimo")           << "20,00"         << "12"   << "0,50";
    QTest::newRow("un centesimo")     << "0,01"          << "12"   << "0,50";
    // The duty is rounded to ten cents, and an exact 5 goes down. 1004,17 gives 12,05004 and rises
    // to 12,10. 1000,50 gives 12,006 and falls to 12,00. 1005,00 at 10 gives exactly 10,05 and
    // falls to 10,00.
    QTest::newRow("oltre 5 cent su")  << "1004,17"       << "12"   << "12,10";
    QTest::newRow("sotto 5 cent giù") << "1000,50"       << "12"   << "12,00";
    QTest::newRow("5 cent esatti giù")<< "1005,00"       << "10"   << "10,00";
    QTest::newRow("appena oltre 5")   << "1005,01"       << "10"   << "10,10";
    QTest::newRow("il massimo")       << "9999999999,99" << "12"   << "120000000,00";
    // Twelve integer digits must not overflow: 999999999999,99 × 12 / 1000 = 11999999999,99988,
    // which rounds up to 12000000000,00.
    QTest::newRow("dodici cifre")     << "999999999999,99" << "12" << "12000000000,00";
    QTest::newRow("aliquota 11,5")    << "1000,00"       << "11,5" << "11,50";
    QTest::newRow("aliquota 9")       << "1500,00"       << "9"    << "13,50";
    // clang-format on
}

void TestPianoBollo::bollo()
{
    QFETCH(QString, importo);
    QFETCH(QString, aliquota);
    QFETCH(QString, bollo);
    const auto centesimi = Importi::inCentesimi(importo);
    const auto a = Bollo::leggiAliquota(aliquota);
    // Both parses must succeed before the optionals are dereferenced.
    QVERIFY(centesimi && a);
    QCOMPARE(Importi::daCentesimi(Bollo::centesimi(*centesimi, *a)), bollo);
}

void TestPianoBollo::aliquota_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("valida");
    QTest::newRow("intera") << " 12 " << true;
    // A rate accepts surrounding blanks and either a comma or a dot as decimal separator. Empty,
    // negative, words, two separators and five decimals are refused.
    QTest::newRow("virgola") << "12,5" << true;
    QTest::newRow("punto") << "11.75" << true;
    QTest::newRow("vuota") << "" << false;
    QTest::newRow("negativa") << "-12" << false;
    QTest::newRow("lettere") << "dodici" << false;
    QTest::newRow("due virgole") << "1,2,3" << false;
    QTest::newRow("cinque decimali") << "12,00001" << false;
}

void TestPianoBollo::aliquota()
{
    QFETCH(QString, testo);
    QFETCH(bool, valida);
    QCOMPARE(Bollo::leggiAliquota(testo).has_value(), valida);
}

void TestPianoBollo::piano_data()
{
    QTest::addColumn<qint64>("totale");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QDate>("prima");
    QTest::addColumn<Intervallo>("intervallo");
    QTest::addColumn<QList<QDate>>("scadenze"); // the first ones
    QTest::addColumn<QList<qint64>>("importi"); // the first ones

    QTest::newRow("divide") << qint64(120000) << 12 << QDate(2027, 1, 15) << Intervallo::UnMese
                            << QList<QDate> { { 2027, 1, 15 }, { 2027, 2, 15 }, { 2027, 3, 15 } }
                            << QList<qint64> { 10000, 10000, 10000 };
    // The remainder of an uneven split goes to the first instalment: 100000 / 3 = 33333 with 1
    // left over, giving 33334, 33333, 33333.
    QTest::newRow("non divide: resto sulla prima")
        << qint64(100000) << 3 << QDate(2027, 1, 31) << Intervallo::UnMese
        << QList<QDate> { { 2027, 1, 31 }, { 2027, 2, 28 }, { 2027, 3, 31 } }
        << QList<qint64> { 33334, 33333, 33333 };
    // Each due date is counted from the first one, not from the previous one. Starting on the
    // 31st, February clamps to 28, yet March goes back to 31 and April to 30.
    QTest::newRow("31 del mese, dalla prima")
        << qint64(400) << 4 << QDate(2027, 1, 31) << Intervallo::UnMese
        << QList<QDate> { { 2027, 1, 31 }, { 2027, 2, 28 }, { 2027, 3, 31 }, { 2027, 4, 30 } }
        << QList<qint64> { 100, 100, 100, 100 };
    QTest::newRow("anno bisestile")
        << qint64(200) << 2 << QDate(2028, 1, 31) << Intervallo::UnMese
        << QList<QDate> { { 2028, 1, 31 }, { 2028, 2, 29 } } << QList<qint64> { 100, 100 };
    // A yearly plan starting on 29 February clamps to the 28th in years that are not leap years.
    QTest::newRow("29 febbraio ogni anno")
        << qint64(300) << 3 << QDate(2028, 2, 29) << Intervallo::UnAnno
        << QList<QDate> { { 2028, 2, 29 }, { 2029, 2, 28 }, { 2030, 2, 28 } }
        << QList<qint64> { 100, 100, 100 };
    // Fifteen-day steps cross the year end. Here 301 / 3 leaves 1 extra cent on the first
    // instalment.
    QTest::newRow("15 giorni a fine anno")
        << qint64(301) << 3 << QDate(2026, 12, 20) << Intervallo::QuindiciGiorni
        << QList<QDate> { { 2026, 12, 20 }, { 2027, 1, 4 }, { 2027, 1, 19 } }
        << QList<qint64> { 101, 100, 100 };
    QTest::newRow("2 mesi") << qint64(200) << 2 << QDate(2026, 12, 31) << Intervallo::DueMesi
                            << QList<QDate> { { 2026, 12, 31 }, { 2027, 2, 28 } }
                            << QList<qint64> { 100, 100 };
    QTest::newRow("3 mesi") << qint64(200) << 2 << QDate(2027, 11, 30) << Intervallo::TreMesi
                            << QList<QDate> { { 2027, 11, 30 }, { 2028, 2, 29 } }
                            << QList<qint64> { 100, 100 };
    QTest::newRow("6 mesi") << qint64(200) << 2 << QDate(2027, 8, 31) << Intervallo::SeiMesi
                            << QList<QDate> { { 2027, 8, 31 }, { 2028, 2, 29 } }
                            << QList<qint64> { 100, 100 };
    // One cent for each of 120 instalments is the smallest plan that is accepted. 119 cents over
    // 120 is refused below.
    QTest::newRow("120 rate, un centesimo ciascuna")
        << qint64(120) << 120 << QDate(2027, 1, 1) << Intervallo::UnMese
        << QList<QDate> { { 2027, 1, 1 }, { 2027, 2, 1 } } << QList<qint64> { 1, 1 };
}

void TestPianoBollo::piano()
{
    QFETCH(qint64, totale);
    QFETCH(int, rate);
    QFETCH(QDate, prima);
    QFETCH(Intervallo, intervallo);
    QFETCH(QList<QDate>, scadenze);
    QFETCH(QList<qint64>, importi);
    const std::vector<Piano::Rata> piano = Piano::calcola(totale, rate, prima, intervallo);
    // The count must match and the sum must be exact. Only the leading rows listed in the table
    // are checked for date, amount and 1-based number.
    QCOMPARE(int(piano.size()), rate);
    qint64 somma = 0;
    for (const Piano::Rata& r : piano)
        somma += r.centesimi;
    QCOMPARE(somma, totale); // always adds up to the cent
    for (qsizetype i = 0; i < scadenze.size(); ++i) {
        const std::size_t k = std::size_t(i);
        QCOMPARE(piano[k].scadenza, scadenze[i]);
        QCOMPARE(piano[k].centesimi, importi[i]);
        QCOMPARE(piano[k].numero, int(k) + 1);
    }
}

void TestPianoBollo::pianoRifiutato()
{
    const QDate data(2027, 1, 1);
    QVERIFY(Piano::calcola(119, 120, data, Intervallo::UnMese).empty()); // under a cent a note
    // One instalment and 121 instalments are both refused, as is an invalid first date. Each
    // refusal is an empty vector, not an exception.
    QVERIFY(Piano::calcola(10000, 1, data, Intervallo::UnMese).empty());
    QVERIFY(Piano::calcola(10000, 121, data, Intervallo::UnMese).empty());
    QVERIFY(Piano::calcola(10000, 2, QDate(), Intervallo::UnMese).empty());
}

void TestPianoBollo::causale_data()
{
    QTest::addColumn<QString>("causale");
    QTest::addColumn<int>("capacita");
    QTest::addColumn<QString>("attesa");
    // The label is the reason followed by " - rata N/M". With an empty reason only "rata N/M"
    // remains.
    QTest::newRow("breve") << "Fornitura" << 250 << "Fornitura - rata 3/12";
    QTest::newRow("vuota") << "" << 250 << "rata 3/12";
    // A long reason is cut to fit. " - rata 3/12" takes 12 characters, so a capacity of 24 leaves
    // 12 for "Fornitura di". At 9 only "rata 3/12" fits.
    QTest::newRow("tagliata per starci")
        << "Fornitura di mobili" << 24 << "Fornitura di - rata 3/12";
    QTest::newRow("capacità minima") << "Fornitura" << 9 << "rata 3/12";
}

void TestPianoBollo::causale()
{
    QFETCH(QString, causale);
    QFETCH(int, capacita);
    QFETCH(QString, attesa);
    const QString testo = Piano::causaleRata(causale, 3, 12, capacita);
    QCOMPARE(testo, attesa);
    // Whatever the input, the label never exceeds the capacity.
    QVERIFY(testo.size() <= capacita);
}

void TestPianoBollo::cambialiDelPiano()
{
    TCambiale modello;
    modello.Luogo = QStringLiteral("Forlì");
    modello.Causale = QString(250, u'x');
    modello.Pagato = QStringLiteral("Sì");
    modello.File01 = QStringLiteral("contratto.pdf");
    modello.Desc01 = QStringLiteral("Contratto");
    // 150050 cents over 2 instalments split evenly into 75025 each, that is 750,25.
    const auto rate = Piano::calcola(150050, 2, QDate(2027, 1, 31), Intervallo::UnMese);
    const std::vector<TCambiale> serie = Piano::cambiali(modello, rate, 150050);
    QCOMPARE(serie.size(), 2u);
    const TCambiale& prima = serie[0];
    QCOMPARE(prima.Luogo, QStringLiteral("Forlì"));
    QCOMPARE(prima.DataSca, QStringLiteral("31/01/2027"));
    // Each note holds whole euros in Importo and cents in Cents. The euros are also written in
    // words, while CentLettere keeps the cents as digits.
    QCOMPARE(prima.Importo, QStringLiteral("750"));
    QCOMPARE(prima.Cents, QStringLiteral("25"));
    QCOMPARE(prima.Somma, QStringLiteral("750,25"));
    QCOMPARE(prima.ImpLettere, QStringLiteral("SETTECENTOCINQUANTA"));
    QCOMPARE(prima.CentLettere, QStringLiteral("25"));
    // Every note carries the plan's count and grand total. It is marked unpaid even though the
    // template was paid, and it drops the template's attachment.
    QCOMPARE(prima.Rate, QStringLiteral("2"));
    QCOMPARE(prima.Totale, QStringLiteral("1500,50"));
    QCOMPARE(prima.Pagato, QStringLiteral("No"));
    QVERIFY(prima.File01.isEmpty() && prima.Desc01.isEmpty());
    // A reason already 250 characters long is cut so that the suffix fits, and the result is
    // exactly 250.
    QVERIFY(prima.Causale.endsWith(QStringLiteral(" - rata 1/2")));
    QCOMPARE(prima.Causale.size(), 250);
    QCOMPARE(serie[1].DataSca, QStringLiteral("28/02/2027"));
    QCOMPARE(serie[1].Somma, QStringLiteral("750,25"));
}

QTEST_GUILESS_MAIN(TestPianoBollo)
#include "test_piano_bollo.moc"
