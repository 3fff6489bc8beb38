#include "app/ini.h"
#include "archive/archivi.h"
#include "archive/sostituzione.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

// What the archives and the settings files must survive: a full disk, a process killed in the
// middle of a save, two workstations writing at once and an archive past 2 GB. The second
// workstation is the `postazione` helper, a process of its own.
class TestResistenza : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void discoPieno_data();
    void discoPieno();
    void impostazioniSuDiscoPieno();
    void processoUccisoMentreAccoda();
    void processoUccisoMentreScriveImpostazioni();
    void unoAccodaLAltroSovrascrive();
    void archivioOltreDueGigabyte();

private:
    QString percorso(const char* nome) const { return m_cartella->filePath(QLatin1String(nome)); }
    static QByteArray contenuto(const QString& percorso)
    {
        QFile file(percorso);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void scrivi(const QString& percorso, const QByteArray& byte)
    {
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        QCOMPARE(file.write(byte), byte.size());
    }
    struct Esito
    {
        int codice = -1;
        QByteArray errori;
    };
    static Esito postazione(const QStringList& argomenti)
    {
        QProcess p;
        p.start(QStringLiteral(POSTAZIONE), argomenti);
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
            return {};
        return { p.exitCode(), p.readAllStandardError() };
    }
    static TCambiale cambiale(const QString& testo)
    {
        TCambiale c;
        c.Luogo = testo;
        c.Desc03 = testo;
        return c;
    }
    // Starts the helper, lets it work for a random moment once it has begun, and kills it.
    void uccidiDuranteLavoro(const QStringList& argomenti, const QString& sorvegliato)
    {
        const QByteArray prima = contenuto(sorvegliato);
        QProcess p;
        p.start(QStringLiteral(POSTAZIONE), argomenti);
        QVERIFY(p.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(contenuto(sorvegliato) != prima, 30000);
        QThread::usleep(m_caso.bounded(20000));
        p.kill(); // SIGKILL
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    }

    std::unique_ptr<QTemporaryDir> m_cartella;
    QRandomGenerator m_caso { 20250310 };
};

void TestResistenza::init()
{
    m_cartella = std::make_unique<QTemporaryDir>();
    QVERIFY(m_cartella->isValid());
}

void TestResistenza::discoPieno_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lunghezza");
    QTest::addColumn<int>("coda");   // bytes of a partial record already at the end
    QTest::addColumn<int>("spazio"); // bytes the disk still takes
    // clang-format off
    QTest::newRow("cambiali, disco già pieno")  << "Archivio_Cambiali.pro" << 3271 << 0   << 0;
    QTest::newRow("cambiali, record a metà")    << "Archivio_Cambiali.pro" << 3271 << 0   << 1000;
    QTest::newRow("cambiali, coda parziale")    << "Archivio_Cambiali.pro" << 3271 << 100 << 1000;
    QTest::newRow("anagrafica, record a metà")  << "Anagrafica.pro"        << 3831 << 0   << 3830;
    // clang-format on
}

void TestResistenza::discoPieno()
{
    QFETCH(QString, file);
    QFETCH(int, lunghezza);
    QFETCH(int, coda);
    QFETCH(int, spazio);
    const QString archivio = m_cartella->filePath(file);
    QCOMPARE(
        postazione({ QStringLiteral("accoda"), archivio, QStringLiteral("P"), "5" }).codice, 0);
    scrivi(archivio, QByteArray(coda, 'Z'));
    const QByteArray prima = contenuto(archivio);
    QCOMPARE(prima.size(), 5 * lunghezza + coda);

    // The save fails and says so; the file keeps its length and every record (the bytes of a
    // partial record at the end are not significant and may be written over).
    const Esito pieno =
        postazione({ QStringLiteral("--limite"), QString::number(prima.size() + spazio),
            QStringLiteral("accoda"), archivio, QStringLiteral("X"), "1" });
    QCOMPARE(pieno.codice, 1);
    QVERIFY(!pieno.errori.isEmpty());
    const QByteArray fallito = contenuto(archivio);
    QCOMPARE(fallito.size(), prima.size());
    QCOMPARE(fallito.left(5 * lunghezza), prima.left(5 * lunghezza));

    // With room again the next save is record 6, right after the last whole record.
    QCOMPARE(
        postazione({ QStringLiteral("accoda"), archivio, QStringLiteral("Y"), "1" }).codice, 0);
    const QByteArray dopo = contenuto(archivio);
    QCOMPARE(dopo.size(), 6 * lunghezza);
    QCOMPARE(dopo.left(5 * lunghezza), prima.left(5 * lunghezza));
    FileRecord letto(archivio, lunghezza);
    QCOMPARE(letto.conta(), 6);
    QCOMPARE(letto.leggi(6).mid(1, 3), QByteArray("Y 1"));
}

