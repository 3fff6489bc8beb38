#pragma once

#include "elenchi/righe.h"

#include <QString>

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

/** Opens the letters of the note at a position over `padre`: the letters' window, installed
 *  by the program. */
using FinestraLettere = std::function<void(QWidget* padre, qint64 posizione)>;
void impostaLettere(FinestraLettere finestra);

/** Opens the letters of the note behind `riga`, found as apriNelRegistro() finds it; nothing
 *  when no note gives the line any more. */
void apriLettere(QWidget* dialogo, const Righe::Riga& riga,
    const std::function<QString(const TCambiale&)>& costruisci);

/** The command "Lettere" of the note lists, acting on the selected line. */
inline const QString kComandoLettere = QStringLiteral("&Lettere");
inline const QString kSuggerimentoLettere = QStringLiteral(
    "Scrive alla cambiale scelta nell'elenco: avviso di scadenza, sollecito, diffida o "
    "dichiarazione di avvenuto pagamento.");
inline const QString kSceltaLettere =
    QStringLiteral("Scegliere nell'elenco la cambiale a cui scrivere, poi premere Lettere.");

/** The day's notices over `padre`: their window, installed by the program. */
using FinestraAvvisi = std::function<void(QWidget* padre)>;
void impostaAvvisi(FinestraAvvisi finestra);
void apriAvvisi(QWidget* padre);

} // namespace AperturaCambiale
