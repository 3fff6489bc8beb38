/*
 * Holds the fixed Italian texts that the note register and the instalment plan show to the user,
 * as shared string constants. Several carry QString::arg placeholders that the code using them
 * fills in. The kMsgManca family is filled here from one template, so the messages about saving
 * differ only in the element they name.
 */
#pragma once

#include "archive/messaggi.h"

#include <QString>

// Messages of the note register.
inline const QString kMsgImportoInCifre =
    QStringLiteral("Digitare l'importo in cifre nell'apposita casella.\n\n"
                   "L'importo in lettere apparirà in automatico.");

// %1 is an element with its article, such as "il luogo di emissione", followed by "della
// cambiale".
inline const QString kMsgManca =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare %1 della cambiale.");
// Each of these is kMsgManca with its single placeholder already filled, so each is complete text.
inline const QString kMsgMancaLuogo = kMsgManca.arg(QStringLiteral("il luogo di emissione"));
inline const QString kMsgMancaDataEmi = kMsgManca.arg(QStringLiteral("la data di emissione"));
inline const QString kMsgMancaImporto = kMsgManca.arg(QStringLiteral("l'importo"));
inline const QString kMsgMancaDataSca = kMsgManca.arg(QStringLiteral("la data di scadenza"));
// The debtor is named through its own full sentence, because it does not end with "della
// cambiale".
inline const QString kMsgMancaDebitore =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del debitore.");
inline const QString kMsgMancaCausale = kMsgManca.arg(QStringLiteral("la causale"));

// Shown when printing a record fails; it takes no arguments.
inline const QString kMsgStampaNonRiuscita =
    QStringLiteral("Attenzione: la stampa della scheda non è andata a buon fine.\n\n"
                   "Si consiglia di controllare le impostazioni della stampante.");

// The instalment plan.
inline const QString kMsgPianoDatiScheda =
    QStringLiteral("Attenzione: per creare un piano rateale è necessario indicare %1 della "
                   "cambiale sulla schermata: ogni rata ne sarà una copia.");
// Tells the user the first due date is not valid and that the calendar opens on a key press in the
// box.
inline const QString kMsgPianoData =
    QStringLiteral("Attenzione: la data della prima scadenza non è valida.\n\n"
                   "Sceglierla con il calendario, che si apre premendo un tasto nella casella.");
// At least one cent per instalment, the same condition under which Piano::calcola returns an empty
// plan.
inline const QString kMsgPianoTotale = QStringLiteral(
    "Attenzione: il totale da suddividere deve essere un importo di almeno un centesimo per "
    "ogni rata (per esempio 1500,00).");
// Shown for a total that does not read as an amount, with at most two digits of cents.
inline const QString kMsgPianoTotaleNonValido = QStringLiteral(
    "Attenzione: il totale da suddividere non è un importo valido. Scrivere gli euro e, dopo la "
    "virgola, al massimo due cifre di centesimi (per esempio 1500 oppure 1500,50).");
// %1 and %2 are the lower and upper limits on the number of instalments.
inline const QString kMsgPianoNumeroRate =
    QStringLiteral("Attenzione: il numero delle rate deve essere compreso fra %1 e %2.");
// %1 is the amount each instalment would carry. The ceiling quoted is one cent below
// Piano::kMassimoCentesimiRata.
inline const QString kMsgPianoRataTroppoGrande = QStringLiteral(
    "Attenzione: ogni rata sarebbe di %1 euro, ma una cambiale può riportare al massimo "
    "9999999999,99 euro. Aumentare il numero delle rate o ridurre il totale.");
/** %1: the position of the note on the register. */
inline const QString kMsgPianoSostituzione = QStringLiteral(
    "La cambiale sulla schermata è la scheda n. %1 dell'archivio: il piano la sostituisce.\n\n"
    "La scheda n. %1 diventerà la prima rata e le altre rate verranno aggiunte in fondo "
    "all'archivio, così il debito non viene contato due volte.\n\n"
    "Creare il piano e sostituire la scheda n. %1?");
/** %1: how many notes, %2: the replaced position, %3 and %4: the first and last added. */
inline const QString kMsgPianoCreatoSostituita = QStringLiteral(
    "Le %1 cambiali del piano sono in archivio: la prima rata ha sostituito la scheda n. %2, le "
    "altre sono le schede dalla n. %3 alla n. %4.\n\n"
    "Stamparle ora sui moduli, una per pagina?");
/** %1: how many notes, %2 and %3: the first and the last position. */
inline const QString kMsgPianoCreato = QStringLiteral(
    "Le %1 cambiali del piano sono state inserite in archivio (schede dalla n. %2 alla n. %3).\n\n"
    "Stamparle ora sui moduli, una per pagina?");
// %1 is how many notes will be created. The stamp duty shown in the plan is not stored with the
// notes.
inline const QString kMsgPianoSpiegazione =
    QStringLiteral("Premendo \"Crea le cambiali\" verranno inserite in archivio %1 cambiali, "
                   "copie della scheda sulla schermata con la propria scadenza e il proprio "
                   "importo. Il bollo è indicativo: non viene salvato.");

// %1 is the list of boxes whose text is longer than the form allows.
inline const QString kMsgTestiTagliati = QStringLiteral(
    "Attenzione: questi testi sono più lunghi della loro casella sul modulo e verranno "
    "tagliati:\n\n%1\n\nStampare comunque?");
/** The same for a series: %1 the boxes, %2 where ("in tutte le rate", "nelle rate 1/4, 3/4"). */
inline const QString kMsgTestiTagliatiSerie = QStringLiteral(
    "Attenzione: questi testi sono più lunghi della loro casella sul modulo e verranno "
    "tagliati %2:\n\n%1\n\nStampare comunque?");