void TestResistenza::impostazioniSuDiscoPieno()
{
    const QString ini = percorso("Tirvanto.ini");
    scrivi(ini, "[Cambiale]\r\nLuogo Emissione=Forl\xEC\r\n");
    const QByteArray prima = contenuto(ini);
    const Esito pieno = postazione({ QStringLiteral("--limite"), "100", QStringLiteral("ini"), ini,
        QStringLiteral("X"), "1" });
    QCOMPARE(pieno.codice, 1);
    QCOMPARE(contenuto(ini), prima);
    // No half-written copy is left beside it either.
    QCOMPARE(QDir(m_cartella->path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("Tirvanto.ini") });
}

void TestResistenza::processoUccisoMentreAccoda()
{
    constexpr int kUccisioni = 50;
    const QString archivio = percorso("Archivio_Cambiali.pro");
    QByteArray salvato; // every whole record saved so far, as bytes
    int partiali = 0;
    for (int giro = 1; giro <= kUccisioni; ++giro) {
        const QString tag = QStringLiteral("K%1").arg(giro);
        uccidiDuranteLavoro({ QStringLiteral("accoda"), archivio, tag, "1000000" }, archivio);
        if (QTest::currentTestFailed())
            return;

        const QByteArray byte = contenuto(archivio);
        partiali += byte.size() % 3271 != 0;
        QCOMPARE(byte.left(salvato.size()), salvato); // nothing saved before is touched
        ArchivioCambiali letto(m_cartella->path() + u'/');
        const qint64 conta = letto.conta();
        QCOMPARE(conta, byte.size() / 3271);
        // The killed process's records are whole and in its order, with none missing.
        int atteso = 1;
        for (qint64 p = salvato.size() / 3271 + 1; p <= conta; ++p) {
            const TCambiale c = letto.leggi(p);
            QCOMPARE(c.Luogo, QStringLiteral("%1 %2").arg(tag).arg(atteso++));
            QCOMPARE(c.Desc03, c.Luogo);
        }
        // The next save lands right after the last whole record.
        const TCambiale dopo = cambiale(QStringLiteral("dopo %1").arg(giro));
        QCOMPARE(letto.accoda(dopo), conta + 1);
        salvato = contenuto(archivio);
        QCOMPARE(salvato.size(), (conta + 1) * 3271);
        QCOMPARE(salvato.right(3271), codifica(dopo));
    }
    qInfo("%d uccisioni, %d con un record a metà, archivio di %lld record", kUccisioni, partiali,
        salvato.size() / 3271);
}

