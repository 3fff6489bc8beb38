#pragma once

#include "archive/cambiale.h"
#include "archive/importo.h"
#include "elenchi/righe.h"
#include "pagamenti/pagamenti.h"
#include "pagine/report.h"

#include <QDate>
#include <QString>

#include <vector>

// The two pictures of what is to be collected: the unpaid residual by month of the due date
// (what is already overdue first, then the next twelve months), and the overdue residual by
// how old it is. Laid out as report pages, so the screen, the printer and the PDF draw the same.
namespace Grafici {

using Decimillesimi = Importo::Decimillesimi;

struct Barra
{
    QString etichetta;   // under the bar, lines separated by "\n"
    QString descrizione; // what a screen reader says of it, without the figures
    Decimillesimi importo = 0;
    std::vector<qint64> posizioni; // the notes behind it, by due date
};

enum class Tipo
{
    PerMese,
    Anzianita
};

struct Dati
{
    QDate oggi;
    QString codFisc;                 // the debtor filter; empty: every debtor
    std::vector<Barra> perMese;      // 13: overdue, then this month and the eleven after it
    std::vector<Barra> anzianita;    // 4: 1–30, 31–60, 61–90, over 90 days
    std::vector<qint64> illeggibili; // unpaid notes whose due date or amount does not read
    Barra oltre; // the unpaid notes due after the twelfth month, not drawn but said
    /** The payments could not be read: the amounts are the notes' whole amounts. */
    bool senzaPagamenti = false;
    const std::vector<Barra>& barre(Tipo tipo) const
    {
        return tipo == Tipo::PerMese ? perMese : anzianita;
    }
};

/** The bar of the monthly picture for a note due on `scadenza`, seen on `oggi`: 0 overdue,
 *  1 this month (due today included), up to 12 for the eleventh month after; -1 later. */
int barraDelMese(QDate scadenza, QDate oggi);

/** The bar of the age picture for a note overdue by `giorni` days: 0 for 1–30, 1 for 31–60,
 *  2 for 61–90, 3 beyond; -1 when not overdue. */
int barraDellAnzianita(int giorni);

/** The list line of a note behind a bar, of which `pagato` has been paid: due date, debtor
 *  (cut to 24 characters), amount and what is left, the figures aligned. */
QString rigaDi(const TCambiale& cambiale, Decimillesimi pagato);

/** The list lines of the notes at `posizioni` of the archive of `cartella`, in that order, with
 *  the payments `pagati`. Throws ErroreArchivio. */
std::vector<Righe::Riga> righe(
    const QString& cartella, const std::vector<qint64>& posizioni, const Pagamenti::Totali& pagati);

/** What is paid of the note at `posizione`: 0 when nothing. */
Decimillesimi pagatoDi(const Pagamenti::Totali& pagati, qint64 posizione);

/** Both pictures over the note archive of `cartella`: the notes whose Pagato box is not ticked
 *  and whose residual after the payments `pagati` is above zero, of the debtor `codFisc` when
 *  given (trimmed, A to Z folded). Throws ErroreArchivio. */
Dati calcola(
    const QString& cartella, const QString& codFisc, const Pagamenti::Totali& pagati, QDate oggi);

/** The warning naming the notes left out of a picture. */
QString avvisoIlleggibili(const std::vector<qint64>& posizioni);

/** What a screen reader says of a bar: "Gennaio 2027: € 1.500,00, 2 cambiali". */
QString testoBarra(const Barra& barra);

/** The picture on an A4 landscape page: title, day and filter, the axis in euro, a bar each
 *  with its amount above and its label (and count) below; `scelta` is drawn highlighted. */
Report::Pagine pagina(const Dati& dati, Tipo tipo, int scelta = -1);

/** Where each bar stands on the page, in mm from the sheet's top-left, for the clicks. */
std::vector<QRectF> aree(const Dati& dati, Tipo tipo);

} // namespace Grafici
