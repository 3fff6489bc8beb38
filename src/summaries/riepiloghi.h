#pragma once

#include "archive/importo.h"
#include "elenchi/scansione.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The payment summaries without widgets: checking the request, choosing the notes of the
// statement and adding up their amounts exactly.
namespace Riepiloghi {

/** The day texts of the drop-down lists, "01" to "31". */
const QStringList& giorni();
/** The month names of the drop-down lists, "Gennaio" to "Dicembre". */
const QStringList& mesi();

/** Whether a day box holds one of the list's days (trimmed). */
bool giornoValido(QStringView giorno);
/** Whether a month box holds one of the twelve names (trimmed, A to Z folded). */
bool meseValido(QStringView mese);
/** The middle of a date text for a month name, "/01/" to "/12/"; empty for any other text. */
QString parteMese(QStringView mese);

/** One end of the interval as the request screen holds it. */
struct Data
{
    QString giorno, mese, anno;
};

/** The box a failed check sends the focus to. */
enum class Casella
{
    Nessuna,
    GiornoInizio,
    MeseInizio,
    AnnoInizio,
    GiornoFine,
    MeseFine,
    AnnoFine
};

struct Verdetto
{
    QString messaggio;   // empty when the request holds
    bool avviso = false; // a warning box (a box left empty) rather than a plain message box
    Casella fuoco = Casella::Nessuna;
    QString dataInizio; // the date texts, as far as the checks got
    QString dataFine;
    bool valida() const { return messaggio.isEmpty(); }
};

/** The checks of a request, in their order; the first that fails gives the verdict. */
Verdetto verifica(const Data& inizio, const Data& fine);

/** A note's codice fiscale against the debtor filter: the filter (A to Z folded, not trimmed)
 *  anywhere in it; a filter of blanks only takes every note. */
bool delDebitore(QStringView codFisc, const QString& filtro);

/** Both ends inclusive. */
bool nellIntervallo(QDate scadenza, QDate inizio, QDate fine);

// Amounts are read by Importo::leggi and added exactly, in ten-thousandths of a euro.
using Decimillesimi = Importo::Decimillesimi;

/** The total as the statement shows it: a decimal comma, two to four decimals, no digit
 *  grouping ("1750,50", "0,00", "12,3456"). */
QString formattaTotale(Decimillesimi totale);

struct Prospetto
{
    Scansione::Raccolta esito; // archive lines of the notes listed, and the notes left out
    Decimillesimi totale = 0;  // of exactly the notes listed
};

/** The statement over the note archive of `cartella`: every note of the debtor filter due
 *  from `inizio` to `fine`, paid or not. A note whose due date or amount does not read is left
 *  out and named in the result. Throws ErroreArchivio when the archive cannot be read. */
Prospetto prospetto(const QString& cartella, const QString& filtro, QDate inizio, QDate fine);

} // namespace Riepiloghi
