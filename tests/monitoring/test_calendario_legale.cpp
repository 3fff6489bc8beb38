/*
 * Checks the legal calendar of a cambiale against tables of dates: the first day it can be paid,
 * the last day to protest it, when it prescribes, how working days are counted, and which days are
 * holidays or closed. Closing days enter each row as the text written in Impostazioni.ini, are
 * read by leggiGiorniChiusura through propri, and are compared back as text through testoGiorno in
 * testi. Further tests read that text from a real settings file in a temporary folder and check
 * the warning that quotes unreadable entries. QTest runs every row of each _data table through the
 * slot of the same name.
 */
#include "monitoring/calendariolegale.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace CalendarioLegale;

namespace {

// Turns one table's settings text into closing days and stops the whole run with qFatal if any
// entry fails to read, so a mistyped row can never pass quietly with fewer closed days than it
// lists.
GiorniChiusura propri(const QString& impostati)
{
    const Letti letti = leggiGiorniChiusura(impostati);
    if (!letti.illeggibili.isEmpty())
        qFatal("closing days in a test table that do not read");
    return letti.giorni;
}

// Renders each read day back through testoGiorno, in reading order, so the tests can compare
// against plain strings such as "07/12" or "29/06/2027".
QStringList testi(const GiorniChiusura& giorni)
{
    QStringList testi;
    for (const GiornoChiusura& g : giorni)
        testi.append(testoGiorno(g));
    return testi;
}

} // namespace

// The legal calendar of a cambiale: closed days, payment, protest and prescription.
class TestCalendarioLegale : public QObject
{
    Q_OBJECT
private slots:
    void scadenze_data();
    void scadenze();
    void pasqua_data();
    void pasqua();
    void festivi_data();
    void festivi();
    void lavorativi_data();
    void lavorativi();
    void allaPrescrizione();
    void tuttoChiuso();
    void leggi_data();
    void leggi();
    void impostati_data();
    void impostati();
};

