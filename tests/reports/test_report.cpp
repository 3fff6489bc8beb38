/*
 * Tests the report engine. Definitions from Report::cambiale, foglioDiProva, elenco and
 * schedaAnagrafica are turned by Report::prepara into pages of placed elements, which are checked
 * for sheet size, areas in millimetres, texts, fonts and clipping through Report::tagliato.
 * Report::scriviPdf then writes those pages, and the PDF is read through poppler: pdftotext -bbox
 * gives word boxes in points, and pdftoppm gives a raster to scan for ink. The PDF checks multiply
 * millimetres by 72/25.4 to compare in points. initTestCase registers the fonts before any test
 * runs, and the PDF tests skip themselves when poppler is missing.
 */
#include "reports/definizioni.h"

#include <QFontInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The report engine: pages prepared from the note and list definitions, and their rendering.
class TestReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cambialePosizioni_data();
    void cambialePosizioni();
    void cambialeTestiUniti();
    void testiTagliati_data();
    void testiTagliati();
    void foglioDiProva_data();
    void foglioDiProva();
    void elencoSuPiuPagine_data();
    void elencoSuPiuPagine();
    void righeLungheACapo_data();
    void righeLungheACapo();
    void rigaACapoNonSiDivideTraPagine();
    void chiusuraDelRiepilogo();
    void caratteriGemelli();
    void pdfDellaCambiale();
    void pdfDellElenco();
    void pdfDellaScheda();

private:
    // A note with every printed field filled. The expected texts in cambialePosizioni follow from
    // it: Importo and Cents join as 1500,50, and ImpLettere and CentLettere join with a slash.
    static TCambiale cambialeCompleta()
    {
        TCambiale c;
        c.Luogo = QStringLiteral("Forlì");
        c.DataEmi = QStringLiteral("10/03/2025");
        c.Importo = QStringLiteral("1500");
        c.Cents = QStringLiteral("50");
        c.DataSca = QStringLiteral("10/06/2025");
        c.Pago = QStringLiteral("herà");
        c.Creditore = QStringLiteral("Tirvanto Recupero Crediti");
        c.ImpLettere = QStringLiteral("MILLECINQUECENTO");
        c.CentLettere = QStringLiteral("50");
        c.Dom01 = QStringLiteral("Banca Romagna");
        c.Dom02 = QStringLiteral("Filiale Centro");
        c.Dom03 = QStringLiteral("Corso Repubblica");
        c.Dom04 = QStringLiteral("47121 Forlì");
        c.Dom05 = QStringLiteral("(FC)");
        c.Debitore = QStringLiteral("Rossi Mario");
        c.CodFisc = QStringLiteral("RSSMRA85T10A562S");
        c.Indirizzo = QStringLiteral("Via Garibaldi 45");
        c.Cap = QStringLiteral("47121");
        c.Loc = QStringLiteral("Cesena");
        c.Prov = QStringLiteral("FC");
        return c;
    }
    // The body lines of a prepared list report, page by page.
    static QList<QStringList> corpo(const Report::Pagine& pagine)
    {
        // Appends one list per page, even when a page has no body lines, so the outer size always
        // equals the page count.
        QList<QStringList> testi;
        for (const Report::Pagina& p : pagine) {
            testi.append(QStringList());
            for (const Report::Elemento& e : p.elementi) {
                if (e.oggetto == QLatin1String("txtRiepilogo"))
                    testi.back() << e.testo;
            }
        }
        return testi;
    }
    // Lines numbered from 1 and right-aligned in four characters (1 becomes three blanks and then
    // 1), with brackets and runs of blanks, so tests see the body text kept exactly as typed.
    static QStringList righe(int quante)
    {
        QStringList r;
        for (int i = 1; i <= quante; ++i)
            r << QStringLiteral("%1  riga [con parentesi]   Rossi Mario      1500,00").arg(i, 4);
        return r;
    }
    // Words with their boxes in points, from pdftotext -bbox, page by page.
    struct Parola
    {
        // The number of <page tags met so far, so words on the first page get 1.
        int pagina;
        QRectF box;
        QString testo;
    };
    // Runs pdftotext -bbox to standard output and parses each word line with a regex. A failure or
    // a timeout returns an empty list, and box then gives null rectangles that fail the callers'
    // checks.
    static QList<Parola> parole(const QString& pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return {};
        QList<Parola> elenco;
        int pagina = 0;
        const QRegularExpression parola(QString::fromLatin1(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        for (const QString& riga : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
            // Each page tag comes before that page's words, so the counter already holds the
            // word's page when a word line is matched.
            if (riga.contains(QLatin1String("<page ")))
                ++pagina;
            const auto m = parola.match(riga);
            if (m.hasMatch())
                elenco.append({ pagina,
                    QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                    m.captured(5) });
        }
        return elenco;
    }
    // The first page of a PDF as pixels, from pdftoppm.
    struct Raster
    {
        // mmInPixel turns millimetres into pixels at the given dpi; at 150 dpi one millimetre is
        // about 5.9 pixels.
        Raster(const QString& pdf, int dpi)
            : mmInPixel(dpi / 25.4)
        {
            const QString base = pdf + QStringLiteral(".raster");
            QProcess png;
            png.start(QStringLiteral("pdftoppm"),
                { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdf, base });
            // With -singlefile, pdftoppm writes base.png holding only the first page. If the
            // process does not finish, the image stays null, which the tests check before
            // scanning.
            if (png.waitForFinished(30000))
                immagine = QImage(base + QStringLiteral(".png"));
        }
        /** True when any pixel from (da, y0) to (a, y1), in mm, is dark. */
        bool inchiostro(double da, double a, double y0, double y1) const
        {
            // The far edges are clamped to the image, and the loops are half-open, so pixels on
            // the a or y1 edge are not scanned. A pixel counts as dark when its gray value is
            // below 128.
            const int xFine = std::min(int(a * mmInPixel), immagine.width());
            const int yFine = std::min(int(y1 * mmInPixel), immagine.height());
            for (int x = int(da * mmInPixel); x < xFine; ++x)
                for (int y = int(y0 * mmInPixel); y < yFine; ++y)
                    if (qGray(immagine.pixel(x, y)) < 128)
                        return true;
            return false;
        }
        QImage immagine;
        double mmInPixel;
    };
    /** The box of the first word reading `testo`; a null rectangle when there is none. */
    static QRectF box(const QList<Parola>& parole, const QString& testo)
    {
        for (const Parola& p : parole) {
            if (p.testo == testo)
                return p.box;
        }
        return {};
    }
    // Probes for pdftotext by asking for its version. A missing program never starts, so
    // waitForFinished returns false.
    static bool strumentiPdf()
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), { QStringLiteral("-v") });
        return p.waitForFinished(30000);
    }
};

