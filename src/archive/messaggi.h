/*
 * Holds the Italian texts shown to the user for archive failures and for the actions shared by
 * both registers. They are inline constants, so every file that includes this header uses one
 * definition.
 */
#pragma once

#include <QString>

// Shown by every action whose read or write of a record file fails.
inline const QString kMsgArchivioNonAccessibile = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\n"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");

// Messages both registers share.
inline const QString kMsgArchivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString kMsgDuplicaSoloSalvata =
    QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                   "questa è stata inserita in archivio.");
// Tells the user that the copy is not in the archive until Salva is pressed;
// kMsgDuplicaSoloSalvata is the refusal for a note that was never saved.
inline const QString kMsgDuplicata =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\n"
                   "Al termine premere Salva per inserire la scheda in archivio.");
inline const QString kMsgModificheSalvate =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kMsgSchedaInserita =
    QStringLiteral("La scheda corrente è stata inserita in archivio.");