// Each row gives a maturity date, the closing days, and the expected payable day, last protest day
// and prescription date. For example, 31/01/2026 is a Saturday, so payment moves to Monday 2
// February. Protest falls two working days later, on 4 February. Prescription stays on 31/01/2029,
// three years on, because a Saturday is not a holiday for it.
void TestCalendarioLegale::scadenze_data()
{
    QTest::addColumn<QDate>("scadenza");
    QTest::addColumn<QString>("chiusure"); // as Impostazioni.ini writes them
    QTest::addColumn<QDate>("pagabile");
    QTest::addColumn<QDate>("protesto");
    QTest::addColumn<QDate>("prescrizione");
    // clang-format off
    QTest::newRow("sabato: pagabile il lunedì")
        << QDate(2026, 1, 31) << "" << QDate(2026, 2, 2) << QDate(2026, 2, 4) << QDate(2029, 1, 31);
    // Easter 2026 is 5 April. From Friday 3 April the working days skip Saturday, Sunday and
    // Easter Monday, so they are 7 and 8 April, and protest ends on the 8th.
    QTest::newRow("Pasquetta 2026 saltata")
        << QDate(2026, 4, 3) << "" << QDate(2026, 4, 3) << QDate(2026, 4, 8) << QDate(2029, 4, 3);
    QTest::newRow("2 giugno saltato")
        << QDate(2026, 6, 1) << "" << QDate(2026, 6, 1) << QDate(2026, 6, 4) << QDate(2029, 6, 1);
    QTest::newRow("Natale e Santo Stefano")
        << QDate(2026, 12, 24) << "" << QDate(2026, 12, 24) << QDate(2026, 12, 29) << QDate(2029, 12, 24);
    // 4 October 2027 is a Monday and a holiday, so payment moves to Tuesday the 5th. In 2030 the
    // 4th is a Friday, still a holiday, so prescription moves to Saturday the 5th and stops there.
    QTest::newRow("4 ottobre 2027, prescrizione di sabato")
        << QDate(2027, 10, 4) << "" << QDate(2027, 10, 5) << QDate(2027, 10, 7) << QDate(2030, 10, 5);
    // 2031 has no 29 February, so three years on lands on the 28th. In the next row, 28/02/2027 is
    // a Sunday, which pushes prescription to 1 March.
    QTest::newRow("29 febbraio: prescrizione il 28")
        << QDate(2028, 2, 29) << "" << QDate(2028, 2, 29) << QDate(2028, 3, 2) << QDate(2031, 2, 28);
    QTest::newRow("29 febbraio: il 28 è domenica")
        << QDate(2024, 2, 29) << "" << QDate(2024, 2, 29) << QDate(2024, 3, 4) << QDate(2027, 3, 1);
    // Easter 2027 is 28 March, so three years from 29/03/2024 lands on Easter Monday and moves to
    // the 30th.
    QTest::newRow("Pasquetta 2024, prescrizione a Pasquetta 2027")
        << QDate(2024, 3, 29) << "" << QDate(2024, 3, 29) << QDate(2024, 4, 3) << QDate(2027, 3, 30);
    QTest::newRow("Pasquetta 2025 e 25 aprile")
        << QDate(2025, 4, 18) << "" << QDate(2025, 4, 18) << QDate(2025, 4, 23) << QDate(2028, 4, 18);
    QTest::newRow("Pasquetta 2027")
        << QDate(2027, 3, 26) << "" << QDate(2027, 3, 26) << QDate(2027, 3, 31) << QDate(2030, 3, 26);
    QTest::newRow("Pasquetta 2038")
        << QDate(2038, 4, 23) << "" << QDate(2038, 4, 23) << QDate(2038, 4, 28) << QDate(2041, 4, 23);
    // The set of holidays depends on the year. 4 October is an ordinary Friday in 2024, so payment
    // stays on the 4th, but it is a holiday in 2027, so prescription moves to the 5th.
    QTest::newRow("4 ottobre 2024 aperto, 2027 festivo")
        << QDate(2024, 10, 4) << "" << QDate(2024, 10, 4) << QDate(2024, 10, 8) << QDate(2027, 10, 5);
    // 4/10/2028 is a Wednesday holiday, so payment moves to Thursday the 5th and protest to Monday
    // the 9th. In 2031 the 4th is a Saturday holiday and the 5th a Sunday, so prescription moves
    // twice, to Monday the 6th.
    QTest::newRow("4 ottobre 2028")
        << QDate(2028, 10, 4) << "" << QDate(2028, 10, 5) << QDate(2028, 10, 9) << QDate(2031, 10, 6);
    QTest::newRow("2 giugno 2000 aperto, 2003 festivo")
        << QDate(2000, 6, 2) << "" << QDate(2000, 6, 2) << QDate(2000, 6, 6) << QDate(2003, 6, 3);
    QTest::newRow("17 marzo 2011")
        << QDate(2011, 3, 17) << "" << QDate(2011, 3, 18) << QDate(2011, 3, 22) << QDate(2014, 3, 17);
    QTest::newRow("17 marzo 2015 aperto")
        << QDate(2015, 3, 16) << "" << QDate(2015, 3, 16) << QDate(2015, 3, 18) << QDate(2018, 3, 16);
    // A closing day from the settings delays payment and protest but not prescription. Here the
    // 7th is closed and the 8th is Immacolata, so payment waits until the 9th, yet prescription
    // stays on 7/12/2029.
    QTest::newRow("patrono 7 dicembre, non per la prescrizione")
        << QDate(2026, 12, 7) << "07/12" << QDate(2026, 12, 9) << QDate(2026, 12, 11) << QDate(2029, 12, 7);
    QTest::newRow("patrono 7 dicembre, anno dopo")
        << QDate(2027, 12, 6) << "07/12" << QDate(2027, 12, 6) << QDate(2027, 12, 10) << QDate(2030, 12, 6);
    // An entry with a year applies to that year only. The same text delays protest to 1 July in
    // 2027, but the next row's 2028 note has its protest on 30 June.
    QTest::newRow("chiusura di un solo anno")
        << QDate(2027, 6, 28) << "29/06/2027" << QDate(2027, 6, 28) << QDate(2027, 7, 1) << QDate(2030, 6, 28);
    QTest::newRow("chiusura di un altro anno, prescrizione di sabato")
        << QDate(2028, 6, 28) << "29/06/2027" << QDate(2028, 6, 28) << QDate(2028, 6, 30) << QDate(2031, 6, 28);
    // clang-format on
}

