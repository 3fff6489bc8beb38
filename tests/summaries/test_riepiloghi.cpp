/*
 * Exercises the summary logic of Riepiloghi without widgets. It covers the checks on a start and
 * end date typed as day, month and year, and the lists and validators behind the date boxes. It
 * also covers the exact sum and formatting of amounts, and the statement built from an archive of
 * notes. initTestCase fills one archive in a temporary folder once, and every prospetto row reads
 * that same archive, so the positions in its expected lists are the record numbers set out by
 * riempiArchivio. The date checks return a Verdetto whose message, warning flag, focused box and
 * built date texts are compared field by field.
 */
#include "archive/archivi.h"
#include "archive/importo.h"
#include "summaries/messaggi.h"
#include "summaries/riepiloghi.h"

#include <QTemporaryDir>
#include <QTest>

using Riepiloghi::Casella;
// Declared as a metatype so Casella can be a column of QTest data tables and compared with QTEST.
Q_DECLARE_METATYPE(Riepiloghi::Casella)

// The request's checks, the statement's choice of notes and its exact total, without widgets.
class TestRiepiloghi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void verifica_data();
    void verifica();
    void caselleElenco();
    void totale_data();
    void totale();
    void prospetto_data();
    void prospetto();
    void archivioMancante();

private:
    // 1 Rossi 29/02 (the day before March), 2 Rossi 01/03 paid, 3 Rossini 15/03, 4 Bianchi
    // 31/03, 5 Bianchi 01/04, 6 Verdi 15/03 with an amount that does not read, 7 Neri with a
    // due date that does not read, 8 Gialli 20/03 with no amount.
    void riempiArchivio()
    {
        // The folder path carries its trailing slash, because the archive file name is joined
        // straight onto it, as archivioMancante also shows.
        ArchivioCambiali archivio(m_cartella.path() + u'/');
        // clang-format off
        archivio.accoda(nota("Rossi Mario",   "RSSMRA80A01H501U", "29/02/2024", "1000,00"));
        archivio.accoda(nota("Rossi Mario",   "RSSMRA80A01H501U", "01/03/2024", "1500,00", "Sì"));
        archivio.accoda(nota("Rossini Luigi", "RSSLGU75B02F205X", "15/03/2024", "250,50"));
        archivio.accoda(nota("Bianchi Anna",  "BNCNNA90C41L219K", "31/03/2024", "0,10"));
        archivio.accoda(nota("Bianchi Anna",  "BNCNNA90C41L219K", "01/04/2024", "0,20"));
        archivio.accoda(nota("Verdi Sara",    "VRDSRA85D45G273Z", "15/03/2024", "12a"));
        archivio.accoda(nota("Neri Paolo",    "NRIPLA70E05A944Y", "31/02/2024", "300,00"));
        archivio.accoda(nota("Gialli Ugo",    "GLLGUA60H10D612T", "20/03/2024", ""));
        // clang-format on
    }
    // Only the fields the tests vary are parameters; issue date and reason are the same for every
    // note, and a note is unpaid unless pagato says otherwise.
    static TCambiale nota(const char* debitore, const char* codFisc, const char* scadenza,
        const char* somma, const char* pagato = "No")
    {
        TCambiale c;
        c.Debitore = QString::fromUtf8(debitore);
        c.CodFisc = QString::fromUtf8(codFisc);
        c.DataEmi = QStringLiteral("01/12/2023");
        c.DataSca = QString::fromUtf8(scadenza);
        c.Causale = QStringLiteral("Fornitura");
        c.Somma = QString::fromUtf8(somma);
        c.Pagato = QString::fromUtf8(pagato);
        return c;
    }

    // Lives as long as the test object, so the archive written in initTestCase stays on disk for
    // every data row and goes away at the end.
    QTemporaryDir m_cartella;
};

void TestRiepiloghi::initTestCase()
{
    QVERIFY(m_cartella.isValid());
    riempiArchivio();
}

