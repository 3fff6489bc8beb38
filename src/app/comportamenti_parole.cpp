#include "app/comportamenti_interni.h"

#include <QKeyEvent>

namespace ComportamentiInterni {

// A box the program writes (the amount in words): no key types into it, and any key but a
// modifier alone says why.
bool tastoCasellaParole(const QKeyEvent& tasto, const std::function<void()>& spiega)
{
    if (!soloModificatore(tasto.key()) && spiega)
        spiega();
    return true;
}

} // namespace ComportamentiInterni
