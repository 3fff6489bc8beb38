#pragma once

#include <QString>

class QWidget;

// How the registers open the check dialogs: each gets the trimmed text of the screen's box, is
// shown modally and destroyed when it closes.
namespace Controlli {

/** The codice fiscale button: an all-digit text goes to the partita IVA check, anything else
 *  (an empty box included) to the codice fiscale check. */
void apriCodiceFiscale(QWidget* padre, const QString& testo);
void apriPartitaIva(QWidget* padre, const QString& testo);
void apriIban(QWidget* padre, const QString& testo);
void apriCarta(QWidget* padre, const QString& testo);

} // namespace Controlli
