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

inline const QString kMsgTestiTagliati = QStringLiteral(
    "Attenzione: questi testi sono più lunghi della loro casella sul modulo e verranno "
    "tagliati:\n\n%1\n\nStampare comunque?");
