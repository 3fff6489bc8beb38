#pragma once

#include "pagine/report.h"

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

/** Prints prepared pages through the print dialog; a printer that fails is reported as
 *  "Non è stato possibile stampare `cosa`: …". False when nothing was printed. */
bool pagine(QWidget* padre, const Report::Pagine& pagine, const QString& cosa);

/** Asks where to save the pages as PDF (proposing `nomeFile`), writes them titled `titolo` and
 *  says where they went, or why they could not be written. False when nothing was written. */
bool salvaPdf(
    QWidget* padre, const Report::Pagine& pagine, const QString& nomeFile, const QString& titolo);

} // namespace Stampa
