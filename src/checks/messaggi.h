/*
 * Fixed Italian message texts shown by the check verdicts. The two with placeholders are filled
 * with QString::arg in verdetti.cpp.
 */
#pragma once

#include <QString>

// Messages of the four identifier checks.
inline const QString kMsgCodFiscLunghezza = QStringLiteral(
    "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
inline const QString kMsgCodFiscValido = QStringLiteral("Il codice fiscale digitato è VALIDO.");
inline const QString kMsgCodFiscErrato =
    QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");

// Shown with the dialog left open when the text is not 11 characters long.
inline const QString kMsgPartitaIvaLunghezza =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// Used when the 11 characters fail the check digit or include a non-digit.
inline const QString kMsgPartitaIvaErrata =
    QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\n\n"
                   "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                   "rilasciato.");
/** %1: the office's name, possibly empty. */
inline const QString kMsgPartitaIvaValida =
    QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\n\n"
                   "E' stato rilasciato dall'Ufficio IVA del Comune di %1.");

// Shown, with the dialog left open, for any length other than 27.
inline const QString kMsgIbanLunghezza =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
inline const QString kMsgIbanValido = QStringLiteral("L'IBAN digitato è VALIDO.");
inline const QString kMsgIbanErrato = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

// Shown when the trimmed number is empty; the dialog stays open.
inline const QString kMsgCartaVuota = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di "
    "controllo.");
// Closes the dialog when the Luhn test fails. It leaves the dialog open for a passing number whose
// first digit the type table does not use.
inline const QString kMsgCartaErrata =
    QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\n\n"
                   "Non è quindi possibile fornire informazioni relative al tipo di carta di "
                   "credito.");
/** %1: the trimmed number, %2: the card type. */
inline const QString kMsgCartaValida =
    QStringLiteral("Il numero di carta di credito %1 risulta valido.\n\n"
                   "La carta di credito è del tipo %2.");
