#pragma once

#include "elenchi/righe.h"

#include <functional>

class QWidget;
struct TCambiale;

// Opening a listed note in the note register.
namespace AperturaCambiale {

/** Shows a note of the archive with its position: the register's, installed by the program. */
using Registro = std::function<void(const TCambiale& cambiale, qint64 posizione)>;

/** Installs where listed notes open (nothing opens before). */
void impostaRegistro(Registro registro);

/** Loads the note behind `riga` into the register with its position (see Scansione::ritrova;
 *  `costruisci` makes the list's line from a note). Nothing is loaded when no note gives the
 *  line any more; a failure of the archive is reported over `dialogo`. */
void apriNelRegistro(QWidget* dialogo, const Righe::Riga& riga,
    const std::function<QString(const TCambiale&)>& costruisci);

} // namespace AperturaCambiale
