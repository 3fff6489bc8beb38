#pragma once

#include "archive/anagrafica.h"
#include "archive/cambiale.h"
#include "pagine/report.h"

#include <QDateTime>

// The program's fixed report definitions, built in code.
namespace Report {

/** The note on the official form ("Cambiale"): seventeen Arial 10 pt texts on an A4 page,
 *  filled from the note as the register shows it, shifted by the margins (mm, negative
 *  allowed) and on a landscape sheet when `orizzontale`. */
Definizione cambiale(const TCambiale& schermo, double superiore, double sinistro, bool orizzontale);

/** The name the user knows a box of the note by ("Creditore") from its object's name. */
QString didascaliaCambiale(const QString& oggetto);

/** A trial print on plain A4 paper: millimetre rulers along the top and left edges, the outline
 *  of each of the note's boxes where the note would print with these margins and orientation,
 *  with its name inside, and how to read the sheet against a blank form. */
Definizione foglioDiProva(double superiore, double sinistro, bool orizzontale);

/** The debtor's card ("Scheda Anagrafica"): A4 portrait, 10 mm margins, a titled table of 26
 *  ruled rows (label and value, Arial 7 pt) and a gold footer with the moment of printing. */
Definizione schedaAnagrafica(const TAnagrafica& schermo, const QDateTime& adesso);

/** The list report ("Riepilogo dati"): landscape A4, `titolo` on the first page, the lines in
 *  Courier New 8 pt, 3.392 mm apart, across as many pages as they need, then the footer
 *  "Stampa eseguita in data [DATE]". A line wider than the paper goes on, indented, on the
 *  next lines, on the same page. */
Definizione elenco(const QString& titolo, const QStringList& righe);

/** The three closing lines of the payment statement, after its list lines. */
QStringList chiusuraRiepilogo(const QString& intervallo, const QString& totale);

} // namespace Report
