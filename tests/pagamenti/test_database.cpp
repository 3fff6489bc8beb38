/*
 * Tests Database over a temporary folder. It covers creation in SQLite's rollback journal mode,
 * the upgrade of a version 1 schema, and detection of a damaged page by verifica. It also checks
 * that ErroreDatabase refuses files it cannot use while leaving their bytes untouched, and that a
 * missing folder is refused. Two tests run the separate program at PAGATORE as other processes:
 * two at once paying the same note, and one killed with a transaction open, after which reopening
 * must keep only the committed rows. Fixtures are written either through the class under test or
 * directly through a separate QSQLITE connection.
 */
#include "archive/archivi.h"
#include "pagamenti/database.h"
#include "pagamenti/pagamenti.h"

#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// Tirvanto.db: created and brought up to date, never rewritten when it cannot be used, shared by
// two workstations without losing a payment, whole after a program killed mid-transaction.
class TestDatabase : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void nuovoNelRollbackJournal();
    void schemaPrecedenteAggiornato();
    void fileInutilizzabiliLasciatiComeSono_data();
    void fileInutilizzabiliLasciatiComeSono();
    void paginaDanneggiata();
    void cartellaNonAccessibile();
    void duepostazioniNonPerdonoPagamenti();
    void programmaUccisoATransazioneAperta();

private:
    QTemporaryDir m_dir;
    QString cartella() const { return m_dir.path() + u'/'; }
    // kFileDatabase is a plain C string, so it goes through QLatin1String before being appended.
    QString file() const { return cartella() + QLatin1String(kFileDatabase); }
    /** A database written by hand, outside the class under test. */
    void scriviDiretto(const QStringList& istruzioni);
};

void TestDatabase::init()
{
    QVERIFY(m_dir.isValid());
    // All tests of the object share one directory, so each test first deletes the files left by
    // the previous one, journals included.
    for (const QString& nome : QDir(m_dir.path()).entryList(QDir::Files))
        QFile::remove(cartella() + nome);
}

void TestDatabase::scriviDiretto(const QStringList& istruzioni)
{
    {
        // A named connection keeps it apart from the one Database opens. The inner scope closes
        // the connection and the query before removeDatabase, which Qt needs so it does not report
        // the connection as still in use.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("diretto"));
        db.setDatabaseName(file());
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString& istruzione : istruzioni)
            QVERIFY2(q.exec(istruzione), qPrintable(istruzione));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("diretto"));
}

void TestDatabase::nuovoNelRollbackJournal()
{
    Database db(cartella());
    QCOMPARE(db.versione(), Database::kVersione);
    QSqlQuery q = db.prepara(QStringLiteral("PRAGMA journal_mode"));
    Database::esegui(q);
    QVERIFY(q.next());
    // SQLite reports "delete" when the database uses the rollback journal.
    QCOMPARE(q.value(0).toString(), QStringLiteral("delete"));
    db.verifica();
}

void TestDatabase::schemaPrecedenteAggiornato()
{
    // The first schema, as the first version with payments wrote it.
    scriviDiretto({ QStringLiteral("CREATE TABLE pagamenti (id INTEGER PRIMARY KEY, posizione "
                                   "INTEGER NOT NULL, data TEXT NOT NULL, centesimi INTEGER NOT "
                                   "NULL, modo TEXT NOT NULL, nota TEXT NOT NULL DEFAULT '', "
                                   "debitore TEXT NOT NULL DEFAULT '', codfisc TEXT NOT NULL "
                                   "DEFAULT '', scadenza TEXT NOT NULL DEFAULT '', somma TEXT NOT "
                                   "NULL DEFAULT '')"),
        QStringLiteral("CREATE INDEX pagamenti_posizione ON pagamenti(posizione)"),
        QStringLiteral("INSERT INTO pagamenti (posizione, data, centesimi, modo, nota, debitore) "
                       "VALUES (7, '2026-01-10', 25000, 'Assegno', 'n. 123', 'Rossi')"),
        QStringLiteral("PRAGMA user_version=1") });
    // Opening upgrades the old file in place. The old row keeps its values, debitore is read back
    // through copia, and postazione starts empty.
    Database db(cartella());
    QCOMPARE(db.versione(), Database::kVersione);
    const std::vector<Pagamenti::Pagamento> trovati = Pagamenti::Registro(db).diCambiale(7);
    QCOMPARE(trovati.size(), size_t(1));
    QCOMPARE(trovati[0].centesimi, 25000);
    QCOMPARE(trovati[0].modo, Pagamenti::Modo::Assegno);
    QCOMPARE(trovati[0].copia.debitore, QStringLiteral("Rossi"));
    QVERIFY(trovati[0].postazione.isEmpty());
}

