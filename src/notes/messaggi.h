#pragma once

#include "archive/messaggi.h"

#include <QString>

// Messages of the note register.
inline const QString kMsgImportoInCifre =
    QStringLiteral("Digitare l'importo in cifre nell'apposita casella.\n\n"
                   "L'importo in lettere apparirà in automatico.");

inline const QString kMsgManca =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare %1 della cambiale.");
inline const QString kMsgMancaLuogo = kMsgManca.arg(QStringLiteral("il luogo di emissione"));
inline const QString kMsgMancaDataEmi = kMsgManca.arg(QStringLiteral("la data di emissione"));
inline const QString kMsgMancaImporto = kMsgManca.arg(QStringLiteral("l'importo"));
inline const QString kMsgMancaDataSca = kMsgManca.arg(QStringLiteral("la data di scadenza"));
inline const QString kMsgMancaDebitore =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del debitore.");
inline const QString kMsgMancaCausale = kMsgManca.arg(QStringLiteral("la causale"));

inline const QString kMsgStampaNonRiuscita =
    QStringLiteral("Attenzione: la stampa della scheda non è andata a buon fine.\n\n"
                   "Si consiglia di controllare le impostazioni della stampante.");

// The instalment plan.
inline const QString kMsgPianoDatiScheda =
    QStringLiteral("Attenzione: per creare un piano rateale è necessario indicare %1 della "
                   "cambiale sulla schermata: ogni rata ne sarà una copia.");
inline const QString kMsgPianoData =
    QStringLiteral("Attenzione: la data della prima scadenza non è valida.\n\n"
                   "Sceglierla con il calendario, che si apre premendo un tasto nella casella.");
inline const QString kMsgPianoTotale = QStringLiteral(
    "Attenzione: il totale da suddividere deve essere un importo di almeno un centesimo per "
    "ogni rata (per esempio 1500,00).");
/** %1: how many notes, %2 and %3: the first and the last position. */
inline const QString kMsgPianoCreato = QStringLiteral(
    "Le %1 cambiali del piano sono state inserite in archivio (schede dalla n. %2 alla n. %3).\n\n"
    "Stamparle ora sui moduli, una per pagina?");
inline const QString kMsgPianoSpiegazione =
    QStringLiteral("Premendo \"Crea le cambiali\" verranno inserite in archivio %1 cambiali, "
                   "copie della scheda sulla schermata con la propria scadenza e il proprio "
                   "importo. Il bollo è indicativo: non viene salvato.");

inline const QString kMsgTestiTagliati = QStringLiteral(
    "Attenzione: questi testi sono più lunghi della loro casella sul modulo e verranno "
    "tagliati:\n\n%1\n\nStampare comunque?");
