#pragma once

#include "app/intestazione.h"
#include "archive/cambiale.h"
#include "pagamenti/pagamenti.h"
#include "pagine/report.h"

#include <QDate>

// The receipt of a payment of a note ("quietanza"), partial or final: the creditor's details,
// who paid, the amount in figures and words, the day and the way, the note it settles, what
// is left, and the signature.
namespace Quietanza {

struct Dati
{
    TCambiale cambiale;
    qint64 posizione = 0;
    Pagamenti::Pagamento pagamento;
    /** What is left of the note after this payment and the ones before it. */
    qint64 residuoDopo = 0;
    Intestazione::Creditore creditore; // from the settings; the note's payee when empty
};

/** The residual after `pagamento` among `pagamenti` (by date, then as entered). */
qint64 residuoDopo(
    qint64 importo, const std::vector<Pagamenti::Pagamento>& pagamenti, qint64 idPagamento);

/** The amount in words as a receipt writes it: "CINQUECENTO/00". */
QString inLettere(qint64 centesimi);

/** The receipt's paragraphs, in order, as they print. */
QStringList testo(const Dati& dati);

/** The receipt on one A4 page, dated `oggi`. */
Report::Pagine pagine(const Dati& dati, QDate oggi);

} // namespace Quietanza