void TestDatabase::fileInutilizzabiliLasciatiComeSono_data()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("non è un database") << int(ErroreDatabase::Tipo::Danneggiato);
    QTest::newRow("intestazione rovinata") << int(ErroreDatabase::Tipo::Danneggiato);
    QTest::newRow("versione più recente") << int(ErroreDatabase::Tipo::PiuRecente);
    QTest::newRow("tabelle di un altro programma") << int(ErroreDatabase::Tipo::Danneggiato);
}

void TestDatabase::fileInutilizzabiliLasciatiComeSono()
{
    QFETCH(int, tipo);
    // The row tag chooses how the file is spoiled, so the tags in the data function must match
    // these strings exactly.
    const QString caso = QString::fromUtf8(QTest::currentDataTag());
    if (caso == QStringLiteral("versione più recente")) {
        scriviDiretto({ QStringLiteral("CREATE TABLE futura (x)"),
            QStringLiteral("PRAGMA user_version=99") });
    } else if (caso == QStringLiteral("tabelle di un altro programma")) {
        scriviDiretto({ QStringLiteral("CREATE TABLE pagamenti (chi TEXT, quanto REAL)"),
            QStringLiteral("INSERT INTO pagamenti VALUES ('Rossi', 12.5)") });
    } else {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (caso == QLatin1String("intestazione rovinata"))
            f.write(QByteArray("SQLite format 3", 16) + QByteArray(8000, '\xAB'));
        else
            f.write(QByteArray("Archivio di prova, non un database.\n").repeated(100));
    }
    QFile f(file());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The bytes are captured before the open attempt, so the test can show that the refused file
    // was not rewritten and that no journal was left behind.
    const QByteArray prima = f.readAll();
    f.close();
    try {
        Database db(cartella());
        // Reaching this line means the constructor accepted a file it should have refused.
        QFAIL("aperto");
    } catch (const ErroreDatabase& e) {
        QCOMPARE(int(e.tipo()), tipo);
        QVERIFY(e.messaggio().contains(QStringLiteral("Tirvanto.db")));
        QVERIFY(e.messaggio().contains(QStringLiteral("non è stato modificato")));
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), prima);
    QVERIFY(!QFile::exists(file() + QStringLiteral("-journal")));
}

void TestDatabase::paginaDanneggiata()
{
    {
        Database db(cartella());
        db.inTransazione([&] {
            // 3000 rows in one transaction make the file larger than 16 pages of 4096 bytes, so a
            // page well inside the file can be overwritten.
            for (int i = 0; i < 3000; ++i) {
                QSqlQuery q = db.prepara(QStringLiteral(
                    "INSERT INTO pagamenti (posizione, data, centesimi, modo, nota) VALUES "
                    "(?, '2026-01-10', 100, 'Contanti', 'un pagamento di prova con una nota')"));
                q.addBindValue(i);
                Database::esegui(q);
            }
        });
    }
    QFile f(file());
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.size() > 16 * 4096);
    // The ninth page, at offset 8 × 4096, is filled with 0xFF. The constructor below does not
    // throw, and verifica reports the damage as Danneggiato.
    f.seek(8 * 4096);
    f.write(QByteArray(4096, '\xFF'));
    f.close();
    Database db(cartella());
    try {
        db.verifica();
        QFAIL("verificato");
    } catch (const ErroreDatabase& e) {
        QCOMPARE(e.tipo(), ErroreDatabase::Tipo::Danneggiato);
    }
}

