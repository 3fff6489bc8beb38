#pragma once

#include "elenchi/scansione.h"

#include <QDate>
#include <QString>

#include <array>

struct TCambiale;

// The three lists of notes, each one scan of the note archive of the program folder
// `cartella` (ending with a separator). They throw ErroreArchivio when the archive cannot be
// opened or read.
namespace ElenchiCambiali {

Scansione::Raccolta cambialiInScadenza(const QString& cartella, QDate oggi);
/** How many lines cambialiInScadenza() would give, without building them. */
qsizetype contaInScadenza(const QString& cartella, QDate oggi);
Scansione::Raccolta cambialiScadute(const QString& cartella, QDate oggi);

/** The note fields the ten search criteria are matched against, in the order of the boxes. */
inline constexpr int kNumeroCriteri = 10;
Scansione::Raccolta trovaCambiali(
    const QString& cartella, const std::array<QString, kNumeroCriteri>& criteri);

} // namespace ElenchiCambiali
