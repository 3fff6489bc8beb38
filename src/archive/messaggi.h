#pragma once

#include <QString>

// Shown by every action whose read or write of a record file fails.
inline const QString kMsgArchivioNonAccessibile = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\n"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");