// Registers the fonts once, before any test, so the report's font names resolve to installed
// families when pages are measured and printed.
void TestReport::initTestCase()
{
    Report::registraCaratteri();
}

// Eight cases: portrait and landscape, each with a top offset of 0 or -3 mm and a left offset of 0
// or 5 mm.
void TestReport::cambialePosizioni_data()
{
    QTest::addColumn<bool>("orizzontale");
    QTest::addColumn<double>("superiore");
    QTest::addColumn<double>("sinistro");
    for (const bool orizzontale : { false, true }) {
        for (const auto& [s, l] :
            { std::pair { 0.0, 0.0 }, { -3.0, 0.0 }, { 0.0, 5.0 }, { -3.0, 5.0 } }) {
            QTest::addRow("%s, %g, %g", orizzontale ? "orizzontale" : "verticale", s, l)
                << orizzontale << s << l;
        }
    }
}

// Every field of the note must land in a fixed millimetre box, shifted by both offsets and the
// same for either orientation; only the sheet size follows the orientation.
void TestReport::cambialePosizioni()
{
    QFETCH(bool, orizzontale);
    QFETCH(double, superiore);
    QFETCH(double, sinistro);
    const Report::Pagine pagine = Report::prepara(
        Report::cambiale(cambialeCompleta(), superiore, sinistro, orizzontale), QDate(2025, 3, 10));
    QCOMPARE(pagine.size(), 1u);
    QCOMPARE(pagine[0].foglio, orizzontale ? QSizeF(297, 210) : QSizeF(210, 297));
    struct Atteso
    {
        const char* nome;
        double x, y, w;
        const char* testo;
    };
    // clang-format off
    const Atteso attesi[] = {
        {"txtLuogo", 72, 7.2, 64, "Forlì 10/03/2025"}, {"txtImporto", 172, 10.2, 38, "1500,50"},
        {"txtDataSca", 88, 20.2, 54, "10/06/2025"},   {"txtPago", 147, 20.2, 30, "herà"},
        {"txtCreditore", 78, 34, 132, "Tirvanto Recupero Crediti"},
        {"txtImpLettere", 95, 45, 115, "MILLECINQUECENTO/50"},
        {"txtDom01", 6, 57, 65, "Banca Romagna"},     {"txtDom02", 6, 64, 65, "Filiale Centro"},
        {"txtDom03", 6, 71, 65, "Corso Repubblica"},  {"txtDom04", 6, 78, 35, "47121 Forlì"},
        {"txtDom05", 43, 78, 28, "(FC)"},             {"txtDebitore", 80, 57, 80, "Rossi Mario"},
        {"txtCodFisc", 80, 64, 80, "RSSMRA85T10A562S"}, {"txtIndirizzo", 80, 71, 80, "Via Garibaldi 45"},
        {"txtCap", 80, 78, 15, "47121"},              {"txtLoc", 96, 78, 46, "Cesena"},
        {"txtProv", 143, 78, 17, "FC"},
    };
    // clang-format on
    const auto& elementi = pagine[0].elementi;
    // Exactly seventeen elements in this order, each 4.4 mm high, set in 10-point regular Arial.
    QCOMPARE(elementi.size(), std::size(attesi));
    for (std::size_t i = 0; i < std::size(attesi); ++i) {
        const Report::Elemento& e = elementi[i];
        QCOMPARE(e.oggetto, QLatin1String(attesi[i].nome));
        QCOMPARE(e.testo, QString::fromUtf8(attesi[i].testo));
        QCOMPARE(e.area, QRectF(attesi[i].x + sinistro, attesi[i].y + superiore, attesi[i].w, 4.4));
        QCOMPARE(e.carattere.famiglia, QStringLiteral("Arial"));
        QCOMPARE(e.carattere.punti, 10.0);
        QVERIFY(!e.carattere.grassetto);
    }
}

