/*
 * Holds the warnings the debtor registry shows when a card cannot be saved or an e-mail address is
 * refused, and the titles printed over the debtor lists. Each is an inline constant shared by
 * every file that includes this header.
 */
#pragma once

#include "archive/messaggi.h"

#include <QString>

// Messages of the debtor registry.
inline const QString kMsgMancaNome =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome.");
inline const QString kMsgMancaSesso = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il sesso usando la lettera M "
    "oppure F.");

inline const QString kMsgEmailNonValida = QStringLiteral(
    "Attenzione: l'indirizzo e-mail non è valido: un indirizzo non può contenere spazi né i "
    "caratteri ? & % \" < >.\n\nCorreggere l'indirizzo e riprovare.");

// Print titles of the debtor lists.
inline const QString kTitoloDatiAnagrafici = QStringLiteral("Riepilogo dati anagrafici");
inline const QString kTitoloImporta = QStringLiteral("Dati anagrafici");
inline const QString kTitoloQuestioni = QStringLiteral("Riepilogo questioni in sospeso");
