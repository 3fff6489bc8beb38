#pragma once

class QCoreApplication;

// The program speaks Italian whatever the system's language: Qt's own Italian texts for the
// standard buttons and dialogs, the few that Qt's Italian translation lacks, and the Italian
// locale for Qt's own formatting.
namespace Italiano {

/** Installs the translations on `app` and sets the default locale; call once at start-up. */
void installa(QCoreApplication& app);

} // namespace Italiano