// An empty second part still keeps the joining separator. Elements 0, 1 and 5 are the
// place-and-date box, the amount box and the amount-in-words box.
void TestReport::cambialeTestiUniti()
{
    TCambiale c;
    c.Luogo = QStringLiteral("  Forlì ");
    c.Importo = QStringLiteral("1500");
    c.ImpLettere = QStringLiteral("MILLECINQUECENTO");
    const Report::Pagine pagine = Report::prepara(Report::cambiale(c, 0, 0, false), {});
    QCOMPARE(pagine[0].elementi[0].testo, QStringLiteral("Forlì ")); // empty date, blank stays
    QCOMPARE(pagine[0].elementi[1].testo, QStringLiteral("1500,"));  // empty cents, comma stays
    QCOMPARE(pagine[0].elementi[5].testo, QStringLiteral("MILLECINQUECENTO/"));
}

// Each row fills one field and names the only element, if any, that Report::tagliato must flag as
// not fitting its box or the sheet.
void TestReport::testiTagliati_data()
{
    QTest::addColumn<QString>("oggetto");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<double>("sinistro");
    QTest::addColumn<bool>("orizzontale");
    QTest::addColumn<bool>("atteso");
    // One hundred forty characters from a repeated phrase, far wider than the 132 mm creditor box.
    const QString lungo = QStringLiteral("Tirvanto Recupero Crediti ").repeated(6).left(140);
    // clang-format off
    QTest::newRow("creditore breve")         << "txtCreditore" << "Rossi Mario" << 0.0 << false << false;
    QTest::newRow("creditore di 140 lettere") << "txtCreditore" << lungo       << 0.0 << false << true;
    QTest::newRow("indirizzo lungo")         << "txtIndirizzo"
        << "Via Giuseppe Garibaldi angolo Piazza della Repubblica, scala B" << 0.0 << false << true;
    QTest::newRow("casella vuota")           << "txtCreditore" << ""  << 0.0 << false << false;
    // The amount's box runs past a portrait sheet's edge with a left margin of 30 mm.
    QTest::newRow("oltre il bordo del foglio") << "txtImporto" << "1500" << 30.0 << false << true;
    // The amount box then spans 202 to 240 mm, past a 210 mm portrait edge but within a 297 mm
    // landscape sheet.
    QTest::newRow("foglio orizzontale")      << "txtImporto" << "1500" << 30.0 << true  << false;
    // clang-format on
}

