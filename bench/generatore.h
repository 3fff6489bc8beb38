#pragma once

#include <QString>

// Builds archives of plausible notes and debtors for the benchmarks, quickly and always the
// same for the same count.
namespace Generatore {

/** Appends `quante` notes to the note archive of `cartella` (ending with a separator). */
void cambiali(const QString& cartella, int quante);

/** Appends `quante` debtors to the debtor archive of `cartella`. */
void anagrafiche(const QString& cartella, int quante);

} // namespace Generatore
