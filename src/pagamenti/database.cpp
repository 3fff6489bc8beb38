#include "pagamenti/database.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace {

std::atomic<int> g_attesa = 5000;
std::atomic<quint64> g_connessioni = 0;

// SQLite's primary result codes, as Qt reports them in nativeErrorCode().
constexpr int kOccupato = 5;     // SQLITE_BUSY
constexpr int kBloccato = 6;     // SQLITE_LOCKED
constexpr int kSolaLettura = 8;  // SQLITE_READONLY
constexpr int kDanneggiato = 11; // SQLITE_CORRUPT
constexpr int kPieno = 13;       // SQLITE_FULL
constexpr int kNonApribile = 14; // SQLITE_CANTOPEN
constexpr int kNonDatabase = 26; // SQLITE_NOTADB

ErroreDatabase errore(const QSqlError& e)
{
    using Tipo = ErroreDatabase::Tipo;
    const QString dettaglio = e.text();
    switch (e.nativeErrorCode().toInt() & 0xFF) {
    case kOccupato:
    case kBloccato:
        return { Tipo::Occupato, dettaglio };
    case kDanneggiato:
    case kNonDatabase:
        return { Tipo::Danneggiato, dettaglio };
    case kSolaLettura:
    case kNonApribile:
        return { Tipo::NonApribile, dettaglio };
    case kPieno:
    default:
        return { Tipo::Altro, dettaglio };
    }
}

// Each step takes the schema from the version before it to its own; steps are never changed
// once shipped, a new one is added at the end.
const char* const kPassi[] = {
    // 1: the payments of a note, keyed by the note's position in the archive, with a copy of
    // what identified the note when the payment was entered.
    "CREATE TABLE pagamenti ("
    " id INTEGER PRIMARY KEY,"
    " posizione INTEGER NOT NULL,"
    " data TEXT NOT NULL,"
    " centesimi INTEGER NOT NULL,"
    " modo TEXT NOT NULL,"
    " nota TEXT NOT NULL DEFAULT '',"
    " debitore TEXT NOT NULL DEFAULT '',"
    " codfisc TEXT NOT NULL DEFAULT '',"
    " scadenza TEXT NOT NULL DEFAULT '',"
    " somma TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX pagamenti_posizione ON pagamenti(posizione);",
    // 2: when and on which workstation each payment was entered or last corrected.
    "ALTER TABLE pagamenti ADD COLUMN registrato TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE pagamenti ADD COLUMN postazione TEXT NOT NULL DEFAULT '';",
    // 3: the letters sent for a note (kind, channel, the day it was produced and the day the
    // debtor received it) and the protest of a note, each with a copy of what identified it.
    "CREATE TABLE lettere ("
    " id INTEGER PRIMARY KEY,"
    " posizione INTEGER NOT NULL,"
    " tipo TEXT NOT NULL,"
    " canale TEXT NOT NULL,"
    " data TEXT NOT NULL,"
    " ricevuta TEXT NOT NULL DEFAULT '',"
    " debitore TEXT NOT NULL DEFAULT '',"
    " codfisc TEXT NOT NULL DEFAULT '',"
    " scadenza TEXT NOT NULL DEFAULT '',"
    " somma TEXT NOT NULL DEFAULT '',"
    " registrato TEXT NOT NULL DEFAULT '',"
    " postazione TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX lettere_posizione ON lettere(posizione);"
    "CREATE TABLE protesti ("
    " posizione INTEGER PRIMARY KEY,"
    " data TEXT NOT NULL,"
    " ufficiale TEXT NOT NULL DEFAULT '',"
    " repertorio TEXT NOT NULL DEFAULT '',"
    " spese INTEGER NOT NULL DEFAULT 0,"
    " debitore TEXT NOT NULL DEFAULT '',"
    " codfisc TEXT NOT NULL DEFAULT '',"
    " scadenza TEXT NOT NULL DEFAULT '',"
    " somma TEXT NOT NULL DEFAULT '',"
    " registrato TEXT NOT NULL DEFAULT '',"
    " postazione TEXT NOT NULL DEFAULT '');",
};
static_assert(std::size(kPassi) == Database::kVersione);

} // namespace

ErroreDatabase::ErroreDatabase(Tipo tipo, const QString& dettaglio)
    : std::runtime_error(dettaglio.toStdString())
    , m_tipo(tipo)
    , m_dettaglio(dettaglio)
{
}

