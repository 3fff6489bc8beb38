#include "archive/archivi.h"

#include "../supporto/bloccoaltrui.h"
#include "../supporto/discopieno.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The record file: creation, counting, reading, writing, failures and concurrent appends.
class TestFileRecord : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void fileMancanteCreatoVuoto();
    void accodaESovrascrivi();
    void recordParzialeInCoda();
    void perOgniInOrdine();
    void posizioniFuoriArchivio();
    void fileNonApribileNonSostituito();
    void dueProcessiAccodanoInsieme();
    void bloccoTenutoDaAltri();
    void sostituisciEAccodaTuttoONiente();

private:
    QString percorso() const
    {
        return m_cartella->filePath(QStringLiteral("Archivio_Cambiali.pro"));
    }
    static TCambiale cambiale(const QString& luogo)
    {
        TCambiale c;
        c.Luogo = luogo;
        c.Pagato = QStringLiteral("No");
        return c;
    }
    std::unique_ptr<QTemporaryDir> m_cartella;
};

void TestFileRecord::init()
{
    m_cartella = std::make_unique<QTemporaryDir>();
    QVERIFY(m_cartella->isValid());
}

void TestFileRecord::fileMancanteCreatoVuoto()
{
    {
        ArchivioCambiali archivio(m_cartella->path() + u'/');
        QCOMPARE(archivio.conta(), 0);
    }
    QVERIFY(QFile::exists(percorso()));
    QCOMPARE(QFileInfo(percorso()).size(), 0);
}

void TestFileRecord::accodaESovrascrivi()
{
    ArchivioCambiali archivio(m_cartella->path() + u'/');
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(archivio.accoda(cambiale(QStringLiteral("Luogo %1").arg(i))), i);
    archivio.sovrascrivi(3, cambiale(QStringLiteral("Forlì")));
    QCOMPARE(archivio.conta(), 7);
    QCOMPARE(archivio.leggi(3).Luogo, QStringLiteral("Forlì"));
    QCOMPARE(archivio.leggi(4).Luogo, QStringLiteral("Luogo 4"));
    QCOMPARE(archivio.accoda(cambiale(QStringLiteral("otto"))), 8);
    QCOMPARE(QFileInfo(percorso()).size(), 8 * 3271);
}

void TestFileRecord::recordParzialeInCoda()
{
    {
        ArchivioCambiali archivio(m_cartella->path() + u'/');
        for (int i = 1; i <= 3; ++i)
            archivio.accoda(cambiale(QString::number(i)));
    }
    QFile file(percorso());
    QVERIFY(file.open(QIODevice::Append));
    file.write(QByteArray(100, 'Z'));
    file.close();

    ArchivioCambiali archivio(m_cartella->path() + u'/');
    QCOMPARE(archivio.conta(), 3);
    archivio.sovrascrivi(3, cambiale(QStringLiteral("tre")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray tutto = file.readAll();
    file.close();
    QCOMPARE(tutto.size(), 3 * 3271 + 100);
    QCOMPARE(tutto.right(100), QByteArray(100, 'Z'));
    // An append goes after the last whole record, over the partial one.
    QCOMPARE(archivio.accoda(cambiale(QStringLiteral("quattro"))), 4);
    QCOMPARE(archivio.conta(), 4);
    QCOMPARE(archivio.leggi(4).Luogo, QStringLiteral("quattro"));
}

void TestFileRecord::perOgniInOrdine()
{
    ArchivioAnagrafica archivio(m_cartella->path() + u'/');
    for (int i = 1; i <= 600; ++i) { // more than one read block
        TAnagrafica a;
        a.Nome = QString::number(i);
        archivio.accoda(a);
    }
    qint64 attesa = 0;
    archivio.perOgni([&](qint64 posizione, const TAnagrafica& a) {
        ++attesa;
        return posizione == attesa && a.Nome == QString::number(posizione);
    });
    QCOMPARE(attesa, 600);

    int visti = 0;
    archivio.perOgni([&](qint64, const TAnagrafica&) { return ++visti < 5; });
    QCOMPARE(visti, 5);
}

void TestFileRecord::posizioniFuoriArchivio()
{
    ArchivioCambiali archivio(m_cartella->path() + u'/');
    archivio.accoda(cambiale(QStringLiteral("uno")));
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, archivio.leggi(0));
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, archivio.leggi(2));
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, archivio.sovrascrivi(2, cambiale({})));
    QCOMPARE(archivio.conta(), 1);
}

void TestFileRecord::fileNonApribileNonSostituito()
{
    // Root ignores permission bits, so a folder stands in for a file that cannot be opened
    // for writing: the failure is reported and nothing replaces it.
    QVERIFY(QDir(m_cartella->path()).mkdir(QStringLiteral("Archivio_Cambiali.pro")));
    QVERIFY_THROWS_EXCEPTION(ErroreArchivio, ArchivioCambiali(m_cartella->path() + u'/'));
    QVERIFY(QFileInfo(percorso()).isDir());

    // A program folder that does not exist (a removed USB stick) fails the same way.
    QVERIFY_THROWS_EXCEPTION(
        ErroreArchivio, ArchivioAnagrafica(m_cartella->path() + QStringLiteral("/scomparsa/")));
}