// Only the named element may be flagged; the empty boxes of the other fields must never count as
// cut.
void TestReport::testiTagliati()
{
    QFETCH(QString, oggetto);
    QFETCH(QString, testo);
    QFETCH(double, sinistro);
    QFETCH(bool, orizzontale);
    QFETCH(bool, atteso);
    // Assigns the text to the field named by oggetto through a conditional lvalue; any other name
    // falls through to Importo.
    TCambiale c;
    (oggetto == QLatin1String("txtCreditore")          ? c.Creditore
            : oggetto == QLatin1String("txtIndirizzo") ? c.Indirizzo
                                                       : c.Importo) = testo;
    const Report::Pagine pagine =
        Report::prepara(Report::cambiale(c, 0, sinistro, orizzontale), {});
    QStringList tagliati;
    for (const Report::Elemento& e : pagine[0].elementi) {
        if (Report::tagliato(e, pagine[0].foglio))
            tagliati << e.oggetto;
    }
    QCOMPARE(tagliati, atteso ? QStringList { oggetto } : QStringList {});
}

void TestReport::foglioDiProva_data()
{
    QTest::addColumn<double>("superiore");
    QTest::addColumn<double>("sinistro");
    QTest::addColumn<bool>("orizzontale");
    QTest::newRow("senza margini") << 0.0 << 0.0 << false;
    QTest::newRow("-3 e 5") << -3.0 << 5.0 << false;
    QTest::newRow("orizzontale, 4 e -2") << 4.0 << -2.0 << true;
}

// The test sheet must repeat the note's layout. For each of the note's 17 boxes there must be
// exactly one outline with the same area and one element with that object name, carrying
// Report::didascaliaCambiale's caption; no element may be cut by the sheet.
void TestReport::foglioDiProva()
{
    QFETCH(double, superiore);
    QFETCH(double, sinistro);
    QFETCH(bool, orizzontale);
    const Report::Pagine pagine =
        Report::prepara(Report::foglioDiProva(superiore, sinistro, orizzontale), {});
    QCOMPARE(pagine.size(), 1u);
    QCOMPARE(pagine[0].foglio, orizzontale ? QSizeF(297, 210) : QSizeF(210, 297));

    // Each box of the note, where the note prints it: an outline, and its name inside, whole.
    const Report::Pagine nota =
        Report::prepara(Report::cambiale({}, superiore, sinistro, orizzontale), {});
    QCOMPARE(nota[0].elementi.size(), 17u);
    const auto& elementi = pagine[0].elementi;
    for (const Report::Elemento& casella : nota[0].elementi) {
        const auto contorni = std::count_if(elementi.begin(), elementi.end(), [&](const auto& e) {
            return e.tipo == Report::Elemento::Tipo::Rettangolo && e.area == casella.area;
        });
        QVERIFY2(contorni == 1, qPrintable(casella.oggetto));
        const auto nome = std::find_if(elementi.begin(), elementi.end(),
            [&](const auto& e) { return e.oggetto == casella.oggetto; });
        QVERIFY2(nome != elementi.end(), qPrintable(casella.oggetto));
        QCOMPARE(nome->area, casella.area);
        QCOMPARE(nome->testo, Report::didascaliaCambiale(casella.oggetto));
    }
    // Counts line elements as ruler ticks and checks that no ruler number overlaps any box.
    int tacche = 0;
    for (const Report::Elemento& e : elementi) {
        QVERIFY2(!Report::tagliato(e, pagine[0].foglio), qPrintable(e.testo));
        if (e.tipo == Report::Elemento::Tipo::Linea)
            ++tacche;
        if (e.oggetto == QLatin1String("righello")) { // a ruler's number never hides a box
            for (const Report::Elemento& casella : nota[0].elementi)
                QVERIFY2(!e.area.intersects(casella.area), qPrintable(e.testo));
        }
    }
    QCOMPARE(tacche, 296 + 209); // one tick a millimetre along both edges

    if (!strumentiPdf())
        QSKIP("poppler-utils is not installed");
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("prova.pdf"));
    Report::scriviPdf(pagine, pdf);
    const auto tutte = parole(pdf);
    // pt turns millimetres into PDF points. Each caption's top-left must lie within half a point
    // of its box after the offsets; for example, Luogo at 72 mm with no offset is about 204.1 pt
    // from the left.
    const double pt = 72 / 25.4;
    const std::tuple<const char*, double, double> attese[] = { { "Luogo", 72, 7.2 },
        { "Creditore", 78, 34 }, { "Debitore", 80, 57 }, { "Indirizzo", 80, 71 }, { "CAP", 80, 78 },
        { "Provincia", 143, 78 }, { "Domiciliazione", 6, 57 } };
    for (const auto& [testo, x, y] : attese) {
        const QRectF b = box(tutte, QString::fromUtf8(testo));
        QVERIFY2(!b.isNull(), testo);
        QVERIFY2(qAbs(b.left() - (x + sinistro) * pt) < 0.5, testo);
        QVERIFY2(qAbs(b.top() - (y + superiore) * pt) < 0.5, testo);
    }
    QVERIFY(!box(tutte, QStringLiteral("controluce:")).isNull());
}

