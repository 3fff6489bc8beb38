#pragma once

#include "elenchi/scansione.h"
#include "monitoring/scadenzelegali.h"

#include <QDate>
#include <QString>

#include <array>

struct TCambiale;

// The three lists of notes, each one scan of the note archive of the program folder
// `cartella` (ending with a separator). They throw ErroreArchivio when the archive cannot be
// opened or read.
namespace ElenchiCambiali {

Scansione::Raccolta cambialiInScadenza(const QString& cartella, QDate oggi);
/** How many lines cambialiInScadenza() would give, without building them, and in the same
 *  pass the counts of the notes whose legal terms are near (see ScadenzeLegali::conta). */
struct Conto
{
    qsizetype inScadenza = 0;
    ScadenzeLegali::Conteggi legali;
    friend bool operator==(const Conto&, const Conto&) = default;
};
Conto contaInScadenza(const QString& cartella, QDate oggi,
    const CalendarioLegale::GiorniChiusura& propri = {},
    const ScadenzeLegali::Diffide& diffide = {});
Scansione::Raccolta cambialiScadute(const QString& cartella, QDate oggi);

/** The note fields the ten search criteria are matched against, in the order of the boxes. */
inline constexpr int kNumeroCriteri = 10;
Scansione::Raccolta trovaCambiali(
    const QString& cartella, const std::array<QString, kNumeroCriteri>& criteri);

} // namespace ElenchiCambiali