// Rows follow the order of the checks: start day, month and year, then end day, month and year,
// each field trimmed first. The first failing field gives the message, a warning (avviso true) and
// the box to focus, with both date texts still empty.
void TestRiepiloghi::verifica_data()
{
    QTest::addColumn<QStringList>("inizio"); // day, month, year
    QTest::addColumn<QStringList>("fine");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<bool>("avviso");
    QTest::addColumn<Casella>("fuoco");
    QTest::addColumn<QString>("dataInizio");
    QTest::addColumn<QString>("dataFine");
    const QStringList marzo = { "05", "Marzo", "2024" };
    const auto fine = [](const char* giorno) { return QStringList { giorno, "Marzo", "2024" }; };
    // clang-format off
    QTest::newRow("tutto vuoto: il primo controllo")
        << QStringList { "", "", "" } << QStringList { "", "", "" }
        << kMsgGiornoInizio << true << Casella::GiornoInizio << "" << "";
    QTest::newRow("giorno di inizio di soli spazi")
        << QStringList { "  ", "Marzo", "2024" } << marzo
        << kMsgGiornoInizio << true << Casella::GiornoInizio << "" << "";
    QTest::newRow("mese di inizio vuoto")
        << QStringList { "05", " ", "2024" } << marzo
        << kMsgMeseInizio << true << Casella::MeseInizio << "" << "";
    // The year must be four characters: 202 here and 20245 below are both refused by the field
    // check, before any date is built.
    QTest::newRow("anno di inizio di tre cifre")
        << QStringList { "05", "Marzo", "202" } << marzo
        << kMsgAnnoInizio << true << Casella::AnnoInizio << "" << "";
    QTest::newRow("giorno di fine vuoto")
        << marzo << QStringList { "", "", "" }
        << kMsgGiornoFine << true << Casella::GiornoFine << "" << "";
    QTest::newRow("mese di fine vuoto")
        << marzo << QStringList { "05", "", "2024" }
        << kMsgMeseFine << true << Casella::MeseFine << "" << "";
    QTest::newRow("anno di fine di cinque caratteri")
        << marzo << QStringList { "05", "Marzo", "20245" }
        << kMsgAnnoFine << true << Casella::AnnoFine << "" << "";
    // Once every field is filled, the date text is built and parsed. A date that does not exist
    // gives an error (avviso false) and focuses the start day, and the built text is still
    // returned.
    QTest::newRow("31 febbraio")
        << QStringList { "31", "Febbraio", "2024" } << marzo
        << kMsgInizioInesistente.arg("31/02/2024") << false << Casella::GiornoInizio
        << "31/02/2024" << "";
    QTest::newRow("anno zero")
        << QStringList { "01", "Gennaio", "0000" } << marzo
        << kMsgInizioInesistente.arg("01/01/0000") << false << Casella::GiornoInizio
        << "01/01/0000" << "";
    // An unknown month that is not blank passes the field checks, but its month part is empty, so
    // day and year run together as 052024, which then fails as a date.
    QTest::newRow("mese sconosciuto: il testo resta senza mese")
        << QStringList { "05", "Marzolino", "2024" } << marzo
        << kMsgInizioInesistente.arg("052024") << false << Casella::GiornoInizio
        << "052024" << "";
    // The start is already built when the end fails, so dataInizio is filled while the focus goes
    // to the end day.
    QTest::newRow("fine inesistente")
        << marzo << QStringList { "29", "Febbraio", "2023" }
        << kMsgFineInesistente.arg("29/02/2023") << false << Casella::GiornoFine
        << "05/03/2024" << "29/02/2023";
    // Start after end focuses no box, and the message quotes the end date before the start date.
    QTest::newRow("inizio dopo la fine: la fine nominata per prima")
        << QStringList { "10", "Marzo", "2024" } << fine("01")
        << "Attenzione: la data di fine intervallo (01/03/2024) non può essere anteriore a "
           "quella di inizio intervallo (10/03/2024).\n\nPer poter visualizzare il riepilogo è "
           "necessario indicare un intervallo di tempo valido."
        << false << Casella::Nessuna << "10/03/2024" << "01/03/2024";
    // Equal dates form a valid range: empty message, no warning, no focus.
    QTest::newRow("date uguali accettate")
        << marzo << marzo << "" << false << Casella::Nessuna << "05/03/2024" << "05/03/2024";
    // Spaces are trimmed and month names match in any case; 29/02/2024 exists because 2024 is a
    // leap year.
    QTest::newRow("29 febbraio bisestile, mese in minuscolo tra spazi")
        << QStringList { " 29 ", " febbraio ", "2024" } << QStringList { "31", "DICEMBRE", "2024" }
        << "" << false << Casella::Nessuna << "29/02/2024" << "31/12/2024";
    // clang-format on
}

void TestRiepiloghi::verifica()
{
    QFETCH(QStringList, inizio);
    QFETCH(QStringList, fine);
    const Riepiloghi::Verdetto v =
        Riepiloghi::verifica({ inizio[0], inizio[1], inizio[2] }, { fine[0], fine[1], fine[2] });
    QTEST(v.messaggio, "messaggio");
    QTEST(v.avviso, "avviso");
    QTEST(v.fuoco, "fuoco");
    QTEST(v.dataInizio, "dataInizio");
    QTEST(v.dataFine, "dataFine");
}