// From zero to 120 body lines: up to 50 fit on one page, 120 need three, and an empty list still
// gives one page with a title and a footer.
void TestReport::elencoSuPiuPagine_data()
{
    QTest::addColumn<int>("quante");
    QTest::addColumn<int>("pagineAttese");
    QTest::newRow("vuoto") << 0 << 1;
    QTest::newRow("una riga") << 1 << 1;
    QTest::newRow("50 righe") << 50 << 1;
    QTest::newRow("120 righe") << 120 << 3;
}

// A list must spread over landscape pages within the 10 to 200 mm band. The title appears only on
// the first page, the print-date footer only on the last and below the final line, and line tops
// are a constant step apart.
void TestReport::elencoSuPiuPagine()
{
    QFETCH(int, quante);
    QFETCH(int, pagineAttese);
    const QStringList attese = righe(quante);
    const Report::Pagine pagine =
        Report::prepara(Report::elenco(QStringLiteral("Riepilogo cambiali in scadenza"), attese),
            QDate(2025, 3, 10));
    QCOMPARE(int(pagine.size()), pagineAttese);

    QStringList lette;
    int titoli = 0, piedi = 0;
    double ultimaRiga = 0;
    for (std::size_t n = 0; n < pagine.size(); ++n) {
        QCOMPARE(pagine[n].foglio, QSizeF(297, 210));
        double precedente = -1;
        for (const Report::Elemento& e : pagine[n].elementi) {
            if (e.tipo != Report::Elemento::Tipo::Testo)
                continue;
            QVERIFY(e.area.top() >= 10 - 1e-9);
            QVERIFY(e.area.bottom() <= 200 + 1e-9); // inside the bottom margin
            if (e.oggetto == QLatin1String("txtTitolo")) {
                ++titoli;
                QCOMPARE(n, 0u);
                QCOMPARE(e.area, QRectF(12, 11, 273, 5));
                QCOMPARE(e.testo, QStringLiteral("Riepilogo cambiali in scadenza"));
            } else if (e.oggetto == QLatin1String("txtRiepilogo")) {
                lette << e.testo;
                QCOMPARE(e.carattere.famiglia, QStringLiteral("Courier New"));
                QCOMPARE(e.area.left(), 13.0);
                if (precedente >= 0)
                    QVERIFY(qAbs(e.area.top() - precedente - 12.822 * 25.4 / 96) < 1e-9);
                precedente = e.area.top();
                ultimaRiga = e.area.bottom();
            } else if (e.oggetto == QLatin1String("txtPagina")) {
                ++piedi;
                QCOMPARE(n, pagine.size() - 1);
                QCOMPARE(e.testo, QStringLiteral("Stampa eseguita in data 10/03/2025"));
                QVERIFY(e.area.top() >= ultimaRiga);
            }
        }
    }
    QCOMPARE(lette, attese); // every line once, in order, brackets as typed
    QCOMPARE(titoli, 1);
    QCOMPARE(piedi, 1);
    if (quante == 0) { // an empty body is its 10 report units of padding
        const auto& el = pagine[0].elementi;
        const auto piede = std::find_if(el.begin(), el.end(),
            [](const Report::Elemento& e) { return e.oggetto == QLatin1String("txtPagina"); });
        // With no lines the footer's top is 10 + 8 + 10 units (about 2.646 mm) + 2, that is about
        // 22.646 mm.
        QVERIFY(qAbs(piede->area.top() - (10 + 8 + 10 * 25.4 / 96 + 2)) < 1e-9);
    }
}

