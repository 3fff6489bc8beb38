#pragma once

#include "app/intestazione.h"
#include "archive/cambiale.h"
#include "lettere/modelli.h"
#include "lettere/registro.h"
#include "monitoring/calendariolegale.h"
#include "pagamenti/interessi.h"
#include "pagamenti/pagamenti.h"
#include "pagine/report.h"

#include <QDate>
#include <QHash>

#include <optional>
#include <vector>

// One letter for one note: the figures it states, the checks before it is written, and its
// pages.
namespace Lettere {

/** The days a formal demand gives the debtor. */
inline constexpr int kGiorniDiffida = 15;

/** Everything a letter states about a note on the day it is written. */
struct Dati
{
    Tipo tipo = Tipo::Avviso;
    TCambiale cambiale;
    qint64 posizione = 0;
    std::vector<Pagamenti::Pagamento> pagamenti;
    Interessi::Tabella tassi;
    std::optional<Protesto> protesto;
    Intestazione::Creditore creditore; // from the settings; the note's payee when empty
    CalendarioLegale::GiorniChiusura propri;
    QDate diffidaRicevuta; // the latest formal demand received, for the prescription
    QDate oggi;
};

/** Why the letter cannot be written for the note, in words the user can act on; nothing when
 *  it can. A notice is for a note not yet due, a reminder and a formal demand for one due and
 *  not paid, the declaration for one paid whose protest is recorded. */
std::optional<QString> rifiuto(const Dati& dati);

/** The value of every placeholder for the note. */
Valori valori(const Dati& dati);

/** The letter ready to print: its text, and what goes around it. */
struct Lettera
{
    Scritto testo;
    Intestazione::Creditore creditore; // the letterhead; only the name when not set
    QStringList destinatario;          // the debtor's name and address, as on an envelope
    QString luogoData;                 // "Milano, 13/12/2026"
    QString firma;                     // the creditor's name under the signature line
};

/** The letter of `dati` from `modello`. */
Lettera componi(const Dati& dati, const Modello& modello);

/** The letters on A4 pages, each starting on a new page: letterhead, addressee, place and
 *  date, subject, body, signature; a long letter goes on to further pages. */
Report::Pagine pagine(const std::vector<Lettera>& lettere, QDate oggi);

/** The body of the e-mail: the letter's text and the creditor's name. */
QString testoEmail(const Lettera& lettera);

/** The e-mail addresses of the debtor archive, read once for any number of notes. */
class Rubrica
{
public:
    /** Reads the debtors of `cartella` that have an e-mail or a PEC; throws ErroreArchivio. */
    explicit Rubrica(const QString& cartella);

    /** The address of the note's debtor: the debtor with the same tax code, or else the same
     *  name (the last such in the archive); its e-mail, or else its PEC. Empty when none. */
    QString indirizzoDi(const TCambiale& cambiale) const;

private:
    QHash<QString, QString> m_perCodice, m_perNome;
};

/** Where the PDFs opened for a look and attached to e-mails are written: a folder of the
 *  user's own, never one other users of the computer share. */
QString cartellaTemporanea();

/** The name proposed for the PDF: "Sollecito di pagamento - Rossi Mario - 2026-12-13.pdf". */
QString nomeFile(Tipo tipo, const TCambiale& cambiale, QDate oggi);

} // namespace Lettere