// prescrizione is called without closing days, matching the festivo/chiuso split. The qualified
// names are needed because QFETCH declares a local prescrizione that hides the function.
void TestCalendarioLegale::scadenze()
{
    QFETCH(QDate, scadenza);
    QFETCH(QString, chiusure);
    QFETCH(QDate, pagabile);
    QFETCH(QDate, protesto);
    QFETCH(QDate, prescrizione);
    const GiorniChiusura p = propri(chiusure);
    QCOMPARE(pagabileDal(scadenza, p), pagabile);
    QCOMPARE(protestoEntro(scadenza, p), protesto);
    QCOMPARE(CalendarioLegale::prescrizione(scadenza), prescrizione);
    // giorniLavorativi counts the days after its first date up to and including its second, as the
    // lavorativi rows show.
    QCOMPARE(giorniLavorativi(pagabile, protesto, p), 2); // the two days of art. 51
}

void TestCalendarioLegale::pasqua_data()
{
    QTest::addColumn<int>("anno");
    QTest::addColumn<QDate>("domenica");
    QTest::newRow("2024") << 2024 << QDate(2024, 3, 31);
    QTest::newRow("2025") << 2025 << QDate(2025, 4, 20);
    QTest::newRow("2026") << 2026 << QDate(2026, 4, 5);
    QTest::newRow("2027") << 2027 << QDate(2027, 3, 28);
    QTest::newRow("2038: la più tarda") << 2038 << QDate(2038, 4, 25);
    QTest::newRow("2011: Pasquetta il 25 aprile") << 2011 << QDate(2011, 4, 24);
    QTest::newRow("2008") << 2008 << QDate(2008, 3, 23);
    QTest::newRow("2285: la più precoce") << 2285 << QDate(2285, 3, 22);
    QTest::newRow("2100: secolo non bisestile") << 2100 << QDate(2100, 3, 28);
}

// Inside this slot the bare name pasqua would find the member function, so the call is qualified.
// Beyond the date, the slot checks that Easter Monday is a holiday and the Tuesday after is open.
void TestCalendarioLegale::pasqua()
{
    QFETCH(int, anno);
    QFETCH(QDate, domenica);
    QCOMPARE(CalendarioLegale::pasqua(anno), domenica);
    QVERIFY(festivo(domenica.addDays(1)));
    QVERIFY(!chiuso(domenica.addDays(2)));
}

// festivo (Sundays and national holidays) decides prescription, while chiuso adds Saturdays and
// decides payment and protest. So 4/10/2025 is closed only for being a Saturday, while 2/6/2001 is
// both. 29 June and 19 March count as neither.
void TestCalendarioLegale::festivi_data()
{
    QTest::addColumn<QDate>("giorno");
    QTest::addColumn<bool>("festivo"); // for the prescription
    QTest::addColumn<bool>("chiuso");  // for payment and protest
    // clang-format off
    QTest::newRow("sabato")                 << QDate(2026, 1, 31)  << false << true;
    QTest::newRow("domenica")               << QDate(2026, 2, 1)   << true  << true;
    QTest::newRow("lunedì qualsiasi")       << QDate(2026, 2, 2)   << false << false;
    QTest::newRow("Capodanno")              << QDate(2027, 1, 1)   << true  << true;
    QTest::newRow("Epifania")               << QDate(2027, 1, 6)   << true  << true;
    QTest::newRow("Liberazione")            << QDate(2028, 4, 25)  << true  << true;
    QTest::newRow("Festa del lavoro")       << QDate(2029, 5, 1)   << true  << true;
    QTest::newRow("Festa della Repubblica") << QDate(2027, 6, 2)   << true  << true;
    QTest::newRow("Ferragosto")             << QDate(2028, 8, 15)  << true  << true;
    QTest::newRow("San Francesco 2027")     << QDate(2027, 10, 4)  << true  << true;
    QTest::newRow("Ognissanti")             << QDate(2027, 11, 1)  << true  << true;
    QTest::newRow("Immacolata")             << QDate(2027, 12, 8)  << true  << true;
    QTest::newRow("Natale")                 << QDate(2028, 12, 25) << true  << true;
    QTest::newRow("Santo Stefano")          << QDate(2028, 12, 26) << true  << true;
    QTest::newRow("17 marzo 2011")          << QDate(2011, 3, 17)  << true  << true;
    QTest::newRow("17 marzo 2015")          << QDate(2015, 3, 17)  << false << false;
    QTest::newRow("4 ottobre 2024")         << QDate(2024, 10, 4)  << false << false;
    QTest::newRow("2 giugno 2000")          << QDate(2000, 6, 2)   << false << false;
    QTest::newRow("2 giugno 2001, sabato")  << QDate(2001, 6, 2)   << true  << true;
    QTest::newRow("4 ottobre 2025, sabato") << QDate(2025, 10, 4)  << false << true;
    QTest::newRow("29 giugno: non più")     << QDate(2027, 6, 29)  << false << false;
    QTest::newRow("19 marzo: non più")      << QDate(2027, 3, 19)  << false << false;
    // clang-format on
}

