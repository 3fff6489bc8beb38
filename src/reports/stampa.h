#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Printing from the screens: the report is prepared and handed to the printer through the
// services (the print dialog first; Cancel prints nothing).
namespace Stampa {

/** Prints a list screen's lines under `titolo` on the list report; `chiusura` lines follow
 *  them (the payment statement's). A failure is reported to the user with the box of an
 *  unexpected error; false when nothing was printed. */
bool elenco(QWidget* padre, const QString& titolo, const QStringList& righe,
    const QStringList& chiusura = {});

} // namespace Stampa
