/*
 * Fills a temporary archive with eleven notes of two debtors around a fixed today, plus payment
 * totals for two of them. It then checks the bar charts built from that archive: which month or
 * age bar a date or day count maps to, the notes and residuals in each bar, and the filter by
 * fiscal code. It also checks the landscape page written to PDF and read back as text.
 * initTestCase runs once; the other slots only read the shared archive and totals.
 */
#include "archive/archivi.h"
#include "pagamenti/grafici.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Grafici;

// The two pictures: which bar a note falls in, the residuals and notes of each bar over a
// crafted archive, and the page read back from its PDF.
class TestGrafici : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void barraDelMese_data();
    void barraDelMese();
    void barraDellAnzianita_data();
    void barraDellAnzianita();
    void barreDellArchivio();
    void filtroDelDebitore();
    void paginaLetta();

private:
    QTemporaryDir m_dir;
    QString cartella() const { return m_dir.path() + u'/'; }
    // Total paid per archive position, a single amount each.
    Pagamenti::Totali m_pagamenti;
};

namespace {

// With this today, bar 1 is December 2026 and bar 12 is November 2027.
const QDate kOggi(2026, 12, 13);

TCambiale nota(
    const char* codFisc, const char* scadenza, const char* somma, const char* pagato = "No")
{
    TCambiale c;
    // The name is Debitore plus the code's first three letters, e.g. Debitore AAA.
    c.Debitore = QStringLiteral("Debitore ") + QString::fromLatin1(codFisc).left(3);
    c.CodFisc = QString::fromLatin1(codFisc);
    c.DataSca = QString::fromLatin1(scadenza);
    c.Somma = QString::fromLatin1(somma);
    c.Pagato = QString::fromUtf8(pagato);
    return c;
}

QDate d(const char* testo)
{
    return QDate::fromString(QString::fromLatin1(testo), QStringLiteral("dd/MM/yyyy"));
}

// Unlike the other test files, this takes whole euros: euro(150) is 150 × 10 000 units.
Decimillesimi euro(qint64 e)
{
    return Decimillesimi(e) * 10000;
}

const std::vector<qint64>& posizioni(const Barra& b)
{
    return b.posizioni;
}

} // namespace

void TestGrafici::initTestCase()
{
    QVERIFY(m_dir.isValid());
    ArchivioCambiali(cartella())
        .accodaTutti({
            nota("AAA", "12/12/2026", "100,00"),       // 1: overdue 1 day
            nota("AAA", "13/12/2026", "200,00"),       // 2: due today: this month
            nota("BBB", "31/12/2026", "300,00"),       // 3: this month
            nota("BBB", "01/01/2027", "400,00"),       // 4: next month, next year
            nota("AAA", "30/11/2027", "500,00"),       // 5: the twelfth bar
            nota("AAA", "01/12/2027", "600,00"),       // 6: beyond the twelve months
            nota("AAA", "13/09/2026", "700,00"),       // 7: 91 days
            nota("BBB", "13/10/2026", "800,00", "Sì"), // 8: paid
            nota("BBB", "14/10/2026", "900,00"),       // 9: 60 days, part paid
            nota("AAA", "12/11/2026", "1000,00"),      // 10: 31 days, paid by payments
            nota("AAA", "31/11/2026", "50,00"),        // 11: unreadable
        });
    // Note 9 keeps 750 € of its 900 €. Note 10 is fully covered though its Pagato is still No, and
    // no bar holds it.
    m_pagamenti[9] = euro(150);
    m_pagamenti[10] = euro(1000);
}

void TestGrafici::barraDelMese_data()
{
    QTest::addColumn<QDate>("scadenza");
    QTest::addColumn<int>("barra");
    // Bar 0 takes every due date before today, however old. Bars 1 to 12 are the calendar months
    // from the current one, today included, and -1 is anything past the twelfth.
    QTest::newRow("ieri") << d("12/12/2026") << 0;
    QTest::newRow("oggi") << d("13/12/2026") << 1;
    QTest::newRow("fine del mese") << d("31/12/2026") << 1;
    QTest::newRow("capodanno") << d("01/01/2027") << 2;
    QTest::newRow("undicesimo mese dopo") << d("30/11/2027") << 12;
    QTest::newRow("oltre") << d("01/12/2027") << -1;
    QTest::newRow("anni fa") << d("01/01/2020") << 0;
}

void TestGrafici::barraDelMese()
{
    QFETCH(QDate, scadenza);
    QTEST(Grafici::barraDelMese(scadenza, kOggi), "barra");
}

void TestGrafici::barraDellAnzianita_data()
{
    QTest::addColumn<int>("giorni");
    QTest::addColumn<int>("barra");
    // Age bars start at 1 day overdue: 1 to 30, 31 to 60, 61 to 90, then 91 on. Zero days or fewer
    // gives -1.
    for (const auto& [giorni, barra] :
        std::initializer_list<std::pair<int, int>> { { -3, -1 }, { 0, -1 }, { 1, 0 }, { 30, 0 },
            { 31, 1 }, { 60, 1 }, { 61, 2 }, { 90, 2 }, { 91, 3 }, { 5000, 3 } })
        QTest::addRow("%d", giorni) << giorni << barra;
}

void TestGrafici::barraDellAnzianita()
{
    QFETCH(int, giorni);
    QTEST(Grafici::barraDellAnzianita(giorni), "barra");
}

