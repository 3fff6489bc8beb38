#pragma once

#include "archive/messaggi.h"

#include <QString>

// Messages and texts of the payment summaries.
inline const QString kMsgGiornoInizio = QStringLiteral(
    "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata.");
inline const QString kMsgMeseInizio = QStringLiteral(
    "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata.");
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

inline const QString kMsgStampaNonApplicabile =
    QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce.");
inline const QString kDomandaStampa = QStringLiteral("Si vuole stampare il presente riepilogo?");
/** %1: the debtor label's text. */
inline const QString kTitoloStampaRiepilogo =
    QStringLiteral("Riepilogo cambiali   -   C.F. debitore:  %1");
inline const QString kNessunDebitore = QStringLiteral("- - -");
/** %1 and %2: the start and end date texts. */
inline const QString kIntervallo = QStringLiteral("Dal   %1   al   %2");

inline const QString kIstruzioniRichiesta = QStringLiteral(
    "È possibile visualizzare il riepilogo delle cambiali emesse utilizzando come filtro di "
    "ricerca il codice fiscale del debitore. Compilare i campi sottostanti e premere "
    "Visualizza riepilogo.");
inline const QString kSuggerimentoImporta =
    QStringLiteral("Importa il codice fiscale dall'archivio anagrafico.");

// The help topic of the payment statement, for the help viewer.
inline const QString kTitoloGuidaRiepilogo = QStringLiteral("App Riepilogo Pagamenti");
inline const QString kGuidaRiepilogo = QStringLiteral(
    "Il riepilogo pagamenti offre un resoconto delle cambiali incassate o da incassare in un "
    "qualsiasi periodo di tempo, filtrato in base al codice fiscale del debitore.\r\n\r\n"
    "Per ottenerlo occorre indicare il codice fiscale del debitore e le date di inizio e di "
    "fine dell'intervallo, che si riferiscono alle date di scadenza delle cambiali, e premere "
    "il pulsante Visualizza riepilogo.\r\n\r\n"
    "Il riepilogo elenca tutte le cambiali in scadenza nel periodo con il nome del debitore, la "
    "data di emissione, la data di scadenza, l'importo e lo stato del pagamento; in fondo è "
    "riportato il totale di tutti gli importi.\r\n\r\n"
    "Lasciando vuoto il codice fiscale si ottengono le cambiali di tutti i debitori in scadenza "
    "nell'intervallo. Il riepilogo può essere stampato con l'apposito pulsante.");
