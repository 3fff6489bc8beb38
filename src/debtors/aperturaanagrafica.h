#pragma once

#include "debtors/anagrafiche.h"
#include "elenchi/righe.h"

#include <functional>
#include <vector>

class QWidget;
struct TAnagrafica;

// Opening a listed debtor: in the registry, or copied into the screen that asked for it.
namespace AperturaAnagrafica {

/** Loads the debtor behind `riga` into the registry with its position (see
 *  Scansione::ritrova; `costruisci` makes the list's line from a debtor, `poste` from its
 *  bytes). Nothing is loaded when no debtor gives the line any more; a failure of the archive
 *  is reported over `dialogo`. */
void apriNellAnagrafica(QWidget* dialogo, const Righe::Riga& riga,
    QString (*costruisci)(const TAnagrafica&), const std::vector<Righe::ColonnaPosta>& poste);

/** Writes an imported debtor into the screen that asked for it, named by `modo`: "cambiali",
 *  the seven debtor boxes of the note register; "riepilogo", the codice fiscale box of the
 *  summary request; "grafici", the codice fiscale box of the pictures. Nothing else of the opener
 * changes. Installed by the program. */
using Destinazione = std::function<void(const QString& modo, const Anagrafiche::PerCambiale&)>;

/** Installs where imported debtors go (nothing is imported before). */
void impostaDestinazione(Destinazione destinazione);

/** Copies the debtor behind the debtor line `riga` into the opener named by `modo` ("cambiali",
 *  "riepilogo" or "grafici"; any other mode imports nothing). */
void importa(QWidget* dialogo, const Righe::Riga& riga, const QString& modo);

} // namespace AperturaAnagrafica