void TestRiepiloghi::caselleElenco()
{
    // The day list runs from 01 to 31 with two digits each, the same form that giornoValido below
    // requires.
    QCOMPARE(Riepiloghi::giorni().size(), 31);
    QCOMPARE(Riepiloghi::giorni().first(), QStringLiteral("01"));
    QCOMPARE(Riepiloghi::mesi().size(), 12);
    for (const char* giorno : { "01", " 31 ", "09" })
        QVERIFY2(Riepiloghi::giornoValido(QString::fromLatin1(giorno)), giorno);
    // Single digits, 32, 00, an empty box and a letter in place of a digit are all refused, while
    // surrounding spaces are not a fault.
    for (const char* giorno : { "5", "1", "32", "00", "", "0l" })
        QVERIFY2(!Riepiloghi::giornoValido(QString::fromLatin1(giorno)), giorno);
    // Month names must be whole after trimming and may be in any case; abbreviations and numbers
    // are not months.
    QVERIFY(Riepiloghi::meseValido(u" SETTEMBRE "));
    QVERIFY(!Riepiloghi::meseValido(u"Sett"));
    QVERIFY(!Riepiloghi::meseValido(u"5"));
    // parteMese gives the middle of a dd/mm/yyyy text, so day, month part and year make the date,
    // as the 052024 row above relies on.
    QCOMPARE(Riepiloghi::parteMese(u"dicembre"), QStringLiteral("/12/"));
    QCOMPARE(Riepiloghi::parteMese(u"Gennaio"), QStringLiteral("/01/"));
}

void TestRiepiloghi::totale_data()
{
    // Amounts are read by Importo::leggi and added into Decimillesimi. formattaTotale always shows
    // at least two decimals and keeps a third or fourth when present: 1234,5 gives 1234,50, while
    // 12,3456 stays 12,3456.
    QTest::addColumn<QStringList>("importi");
    QTest::addColumn<QString>("totale");
    // clang-format off
    QTest::newRow("1500,00 + 250,50")  << QStringList { "1500,00", "250,50" } << "1750,50";
    QTest::newRow("0,10 + 0,20")       << QStringList { "0,10", "0,20" }      << "0,30";
    QTest::newRow("nessuna cambiale")  << QStringList {}                      << "0,00";
    QTest::newRow("una sola")          << QStringList { "1500,00" }           << "1500,00";
    QTest::newRow("interi")            << QStringList { "1000", "1000,00" }   << "2000,00";
    QTest::newRow("un decimale")       << QStringList { "1234,5" }            << "1234,50";
    QTest::newRow("mezzo euro")        << QStringList { ",5" }                << "0,50";
    QTest::newRow("quattro decimali")  << QStringList { "12,3456" }           << "12,3456";
    QTest::newRow("negativo")          << QStringList { "-5,25", "1" }        << "-4,25";
    // The thousands dot and a leading euro sign are skipped when reading: 1500,00 + 250 = 1750,00.
    QTest::newRow("punto delle migliaia") << QStringList { "1.500,00", "€ 250" } << "1750,00";
    // Ten times 0,10 adds up to exactly 1,00, with no rounding needed to get there.
    QTest::newRow("dieci volte 0,10")  << QStringList(10, "0,10")             << "1,00";
    // Three of the largest amounts the boxes take: 3 × 9999999999,99 = 29999999999,97, every cent
    // kept.
    QTest::newRow("massimi delle caselle")
        << QStringList(3, "9999999999,99") << "29999999999,97";
    // Far beyond what a double keeps exact (15-16 digits): every cent is still there.
    QTest::newRow("centomila somme di 15 cifre")
        << QStringList(100000, "999999999999999") << "99999999999999900000,00";
    // 100000 × 0,01 = 1000,00 exactly, with no cent lost along the way.
    QTest::newRow("centomila da 0,01")  << QStringList(100000, "0,01")        << "1000,00";
    // clang-format on
}

void TestRiepiloghi::totale()
{
    QFETCH(QStringList, importi);
    // These rows hold only amounts that read, so each value() is taken directly.
    Riepiloghi::Decimillesimi somma = 0;
    for (const QString& importo : importi)
        somma += Importo::leggi(importo).value();
    QTEST(Riepiloghi::formattaTotale(somma), "totale");
}

