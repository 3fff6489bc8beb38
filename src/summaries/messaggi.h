/*
 * Holds the fixed Italian texts of the payment summaries as inline constants, so each one is a
 * single object shared by every file that includes the header. Texts with %1 or %2 are filled by
 * QString::arg where they are used, in the order the placeholder notes give. The reversed-interval
 * text takes the end date first and the start date second.
 */
#pragma once

#include "archive/messaggi.h"

#include <QString>

// Messages and texts of the payment summaries.
inline const QString kMsgGiornoInizio = QStringLiteral(
    "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata.");
// verifica shows the day and month messages as warnings when that box is blank after trimming, and
// sends the focus back to it.
inline const QString kMsgMeseInizio = QStringLiteral(
    "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata.");
// Shown when the year text is not exactly four characters long, whatever those characters are.
inline const QString kMsgAnnoInizio = QStringLiteral(
    "Attenzione: indicare l'anno solare di inizio intervallo utilizzando quattro cifre.");
inline const QString kMsgGiornoFine = QStringLiteral(
    "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata.");
inline const QString kMsgMeseFine = QStringLiteral(
    "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata.");
inline const QString kMsgAnnoFine = QStringLiteral(
    "Attenzione: indicare l'anno solare di fine intervallo utilizzando quattro cifre.");
/** %1: the date text. */
inline const QString kMsgInizioInesistente =
    QStringLiteral("Attenzione: la data %1 di inizio intervallo non esiste.\n\n"
                   "Per poter visualizzare il riepilogo è necessario indicare una data valida.");
// Filled with the composed date text when leggiData gives no valid date; for 31, Febbraio and 2025
// that text is 31/02/2025. The focus then goes to that end's day box.
inline const QString kMsgFineInesistente =
    QStringLiteral("Attenzione: la data %1 di fine intervallo non esiste.\n\n"
                   "Per poter visualizzare il riepilogo è necessario indicare una data valida.");
/** %1: the end date text, %2: the start date text. */
inline const QString kMsgIntervalloRovesciato = QStringLiteral(
    "Attenzione: la data di fine intervallo (%1) non può essere anteriore a quella di inizio "
    "intervallo (%2).\n\n"
    "Per poter visualizzare il riepilogo è necessario indicare un intervallo di tempo valido.");
inline const QString kMsgFileNonAccessibile =
    QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");

// Shown by the statement's print button when the list has no rows, and no question is asked.
inline const QString kMsgStampaNonApplicabile =
    QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce.");
// Asked before every print; a negative answer stops the print.
inline const QString kDomandaStampa = QStringLiteral("Si vuole stampare il presente riepilogo?");
/** %1: the debtor label's text. */
inline const QString kTitoloStampaRiepilogo =
    QStringLiteral("Riepilogo cambiali   -   C.F. debitore:  %1");
// Replaces a blank debtor filter in the statement's title, and so also in the print title built
// from that label.
inline const QString kNessunDebitore = QStringLiteral("- - -");
/** %1 and %2: the start and end date texts. */
inline const QString kIntervallo = QStringLiteral("Dal   %1   al   %2");

inline const QString kIstruzioniRichiesta = QStringLiteral(
    "È possibile visualizzare il riepilogo delle cambiali emesse utilizzando come filtro di "
    "ricerca il codice fiscale del debitore. Compilare i campi sottostanti e premere "
    "Visualizza riepilogo.");
inline const QString kSuggerimentoImporta =
    QStringLiteral("Importa il codice fiscale dall'archivio anagrafico.");
