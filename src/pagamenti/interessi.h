#pragma once

#include "archive/importo.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class FileIni;

// Legal interest on what is left of a note after its due date (art. 1282 and 1284 c.c.): each
// day after the due date, up to the day of the computation, accrues the residual of that day
// times the rate of that day's year / 36500. The sum stays exact until the end, where it is
// rounded to the cent once.
namespace Interessi {

using Decimillesimi = Importo::Decimillesimi;

/** The legal rate of one year, in hundredths of a point (1,6 % is 160), with its decree. */
struct Tasso
{
    int anno = 0;
    int centesimiDiPunto = 0;
    QString decreto;

    friend bool operator==(const Tasso&, const Tasso&) = default;
};

/** Years in ascending order; a year missing between two keeps the rate of the one before,
 *  as the rate stays in force until a decree changes it. */
using Tabella = std::vector<Tasso>;

/** The rates shipped with the program, from 2002. */
const Tabella& tabellaDiLegge();

struct Letta
{
    Tabella tabella;
    /** The lines set aside, as "key=value". */
    QStringList illeggibili;
};

/** The shipped rates with the settings' section [Tassi legali] over them: one line per year,
 *  "2027=1,25; DM 11/12/2026" (the rate in percent with a decimal comma, then the decree). A
 *  year of the settings replaces the shipped one; a line that does not read is set aside. */
Letta leggi(const FileIni& impostazioni);

/** leggi() over Impostazioni.ini in `cartella`; the shipped rates alone when the file is
 *  missing or unreadable. */
Letta impostati(const QString& cartella);

/** What the user is told once about the lines set aside. */
QString avviso(const QStringList& illeggibili);

/** The rate in force in `anno`; none before the first year of the table. */
std::optional<Tasso> tassoDi(const Tabella& tabella, int anno);

/** "1,6 %" or "0,05 %". */
QString testoTasso(int centesimiDiPunto);

/** A payment as the computation sees it: it lowers the residual from the day after `data`. */
struct Versamento
{
    QDate data;
    Decimillesimi importo = 0;
};

struct Calcolo
{
    Decimillesimi residuo = 0;   // on the day of the computation
    Decimillesimi interessi = 0; // whole cents
    int giorni = 0;              // days of interest: from the day after the due date
    /** The first year without a known rate: no interest is counted for its days. */
    std::optional<int> annoSenzaTasso;
};

/** The residual and interest of `capitale` due on `scadenza`, computed on `oggi`. Days up to
 *  the due date, and payments, lower nothing but the residual; before `scadenza` + 1 no
 *  interest runs. */
Calcolo calcola(Decimillesimi capitale, QDate scadenza, const std::vector<Versamento>& versamenti,
    QDate oggi, const Tabella& tassi);

} // namespace Interessi
