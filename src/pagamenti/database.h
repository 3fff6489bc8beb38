#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <stdexcept>

class QSqlQuery;

inline constexpr char kFileDatabase[] = "Tirvanto.db";

// Any failure of the program's database. messaggio() is what the user is told: it says what
// went wrong, that the archives are not affected and that the file was left as it was.
class ErroreDatabase : public std::runtime_error
{
public:
    enum class Tipo
    {
        NonApribile, // the file or its folder cannot be opened or written
        Danneggiato, // not a database, or a damaged one
        PiuRecente,  // written by a newer version of the program
        Occupato,    // another workstation held it past the wait
        Altro
    };
    ErroreDatabase(Tipo tipo, const QString& dettaglio);
    Tipo tipo() const { return m_tipo; }
    QString messaggio() const;

private:
    Tipo m_tipo;
    QString m_dettaglio;
};

// Tirvanto.db in the program folder: SQLite through Qt SQL, for what the two archives never
// held (payments, letters, protests). One object lives for one user action, as the archives do. The
// rollback journal is used rather than WAL, which does not work on a folder shared over the
// network; a writer waits up to five seconds for another workstation. A file that does not open, is
// damaged or comes from a newer version is never recreated nor written: the error says so.
class Database
{
public:
    /** The schema this program writes; older files are brought up to it on opening. */
    static constexpr int kVersione = 3;

    /** Opens (or creates) the database of `cartella` (ending with a separator) and brings its
     *  schema up to date; throws ErroreDatabase. */
    explicit Database(const QString& cartella);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /** The schema version of the file (PRAGMA user_version). */
    int versione();

    /** Runs `lavoro` in one write transaction, taken at once (BEGIN IMMEDIATE) so two
     *  workstations never both read before writing: committed when it returns, rolled back
     *  when it throws (the exception goes on). */
    void inTransazione(const std::function<void()>& lavoro);

    /** A query on this connection, prepared; throws ErroreDatabase when it does not. */
    QSqlQuery prepara(const QString& sql);

    /** Executes a prepared query; throws ErroreDatabase on failure. */
    static void esegui(QSqlQuery& query);

    /** A full check of the file (PRAGMA quick_check); throws Danneggiato when it fails. */
    void verifica();

    /** Waits at most `millisecondi` for another workstation's lock (5000 unless set). */
    static void impostaAttesa(int millisecondi);

private:
    void esegui(const QString& sql);
    void aggiorna();

    QString m_nome;
    QSqlDatabase m_db;
};
