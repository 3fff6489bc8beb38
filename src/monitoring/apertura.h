#pragma once

#include "monitoring/righe.h"

class QWidget;
struct TCambiale;

// Opening a listed note in the note register.
namespace Apertura {

/** Loads the note behind `riga` into the register with its position (see Scansione::ritrova;
 *  `costruisci` makes the list's line from a note). Nothing is loaded when no note gives the
 *  line any more; a failure of the archive is reported over `dialogo`. */
void apriNelRegistro(
    QWidget* dialogo, const Righe::Riga& riga, QString (*costruisci)(const TCambiale&));

} // namespace Apertura
