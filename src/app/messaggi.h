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
