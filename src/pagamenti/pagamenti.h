#pragma once

#include "archive/cambiale.h"
#include "archive/importo.h"
#include "pagamenti/interessi.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <unordered_map>
#include <vector>

class Database;

// The payments of a note, kept in Tirvanto.db by the note's position in the archive. A note is
// never deleted and its position never changes, so the position is its key; each payment also
// keeps what identified the note when it was entered, to notice a note written over since.
namespace Pagamenti {

enum class Modo
{
    Contanti,
    Bonifico,
    Assegno,
    Altro
};

/** "Contanti", "Bonifico", "Assegno", "Altro", in the order of Modo. */
const QStringList& nomiModi();
QString nomeModo(Modo modo);

/** What identified the note when a payment was entered. */
struct Copia
{
    QString debitore, codFisc, scadenza, somma; // as the note held them, trimmed
    friend bool operator==(const Copia&, const Copia&) = default;
};
Copia copiaDi(const TCambiale& cambiale);

struct Pagamento
{
    qint64 id = 0; // 0 for one not yet stored
    QDate data;
    qint64 centesimi = 0;
    Modo modo = Modo::Contanti;
    QString nota;
    Copia copia;          // filled when stored
    QDateTime registrato; // when it was entered or last corrected
    QString postazione;   // the workstation that did it
};

/** The amount of the note (its Somma) in whole cents; none when it does not read, is negative
 *  or holds a fraction of a cent. */
std::optional<qint64> centesimiDi(const TCambiale& cambiale);

/** The date of a payment as the boxes take it ("gg/mm/aaaa"); invalid when it does not read. */
QDate leggiData(QStringView testo);

/** Euros and cents as the boxes take them ("250", "250,5", "1.250,50"); none when it does not
 *  read, is not positive or holds a fraction of a cent. */
std::optional<qint64> leggiCentesimi(QStringView testo);

/** "1.250,50": the way amounts are shown to the user. */
QString testoEuro(qint64 centesimi);
QString testoEuro(Importo::Decimillesimi valore);

/** The sum of the payments. */
qint64 totale(const std::vector<Pagamento>& pagamenti);

/** Why `nuovo` cannot be recorded for `cambiale` with the `altri` payments of the note (the
 *  one being corrected left out) on `oggi`; nothing when it can. */
std::optional<QString> rifiuto(const TCambiale& cambiale, const std::vector<Pagamento>& altri,
    const Pagamento& nuovo, QDate oggi);

/** What the payments of a note give on `oggi`. */
struct Situazione
{
    std::optional<qint64> importo; // of the note; none when it does not read
    qint64 pagato = 0;
    std::optional<qint64> residuo; // importo - pagato
    QDate scadenza;                // invalid when it does not read
    Interessi::Calcolo calcolo;    // meaningful with a readable amount and due date
    /** Residual plus interest, in cents; none without a readable amount. */
    std::optional<qint64> dovuto() const;
};
Situazione situazione(const TCambiale& cambiale, const std::vector<Pagamento>& pagamenti,
    QDate oggi, const Interessi::Tabella& tassi);

/** The line of the register for an unpaid note: "Dovuto a oggi: € 1.507,41 (residuo
 *  € 1.500,00 + interessi legali € 7,41 dal 30/11/2025)"; empty for a note that is not yet
 *  due or whose amount or due date does not read. */
QString testoDovuto(const Situazione& s, QDate oggi);

/** The payments of every note, by position, for the scans. */
using PerPosizione = std::unordered_map<qint64, std::vector<Interessi::Versamento>>;

/** What has been paid of every note with payments, by position. */
using Totali = std::unordered_map<qint64, Importo::Decimillesimi>;

// What a change did to the note's Pagato field in the archive.
enum class Spunta
{
    Invariata,
    Messa,
    Tolta
};

struct Esito
{
    QString rifiuto;                       // not empty: refused, nothing written
    Spunta spunta = Spunta::Invariata;     // the Pagato field after the change
    std::optional<QString> erroreArchivio; // the payment is stored but Pagato could not be set
};

// The payments of one database, for one user action.
class Registro
{
public:
    explicit Registro(Database& database);

    /** The payments of the note at `posizione`, by date and then as entered. */
    std::vector<Pagamento> diCambiale(qint64 posizione);

    /** Every payment of the database, by position. */
    PerPosizione tutti();

    /** The sum of the payments of every note that has any, by position. */
    Totali totali();

    /** Records `nuovo` for the note at `posizione` of the archive of `cartella`, or corrects
     *  the payment `nuovo.id` when not 0, after checking it inside the transaction against the
     *  payments stored then (another workstation may have added one). When the residual
     *  reaches zero the note's Pagato is set in the archive; when a correction raises it from
     *  zero it is cleared. Throws ErroreDatabase and ErroreArchivio (reading the note). */
    Esito registra(const QString& cartella, qint64 posizione, Pagamento nuovo, QDate oggi);

    /** Removes the payment `id` of the note at `posizione`; clears Pagato when the residual was
     *  zero. */
    Esito rimuovi(const QString& cartella, qint64 posizione, qint64 id);

    /** Sets Pagato when the payments stored already pay the note (a change whose archive write
     *  failed); what it did. Throws ErroreArchivio. */
    Spunta allinea(const QString& cartella, qint64 posizione);

private:
    Database& m_db;
};

} // namespace Pagamenti