void TestDatabase::cartellaNonAccessibile()
{
    try {
        // A folder that does not exist gives NonApribile, and the message mentions the folder.
        Database db(cartella() + QStringLiteral("manca/"));
        QFAIL("aperto");
    } catch (const ErroreDatabase& e) {
        QCOMPARE(e.tipo(), ErroreDatabase::Tipo::NonApribile);
        QVERIFY(e.messaggio().contains(QStringLiteral("cartella")));
    }
}

void TestDatabase::duepostazioniNonPerdonoPagamenti()
{
    // A note of 150 € and two workstations each paying 1 € a hundred times: exactly 150 get in.
    TCambiale c;
    c.DataEmi = QStringLiteral("01/01/2026");
    c.DataSca = QStringLiteral("31/01/2026");
    c.Somma = QStringLiteral("150,00");
    c.Pagato = QStringLiteral("No");
    // The only note in the archive is position 1, which the pagatore arguments name.
    ArchivioCambiali(cartella()).accoda(c);
    const QStringList argomenti = { m_dir.path(), QStringLiteral("aggiungi"), QStringLiteral("1"),
        QStringLiteral("100"), QStringLiteral("100") };
    QProcess a, b;
    a.start(QStringLiteral(PAGATORE), argomenti);
    b.start(QStringLiteral(PAGATORE), argomenti);
    // The two processes run at the same time, with up to two minutes each to finish.
    QVERIFY(a.waitForFinished(120000) && b.waitForFinished(120000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    const int accettati =
        a.readAllStandardOutput().trimmed().toInt() + b.readAllStandardOutput().trimmed().toInt();
    // There are 200 attempts against 15000 cents due. Exactly 150 accepted means no payment beyond
    // the amount due got in and none was lost.
    QCOMPARE(accettati, 150);
    Database db(cartella());
    const std::vector<Pagamenti::Pagamento> presenti = Pagamenti::Registro(db).diCambiale(1);
    QCOMPARE(presenti.size(), size_t(150));
    QCOMPARE(Pagamenti::totale(presenti), 15000);
    // Reaching the full sum marks the note as paid in the archive.
    QCOMPARE(ArchivioCambiali(cartella()).leggi(1).Pagato, QStringLiteral("Sì"));
}

void TestDatabase::programmaUccisoATransazioneAperta()
{
    TCambiale c;
    c.DataSca = QStringLiteral("31/01/2026");
    c.Somma = QStringLiteral("1000,00");
    ArchivioCambiali(cartella()).accoda(c);
    {
        Database db(cartella());
        Pagamenti::Registro registro(db);
        for (int i = 0; i < 3; ++i) {
            Pagamenti::Pagamento p;
            p.data = QDate(2026, 1, 10);
            p.centesimi = 100;
            // These three committed payments of 100 cents are the state the database must return
            // to after the kill.
            QVERIFY(registro.registra(cartella(), 1, p, QDate(2026, 3, 15)).rifiuto.isEmpty());
        }
    }
    const qint64 prima = QFileInfo(file()).size();
    QProcess p;
    // 50000 rows of over 100 characters each are enough for uncommitted pages to reach the file
    // before the process is killed.
    p.start(QStringLiteral(PAGATORE),
        { m_dir.path(), QStringLiteral("sospeso"), QStringLiteral("50000") });
    QVERIFY(p.waitForReadyRead(120000));
    QCOMPARE(p.readLine().trimmed(), QByteArray("pronto"));
    // The uncommitted rows are in the file already, the pages they replaced in the journal.
    QVERIFY(QFileInfo(file()).size() > prima);
    QVERIFY(QFile::exists(file() + QStringLiteral("-journal")));
    // A kill leaves no chance for a rollback, so recovery falls to the next open.
    p.kill();
    QVERIFY(p.waitForFinished(10000));

    // Opening after the kill must leave the database passing verifica with only the three
    // committed payments, and no journal file remaining.
    Database db(cartella());
    db.verifica();
    QCOMPARE(Pagamenti::Registro(db).diCambiale(1).size(), size_t(3));
    QVERIFY(!QFile::exists(file() + QStringLiteral("-journal")));
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
