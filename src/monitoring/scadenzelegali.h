#pragma once

#include "elenchi/scansione.h"
#include "monitoring/calendariolegale.h"

#include <QDate>
#include <QString>

#include <optional>
#include <unordered_map>

struct TCambiale;

// The three legal dates of every unpaid note and how near they are: what the register shows
// under a note, the "Scadenze legali" list, and the counts of the start-up line.
namespace ScadenzeLegali {

/** A protest term that runs within this many working days stands out. */
inline constexpr int kGiorniProtesto = 2;
/** A prescription within this many days stands out. */
inline constexpr int kGiorniPrescrizione = 90;

struct Termini
{
    QDate scadenza;
    QDate pagabileDal;
    QDate protestoEntro;
    QDate prescrizione;
    /** The day the debtor received the formal demand that moved the prescription; invalid
     *  when none did. */
    QDate interrotta;
};

/** A formal demand the debtor received: the day, and the due date the note had when the
 *  letter was sent (a note written over since, with another due date, is not concerned). */
struct Diffida
{
    QDate ricevuta;
    QString scadenza;
    friend bool operator==(const Diffida&, const Diffida&) = default;
};
/** The latest formal demand received, by the note's position in the archive. */
using Diffide = std::unordered_map<qint64, Diffida>;

/** A formal demand received on `ricevuta` interrupts the prescription against the debtor it
 *  reached (art. 2943 and 2945 c.c.): a new three-year term runs from that day. The
 *  prescription only moves forward. */
void interrompi(Termini& t, QDate ricevuta);

/** The receipt recorded for the note at `posizione` now due on `dataSca`; invalid when none
 *  or when the note's due date is no longer the one the letter was sent for. */
QDate ricevutaDi(const Diffide& diffide, qint64 posizione, QStringView dataSca);

/** The dates of a note due on `dataSca`; nothing when the date does not read. */
std::optional<Termini> termini(
    QStringView dataSca, const CalendarioLegale::GiorniChiusura& propri = {});

/** "Pagabile dal 02/02/2026  ·  Protesto entro 04/02/2026  ·  Prescrizione 31/01/2029", and
 *  after a demand received " (interrotta dalla diffida ricevuta il 15/03/2026)". */
QString testo(const Termini& t);

/** What the register says for a protest: for a pagherò it only keeps the recourse. */
inline const QString kNotaProtesto = QStringLiteral(
    "Per il pagherò il protesto serve solo per l'azione di regresso contro i giranti e i loro "
    "avallanti; l'azione contro l'emittente si prescrive in tre anni dalla scadenza.");

/** How near a note's dates are on `oggi`. */
struct Situazione
{
    /** Working days from today to the protest term (0 on its last day); -1 once past. */
    int giorniAlProtesto = 0;
    /** Calendar days from today to the prescription; negative once past. */
    int giorniAllaPrescrizione = 0;
    bool protestoVicino = false;     // 0 to kGiorniProtesto working days left
    bool prescrizioneVicina = false; // 0 to kGiorniPrescrizione days left
    /** The next term not yet past (the protest's, then the prescription's); invalid when both
     *  have passed. */
    QDate prossimo;
};

Situazione situazione(
    const Termini& t, QDate oggi, const CalendarioLegale::GiorniChiusura& propri = {});

/** The mark that opens every line of the list: "» PROTESTO", "» PRESCRIVE" or blanks. */
inline constexpr int kLarghezzaSegno = 12;

/** The line of the list for a note (its Debitore, DataSca, Somma) and its dates. */
QString riga(const TCambiale& cambiale, const Termini& t, const Situazione& s);

/** Every unpaid note ("No" in Pagato) of the archive in `cartella` with its dates, the nearest
 *  term first (notes past both terms last, the earliest prescription first); unpaid notes whose
 *  due date does not read are left out and reported. `diffide` move prescriptions. Throws
 *  ErroreArchivio. */
Scansione::Raccolta elenco(const QString& cartella, QDate oggi,
    const CalendarioLegale::GiorniChiusura& propri, const Diffide& diffide = {});

/** The same line for a note read back from the archive, for opening a listed note; `ricevuta`
 *  as ricevutaDi() gives it. */
QString rigaDi(const TCambiale& cambiale, QDate oggi,
    const CalendarioLegale::GiorniChiusura& propri, QDate ricevuta = {});

struct Conteggi
{
    qsizetype daProtestare = 0;   // unpaid, protest term within kGiorniProtesto working days
    qsizetype inPrescrizione = 0; // unpaid, prescription within kGiorniPrescrizione days
    friend bool operator==(const Conteggi&, const Conteggi&) = default;
};

/** The counts of the start-up line for the unpaid note due on `dataSca`, added to `conteggi`;
 *  `ricevuta` as ricevutaDi() gives it. */
void conta(Conteggi& conteggi, QStringView dataSca, QStringView pagato, QDate oggi,
    const CalendarioLegale::GiorniChiusura& propri, QDate ricevuta = {});

} // namespace ScadenzeLegali