void TestReport::righeLungheACapo_data()
{
    // Courier New 8 pt takes 1.693 mm a character: 161 fit in the body's 273 mm. Continuations
    // start after 30 blanks, with 131 characters of room.
    QTest::addColumn<QString>("riga");
    QTest::addColumn<QStringList>("stampate");
    const QString nome = QStringLiteral("Rossi Mario").leftJustified(30);
    const QString rientro(30, u' ');
    const QString x100(100, u'x');
    QTest::newRow("161 caratteri, una riga")
        << nome + QString(131, u'a') << QStringList { nome + QString(131, u'a') };
    // 30 + 100 + 1 + 40 = 171 characters, so the break falls at the last blank before the 161st,
    // and the rest gets the 30-blank indent.
    QTest::newRow("a capo all'ultimo spazio") << nome + x100 + u' '
            + QString(40, u'b') << QStringList { nome + x100, rientro + QString(40, u'b') };
    QTest::newRow("spazi al taglio tolti")
        << nome + QString(125, u'y') + QStringLiteral("   ") + QString(20, u'z')
        << QStringList { nome + QString(125, u'y'), rientro + QString(20, u'z') };
    // The only blanks lie inside the padded name, too early for a word break, so the line is cut
    // at exactly 161 characters (30 + 131), and the remaining 69 go on an indented line.
    QTest::newRow("parola più lunga di mezza riga: taglio netto")
        << nome + QString(200, u'w')
        << QStringList { nome + QString(131, u'w'), rientro + QString(69, u'w') };
    // Forty-two words of 7 characters: 18 fit after the name (30 + 125 = 155, while a 19th would
    // reach 162), 18 fit in a continuation's 131, and 6 remain.
    QTest::newRow("tre righe") << nome + QStringLiteral("parola ").repeated(42).trimmed()
                               << QStringList { nome
                                          + QStringLiteral("parola ").repeated(18).trimmed(),
                                      rientro + QStringLiteral("parola ").repeated(18).trimmed(),
                                      rientro + QStringLiteral("parola ").repeated(6).trimmed() };
}

// The long line sits between two short ones, so the test also shows that the wrapped pieces stay
// in place and in order and that none runs off the sheet.
void TestReport::righeLungheACapo()
{
    QFETCH(QString, riga);
    QFETCH(QStringList, stampate);
    const QStringList tutte = { QStringLiteral("prima"), riga, QStringLiteral("dopo") };
    const Report::Pagine pagine =
        Report::prepara(Report::elenco(QStringLiteral("Riepilogo"), tutte), QDate(2025, 3, 10));
    QCOMPARE(corpo(pagine),
        QList<QStringList> { QStringList { "prima" } + stampate + QStringList { "dopo" } });
    for (const Report::Elemento& e : pagine[0].elementi)
        QVERIFY2(!Report::tagliato(e, pagine[0].foglio), qPrintable(e.testo)); // all on paper
}

void TestReport::rigaACapoNonSiDivideTraPagine()
{
    // As many short lines as the first page holds, but one; then a line that prints on two.
    const qsizetype primaPagina = corpo(Report::prepara(
        Report::elenco(QStringLiteral("Riepilogo"), righe(120)), QDate(2025, 3, 10)))[0]
                                      .size();
    // The page capacity is measured from a 120-line list rather than assumed. Filling all but one
    // slot leaves room for a single printed line, so the two-line entry must move whole to page
    // two.
    QStringList tutte = righe(int(primaPagina) - 1);
    // 150 + 1 + 20 = 171 characters; the blank at 150 is late enough for a word break, giving 150
    // x's and then 20 y's indented by 30 blanks.
    const QString lunga = QString(150, u'x') + u' ' + QString(20, u'y');
    tutte << lunga << QStringLiteral("ultima");
    const auto pagine = corpo(
        Report::prepara(Report::elenco(QStringLiteral("Riepilogo"), tutte), QDate(2025, 3, 10)));
    QCOMPARE(pagine.size(), 2);
    QCOMPARE(pagine[0], righe(int(primaPagina) - 1));
    QCOMPARE(pagine[1],
        (QStringList { QString(150, u'x'), QString(30, u' ') + QString(20, u'y'), "ultima" }));
}

