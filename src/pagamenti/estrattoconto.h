#pragma once

#include "archive/importo.h"
#include "pagamenti/interessi.h"
#include "pagamenti/pagamenti.h"
#include "pagine/report.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

// A debtor's statement: every unpaid note of the debtor with what is left of it and the legal
// interest on the day, the totals, and the residual split by how long it has been overdue.
namespace EstrattoConto {

using Decimillesimi = Importo::Decimillesimi;

/** Whose notes: by codice fiscale when one is given (trimmed, A to Z folded), otherwise by the
 *  debtor's name (trimmed, folded). */
struct Debitore
{
    QString nome;
    QString codFisc;
    bool vuoto() const { return nome.trimmed().isEmpty() && codFisc.trimmed().isEmpty(); }
};

enum Fascia
{
    AScadere,
    Da1a30,
    Da31a60,
    Da61a90,
    Oltre90,
    kFasce
};

/** The band of a note `giorniRitardo` days past its due date (0 or less: not yet due). */
Fascia fasciaDi(int giorniRitardo);

/** "a scadere", "1–30 giorni", "31–60 giorni", "61–90 giorni", "oltre 90 giorni". */
QString nomeFascia(Fascia fascia);

struct Riga
{
    qint64 posizione = 0;
    QString debitore;
    QDate scadenza;
    Decimillesimi importo = 0, pagato = 0, residuo = 0, interessi = 0;
    int giorniRitardo = 0; // 0 when not yet due
    std::optional<int> annoSenzaTasso;
    Decimillesimi dovuto() const { return residuo + interessi; }
};

struct Estratto
{
    Debitore debitore;
    QDate oggi;
    std::vector<Riga> righe;         // by due date, then position
    std::vector<qint64> illeggibili; // the debtor's notes whose due date or amount does not read
    Decimillesimi importo = 0, pagato = 0, residuo = 0, interessi = 0;
    std::array<Decimillesimi, kFasce> fasce {}; // residual by band
    std::array<int, kFasce> conteggi {};
    Decimillesimi dovuto() const { return residuo + interessi; }
};

/** The statement over the note archive of `cartella`: the debtor's notes whose Pagato box is
 *  not ticked, with the payments `pagamenti` by position. Throws ErroreArchivio. */
Estratto calcola(const QString& cartella, const Debitore& debitore,
    const Pagamenti::PerPosizione& pagamenti, QDate oggi, const Interessi::Tabella& tassi);

/** The printed statement: A4 portrait, the title, the debtor and the day, one ruled line per
 *  note, the totals, the bands, and "Pagina n di m" at the foot of every page. `creditore` heads
 *  the first page when not empty. */
Report::Pagine stampa(const Estratto& estratto, const QString& creditore);

} // namespace EstrattoConto
