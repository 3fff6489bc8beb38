/*
 * Checks how the note's print settings are read. Margin texts are tested on their own against the
 * accepted range, whole Impostazioni.ini contents are parsed from bytes into a Valori with the
 * refused fields listed, and a file that exists but cannot be read is tested on disk. Margin
 * parsing returns an optional, and the tables encode a refusal as kMassimo + 1 so that one int
 * column holds both outcomes.
 */
#include "app/ini.h"
#include "notes/impostazionistampa.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The note's print settings as the print dialog and the plan both read them: the two margins
// of Impostazioni.ini and the orientation, what is set aside and what the user is told.
class TestImpostazioniStampa : public QObject
{
    Q_OBJECT
private slots:
    void margine_data();
    void margine();
    void leggi_data();
    void leggi();
    void fileIlleggibile();
};

void TestImpostazioniStampa::margine_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("atteso"); // kMassimo + 1: refused
    // No accepted margin can equal kMassimo + 1, so it marks a refused text. The test turns an
    // empty optional into the same value before comparing.
    const int no = ImpostazioniStampa::kMassimo + 1;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("con blank") << " 12 " << 12;
    QTest::newRow("negativo") << "-7" << -7;
    // The rows pin both ends of the range: -100 and 200 pass, while -101 and 201 are refused.
    // Surrounding blanks are trimmed, but a comma decimal, words or an empty text are refused.
    QTest::newRow("minimo") << "-100" << -100;
    QTest::newRow("sotto il minimo") << "-101" << no;
    QTest::newRow("massimo") << "200" << 200;
    QTest::newRow("oltre il massimo") << "201" << no;
    QTest::newRow("decimale") << "1,5" << no;
    QTest::newRow("lettere") << "dieci" << no;
    QTest::newRow("vuoto") << "" << no;
}

void TestImpostazioniStampa::margine()
{
    QFETCH(QString, testo);
    QFETCH(int, atteso);
    const std::optional<int> m = ImpostazioniStampa::margine(testo);
    QCOMPARE(m.value_or(ImpostazioniStampa::kMassimo + 1), atteso);
}

void TestImpostazioniStampa::leggi_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("superiore");
    QTest::addColumn<int>("sinistro");
    QTest::addColumn<bool>("orizzontale");
    QTest::addColumn<QStringList>("scartati");
    // With no bytes at all every value takes its default: both margins 0, portrait, and nothing
    // set aside.
    QTest::newRow("nessun file") << QByteArray() << 0 << 0 << false << QStringList();
    QTest::newRow("valori validi")
        << QByteArray("[Margini Cambiale]\r\nSuperiore=15\r\nSinistro=-4\r\n"
                      "[Stampa Cambiale]\r\nOrientamento=Orizzontale\r\n")
        << 15 << -4 << true << QStringList();
    // An empty margin counts as unset rather than wrong. It becomes 0 and is not listed in
    // scartati, unlike 500 or abc below.
    QTest::newRow("margine vuoto senza avviso")
        << QByteArray("[Margini Cambiale]\r\nSuperiore=\r\nSinistro=3\r\n") << 0 << 3 << false
        << QStringList();
    QTest::newRow("uno fuori intervallo")
        << QByteArray("[Margini Cambiale]\r\nSuperiore=500\r\nSinistro=3\r\n") << 0 << 3 << false
        << QStringList { "margine superiore" };
    QTest::newRow("entrambi non numeri")
        << QByteArray("[Margini Cambiale]\r\nSuperiore=abc\r\nSinistro=2.5\r\n") << 0 << 0 << false
        << QStringList { "margine superiore", "margine sinistro" };
    // The orientation value is matched case-sensitively. Lowercase falls back to portrait and is
    // not reported as set aside.
    QTest::newRow("orientamento diverso")
        << QByteArray("[Stampa Cambiale]\r\nOrientamento=orizzontale\r\n") << 0 << 0 << false
        << QStringList();
}

void TestImpostazioniStampa::leggi()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, superiore);
    QFETCH(int, sinistro);
    QFETCH(bool, orizzontale);
    QFETCH(QStringList, scartati);
    const ImpostazioniStampa::Valori v = ImpostazioniStampa::leggi(FileIni::daByte(ini));
    QCOMPARE(v.superiore, superiore);
    QCOMPARE(v.sinistro, sinistro);
    QCOMPARE(v.orizzontale, orizzontale);
    QCOMPARE(v.scartati, scartati);
    // The warning is built only when something was set aside. It must open with the fixed prefix,
    // name the file and state the accepted range.
    if (!scartati.isEmpty()) {
        const QString avviso = ImpostazioniStampa::avvisoScartati(scartati);
        QVERIFY(avviso.startsWith(QStringLiteral("Attenzione: ")));
        QVERIFY(avviso.contains(QStringLiteral("Impostazioni.ini")));
        QVERIFY(avviso.contains(QStringLiteral("fra -100 e 200")));
    }
}

// A settings file that cannot be read gives the designed values, never a failure.
void TestImpostazioniStampa::fileIlleggibile()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(ImpostazioniStampa::kFile);
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Margini Cambiale]\r\nSuperiore=20\r\n");
    file.close();
    // Empty permissions take read rights away from everyone, the owner included.
    QVERIFY(QFile::setPermissions(percorso, QFileDevice::Permissions {}));
    // A process that can still read the file would never reach the failure path, so the test is
    // skipped instead of passing for the wrong reason.
    if (QFile(percorso).open(QIODevice::ReadOnly))
        QSKIP("running with rights that read any file");
    // This call passes a folder path ending in a slash rather than parsed bytes. The Superiore=20
    // written above must not appear, and no field may be listed as set aside.
    const ImpostazioniStampa::Valori v = ImpostazioniStampa::leggi(cartella.path() + u'/');
    QCOMPARE(v.superiore, 0);
    QCOMPARE(v.sinistro, 0);
    QVERIFY(v.scartati.isEmpty());
}

QTEST_GUILESS_MAIN(TestImpostazioniStampa)
#include "test_impostazioni_stampa.moc"
