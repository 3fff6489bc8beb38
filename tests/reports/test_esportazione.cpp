/*
 * Checks the spreadsheet export. Notes and debtor records are appended to archives in a temporary
 * folder and loaded back into Celle rows by caricaCambiali or caricaAnagrafica. The rows are then
 * written by esportaXls as an HTML table or by esportaXlsx as a workbook. The .xls output is
 * compared byte for byte with a document built here from header lists and expected rows, and both
 * formats are also read back by an external script whose JSON leggi returns. init gives each test
 * a fresh QTemporaryDir, so archives and exports never carry over from one test to the next.
 */
#include "archive/archivi.h"
#include "reports/esportazione.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <memory>

#include "../supporto/discopieno.h"

// Declaring the record types as metatypes lets QList<TCambiale> and QList<TAnagrafica> be used as
// columns in the data-driven tests.
Q_DECLARE_METATYPE(TCambiale)
Q_DECLARE_METATYPE(TAnagrafica)

using namespace Esportazione;

namespace {

// A note with every exported field filled, and the row the export makes of it.
TCambiale notaCompleta()
{
    // Cents, Pago, ImpLettere, Avviso, File01 and Desc01 are filled but have no cell in
    // rigaNotaCompleta, so each comparison also shows these fields are left out of the export.
    TCambiale c;
    c.Luogo = QStringLiteral("Roma");
    c.DataEmi = QStringLiteral("10/03/2025");
    c.Importo = QStringLiteral("1500");
    c.Cents = QStringLiteral("00");
    c.Somma = QStringLiteral("1500,00");
    c.DataSca = QStringLiteral("10/06/2025");
    c.Pago = QStringLiteral("herà");
    c.Creditore = QStringLiteral("Bianchi S.r.l.");
    c.ImpLettere = QStringLiteral("millecinquecento");
    c.Dom01 = QStringLiteral("Banca Uno");
    c.Dom05 = QStringLiteral("Filiale 5");
    c.Debitore = QStringLiteral("Rossi Mario");
    c.CodFisc = QStringLiteral("RSSMRA85T10A562S");
    c.Indirizzo = QStringLiteral("Via Roma 1");
    c.Cap = QStringLiteral("00184");
    c.Loc = QStringLiteral("Roma");
    c.Prov = QStringLiteral("RM");
    c.Avviso = QStringLiteral("5");
    c.Totale = QStringLiteral("4500,00");
    c.Rate = QStringLiteral("3");
    c.Causale = QStringLiteral("Fornitura");
    c.Tel = QStringLiteral("06 1234567");
    c.Pagato = QStringLiteral("No");
    c.File01 = QStringLiteral("contratto.pdf");
    c.Desc01 = QStringLiteral("Contratto");
    return c;
}

QByteArrayList rigaNotaCompleta()
{
    // The cells follow kIntestazioniCambiali. The amount is Somma rather than Importo with Cents,
    // the three middle domicile cells are empty because Dom02 to Dom04 are unset, and index 20 is
    // the unset Note; 22 cells in all.
    return { "Roma", "10/03/2025", "1500,00", "10/06/2025", "Bianchi S.r.l.", "Banca Uno", "", "",
        "", "Filiale 5", "Rossi Mario", "RSSMRA85T10A562S", "Via Roma 1", "00184", "Roma", "RM",
        "4500,00", "3", "Fornitura", "06 1234567", "", "No" };
}

// Column titles and pixel widths of the notes sheet, as raw bytes of the document's windows-1252
// encoding, which is why the accented title is written as a single escaped byte and not as UTF-8.
const QList<QPair<QByteArray, int>> kIntestazioniCambiali = { { "Luogo emissione", 300 },
    { "Data emissione", 200 }, { "Importo", 200 }, { "Data scadenza", 200 }, { "Creditore", 300 },
    { "Domiciliazione (rigo 1)", 300 }, { "Domiciliazione (rigo 2)", 300 },
    { "Domiciliazione (rigo 3)", 300 }, { "Domiciliazione (rigo 4)", 300 },
    { "Domiciliazione (rigo 5)", 300 }, { "Debitore", 300 }, { "Codice fiscale", 250 },
    { "Indirizzo", 300 }, { "CAP", 180 }, { "Localit\xE0", 300 }, { "Prov.", 150 },
    { "Totale dovuto", 200 }, { "Numero rate", 200 }, { "Causale", 400 }, { "Tel. debitore", 200 },
    { "Note", 400 }, { "Pagato", 150 } };

// The debtor sheet's 25 columns in the same form; record fields without a column, such as Sesso
// and DataRil, never reach the document.
const QList<QPair<QByteArray, int>> kIntestazioniAnagrafica = { { "Cognome e nome", 350 },
    { "Indirizzo", 350 }, { "CAP", 180 }, { "Localit\xE0", 250 }, { "Prov.", 180 }, { "Tel.", 250 },
    { "E-mail", 300 }, { "Data di nascita", 200 }, { "Luogo di nascita", 250 },
    { "Codice fiscale", 250 }, { "Partita IVA", 250 }, { "IBAN", 300 }, { "PEC", 300 },
    { "Carta di credito n.", 250 }, { "Scadenza", 200 }, { "Tel. cellulare", 250 },
    { "Cittadinanza", 250 }, { "Occupazione", 300 }, { "Stato civile", 250 }, { "Documento", 300 },
    { "Ente rilascio", 300 }, { "Data scadenza", 200 }, { "Piano cambiali concordato", 400 },
    { "Questioni in sospeso", 400 }, { "Note", 400 } };

// The document as the template lists it, piece by piece, built independently of the program.
QByteArray documentoAtteso(const QByteArray& foglio,
    const QList<QPair<QByteArray, int>>& intestazioni, const QList<QByteArrayList>& righe)
{
    // The fixed head is reproduced piece by piece, and only the sheet name varies with the call,
    // so any change to the template's head must be mirrored here.
    QByteArrayList pezzi = { "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                             "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                             "xmlns=\"http://www.w3.org/TR/REC-html40\">",
        "<head>", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
        "<!--[if gte mso 9]><xml>", "<x:ExcelWorkbook>", "<x:ExcelWorksheets>",
        "<x:ExcelWorksheet>", "<x:Name>" + foglio + "</x:Name>", "<x:WorksheetOptions>",
        "<x:Selected/>", "<x:Panes>", "<x:Pane>", "<x:Number>1</x:Number>",
        "<x:ActiveRow>3</x:ActiveRow>", "</x:Pane>", "</x:Panes>",
        "<x:ProtectContents>False</x:ProtectContents>",
        "<x:ProtectObjects>False</x:ProtectObjects>",
        "<x:ProtectScenarios>False</x:ProtectScenarios>", "</x:WorksheetOptions>",
        "</x:ExcelWorksheet>", "</x:ExcelWorksheets>", "</x:ExcelWorkbook>", "</xml><![endif]-->",
        "</head>", "<body>", "<table x:str>", "<tr>" };
    // One bold header cell per title, carrying its width; the widths appear only in this header
    // row.
    for (const auto& [titolo, larghezza] : intestazioni)
        pezzi << "<td style=\"text-align: left; font-weight: bold;\" width="
                + QByteArray::number(larghezza) + ">" + titolo + "</td>";
    pezzi << "</tr>";
    // Each expected row becomes one tr with a plain left-aligned cell per value, so an empty
    // righe, as in the empty-archive case, leaves only the header row.
    for (const QByteArrayList& riga : righe) {
        pezzi << "<tr>";
        for (const QByteArray& cella : riga)
            pezzi << "<td style=\"text-align: left;\">" + cella + "</td>";
        pezzi << "</tr>";
    }
    pezzi << "</table>"
          << "</body>"
          << "</html>";
    // join with no separator concatenates the pieces, so the expected document has nothing between
    // tags and the export must match it with no line breaks.
    return pezzi.join();
}

// Reads the whole file. A missing or unopenable path gives an empty array, which then fails the
// comparison rather than stopping the test.
QByteArray contenuto(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The export document, the workbook and the rows they are made from.
class TestEsportazione : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function; replacing the previous QTemporaryDir deletes its folder
    // together with the archives and exports in it.
    void init()
    {
        m_cartella = std::make_unique<QTemporaryDir>();
        QVERIFY(m_cartella->isValid());
    }
    void documentoXls_data();
    void documentoXls();
    void caricamento();
    void importi_data();
    void importi();
    void lettoreIndipendente();
    void anagraficaNelFoglio();
    void xlsxNonLasciaMeta();
    void numeriSottoLocaleItaliano();
    void discoPieno_data();
    void discoPieno();

private:
    // The trailing slash lets archive constructors take the folder directly and lets file names be
    // appended to it.
    QString cartella() const { return m_cartella->path() + u'/'; }
    // Runs the reader script named by the PYTHON and LEGGI_FOGLI macros on an exported file and
    // parses its standard output as a JSON object. A timeout or a non-zero exit only logs stderr;
    // the output is still parsed, so a failed read gives an empty object and the checks that
    // follow fail.
    QJsonObject leggi(const QString& percorso)
    {
        QProcess python;
        python.start(QStringLiteral(PYTHON), { QStringLiteral(LEGGI_FOGLI), percorso });
        if (!python.waitForFinished(60000) || python.exitCode() != 0)
            qWarning() << python.readAllStandardError();
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    }

    // Held through unique_ptr so that init can swap in a new folder for each test.
    std::unique_ptr<QTemporaryDir> m_cartella;
};

// Each row gives notes or debtor records to archive and the cells expected in the .xls. In
// documentoXls a non-empty anagrafiche list selects the debtor sheet, its loader and its headers.
void TestEsportazione::documentoXls_data()
{
    QTest::addColumn<QList<TCambiale>>("cambiali");
    QTest::addColumn<QList<TAnagrafica>>("anagrafiche");
    QTest::addColumn<QList<QByteArrayList>>("righe");

    QTest::newRow("archivio cambiali vuoto")
        << QList<TCambiale>() << QList<TAnagrafica>() << QList<QByteArrayList>();

    // Pagato set to a value with an accent and a Note padded with blanks show that the export
    // trims fields: cell 20 holds the note without its outer spaces, and cell 21 holds the single
    // windows-1252 byte of the accented letter.
    TCambiale pagata = notaCompleta();
    pagata.Pagato = QStringLiteral("Sì");
    pagata.Note = QStringLiteral("  Saldata in contanti  ");
    QByteArrayList rigaPagata = rigaNotaCompleta();
    rigaPagata[20] = "Saldata in contanti";
    rigaPagata[21] = "S\xEC";
    QTest::newRow("pagata e non pagata")
        << QList<TCambiale> { notaCompleta(), pagata } << QList<TAnagrafica>()
        << QList<QByteArrayList> { rigaNotaCompleta(), rigaPagata };

    // Markup signs must come out as entities: & as &amp;, < and > as &lt; and &gt;, and " as
    // &quot;, so the doubled ampersand in the note gives two entities.
    TCambiale segni = notaCompleta();
    segni.Creditore = QStringLiteral("Rossi & <Figli> \"Srl\"");
    segni.Note = QStringLiteral("a<b&&c>d");
    QByteArrayList rigaSegni = rigaNotaCompleta();
    rigaSegni[4] = "Rossi &amp; &lt;Figli&gt; &quot;Srl&quot;";
    rigaSegni[20] = "a&lt;b&amp;&amp;c&gt;d";
    QTest::newRow("segni < & > \" nei campi") << QList<TCambiale> { segni } << QList<TAnagrafica>()
                                              << QList<QByteArrayList> { rigaSegni };

    // Accented letters and the euro sign in Luogo and Causale are expected as single bytes of the
    // windows-1252 document, one byte per character.
    TCambiale accenti = notaCompleta();
    accenti.Luogo = QStringLiteral("Forlì");
    accenti.Causale = QStringLiteral("Caffè e perché: 20 €");
    accenti.Creditore = QStringLiteral("Ωmega"); // the archive itself stores "?"
    QByteArrayList rigaAccenti = rigaNotaCompleta();
    rigaAccenti[0] = "Forl\xEC";
    rigaAccenti[4] = "?mega";
    rigaAccenti[18] = "Caff\xE8 e perch\xE9: 20 \x80";
    QTest::newRow("lettere accentate") << QList<TCambiale> { accenti } << QList<TAnagrafica>()
                                       << QList<QByteArrayList> { rigaAccenti };

    // The debtor case shows how split fields are joined: the five CAP digit fields give 00100,
    // Prov01 and Prov02 give RM, and Indirizzo with Num gives the street followed by one blank and
    // the number.
    TAnagrafica roma;
    roma.Nome = QStringLiteral("Verdi Anna");
    roma.Indirizzo = QStringLiteral("Via Po");
    roma.Num = QStringLiteral("12/b");
    // Fills Cap01 to Cap05 through member pointers, one digit each, so the expected CAP reads 0,
    // 0, 1, 0, 0 in order.
    for (auto [membro, cifra] : { std::pair { &TAnagrafica::Cap01, "0" },
             { &TAnagrafica::Cap02, "0" }, { &TAnagrafica::Cap03, "1" },
             { &TAnagrafica::Cap04, "0" }, { &TAnagrafica::Cap05, "0" } })
        roma.*membro = QString::fromLatin1(cifra);
    roma.Localita = QStringLiteral("Roma");
    roma.Prov01 = QStringLiteral("R");
    roma.Prov02 = QStringLiteral("M");
    roma.DataNasc = QStringLiteral("01/02/1980");
    roma.Sesso = QStringLiteral("F"); // not exported
    roma.EnteRil = QStringLiteral("Comune di Roma");
    roma.DataRil = QStringLiteral("01/01/2020"); // not exported
    roma.Note = QStringLiteral("Cliente");
    // A record with neither a number nor a CAP. The address cell is Indirizzo alone, with no
    // trailing blank, and every other cell stays empty.
    TAnagrafica senzaNumero;
    senzaNumero.Nome = QStringLiteral("Neri Luca");
    senzaNumero.Indirizzo = QStringLiteral("Corso Italia");
    // Twenty-five empty cells, one per debtor column. Only the indices set below hold text: 7 is
    // the birth date, 20 the issuing body and 24 the note.
    QByteArrayList rigaRoma(25);
    rigaRoma[0] = "Verdi Anna";
    rigaRoma[1] = "Via Po 12/b";
    rigaRoma[2] = "00100";
    rigaRoma[3] = "Roma";
    rigaRoma[4] = "RM";
    rigaRoma[7] = "01/02/1980";
    rigaRoma[20] = "Comune di Roma";
    rigaRoma[24] = "Cliente";
    QByteArrayList rigaSenzaNumero(25);
    rigaSenzaNumero[0] = "Neri Luca";
    rigaSenzaNumero[1] = "Corso Italia";
    QTest::newRow("anagrafica: CAP 00100, provincia RM, indirizzo e numero")
        << QList<TCambiale>() << QList<TAnagrafica> { roma, senzaNumero }
        << QList<QByteArrayList> { rigaRoma, rigaSenzaNumero };
}

// Fills fresh archives with the row's records, overwrites the target with a larger dummy file,
// exports, and compares the whole file with documentoAtteso.
void TestEsportazione::documentoXls()
{
    QFETCH(QList<TCambiale>, cambiali);
    QFETCH(QList<TAnagrafica>, anagrafiche);
    QFETCH(QList<QByteArrayList>, righe);
    // debitori chooses the sheet, the loader and the headers. It is computed before the inner
    // block, where an archive variable with the same name shadows it.
    const bool debitori = !anagrafiche.isEmpty();
    {
        ArchivioCambiali note(cartella());
        for (const TCambiale& c : cambiali)
            note.accoda(c);
        ArchivioAnagrafica debitori(cartella());
        for (const TAnagrafica& a : anagrafiche)
            debitori.accoda(a);
    }
    const Foglio& foglio = debitori ? kAnagrafica : kCambiali;
    const QString percorso = cartella() + QString::fromUtf8(foglio.fileXls);
    // A longer earlier export is replaced entirely.
    QFile vecchio(percorso);
    QVERIFY(vecchio.open(QIODevice::WriteOnly));
    // 200000 bytes of filler, far longer than any expected document; if any of it survived the
    // export, the exact comparison below would fail.
    vecchio.write(QByteArray(200000, 'x'));
    vecchio.close();

    // The rows match the sheet: caricaAnagrafica goes with kAnagrafica and caricaCambiali with
    // kCambiali, each reading back the archive written above.
    esportaXls(
        percorso, foglio, debitori ? caricaAnagrafica(cartella()) : caricaCambiali(cartella()));
    const QByteArray atteso = debitori
        ? documentoAtteso("Archivio Anagrafico", kIntestazioniAnagrafica, righe)
        : documentoAtteso("Archivio Cambiali", kIntestazioniCambiali, righe);
    QCOMPARE(contenuto(percorso), atteso);
}

// Covers three loading cases: an absent archive, whole records followed by stray bytes, and a path
// that is a directory.
void TestEsportazione::caricamento()
{
    // A missing archive is created empty and gives no rows.
    QCOMPARE(caricaCambiali(cartella()).conta(), 0);
    // Loading an absent archive also creates its file on disk.
    QVERIFY(QFile::exists(cartella() + QStringLiteral("Archivio_Cambiali.pro")));

    {
        ArchivioCambiali note(cartella());
        note.accoda(notaCompleta());
        note.accoda(notaCompleta());
    }
    QFile file(cartella() + QStringLiteral("Archivio_Cambiali.pro"));
    QVERIFY(file.open(QIODevice::Append));
    file.write(QByteArray(100, 'z')); // a partial record at the end is not a row
    file.close();
    // Two whole records plus 100 stray bytes must give exactly two rows of 22 columns. cella(1,
    // 14) is the second row's Loc and cella(1, 21) its Pagato.
    const Celle righe = caricaCambiali(cartella());
    QCOMPARE(righe.conta(), 2);
    QCOMPARE(righe.colonne(), 22);
    QCOMPARE(righe.cella(1, 14), QStringLiteral("Roma"));
    QCOMPARE(righe.cella(1, 21), QStringLiteral("No"));

    // A file that cannot be opened loads nothing, silently.
    QVERIFY(QDir(cartella()).mkdir(QStringLiteral("Anagrafica.pro")));
    QCOMPARE(caricaAnagrafica(cartella()).conta(), 0);
}

// Italian amounts use a comma for decimals, optional dots for thousands and an optional minus
// sign, with at most 15 digits counting the decimals. So 9999999999999,99 is accepted with 15
// digits and 12345678901234,56 is rejected with 16. A decimal point, a second comma, letters or
// empty text are not a number.
void TestEsportazione::importi_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("numero");
    QTest::addColumn<double>("valore");
    // clang-format off
    QTest::newRow("euro e centesimi")      << "1500,00"  << true  << 1500.0;
    QTest::newRow("solo euro")             << "1500"     << true  << 1500.0;
    QTest::newRow("un decimale")           << "0,5"      << true  << 0.5;
    QTest::newRow("centesimi")             << "12,34"    << true  << 12.34;
    QTest::newRow("negativo")              << "-5,00"    << true  << -5.0;
    QTest::newRow("virgola senza euro")    << ",50"      << true  << 0.5;
    QTest::newRow("virgola in fondo")      << "12,"      << true  << 12.0;
    QTest::newRow("punto delle migliaia")  << "1.500,00" << true  << 1500.0;
    QTest::newRow("quattro decimali")      << "0,0001"   << true  << 0.0001;
    QTest::newRow("15 cifre")              << "999999999999999" << true << 999999999999999.0;
    QTest::newRow("15 cifre e decimali")   << "9999999999999,99" << true << 9999999999999.99;
    QTest::newRow("punto decimale")        << "12.5"     << false << 0.0;
    QTest::newRow("due virgole")           << "1,2,3"    << false << 0.0;
    QTest::newRow("lettere")               << "12a"      << false << 0.0;
    QTest::newRow("vuoto")                 << ""         << false << 0.0;
    QTest::newRow("oltre 15 cifre")        << "1234567890123456" << false << 0.0;
    QTest::newRow("oltre 15 con decimali") << "12345678901234,56" << false << 0.0;
    // clang-format on
}

