/*
 * Maps the stored Pagato text to a tick and back; the match is exact, so "si" or "Sì " gives no
 * tick.
 */
#include "archive/pagato.h"

namespace Pagato {

namespace {

const QString kPagato = QStringLiteral("Sì");
const QString kNonPagato = QStringLiteral("No");

} // namespace

std::optional<bool> spunta(const QString& campo)
{
    if (campo == kPagato)
        return true;
    if (campo == kNonPagato)
        return false;
    return std::nullopt;
}

QString campo(bool spuntato)
{
    return spuntato ? kPagato : kNonPagato;
}

} // namespace Pagato