void TestCalendarioLegale::festivi()
{
    QFETCH(QDate, giorno);
    QFETCH(bool, festivo);
    QFETCH(bool, chiuso);
    // Qualified because the fetched locals festivo and chiuso hide the functions of the same name.
    QCOMPARE(CalendarioLegale::festivo(giorno), festivo);
    QCOMPARE(CalendarioLegale::chiuso(giorno), chiuso);
}

// The count excludes the first date, includes the last, is 0 for one day and negated when the
// dates run backwards. For example, from Thursday 24/12/2026 to 4/1/2027 only 28, 29, 30, 31
// December and 4 January count, giving 5. From Friday 4/12/2026 to the 11th, the days 7, 9, 10 and
// 11 give 4, and a closed 7th leaves 3.
void TestCalendarioLegale::lavorativi_data()
{
    QTest::addColumn<QDate>("dal");
    QTest::addColumn<QDate>("al");
    QTest::addColumn<QString>("chiusure");
    QTest::addColumn<int>("giorni");
    // clang-format off
    QTest::newRow("stesso giorno")          << QDate(2026, 4, 3)   << QDate(2026, 4, 3)  << ""      << 0;
    QTest::newRow("venerdì-lunedì")         << QDate(2026, 1, 30)  << QDate(2026, 2, 2)  << ""      << 1;
    QTest::newRow("da un sabato")           << QDate(2026, 1, 31)  << QDate(2026, 2, 4)  << ""      << 3;
    QTest::newRow("a cavallo d'anno")       << QDate(2026, 12, 24) << QDate(2027, 1, 4)  << ""      << 5;
    QTest::newRow("senza il patrono")       << QDate(2026, 12, 4)  << QDate(2026, 12, 11) << ""     << 4;
    QTest::newRow("con il patrono")         << QDate(2026, 12, 4)  << QDate(2026, 12, 11) << "07/12" << 3;
    QTest::newRow("all'indietro")           << QDate(2026, 4, 8)   << QDate(2026, 4, 3)  << ""      << -2;
    // clang-format on
}

void TestCalendarioLegale::lavorativi()
{
    QFETCH(QDate, dal);
    QFETCH(QDate, al);
    QFETCH(QString, chiusure);
    QFETCH(int, giorni);
    QCOMPARE(giorniLavorativi(dal, al, propri(chiusure)), giorni);
}

// The first argument is the day counted from and the second the maturity. From 31/1/2026 to
// 31/1/2029 takes 1096 days because 2028 has 29 February. The count goes negative once the date is
// passed. In the last check, prescription lands on 5/10/2030, one day after the 4th.
void TestCalendarioLegale::allaPrescrizione()
{
    QCOMPARE(giorniAllaPrescrizione(QDate(2026, 1, 31), QDate(2026, 1, 31)), 1096); // 2028 leap
    QCOMPARE(giorniAllaPrescrizione(QDate(2029, 2, 1), QDate(2026, 1, 31)), -1);
    QCOMPARE(giorniAllaPrescrizione(QDate(2030, 10, 4), QDate(2027, 10, 4)), 1); // moved a day
}

void TestCalendarioLegale::tuttoChiuso()
{
    // Settings that close every day of the year must not hang the search for an open one.
    GiorniChiusura tutti;
    // The year 2028 supplies all 366 day/month pairs, 29/02 included. The checks on 2026 dates
    // show that entries with 0 as the year apply every year.
    for (QDate g(2028, 1, 1); g.year() == 2028; g = g.addDays(1))
        tutti.append({ g.day(), g.month(), 0 });
    // With no open day, both searches give an invalid QDate, the count is 0, and prescription is
    // untouched because it ignores closing days.
    QVERIFY(!pagabileDal(QDate(2026, 3, 2), tutti).isValid());
    QVERIFY(!protestoEntro(QDate(2026, 3, 2), tutti).isValid());
    QCOMPARE(giorniLavorativi(QDate(2026, 1, 1), QDate(2026, 12, 31), tutti), 0);
    QCOMPARE(prescrizione(QDate(2026, 3, 2)), QDate(2029, 3, 2));
}