// The closing lines are a 31-character dashed rule, the range trimmed of its outer blanks, and the
// total with a euro sign. Both labels are padded to 27 characters, so their values start in the
// same column.
void TestReport::chiusuraDelRiepilogo()
{
    const QStringList chiusura = Report::chiusuraRiepilogo(
        QStringLiteral(" 01/01/2025 - 31/12/2025 "), QStringLiteral("1500,00"));
    QCOMPARE(chiusura,
        (QStringList { "- - - - - - - - - - - - - - - -",
            "INTERVALLO SELEZIONATO:    01/01/2025 - 31/12/2025",
            QStringLiteral("TOTALE IMPORTI:            € 1500,00") }));
    QCOMPARE(chiusura[0].size(), 31);
}

// The registered fonts must make Qt resolve the report's family names to these substitutes, so the
// widths the engine measures come from the same fonts that print.
void TestReport::caratteriGemelli()
{
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Courier New"))).family(),
        QStringLiteral("Liberation Mono"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Verdana"))).family(), QStringLiteral("DejaVu Sans"));
}

// Writes a note with offsets -3 and 5 and a 140-character creditor, then checks word positions in
// the PDF, the measured text width, and clipping on a landscape rendering.
void TestReport::pdfDellaCambiale()
{
    if (!strumentiPdf())
        QSKIP("poppler-utils is not installed");
    QTemporaryDir cartella;
    TCambiale c = cambialeCompleta();
    // One hundred forty wide letters overflow the 132 mm creditor box.
    c.Creditore = QString(140, QLatin1Char('W'));
    const QString pdf = cartella.filePath(QStringLiteral("cambiale.pdf"));
    Report::scriviPdf(Report::prepara(Report::cambiale(c, -3, 5, false), {}), pdf);

    const double pt = 72 / 25.4;
    const auto tutte = parole(pdf);
    const auto trova = [&](const QString& testo) { return box(tutte, testo); };
    // A word's box starts at the object's left; its top is the object's top within half a point.
    const std::tuple<const char*, double, double> attese[] = { { "Rossi", 80, 57 },
        { "RSSMRA85T10A562S", 80, 64 }, { "1500,50", 172, 10.2 }, { "Forlì", 72, 7.2 },
        { "(FC)", 43, 78 } };
    for (const auto& [testo, x, y] : attese) {
        const QRectF box = trova(QString::fromUtf8(testo));
        QVERIFY2(!box.isNull(), testo);
        // The expected left is (x + 5) mm and the top (y − 3) mm, in points; the debtor's box at
        // 80, 57 mm gives about 240.9 and 153.1 pt.
        QVERIFY2(qAbs(box.left() - (x + 5) * pt) < 0.5, testo);
        QVERIFY2(qAbs(box.top() - (y - 3) * pt) < 0.5,
            qPrintable(QString::number(box.top() - (y - 3) * pt)));
    }

    // The width the program measures for a text is the width it takes on paper.
    const Report::Pagine tre = Report::prepara(Report::cambiale(c, -3, 5, false), {});
    const QRectF codice = trova(QStringLiteral("RSSMRA85T10A562S"));
    // Element 12 is the fiscal-code box in the prepared order. Its computed width in millimetres,
    // times pt, must match the PDF word's width within half a point.
    QVERIFY(qAbs(codice.width() - Report::larghezzaTesto(tre[0].elementi[12]) * pt) < 0.5);

    // The long creditor is cut at 132 mm on one line: ink up to the edge, none beyond. On a
    // landscape sheet the object's edge is not the paper's.
    Report::scriviPdf(Report::prepara(Report::cambiale(c, 0, 0, true), {}), pdf);
    const Raster pagina(pdf, 150);
    QVERIFY(!pagina.immagine.isNull());
    // The creditor box ends at 78 + 132 = 210 mm, well inside a 297 mm landscape sheet, so ink
    // that stops there shows the box clips the text and not the paper.
    const double bordo = 78 + 132;
    QVERIFY(qAbs(pagina.immagine.width() - 297 * 150 / 25.4) < 2); // landscape
    // There must be ink in the last 3 mm before the edge, none from 0.3 mm past it to the sheet's
    // end, and none in the band below the 4.4 mm line.
    QVERIFY(pagina.inchiostro(bordo - 3, bordo - 0.2, 34, 34 + 4.4));
    QVERIFY(!pagina.inchiostro(bordo + 0.3, 297, 34 - 1, 34 + 4.4));
    QVERIFY(!pagina.inchiostro(78, bordo, 34 + 4.6, 34 + 10)); // nothing wrapped below
}

// A 120-line list printed to PDF must span three pages, carry every line number in order, and
// print the date in the third page's footer.
void TestReport::pdfDellElenco()
{
    if (!strumentiPdf())
        QSKIP("poppler-utils is not installed");
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("elenco.pdf"));
    Report::scriviPdf(
        Report::prepara(Report::elenco(QStringLiteral("Riepilogo dati anagrafici"), righe(120)),
            QDate(2025, 3, 10)),
        pdf);
    const auto tutte = parole(pdf);
    QStringList numeri;
    int pagineViste = 0;
    for (const Parola& p : tutte) {
        pagineViste = std::max(pagineViste, p.pagina);
        // Line numbers are the words left of 25 mm (about 70.9 pt) that parse as positive
        // integers, which picks out the leading numbers of the body lines.
        if (p.box.left() < 25 * 72 / 25.4 && p.testo.toInt() > 0)
            numeri << p.testo;
    }
    QCOMPARE(pagineViste, 3);
    QCOMPARE(numeri.size(), 120);
    QCOMPARE(numeri.first(), QStringLiteral("1"));
    QCOMPARE(numeri.last(), QStringLiteral("120"));
    QVERIFY(std::any_of(tutte.begin(), tutte.end(),
        [](const Parola& p) { return p.pagina == 3 && p.testo == QLatin1String("10/03/2025"); }));
}