// The filter is matched as a part of the code in any case, and a blank filter means no filter.
// Dates are inclusive, and paid notes are listed too. The total covers listed notes only: for
// March, 1500,00 + 250,50 + 0,10 = 1750,60.
void TestRiepiloghi::prospetto_data()
{
    QTest::addColumn<QString>("filtro");
    QTest::addColumn<QDate>("inizio");
    QTest::addColumn<QDate>("fine");
    QTest::addColumn<QList<qint64>>("elencate"); // positions, in list order
    QTest::addColumn<QString>("totale");
    QTest::addColumn<QList<qint64>>("illeggibili");
    const QDate primo(2024, 3, 1), ultimo(2024, 3, 31);
    // clang-format off
    QTest::newRow("tutti, estremi inclusi")
        << "" << primo << ultimo << QList<qint64> { 4, 2, 3 } << "1750,60"
        << QList<qint64> { 6, 7, 8 };
    QTest::newRow("solo spazi: tutti")
        << "   " << primo << ultimo << QList<qint64> { 4, 2, 3 } << "1750,60"
        << QList<qint64> { 6, 7, 8 };
    QTest::newRow("RSS: più debitori, pagata compresa")
        << "RSS" << primo << ultimo << QList<qint64> { 2, 3 } << "1750,50" << QList<qint64> {};
    QTest::newRow("rss in minuscolo")
        << "rss" << primo << ultimo << QList<qint64> { 2, 3 } << "1750,50" << QList<qint64> {};
    QTest::newRow("codice parziale in mezzo")
        << "A90C" << primo << ultimo << QList<qint64> { 4 } << "0,10" << QList<qint64> {};
    // One day beyond each end keeps both Bianchi notes: 0,10 + 0,20 = 0,30, against 0,10 for March
    // alone.
    QTest::newRow("codice completo, un giorno prima e dopo")
        << "BNCNNA90C41L219K" << QDate(2024, 2, 29) << QDate(2024, 4, 1)
        << QList<qint64> { 5, 4 } << "0,30" << QList<qint64> {}; // 01/04 before 31/03: day first
    // On 15/03 alone, note 8 is out of range, so its missing amount is not reported, while note 7,
    // whose date cannot be read, is reported whatever the range.
    QTest::newRow("stesso giorno")
        << "" << QDate(2024, 3, 15) << QDate(2024, 3, 15) << QList<qint64> { 3 } << "250,50"
        << QList<qint64> { 6, 7 };
    // No match gives an empty list and a total of 0,00.
    QTest::newRow("nessuna corrispondenza")
        << "ZZZ" << primo << ultimo << QList<qint64> {} << "0,00" << QList<qint64> {};
    // clang-format on
}

void TestRiepiloghi::prospetto()
{
    QFETCH(QString, filtro);
    QFETCH(QDate, inizio);
    QFETCH(QDate, fine);
    QFETCH(QList<qint64>, elencate);
    QFETCH(QList<qint64>, illeggibili);
    auto p = Riepiloghi::prospetto(m_cartella.path() + u'/', filtro, inizio, fine);
    // The rows are compared only after Righe::ordina, so the expected positions are in sorted
    // order.
    Righe::ordina(p.esito.righe);

    ArchivioCambiali archivio(m_cartella.path() + u'/');
    QList<qint64> posizioni;
    for (const Righe::Riga& riga : p.esito.righe) {
        posizioni << riga.posizione;
        // Each row's text must equal the archive's own formatting of the note at its position,
        // which ties every row to its record.
        QCOMPARE(riga.testo, Righe::rigaArchivio(archivio.leggi(riga.posizione)));
    }
    QCOMPARE(posizioni, elencate);
    // illeggibili is copied into a QList so it can be compared in order with the expected
    // positions.
    QCOMPARE(QList<qint64>(p.esito.illeggibili.begin(), p.esito.illeggibili.end()), illeggibili);
    QTEST(Riepiloghi::formattaTotale(p.totale), "totale");
}

// A folder without an archive file gives an empty statement and a zero total instead of a failure,
// and leaves the file in place.
void TestRiepiloghi::archivioMancante()
{
    QTemporaryDir vuota;
    const auto p =
        Riepiloghi::prospetto(vuota.path() + u'/', {}, QDate(2000, 1, 1), QDate(2100, 1, 1));
    QVERIFY(p.esito.righe.empty());
    QCOMPARE(Riepiloghi::formattaTotale(p.totale), QStringLiteral("0,00"));
    QVERIFY(QFile::exists(vuota.path() + u'/' + QLatin1String(kFileCambiali))); // created empty
}

// A GUI-less main is enough, as no test here opens a widget or a printer.
QTEST_GUILESS_MAIN(TestRiepiloghi)
#include "test_riepiloghi.moc"
