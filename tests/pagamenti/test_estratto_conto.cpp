/*
 * Fills a temporary archive with eight notes and two payments, then checks the debtor statement
 * that calcola builds from it. It checks which notes a fiscal code or a name selects, each row's
 * figures, the totals and age bands, and the pages stampa lays out, read back as text from the
 * PDF. initTestCase runs once before the other slots, which all read the same archive and payments
 * without changing them.
 */
#include "archive/archivi.h"
#include "pagamenti/estrattoconto.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace EstrattoConto;

// The debtor's statement over a crafted archive: which notes, the figures of each, totals and
// age bands; and the printed pages read back from the PDF.
class TestEstrattoConto : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fasce_data();
    void fasce();
    void notePerCodiceFiscale();
    void notePerNome();
    void pdfLetto();

private:
    QTemporaryDir m_dir;
    QString cartella() const { return m_dir.path() + u'/'; }
    Pagamenti::PerPosizione m_pagamenti;
};

namespace {

// Fixed today keeps day counts stable: from 30/11/2025 it is 31 days to 31/12, 62 to 31/01, 90 to
// 28/02 and 105 to 15/03.
const QDate kOggi(2026, 3, 15);

TCambiale nota(const char* debitore, const char* codFisc, const char* scadenza, const char* somma,
    const char* pagato = "No")
{
    TCambiale c;
    c.Debitore = QString::fromUtf8(debitore);
    c.CodFisc = QString::fromLatin1(codFisc);
    c.DataSca = QString::fromLatin1(scadenza);
    c.Somma = QString::fromLatin1(somma);
    c.Pagato = QString::fromUtf8(pagato);
    return c;
}

// One cent is 100 units of Decimillesimi, so euro(50000), that is 500 €, is 5 000 000.
Decimillesimi euro(qint64 centesimi)
{
    return Decimillesimi(centesimi) * 100;
}

} // namespace

void TestEstrattoConto::initTestCase()
{
    QVERIFY(m_dir.isValid());
    ArchivioCambiali a(cartella());
    // The tests rely on the notes taking positions 1 to 8 in this order. Note 3's lower-case code
    // with a trailing space and note 4's shorter name decide what each search picks up.
    a.accodaTutti({
        nota("Rossi Mario", "RSSMRA80A01H501U", "30/11/2025", "1500,00"),      // 1: 105 days
        nota("Bianchi Anna", "BNCNNA70A41F205X", "30/11/2025", "900,00"),      // 2: someone else
        nota("Rossi Mario", "rssmra80a01h501u ", "30/04/2026", "300,00"),      // 3: not yet due
        nota("Rossi M.", "RSSMRA80A01H501U", "13/02/2026", "200,00"),          // 4: 30 days
        nota("Rossi Mario", "RSSMRA80A01H501U", "15/01/2026", "100,00", "Sì"), // 5: paid
        nota("Rossi Mario", "RSSMRA80A01H501U", "31/02/2026", "100,00"),       // 6: unreadable date
        nota("Rossi Mario", "RSSMRA80A01H501U", "14/12/2025", "400,00"),       // 7: 91 days
        nota("Rossi Mario", "", "12/01/2026", "50,00"),                        // 8: 62 days, no CF
    });
    m_pagamenti[1] = { { QDate(2025, 12, 31), euro(50000) } };
    m_pagamenti[7] = { { QDate(2026, 1, 5), euro(40000) } }; // settled, box not ticked
}

void TestEstrattoConto::fasce_data()
{
    // Band edges: up to 0 days not yet due, then 1 to 30, 31 to 60, 61 to 90, and 91 on.
    QTest::addColumn<int>("giorni");
    QTest::addColumn<int>("fascia");
    for (const auto& [giorni, fascia] :
        std::initializer_list<std::pair<int, Fascia>> { { -5, AScadere }, { 0, AScadere },
            { 1, Da1a30 }, { 30, Da1a30 }, { 31, Da31a60 }, { 60, Da31a60 }, { 61, Da61a90 },
            { 90, Da61a90 }, { 91, Oltre90 }, { 4000, Oltre90 } })
        QTest::addRow("%d", giorni) << giorni << int(fascia);
}

void TestEstrattoConto::fasce()
{
    QFETCH(int, giorni);
    QTEST(int(fasciaDi(giorni)), "fascia");
}