// The record sheet prints the name at 54 mm, the timestamp given to schedaAnagrafica with seconds,
// and a heading; an overlong note must clip at the value column's right edge.
void TestReport::pdfDellaScheda()
{
    if (!strumentiPdf())
        QSKIP("poppler-utils is not installed");
    QTemporaryDir cartella;
    TAnagrafica a;
    a.Nome = QStringLiteral("Rossi Mario");
    a.Note = QString(240, QLatin1Char('N'));
    const QString pdf = cartella.filePath(QStringLiteral("scheda.pdf"));
    Report::scriviPdf(
        Report::prepara(
            Report::schedaAnagrafica(a, QDateTime(QDate(2025, 3, 10), QTime(9, 30, 15))), {}),
        pdf);

    const auto tutte = parole(pdf);
    const auto trova = [&](const QString& testo) { return box(tutte, testo); };
    const double pt = 72 / 25.4;
    QVERIFY(qAbs(trova(QStringLiteral("Rossi")).left() - 54 * pt) < 0.5);
    QVERIFY(!trova(QStringLiteral("09:30:15")).isNull());
    QVERIFY(!trova(QStringLiteral("ANAGRAFICA")).isNull());

    // The note, far wider than its 144 mm, stops at the value's right edge (198 mm).
    const Raster pagina(pdf, 300);
    QVERIFY(!pagina.immagine.isNull());
    // The note's row starts at 10 + 2.5 + 26 rows of 5 mm = 142.5 mm, and both scans sample just
    // inside that row's height.
    const double riga = 10 + 2.5 + 5 * 26;
    QVERIFY(pagina.inchiostro(195, 197.9, riga + 0.5, riga + 3.2));
    // A strip from 198.2 to 198.8 mm must be blank; at 300 dpi it is about seven pixels wide.
    QVERIFY(!pagina.inchiostro(198.2, 198.8, riga + 0.5, riga + 3.2));
}

// Builds a GUI application object, which QFont, QFontInfo and text rendering rely on.
QTEST_MAIN(TestReport)
#include "test_report.moc"
