#pragma once

#include "monitoring/scadenzelegali.h"
#include "pagamenti/pagamenti.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <set>
#include <vector>

class Database;

// The letters sent for the notes and the protests of the notes, kept in Tirvanto.db by the
// note's position in the archive, each with a copy of what identified the note then.
namespace Lettere {

enum class Tipo
{
    Avviso,       // before the due date
    Sollecito,    // after it
    Diffida,      // formal demand: a term of 15 days, then legal action
    Dichiarazione // declaration of payment, for the cancellation of a protest
};
inline constexpr Tipo kTipi[] = { Tipo::Avviso, Tipo::Sollecito, Tipo::Diffida,
    Tipo::Dichiarazione };

/** "Avviso di scadenza", "Sollecito di pagamento", "Diffida ad adempiere",
 *  "Dichiarazione di avvenuto pagamento". */
QString nomeTipo(Tipo tipo);

enum class Canale
{
    Pdf,    // saved or opened as a PDF
    Stampa, // printed
    Email   // handed to the mail program
};
/** "PDF", "Stampa", "E-mail". */
QString nomeCanale(Canale canale);

/** A letter produced for a note. */
struct Voce
{
    qint64 id = 0; // 0 for one not yet stored
    qint64 posizione = 0;
    Tipo tipo = Tipo::Avviso;
    Canale canale = Canale::Pdf;
    QDate data;     // when it was produced
    QDate ricevuta; // when the debtor received it; invalid until entered
    Pagamenti::Copia copia;
    QDateTime registrato;
    QString postazione;
};

/** The protest of a note, as the officer's act says. */
struct Protesto
{
    QDate data;
    QString ufficiale;  // the notary or officer who raised it
    QString repertorio; // the number of the act
    qint64 spese = 0;   // cents
    friend bool operator==(const Protesto&, const Protesto&) = default;
};

/** Why a protest cannot be stored (due date of the note `scadenza`, today `oggi`); nothing
 *  when it can. */
std::optional<QString> rifiutoProtesto(const Protesto& protesto, QDate scadenza, QDate oggi);

/** Why the receipt day `ricevuta` cannot be recorded for `voce` on `oggi`; nothing when it
 *  can. An invalid day clears the receipt. */
std::optional<QString> rifiutoRicevuta(const Voce& voce, QDate ricevuta, QDate oggi);

// The log and the protests of one database, for one user action.
class Registro
{
public:
    explicit Registro(Database& database);

    /** Stores the letters `voci` (their copy filled by the caller) in one transaction, setting
     *  their id, moment and workstation. */
    void registra(std::vector<Voce>& voci);

    /** The letters of the note at `posizione`, the latest first. */
    std::vector<Voce> diCambiale(qint64 posizione);

    /** The letters sent to a debtor: by tax code when it has one, otherwise by name (both as
     *  written when the letter was sent, case and blanks aside); the latest first. */
    std::vector<Voce> diDebitore(const QString& debitore, const QString& codFisc);

    /** Records (or clears, with an invalid day) the day letter `id` was received; throws
     *  ErroreDatabase. False when the letter no longer exists. */
    bool impostaRicevuta(qint64 id, QDate ricevuta);

    /** The latest formal demand received of every note that has one. */
    ScadenzeLegali::Diffide diffide();

    /** The same for the note at `posizione` alone (empty or with that one note). */
    ScadenzeLegali::Diffide diffideDi(qint64 posizione);

    /** The notes that have a notice of due date in the log: their position, with the due
     *  date they had then. */
    std::set<std::pair<qint64, QString>> avvisate();

    /** The protest of the note at `posizione`, when recorded. */
    std::optional<Protesto> protesto(qint64 posizione);

    /** Stores (replacing) the protest of `cambiale` at `posizione`. */
    void salvaProtesto(qint64 posizione, const TCambiale& cambiale, const Protesto& protesto);

    /** Removes the protest of the note at `posizione`. */
    void rimuoviProtesto(qint64 posizione);

private:
    std::vector<Voce> leggi(const QString& condizione, const QVariantList& valori);
    ScadenzeLegali::Diffide leggiDiffide(const QString& condizione, const QVariantList& valori);

    Database& m_db;
};

} // namespace Lettere
