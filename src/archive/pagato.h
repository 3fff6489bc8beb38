#pragma once

#include <QString>

#include <optional>

// The note's Pagato field and the tick of the Pagato box: the field holds "Sì" or "No".
namespace Pagato {

/** The tick the box takes when a note is shown: true for "Sì", false for "No", nothing for any
 *  other text (the box then keeps the tick it had). The text is compared as stored. */
std::optional<bool> spunta(const QString& campo);

/** What the field holds for the box's tick: "Sì" when ticked, "No" otherwise. */
QString campo(bool spuntato);

} // namespace Pagato
