#pragma once

#include <QString>

// Messages of the login and change-password screens.
inline const QString kMsgPasswordErrata = QStringLiteral("Attenzione: password errata.");
inline const QString kMsgVecchiaPasswordErrata =
    QStringLiteral("Attenzione: vecchia password errata.");
inline const QString kMsgPasswordNonConfermata = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
    "reinserire entrambi i valori.");
inline const QString kMsgPasswordModificata =
    QStringLiteral("Modifica della password completata con successo.");
inline const QString kMsgErroreLetturaPassword = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. Si "
    "consiglia di reinstallare il software.");
inline const QString kMsgErroreModificaPassword = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si "
    "consiglia di reinstallare il software.");

// Any screen whose settings file cannot be written; %1 is the file's name.
inline const QString kMsgImpostazioniNonSalvate =
    QStringLiteral("Attenzione: non è stato possibile salvare le impostazioni nel file %1.");

// The safety net around every user action; the error's own text follows.
inline const QString kMsgErroreImprevisto =
    QStringLiteral("Attenzione: si è verificato un errore imprevisto. Il programma continua a "
                   "funzionare, ma l'ultima operazione potrebbe non essere stata completata.\n\n"
                   "Dettagli: %1");

// Leaving a register whose screen holds changes never saved.
inline const QString kMsgUscireSenzaSalvare =
    QStringLiteral("Attenzione: le modifiche alla scheda sulla schermata non sono state salvate e "
                   "andranno perse.\n\nUscire comunque?");