// cellaNumerica returns whether the text is an amount and writes its value into letto. The value
// is compared only when the text was accepted, so what letto holds after a rejection is not
// checked.
void TestEsportazione::importi()
{
    QFETCH(QString, testo);
    QFETCH(bool, numero);
    QFETCH(double, valore);
    double letto = 0;
    QCOMPARE(cellaNumerica(testo, letto), numero);
    if (numero)
        QCOMPARE(letto, valore);
}

// Exports the same two loaded rows to .xls and .xlsx and reads both back through the external
// script, so the files are checked by a reader that is not the program's own code.
void TestEsportazione::lettoreIndipendente()
{
    TCambiale strana = notaCompleta();
    strana.Luogo = QStringLiteral("Forlì");
    strana.DataEmi = QStringLiteral("1/2/2025");   // not dd/mm/yyyy: text
    strana.DataSca = QStringLiteral("31/02/2025"); // no such day: text
    strana.Somma = QStringLiteral("1.50,00");      // not an amount: text
    strana.Totale.clear();                         // empty: no cell
    strana.Rate = QStringLiteral("tre");           // text
    strana.Cap = QStringLiteral("00100");          // stays text, zeros kept
    strana.Creditore = QStringLiteral("A & <B> \"C\"");
    strana.Pagato = QStringLiteral("Sì");
    {
        ArchivioCambiali note(cartella());
        note.accoda(notaCompleta());
        note.accoda(strana);
    }
    // The exports are fed from the loaded archive, so every expected .xls cell is what
    // caricaCambiali produced rather than the raw record.
    const Celle righe = caricaCambiali(cartella());
    const QString xls = cartella() + QStringLiteral("Archivio_Cambiali.xls");
    const QString xlsx = cartella() + QStringLiteral("Archivio_Cambiali.xlsx");
    esportaXls(xls, kCambiali, righe);
    esportaXlsx(xlsx, kCambiali, righe);

    const QJsonObject html = leggi(xls);
    QCOMPARE(html.value(u"linee").toInt(), 1);
    const QJsonArray righeHtml = html.value(u"righe").toArray();
    // One header row plus two data rows. Header cell 14 reads back as the accented title, which
    // shows the windows-1252 bytes were decoded as intended.
    QCOMPARE(righeHtml.size(), 3);
    QCOMPARE(righeHtml[0].toArray()[14].toString(), QStringLiteral("Località"));
    // Every .xls cell reads back as exactly the loaded text, including the ampersand, brackets and
    // quotes in the odd row's creditor.
    for (int r = 0; r < 2; ++r) {
        const QJsonArray riga = righeHtml[r + 1].toArray();
        QCOMPARE(riga.size(), 22);
        for (int c = 0; c < 22; ++c)
            QCOMPARE(riga[c].toString(), righe.cella(r, c));
    }

    const QJsonObject foglio = leggi(xlsx);
    // The .xlsx sheet is named, frozen below the header at A2, and filtered over A1:V3, that is 22
    // columns (A to V) by the header and two rows.
    QCOMPARE(foglio.value(u"foglio").toString(), QStringLiteral("Archivio Cambiali"));
    QCOMPARE(foglio.value(u"bloccata").toString(), QStringLiteral("A2"));
    QCOMPARE(foglio.value(u"filtro").toString(), QStringLiteral("A1:V3"));
    for (const QJsonValue grassetto : foglio.value(u"grassetto").toArray())
        QVERIFY(grassetto.toBool());
    // The ranges show that pixel widths were converted rather than copied.
    const QJsonArray larghezze = foglio.value(u"larghezze").toArray();
    QVERIFY(larghezze[0].toDouble() > 40 && larghezze[0].toDouble() < 45);   // 300 pixels
    QVERIFY(larghezze[15].toDouble() > 20 && larghezze[15].toDouble() < 23); // 150 pixels

    const QJsonArray righeXlsx = foglio.value(u"righe").toArray();
    QCOMPARE(righeXlsx.size(), 3);
    const QJsonArray titoli = righeXlsx[0].toArray();
    QCOMPARE(titoli.size(), 22);
    for (int c = 0; c < 22; ++c)
        QCOMPARE(titoli[c].toString(), QString::fromUtf8(kCambiali.colonne[c].titolo));

    const QJsonArray piena = righeXlsx[1].toArray();
    // The script reports typed cells as JSON objects with numero, data and formato keys, text
    // cells as strings and empty cells as null; these lambdas read the typed form.
    const auto numero = [](const QJsonValue& v) {
        return v.toObject().value(u"numero").toDouble();
    };
    const auto data = [](const QJsonValue& v) { return v.toObject().value(u"data").toString(); };
    const auto formato = [](const QJsonValue& v) {
        return v.toObject().value(u"formato").toString();
    };
    // Columns 1 and 3 are dates with a dd/mm/yyyy format, 2 and 16 are euro amounts, and 17 is a
    // plain number; the CAP in column 13 stays a string, so its leading zero survives.
    QCOMPARE(data(piena[1]), QStringLiteral("10/03/2025"));
    QCOMPARE(formato(piena[1]), QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(numero(piena[2]), 1500.0);
    QVERIFY(formato(piena[2]).contains(u'€'));
    QCOMPARE(data(piena[3]), QStringLiteral("10/06/2025"));
    QCOMPARE(numero(piena[16]), 4500.0);
    QVERIFY(formato(piena[16]).contains(u'€'));
    QCOMPARE(numero(piena[17]), 3.0);
    QCOMPARE(piena[13].toString(), QStringLiteral("00184"));
    QVERIFY(piena[6].isNull()); // an empty field leaves the cell empty
    QCOMPARE(piena[21].toString(), QStringLiteral("No"));

    const QJsonArray strani = righeXlsx[2].toArray();
    // The odd row's first five cells are compared as strings, so none of them may have been
    // written as a date or a number.
    const QStringList comeTesto = { "Forlì", "1/2/2025", "1.50,00", "31/02/2025", "A & <B> \"C\"" };
    for (int c = 0; c < comeTesto.size(); ++c)
        QCOMPARE(strani[c].toString(), comeTesto[c]);
    QCOMPARE(strani[13].toString(), QStringLiteral("00100"));
    // The cleared total gives a null cell, while the worded rate and the accented Pagato stay
    // strings.
    QVERIFY(strani[16].isNull());
    QCOMPARE(strani[17].toString(), QStringLiteral("tre"));
    QCOMPARE(strani[21].toString(), QStringLiteral("Sì"));
}

// In the debtor workbook, the CAP and the partita IVA keep their leading zeros as text, and the
// birth and document-expiry dates become typed dates.
void TestEsportazione::anagraficaNelFoglio()
{
    TAnagrafica a;
    a.Nome = QStringLiteral("Verdi Anna");
    a.Cap01 = a.Cap02 = a.Cap04 = a.Cap05 = QStringLiteral("0");
    a.Cap03 = QStringLiteral("1");
    a.DataNasc = QStringLiteral("01/02/1980");
    a.PartitaIva = QStringLiteral("01234560587");
    a.ScadeCarta = QStringLiteral("12/2028"); // month and year only: text
    a.DataSca = QStringLiteral("05/05/2030");
    // The temporary archive is destroyed at the end of this statement, before the load on the next
    // lines.
    ArchivioAnagrafica(cartella()).accoda(a);
    const QString xlsx = cartella() + QStringLiteral("Anagrafica.xlsx");
    esportaXlsx(xlsx, kAnagrafica, caricaAnagrafica(cartella()));

    const QJsonObject foglio = leggi(xlsx);
    QCOMPARE(foglio.value(u"foglio").toString(), QStringLiteral("Archivio Anagrafico"));
    const QJsonArray righe = foglio.value(u"righe").toArray();
    QCOMPARE(righe.size(), 2);
    // The header has 25 titles, and index 20 is Ente rilascio, as in kIntestazioniAnagrafica.
    QCOMPARE(righe[0].toArray().size(), 25);
    QCOMPARE(righe[0].toArray()[20].toString(), QStringLiteral("Ente rilascio"));
    const QJsonArray riga = righe[1].toArray();
    QCOMPARE(riga[2].toString(), QStringLiteral("00100"));
    QCOMPARE(riga[7].toObject().value(u"data").toString(), QStringLiteral("01/02/1980"));
    QCOMPARE(riga[10].toString(), QStringLiteral("01234560587"));
    QCOMPARE(riga[14].toString(), QStringLiteral("12/2028"));
    QCOMPARE(riga[21].toObject().value(u"data").toString(), QStringLiteral("05/05/2030"));
}

// A first export shows a normal .xlsx is written, since a zip archive starts with PK. Then a
// directory holding the target name makes both exporters throw ErroreEsportazione.
void TestEsportazione::xlsxNonLasciaMeta()
{
    // A Celle of 22 columns whose rows fill only their first cell.
    Celle righe(22);
    righe.aggiungiRiga({ QStringLiteral("Roma") });
    const QString xlsx = cartella() + QStringLiteral("Archivio_Cambiali.xlsx");
    esportaXlsx(xlsx, kCambiali, righe);
    const QByteArray primo = contenuto(xlsx);
    QVERIFY(primo.startsWith("PK"));

    // A workbook that cannot take its place (here a folder holds the name) throws, and leaves
    // no temporary file behind.
    QVERIFY(QFile::remove(xlsx));
    QVERIFY(QDir(cartella()).mkdir(QStringLiteral("Archivio_Cambiali.xlsx")));
    // A second row makes the failing export differ from the one written first.
    righe.aggiungiRiga({ QStringLiteral("Milano") });
    QVERIFY_THROWS_EXCEPTION(ErroreEsportazione, esportaXlsx(xlsx, kCambiali, righe));
    QVERIFY(QFileInfo(xlsx).isDir());
    // No regular file may remain in the folder: the removed workbook is not recreated and no
    // temporary file is left beside the directory.
    QCOMPARE(QDir(cartella()).entryList(QDir::Files), QStringList());

    // The same for the .xls: the file in place is not touched.
    QVERIFY(QDir(cartella()).mkdir(QStringLiteral("Archivio_Cambiali.xls")));
    QVERIFY_THROWS_EXCEPTION(ErroreEsportazione,
        esportaXls(cartella() + QStringLiteral("Archivio_Cambiali.xls"), kCambiali, righe));
}

// Every user of the program runs it under an Italian locale; the workbook's numbers must stay
// in the form every spreadsheet reads.
void TestEsportazione::numeriSottoLocaleItaliano()
{
    // Saves the name of the current C locale so it can be restored after the export; setlocale
    // changes the whole process, including how C library calls format numbers.
    const QByteArray prima = std::setlocale(LC_ALL, nullptr);
    QVERIFY2(std::setlocale(LC_ALL, "it_IT.UTF-8"),
        "manca la localizzazione it_IT.UTF-8 (la installa scripts/verifica.sh)");
    // Confirms that the comma is now the decimal separator, so a locale-dependent conversion in
    // the export would write 1500,5 into the file and fail the read below.
    QCOMPARE(std::localeconv()->decimal_point, ",");
    Celle righe(22);
    righe.aggiungiRiga(
        { QStringLiteral("Roma"), QStringLiteral("10/03/2025"), QStringLiteral("1500,50") });
    const QString xlsx = cartella() + QStringLiteral("Archivio_Cambiali.xlsx");
    esportaXlsx(xlsx, kCambiali, righe);
    // Restored right after the export, before the workbook is read and checked.
    std::setlocale(LC_ALL, prima.constData());

    const QJsonObject foglio = leggi(xlsx);
    // The amount 1500,50 must read back as 1500.5, and the 300-pixel width of column 0 must still
    // fall between 40 and 45.
    QCOMPARE(
        foglio.value(u"righe").toArray()[1].toArray()[2].toObject().value(u"numero").toDouble(),
        1500.5);
    const double larghezza = foglio.value(u"larghezze").toArray()[0].toDouble();
    QVERIFY2(larghezza > 40 && larghezza < 45, QByteArray::number(larghezza));
}

// Runs the full-disk check once for each exporter, on its own target name.
void TestEsportazione::discoPieno_data()
{
    QTest::addColumn<bool>("xlsx");
    QTest::newRow(".xls") << false;
    QTest::newRow(".xlsx") << true;
}

// A full disk fails the export, and the previous export stays whole: no cut file in its place
// and no temporary copy left beside it.
void TestEsportazione::discoPieno()
{
    QFETCH(bool, xlsx);
    const QString percorso = cartella()
        + (xlsx ? QStringLiteral("Archivio_Cambiali.xlsx")
                : QStringLiteral("Archivio_Cambiali.xls"));
    // Two hundred rows make the first export larger than 2000 bytes, so half its size is a limit
    // the larger second export cannot fit in.
    Celle righe(22);
    for (int i = 0; i < 200; ++i)
        righe.aggiungiRiga({ QStringLiteral("Roma %1").arg(i), QStringLiteral("10/03/2025"),
            QStringLiteral("1500,50") });
    // Calls the exporter for this data row; both forms write to the same percorso.
    const auto esporta = [&] {
        xlsx ? esportaXlsx(percorso, kCambiali, righe) : esportaXls(percorso, kCambiali, righe);
    };
    esporta();
    const QByteArray precedente = contenuto(percorso);
    QVERIFY(precedente.size() > 2000);
    // One more row, so a cut second export could not match the file already on disk.
    righe.aggiungiRiga({ QStringLiteral("Milano") });
    {
        // DiscoPieno takes an rlim_t limit of half the earlier file's size for the lifetime of
        // disco, and the export inside this block must throw ErroreEsportazione.
        DiscoPieno disco(rlim_t(precedente.size() / 2));
        QVERIFY_THROWS_EXCEPTION(ErroreEsportazione, esporta());
    }
    QCOMPARE(contenuto(percorso), precedente);
    // Listing hidden files as well catches a leftover temporary copy whose name starts with a dot;
    // only the export itself may remain.
    QCOMPARE(QDir(cartella()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QFileInfo(percorso).fileName() });
}

// Builds the test main with a non-GUI application object, since the export tests need no fonts or
// windows.
QTEST_GUILESS_MAIN(TestEsportazione)
#include "test_esportazione.moc"