QString ErroreDatabase::messaggio() const
{
    switch (m_tipo) {
    case Tipo::Occupato:
        return QStringLiteral("Il database dei pagamenti (Tirvanto.db) è in uso da un'altra "
                              "postazione. Riprovare tra qualche istante: nulla è stato "
                              "modificato.");
    case Tipo::PiuRecente:
        return QStringLiteral("Il database dei pagamenti (Tirvanto.db) è stato scritto da una "
                              "versione più recente di Tirvanto. Aggiornare il programma su "
                              "questa postazione: il file non è stato modificato.");
    case Tipo::Danneggiato:
        return QStringLiteral("Il database dei pagamenti (Tirvanto.db) è danneggiato o non è un "
                              "database di Tirvanto. I "
                              "pagamenti non sono disponibili; il resto del programma e gli "
                              "archivi delle cambiali funzionano normalmente. Il file non è "
                              "stato modificato: farne una copia e rivolgersi all'assistenza.");
    case Tipo::NonApribile:
        return QStringLiteral("Non è possibile aprire o scrivere il database dei pagamenti "
                              "(Tirvanto.db) nella cartella del programma: verificare che la "
                              "cartella sia accessibile in scrittura. Nulla è stato modificato.");
    case Tipo::Altro:
        break;
    }
    return QStringLiteral("Non è stato possibile usare il database dei pagamenti (Tirvanto.db): "
                          "nulla è stato modificato. Riprovare; se il problema si ripete, "
                          "rivolgersi all'assistenza indicando questo dettaglio tecnico: %1")
        .arg(m_dettaglio);
}

Database::Database(const QString& cartella)
    : m_nome(QStringLiteral("tirvanto-%1").arg(++g_connessioni))
{
    const QString percorso = cartella + QLatin1String(kFileDatabase);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nome);
    if (!m_db.isValid())
        throw ErroreDatabase(ErroreDatabase::Tipo::NonApribile,
            QStringLiteral("driver QSQLITE mancante (pacchetto libqt6sql6-sqlite)"));
    m_db.setDatabaseName(percorso);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(g_attesa.load()));
    if (!m_db.open())
        throw errore(m_db.lastError());
    try {
        // Reading the journal mode is the first read of the file: a file that is not a
        // database fails here, before anything is written.
        esegui(QStringLiteral("PRAGMA journal_mode=DELETE"));
        esegui(QStringLiteral("PRAGMA foreign_keys=ON"));
        aggiorna();
    } catch (...) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nome);
        throw;
    }
}

Database::~Database()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nome);
}

void Database::impostaAttesa(int millisecondi)
{
    g_attesa = millisecondi;
}

QSqlQuery Database::prepara(const QString& sql)
{
    QSqlQuery query(m_db);
    if (!query.prepare(sql))
        throw errore(query.lastError());
    return query;
}

void Database::esegui(QSqlQuery& query)
{
    if (!query.exec())
        throw errore(query.lastError());
}

void Database::esegui(const QString& sql)
{
    QSqlQuery query(m_db);
    if (!query.exec(sql))
        throw errore(query.lastError());
}

int Database::versione()
{
    QSqlQuery query = prepara(QStringLiteral("PRAGMA user_version"));
    esegui(query);
    return query.next() ? query.value(0).toInt() : 0;
}

void Database::inTransazione(const std::function<void()>& lavoro)
{
    esegui(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        lavoro();
        esegui(QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void Database::verifica()
{
    QSqlQuery query = prepara(QStringLiteral("PRAGMA quick_check"));
    esegui(query);
    const QString esito = query.next() ? query.value(0).toString() : QString();
    if (esito != QLatin1String("ok"))
        throw ErroreDatabase(ErroreDatabase::Tipo::Danneggiato, esito);
}

void Database::aggiorna()
{
    const int trovata = versione();
    if (trovata > kVersione)
        throw ErroreDatabase(ErroreDatabase::Tipo::PiuRecente,
            QStringLiteral("versione %1, il programma conosce fino alla %2")
                .arg(trovata)
                .arg(kVersione));
    if (trovata == kVersione)
        return;
    try {
        inTransazione([&] {
            // Another workstation may have brought it up to date while this one waited.
            for (int passo = versione(); passo < kVersione; ++passo) {
                for (const QString& istruzione :
                    QString::fromUtf8(kPassi[passo]).split(u';', Qt::SkipEmptyParts))
                    esegui(istruzione);
            }
            esegui(QStringLiteral("PRAGMA user_version=%1").arg(kVersione));
        });
    } catch (const ErroreDatabase& e) {
        // Tables that are not the ones its version says: a file of some other program, or one
        // changed by hand. The transaction left it as it was.
        if (e.tipo() == ErroreDatabase::Tipo::Altro)
            throw ErroreDatabase(ErroreDatabase::Tipo::Danneggiato, QString::fromUtf8(e.what()));
        throw;
    }
}