// Entries are separated by ';' or ',' with spaces around them. Day/month repeats every year, while
// day/month/year applies to one year, and single digits come back padded. 29/02 is kept as a
// repeating entry, but 29/02/2027 is rejected because that date does not exist. Two-digit years,
// dashes, day 00, month 13 and free text are returned verbatim, in input order.
void TestCalendarioLegale::leggi_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QStringList>("giorni");
    QTest::addColumn<QStringList>("illeggibili");
    QTest::newRow("vuoto") << "" << QStringList() << QStringList();
    QTest::newRow("solo separatori") << " ; , ;" << QStringList() << QStringList();
    QTest::newRow("ricorrente e di un anno")
        << "07/12; 29/06/2027" << QStringList { "07/12", "29/06/2027" } << QStringList();
    QTest::newRow("virgole, una cifra, 29 febbraio")
        << "7/12,1/3/2027 , 29/02;" << QStringList { "07/12", "01/03/2027", "29/02" }
        << QStringList();
    QTest::newRow("voci illeggibili nominate")
        << "07/12; 31/02; 3x/12; 29/02/2027; 07-12; 07/12/27; 00/01; 15/13; Sant'Ambrogio"
        << QStringList { "07/12" }
        << QStringList { "31/02", "3x/12", "29/02/2027", "07-12", "07/12/27", "00/01", "15/13",
               "Sant'Ambrogio" };
}

void TestCalendarioLegale::leggi()
{
    QFETCH(QString, testo);
    QFETCH(QStringList, giorni);
    QFETCH(QStringList, illeggibili);
    const Letti letti = leggiGiorniChiusura(testo);
    QCOMPARE(testi(letti.giorni), giorni);
    QCOMPARE(letti.illeggibili, illeggibili);
}

// The entries live under key Giorni in section [Giorni di chiusura], written with CRLF line ends.
// A missing file, a missing section or an empty value each give no days and no unreadable entries,
// and other sections are ignored.
void TestCalendarioLegale::impostati_data()
{
    QTest::addColumn<bool>("file");
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QStringList>("giorni");
    QTest::addColumn<QStringList>("illeggibili");
    QTest::newRow("file mancante") << false << QByteArray() << QStringList() << QStringList();
    QTest::newRow("senza la sezione") << true << QByteArray("[Imposta di bollo]\r\nAliquota=12\r\n")
                                      << QStringList() << QStringList();
    QTest::newRow("voce vuota") << true << QByteArray("[Giorni di chiusura]\r\nGiorni=\r\n")
                                << QStringList() << QStringList();
    QTest::newRow("voci buone e cattive")
        << true
        << QByteArray("[Imposta di bollo]\r\nAliquota=12\r\n\r\n[Giorni di chiusura]\r\n"
                      "Giorni=07/12; 3x/12, 29/06/2027\r\n")
        << QStringList { "07/12", "29/06/2027" } << QStringList { "3x/12" };
}

void TestCalendarioLegale::impostati()
{
    QFETCH(bool, file);
    QFETCH(QByteArray, contenuto);
    QFETCH(QStringList, giorni);
    QFETCH(QStringList, illeggibili);
    // The folder and the file written into it are removed when cartella goes out of scope at the
    // end of each row.
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    if (file) {
        QFile ini(cartella.filePath(QStringLiteral("Impostazioni.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        QCOMPARE(ini.write(contenuto), contenuto.size());
    }
    // The folder is passed with a trailing '/', as a prefix to which the settings file name is
    // appended.
    const Letti letti = giorniChiusuraImpostati(cartella.path() + u'/');
    QCOMPARE(testi(letti.giorni), giorni);
    QCOMPARE(letti.illeggibili, illeggibili);
    // The warning must quote every unreadable entry in double quotes, so the user can find it in
    // the settings.
    for (const QString& voce : illeggibili)
        QVERIFY(avvisoGiorniChiusura(letti.illeggibili).contains(u'"' + voce + u'"'));
}

QTEST_GUILESS_MAIN(TestCalendarioLegale)
#include "test_calendario_legale.moc"