void TestFileRecord::dueProcessiAccodanoInsieme()
{
    constexpr int kQuanti = 300;
    QProcess a, b;
    const QString programma = QStringLiteral(POSTAZIONE);
    const QString accoda = QStringLiteral("accoda");
    a.start(programma, { accoda, percorso(), QStringLiteral("A"), QString::number(kQuanti) });
    b.start(programma, { accoda, percorso(), QStringLiteral("B"), QString::number(kQuanti) });
    QVERIFY(a.waitForFinished(120000));
    QVERIFY(b.waitForFinished(120000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);

    ArchivioCambiali archivio(m_cartella->path() + u'/');
    QCOMPARE(archivio.conta(), 2 * kQuanti);
    QCOMPARE(QFileInfo(percorso()).size(), 2 * kQuanti * 3271);
    QSet<QString> visti;
    int ultimoA = 0, ultimoB = 0;
    archivio.perOgni([&](qint64, const TCambiale& c) {
        visti.insert(c.Luogo);
        [&] { QCOMPARE(c.Desc03, c.Luogo); }(); // intact from first field to last
        const int n = c.Luogo.mid(2).toInt();
        int& ultimo = c.Luogo.startsWith(u'A') ? ultimoA : ultimoB;
        [&] { QCOMPARE(n, ultimo + 1); }(); // each workstation's records in its own order
        ultimo = n;
        return true;
    });
    QCOMPARE(visti.size(), 2 * kQuanti);
}

// A lock another workstation holds for good (a stale one on a network share) makes a write
// give up after the bounded wait, with the waiting announced, and the file untouched.
void TestFileRecord::bloccoTenutoDaAltri()
{
    ArchivioCambiali(m_cartella->path() + u'/').accoda(cambiale(QStringLiteral("prima")));
    const QByteArray prima = [&] {
        QFile f(percorso());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QStringList attese;
    FileRecord::impostaAttesaBlocco(std::chrono::milliseconds(300), [&](bool inizio) {
        attese << (inizio ? QStringLiteral("inizio") : QStringLiteral("fine"));
    });
    {
        BloccoAltrui altri(percorso());
        QVERIFY(altri.preso());
        ArchivioCambiali archivio(m_cartella->path() + u'/');
        QElapsedTimer orologio;
        orologio.start();
        QVERIFY_THROWS_EXCEPTION(ErroreArchivio, archivio.sovrascrivi(1, cambiale({})));
        QVERIFY_THROWS_EXCEPTION(ErroreArchivio, archivio.accoda(cambiale({})));
        QVERIFY(orologio.elapsed() >= 600);
        QVERIFY(orologio.elapsed() < 10000);
    }
    QCOMPARE(attese, (QStringList { "inizio", "fine", "inizio", "fine" }));
    QFile f(percorso());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), prima);

    // Once the other workstation lets go, writing works at once and says nothing.
    attese.clear();
    ArchivioCambiali(m_cartella->path() + u'/').accoda(cambiale(QStringLiteral("dopo")));
    QVERIFY(attese.isEmpty());
    FileRecord::impostaAttesaBlocco(std::chrono::seconds(5));
}

// A plan made from a stored note: the note becomes the first instalment and the others are
// appended, all under one lock; a failure leaves the archive exactly as it was.
void TestFileRecord::sostituisciEAccodaTuttoONiente()
{
    const QString cartella = m_cartella->path() + u'/';
    {
        ArchivioCambiali archivio(cartella);
        for (const char* luogo : { "uno", "due", "tre" })
            archivio.accoda(cambiale(QLatin1String(luogo)));
    }
    const auto contenuto = [&] {
        QFile f(percorso());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const std::vector<TCambiale> serie = { cambiale(QStringLiteral("rata 1")),
        cambiale(QStringLiteral("rata 2")), cambiale(QStringLiteral("rata 3")) };
    const QByteArray prima = contenuto();
    {
        DiscoPieno disco(rlim_t(prima.size() + 3271 / 2)); // room for half a record
        ArchivioCambiali archivio(cartella);
        QVERIFY_THROWS_EXCEPTION(ErroreArchivio, archivio.sostituisciEAccoda(2, serie));
    }
    QCOMPARE(contenuto(), prima);

    ArchivioCambiali archivio(cartella);
    QCOMPARE(archivio.sostituisciEAccoda(2, serie), 4);
    QStringList luoghi;
    archivio.perOgni([&](qint64, const TCambiale& c) {
        luoghi << c.Luogo;
        return true;
    });
    QCOMPARE(luoghi, (QStringList { "uno", "rata 1", "tre", "rata 2", "rata 3" }));
}

QTEST_GUILESS_MAIN(TestFileRecord)
#include "test_filerecord.moc"
