#include "archive/archivi.h"
#include "monitoring/contodaincassare.h"
#include "monitoring/elenchicambiali.h"
#include "monitoring/scadenzelegali.h"

#include <QTemporaryDir>
#include <QTest>

// The legal terms of the unpaid notes: the register's line, how near a term is, the list over
// an archive (order and marks) and the counts of the start-up line.
class TestScadenzeLegali : public QObject
{
    Q_OBJECT
private slots:
    void testo();
    void vicinanza_data();
    void vicinanza();
    void elencoSuUnArchivio();
    void conteggi();
};

namespace {

QDate giorno(const char* testo)
{
    return QDate::fromString(QString::fromLatin1(testo), QStringLiteral("dd/MM/yyyy"));
}

TCambiale cambiale(const QString& debitore, const QString& dataSca, const QString& pagato = "No")
{
    TCambiale c;
    c.Debitore = debitore;
    c.DataSca = dataSca;
    c.Pagato = pagato;
    c.Somma = QStringLiteral("100,00");
    return c;
}

} // namespace

void TestScadenzeLegali::testo()
{
    const auto t = ScadenzeLegali::termini(u"31/01/2026");
    QVERIFY(t);
    QCOMPARE(ScadenzeLegali::testo(*t),
        QStringLiteral("Pagabile dal 02/02/2026  \u00B7  Protesto entro 04/02/2026  \u00B7  "
                       "Prescrizione 31/01/2029"));
    // A patron day of the place of payment (Milan, 7 December) moves the protest from Wednesday
    // 9 to Thursday 10 December, not the prescription.
    const auto milano = ScadenzeLegali::termini(u"04/12/2026", { { 7, 12, 0 } });
    QCOMPARE(milano->protestoEntro, QDate(2026, 12, 10));
    QCOMPARE(ScadenzeLegali::termini(u"04/12/2026")->protestoEntro, QDate(2026, 12, 9));
    QCOMPARE(milano->prescrizione, QDate(2029, 12, 4));
    QVERIFY(!ScadenzeLegali::termini(u"31/02/2026"));
    QVERIFY(!ScadenzeLegali::termini(u""));
}

void TestScadenzeLegali::vicinanza_data()
{
    QTest::addColumn<QString>("scadenza");
    QTest::addColumn<QDate>("oggi");
    QTest::addColumn<int>("alProtesto");
    QTest::addColumn<bool>("protestoVicino");
    QTest::addColumn<bool>("prescrizioneVicina");
    QTest::addColumn<QDate>("prossimo");
    // Due Sat 31/01/2026: payable Mon 02/02, protest by Wed 04/02, prescription 31/01/2029.
    QTest::newRow("prima della scadenza")
        << "31/01/2026" << giorno("26/01/2026") << 7 << false << false << giorno("04/02/2026");
    QTest::newRow("venerdì prima: lun, mar, mer")
        << "31/01/2026" << giorno("30/01/2026") << 3 << false << false << giorno("04/02/2026");
    QTest::newRow("sabato della scadenza")
        << "31/01/2026" << giorno("31/01/2026") << 3 << false << false << giorno("04/02/2026");
    QTest::newRow("lunedì: due giorni")
        << "31/01/2026" << giorno("02/02/2026") << 2 << true << false << giorno("04/02/2026");
    QTest::newRow("ultimo giorno")
        << "31/01/2026" << giorno("04/02/2026") << 0 << true << false << giorno("04/02/2026");
    QTest::newRow("il giorno dopo")
        << "31/01/2026" << giorno("05/02/2026") << -1 << false << false << giorno("31/01/2029");
    QTest::newRow("sabato dopo il termine")
        << "31/01/2026" << giorno("07/02/2026") << -3 << false << false << giorno("31/01/2029");
    QTest::newRow("prescrizione fra 91 giorni")
        << "31/01/2026" << giorno("01/11/2028") << -1 << false << false << giorno("31/01/2029");
    QTest::newRow("prescrizione fra 90 giorni")
        << "31/01/2026" << giorno("02/11/2028") << -1 << false << true << giorno("31/01/2029");
    QTest::newRow("giorno della prescrizione")
        << "31/01/2026" << giorno("31/01/2029") << -1 << false << true << giorno("31/01/2029");
    QTest::newRow("prescritta") << "31/01/2026" << giorno("01/02/2029") << -1 << false << false
                                << QDate();
}