void TestEstrattoConto::notePerCodiceFiscale()
{
    // Selects by fiscal code alone. The leading space and the lower case still match, and so does
    // note 3's stored code.
    const Estratto e = calcola(cartella(), { QString(), QStringLiteral(" rssmra80a01h501u") },
        m_pagamenti, kOggi, Interessi::tabellaDiLegge());
    std::vector<qint64> posizioni;
    for (const Riga& r : e.righe)
        posizioni.push_back(r.posizione);
    // Rows come in due-date order: 30/11/2025, 14/12/2025, 13/02/2026, 30/04/2026. Note 2 has
    // another code, 5 is marked paid and 8 has no code. Note 6, whose 31/02 cannot be read, is
    // listed apart.
    QCOMPARE(posizioni, (std::vector<qint64> { 1, 7, 4, 3 }));
    QCOMPARE(e.illeggibili, std::vector<qint64> { 6 });
    const Riga& prima = e.righe[0];
    QCOMPARE(prima.pagato, euro(50000));
    QCOMPARE(prima.residuo, euro(100000));
    // The same figure as the interest test's case with 500 € paid on 31/12/2025, giving 1005,79 €
    // owed.
    QCOMPARE(prima.interessi, euro(579));
    QCOMPARE(prima.giorniRitardo, 105);
    QCOMPARE(prima.dovuto(), euro(100579));
    QCOMPARE(e.righe[1].residuo, Decimillesimi(0));
    QCOMPARE(e.righe[3].giorniRitardo, 0);
    QCOMPARE(e.righe[3].interessi, Decimillesimi(0));
    // Totals: 1500 + 400 + 200 + 300 = 2400 € face value, 500 + 400 paid, and 1000 + 0 + 200 + 300
    // left.
    QCOMPARE(e.importo, euro(240000));
    QCOMPARE(e.pagato, euro(90000));
    QCOMPARE(e.residuo, euro(150000));
    // 200 € for 30 days at 1,6 %: 0,263 → 0,26; 400 € from 15/12 to 05/01 at 2 % and 1,6 %.
    QCOMPARE(e.righe[2].interessi, euro(26));
    QCOMPARE(e.interessi, e.righe[0].interessi + e.righe[1].interessi + euro(26));
    // Bands hold residuals. Note 3's 300 € is not yet due and note 4's 200 € is at 30 days. Note
    // 1's 1000 € is past 90, and note 7 counts in that band too with 0 €, so two notes.
    QCOMPARE(e.fasce[AScadere], euro(30000));
    QCOMPARE(e.fasce[Da1a30], euro(20000));
    QCOMPARE(e.fasce[Da31a60], Decimillesimi(0));
    QCOMPARE(e.fasce[Oltre90], euro(100000));
    QCOMPARE(e.conteggi[Oltre90], 2);
    QCOMPARE(e.debitore.nome, QStringLiteral("Rossi Mario"));
}

void TestEstrattoConto::notePerNome()
{
    // Selects by name, ignoring case and the trailing space, so Rossi M. is left out but note 8,
    // without a code, comes in.
    const Estratto e = calcola(cartella(), { QStringLiteral("ROSSI MARIO "), QString() },
        m_pagamenti, kOggi, Interessi::tabellaDiLegge());
    QCOMPARE(e.righe.size(), size_t(4)); // 1, 3, 7 and 8; not "Rossi M."
    QCOMPARE(e.fasce[Da61a90], euro(5000));
}

void TestEstrattoConto::pdfLetto()
{
    Estratto e = calcola(cartella(), { QString(), QStringLiteral("RSSMRA80A01H501U") }, m_pagamenti,
        kOggi, Interessi::tabellaDiLegge());
    // Enough notes for a second page.
    const Riga modello = e.righe.back();
    // Sixty copies of the last row make 64 rows, which stampa spreads over two pages.
    for (int i = 0; i < 60; ++i)
        e.righe.push_back(modello);
    const Report::Pagine pagine = stampa(e, QStringLiteral("Ditta Creditrice S.r.l."));
    QCOMPARE(pagine.size(), size_t(2));
    const QString pdf = cartella() + QStringLiteral("estratto.pdf");
    Report::scriviPdf(pagine, pdf);
    QProcess p;
    // Needs the external pdftotext on the path; "-" sends the text to standard output, read below.
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    QVERIFY(p.waitForFinished(30000));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* atteso :
        { "Ditta Creditrice S.r.l.", "Estratto conto del debitore",
            "Rossi Mario — codice fiscale RSSMRA80A01H501U", "Situazione al 15/03/2026",
            "30/11/2025", "1.500,00", "1.005,79", "Residuo per anzianità dello scaduto",
            "oltre 90 giorni", "la scheda n. 6 non è leggibile", "Pagina 1 di 2", "Pagina 2 di 2" })
        QVERIFY2(testo.contains(QString::fromUtf8(atteso)), atteso);
    QCOMPARE(testo.count(QStringLiteral("Estratto conto del debitore")), 1);
}

QTEST_MAIN(TestEstrattoConto)
#include "test_estratto_conto.moc"