void TestResistenza::processoUccisoMentreScriveImpostazioni()
{
    constexpr int kUccisioni = 40;
    const QString ini = percorso("Tirvanto.ini");
    scrivi(ini, "; scritto a mano\r\n[Altro]\r\nx=1\r\n");
    QCOMPARE(postazione({ QStringLiteral("ini"), ini, QStringLiteral("V0"), "1" }).codice, 0);
    QSet<QString> versioni;
    for (int giro = 1; giro <= kUccisioni; ++giro) {
        uccidiDuranteLavoro(
            { QStringLiteral("ini"), ini, QStringLiteral("V%1").arg(giro), "100000" }, ini);
        if (QTest::currentTestFailed())
            return;
        const FileIni letto(ini);
        const QString primo = letto.valore(QStringLiteral("Prova"), QStringLiteral("Chiave 1"));
        QVERIFY(primo.startsWith(QStringLiteral("V%1 ").arg(giro)));
        for (int k = 2; k <= 40; ++k) // one version throughout, never a mixture
            QCOMPARE(
                letto.valore(QStringLiteral("Prova"), QStringLiteral("Chiave %1").arg(k)), primo);
        QCOMPARE(letto.valore(QStringLiteral("Altro"), QStringLiteral("x")), QStringLiteral("1"));
        QVERIFY(contenuto(ini).startsWith("; scritto a mano\r\n"));
        versioni.insert(primo.section(u' ', 0, 1));
    }
    // A process killed before its commit may leave its unfinished copy beside the file, under
    // a name of its own that nothing reads; the next start removes it.
    const QStringList rimasti = QDir(m_cartella->path()).entryList(QDir::Files | QDir::Hidden);
    const QRegularExpression provvisoria(
        QRegularExpression::wildcardToRegularExpression(FileSostitutivo::modelloProvvisori()));
    for (const QString& nome : rimasti)
        QVERIFY2(nome == u"Tirvanto.ini" || provvisoria.match(nome).hasMatch(), qPrintable(nome));
    qInfo("%d uccisioni, %lld versioni diverse trovate, %lld copie incompiute rimaste", kUccisioni,
        qint64(versioni.size()), qint64(rimasti.size() - 1));
    FileSostitutivo::rimuoviAbbandonati(
        m_cartella->path(), { QStringLiteral("Tirvanto.ini") }, std::chrono::seconds(0));
    QCOMPARE(QDir(m_cartella->path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { "Tirvanto.ini" });
}

void TestResistenza::unoAccodaLAltroSovrascrive()
{
    constexpr int kQuanti = 300;
    const QString archivio = percorso("Archivio_Cambiali.pro");
    QCOMPARE(
        postazione({ QStringLiteral("accoda"), archivio, QStringLiteral("I"), "20" }).codice, 0);
    QProcess accoda, sovrascrive;
    const QString programma = QStringLiteral(POSTAZIONE);
    accoda.start(programma, { "accoda", archivio, "A", QString::number(kQuanti) });
    sovrascrive.start(programma, { "sovrascrivi", archivio, "W", QString::number(kQuanti) });
    QVERIFY(accoda.waitForFinished(120000));
    QVERIFY(sovrascrive.waitForFinished(120000));
    QCOMPARE(accoda.exitCode(), 0);
    QCOMPARE(sovrascrive.exitCode(), 0);

    const QByteArray byte = contenuto(archivio);
    QCOMPARE(byte.size(), (20 + kQuanti) * 3271);
    int ultimoA = 0, sovrascritti = 0;
    for (qsizetype inizio = 0; inizio < byte.size(); inizio += 3271) {
        const QByteArrayView record(byte.constData() + inizio, 3271);
        const TCambiale c = decodificaCambiale(record);
        // Exactly the bytes one of the two wrote, whole.
        QCOMPARE(codifica(cambiale(c.Luogo)), record.toByteArray());
        const QString tag = c.Luogo.section(u' ', 0, 0);
        QVERIFY2(tag == u"I" || tag == u"A" || tag == u"W", qPrintable(c.Luogo));
        if (tag == u"A") { // the appended ones in the order they were saved
            QVERIFY(c.Luogo.section(u' ', 1).toInt() > ultimoA);
            ultimoA = c.Luogo.section(u' ', 1).toInt();
        }
        sovrascritti += tag == u"W";
    }
    QVERIFY(sovrascritti > 0);
}

void TestResistenza::archivioOltreDueGigabyte()
{
    constexpr qint64 kNote = 700000;
    constexpr qint64 kDimensione = kNote * 3271; // 2,289,700,000 bytes
    static_assert(kDimensione > (qint64(1) << 31));
    const QString archivio = percorso("Archivio_Cambiali.pro");
    {
        QFile file(archivio);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(kDimensione)); // sparse: no disk space is taken
    }
    struct stat stato;
    QCOMPARE(::stat(QFile::encodeName(archivio).constData(), &stato), 0);
    if (stato.st_blocks * 512 > (1 << 20))
        QSKIP("this filesystem does not keep sparse files");

    ArchivioCambiali note(m_cartella->path() + u'/');
    QCOMPARE(note.conta(), kNote);
    QCOMPARE(note.leggi(kNote), TCambiale());
    const TCambiale ultima = cambiale(QStringLiteral("ultima"));
    note.sovrascrivi(kNote, ultima);
    note.sovrascrivi(1, cambiale(QStringLiteral("prima")));
    QCOMPARE(note.leggi(kNote), ultima);
    QCOMPARE(note.conta(), kNote);
    const TCambiale nuova = cambiale(QStringLiteral("nuova"));
    QCOMPARE(note.accoda(nuova), kNote + 1);

    QFile file(archivio);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), kDimensione + 3271);
    QVERIFY(file.seek((kNote - 1) * 3271));
    QCOMPARE(file.read(2 * 3271), codifica(ultima) + codifica(nuova));
}

QTEST_GUILESS_MAIN(TestResistenza)
#include "test_resistenza.moc"
