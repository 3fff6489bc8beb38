#pragma once

#include "archive/messaggi.h"

#include <QString>

// Messages of the debtor registry.
inline const QString kMsgMancaNome =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome.");
inline const QString kMsgMancaSesso = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il sesso usando la lettera M "
    "oppure F.");