void TestScadenzeLegali::vicinanza()
{
    QFETCH(QString, scadenza);
    QFETCH(QDate, oggi);
    QFETCH(int, alProtesto);
    QFETCH(bool, protestoVicino);
    QFETCH(bool, prescrizioneVicina);
    QFETCH(QDate, prossimo);
    const auto t = ScadenzeLegali::termini(scadenza);
    const ScadenzeLegali::Situazione s = ScadenzeLegali::situazione(*t, oggi);
    if (alProtesto >= 0)
        QCOMPARE(s.giorniAlProtesto, alProtesto);
    else
        QVERIFY(s.giorniAlProtesto < 0);
    QCOMPARE(s.protestoVicino, protestoVicino);
    QCOMPARE(s.prescrizioneVicina, prescrizioneVicina);
    QCOMPARE(s.prossimo, prossimo);
}

// A crafted archive on Monday 02/02/2026: the nearest term first, the marks where they belong,
// paid notes out, an unreadable due date reported.
void TestScadenzeLegali::elencoSuUnArchivio()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.path() + u'/';
    {
        ArchivioCambiali archivio(percorso);
        archivio.accoda(cambiale("Verdi (fra un mese)", "02/03/2026"));            // 1
        archivio.accoda(cambiale("Rossi (protesto mercoledì)", "31/01/2026"));     // 2
        archivio.accoda(cambiale("Bianchi (pagata)", "31/01/2026", "Sì"));         // 3
        archivio.accoda(cambiale("Neri (prescrive fra 60 giorni)", "02/04/2023")); // 4
        archivio.accoda(cambiale("Gialli (data illeggibile)", "31/13/2026"));      // 5
        archivio.accoda(cambiale("Blu (prescritta)", "15/01/2022"));               // 6
        archivio.accoda(cambiale("Viola (protesto passato)", "15/01/2026"));       // 7
    }
    const Scansione::Raccolta r =
        ScadenzeLegali::elenco(percorso, QDate(2026, 2, 2), CalendarioLegale::GiorniChiusura {});
    QVERIFY(r.ordinata);
    QCOMPARE(r.illeggibili, std::vector<qint64> { 5 });
    std::vector<qint64> ordine;
    for (const Righe::Riga& riga : r.righe)
        ordine.push_back(riga.posizione);
    // Protest by 04/02/2026, protest by 04/03/2026, prescription 02/04/2026, prescription
    // 15/01/2029, then the note past both terms.
    QCOMPARE(ordine, (std::vector<qint64> { 2, 1, 4, 7, 6 }));
    QVERIFY(r.righe[0].testo.startsWith(u"» PROTESTO  Rossi"));
    QVERIFY(r.righe[0].testo.contains(u"Protesto entro 04/02/2026 (2 gg lav.)"));
    QVERIFY(r.righe[1].testo.startsWith(QString(12, u' ') + QStringLiteral("Verdi")));
    QVERIFY(r.righe[2].testo.startsWith(u"» PRESCRIVE Neri"));
    QVERIFY(r.righe[2].testo.contains(u"Prescrizione 02/04/2026 (59 gg)"));
    QVERIFY(r.righe[3].testo.contains(u"(scaduto)"));
    QVERIFY(r.righe[4].testo.contains(u"(prescritta)"));
    QVERIFY(r.righe[4].testo.endsWith(u"\u20AC 100,00"));
    // The line read back from the note is the line listed: a double-click finds its note.
    QCOMPARE(ScadenzeLegali::rigaDi(
                 cambiale("Rossi (protesto mercoledì)", "31/01/2026"), QDate(2026, 2, 2), {}),
        r.righe[0].testo);
}

// The start-up line's counts come from the same pass as the falling-due count, and follow the
// user's closing days.
void TestScadenzeLegali::conteggi()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.path() + u'/';
    {
        ArchivioCambiali archivio(percorso);
        archivio.accoda(cambiale("a", "31/01/2026"));       // protest by 04/02
        archivio.accoda(cambiale("b", "30/01/2026"));       // protest by 03/02
        archivio.accoda(cambiale("c", "30/01/2026", "Sì")); // paid
        archivio.accoda(cambiale("d", "02/04/2023"));       // prescribes 02/04/2026
        archivio.accoda(cambiale("e", "20/03/2026"));       // not yet due
    }
    ContoDaIncassare conto;
    const QDateTime dopo(QDate(2026, 2, 2), QTime(12, 0));
    ElenchiCambiali::Conto c = conto.conta(percorso, QDate(2026, 2, 2), dopo);
    QCOMPARE(c.inScadenza, 3);
    QCOMPARE(c.legali.daProtestare, 2);
    QCOMPARE(c.legali.inPrescrizione, 1);
    // Banks closed on Monday 02/02 and Tuesday 03/02: "a" is payable from Wednesday and may be
    // protested until Friday, three working days away.
    c = conto.conta(percorso, QDate(2026, 2, 2), dopo, { { 2, 2, 2026 }, { 3, 2, 2026 } });
    QCOMPARE(c.legali.daProtestare, 1);
}

QTEST_GUILESS_MAIN(TestScadenzeLegali)
#include "test_scadenze_legali.moc"