void TestGrafici::barreDellArchivio()
{
    const Dati g = calcola(cartella(), QString(), m_pagamenti, kOggi);
    QCOMPARE(g.perMese.size(), size_t(13));
    // Overdue notes come in due-date order; 8 is paid and 10 settled by payments. Note 9 counts
    // with its residual, so 100 + 700 + 750 = 1550.
    QCOMPARE(posizioni(g.perMese[0]), (std::vector<qint64> { 7, 9, 1 }));
    QCOMPARE(g.perMese[0].importo, euro(100 + 700 + 750));
    QCOMPARE(posizioni(g.perMese[1]), (std::vector<qint64> { 2, 3 }));
    QCOMPARE(g.perMese[1].descrizione, QStringLiteral("Dicembre 2026"));
    QCOMPARE(posizioni(g.perMese[2]), std::vector<qint64> { 4 });
    // The label breaks month and year over two lines; the description keeps them on one.
    QCOMPARE(g.perMese[2].etichetta, QStringLiteral("Gennaio\n2027"));
    QCOMPARE(posizioni(g.perMese[12]), std::vector<qint64> { 5 });
    QCOMPARE(g.perMese[12].descrizione, QStringLiteral("Novembre 2027"));
    for (int m = 3; m < 12; ++m)
        QVERIFY(g.perMese[std::size_t(m)].posizioni.empty());
    // Ages at today: note 1 is 1 day, note 9 is 60 days (17 + 30 + 13), note 7 is 91 days (17 + 31
    // + 30 + 13). Note 10, at 31 days but settled, is absent from bar 1.
    QCOMPARE(posizioni(g.anzianita[0]), std::vector<qint64> { 1 });
    QCOMPARE(posizioni(g.anzianita[1]), std::vector<qint64> { 9 });
    QCOMPARE(g.anzianita[1].importo, euro(750));
    QVERIFY(g.anzianita[2].posizioni.empty());
    QCOMPARE(posizioni(g.anzianita[3]), std::vector<qint64> { 7 });
    QCOMPARE(g.illeggibili, std::vector<qint64> { 11 });
    QCOMPARE(testoBarra(g.anzianita[1]),
        QStringLiteral("Scaduto da 31 a 60 giorni: € 750,00, 1 cambiale"));
    // A bar's line is the line the note itself gives, so a list of it can open the note.
    const std::vector<Righe::Riga> righe =
        Grafici::righe(cartella(), g.perMese[0].posizioni, m_pagamenti);
    // One line per position, in the bar's order, so the first is note 7's.
    QCOMPARE(righe.size(), size_t(3));
    QCOMPARE(righe[0].posizione, 7);
    QCOMPARE(righe[0].testo, rigaDi(ArchivioCambiali(cartella()).leggi(7), 0));
    // The line of a part-paid note says what is left of it.
    QCOMPARE(righe[1].testo.simplified(),
        QStringLiteral("14/10/2026 Debitore BBB € 900,00 resta € 750,00"));
    // The notes due after the twelfth month are counted apart.
    QCOMPARE(posizioni(g.oltre), std::vector<qint64> { 6 });
    QCOMPARE(g.oltre.importo, euro(600));
}

void TestGrafici::filtroDelDebitore()
{
    // The code is trimmed and upper-cased before matching. Note 9 is BBB's only unpaid overdue
    // note, and the unreadable note 11 belongs to AAA, so none is reported.
    const Dati g = calcola(cartella(), QStringLiteral(" bbb "), m_pagamenti, kOggi);
    QCOMPARE(g.codFisc, QStringLiteral("BBB"));
    QCOMPARE(posizioni(g.perMese[0]), std::vector<qint64> { 9 });
    QCOMPARE(posizioni(g.perMese[1]), std::vector<qint64> { 3 });
    QVERIFY(g.illeggibili.empty());
}

void TestGrafici::paginaLetta()
{
    const Dati g = calcola(cartella(), QString(), m_pagamenti, kOggi);
    // The month chart fits one 297 by 210 sheet, the A4 proportions lying on the long side.
    const Report::Pagine pagine = pagina(g, Tipo::PerMese, 2);
    QCOMPARE(pagine.size(), size_t(1));
    QCOMPARE(pagine[0].foglio, QSizeF(297, 210));
    const QString pdf = cartella() + QStringLiteral("grafico.pdf");
    Report::scriviPdf(pagine, pdf);
    QProcess p;
    // Needs pdftotext on the path; its text goes to standard output.
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    QVERIFY(p.waitForFinished(30000));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    // 1.550,00 is the overdue bar's total. The two notices report note 6, past the twelfth month,
    // and the unreadable note 11.
    for (const char* atteso :
        { "Da incassare per mese", "Situazione al 13/12/2026 — tutti i debitori", "1.550,00",
            "Dicembre", "Gennaio", "Novembre", "2027", "Già", "scaduto",
            "Non mostrate: 1 cambiale in scadenza dopo novembre 2027, per € 600,00.",
            "la scheda n. 11 non è leggibile e non compare nel grafico" })
        QVERIFY2(testo.contains(QString::fromUtf8(atteso)), atteso);
    // Every bar stands inside the drawing, the tallest reaching near its top.
    const std::vector<QRectF> r = aree(g, Tipo::PerMese);
    QCOMPARE(r.size(), size_t(13));
    for (const QRectF& a : r)
        QVERIFY(QRectF(0, 40, 297, 125).contains(a) || a.height() == 0);

    // A debtor with nothing to collect gets a picture that says so.
    const Dati vuoto = calcola(cartella(), QStringLiteral("ZZZ"), m_pagamenti, kOggi);
    const Report::Pagine nessuna = pagina(vuoto, Tipo::Anzianita);
    QVERIFY(std::any_of(
        nessuna[0].elementi.begin(), nessuna[0].elementi.end(), [](const Report::Elemento& e) {
            return e.testo == QStringLiteral("Nessuna cambiale da incassare");
        }));
}

QTEST_MAIN(TestGrafici)
#include "test_grafici.moc"
