#include "app/comportamenti_interni.h"

#include <QWidget>

namespace ComportamentiInterni {

// Enter in a box runs the screen's action, or moves to the next control; a box whose keys are
// filtered swallows it even with neither.
bool invioCasella(const std::function<void()>& azione, QWidget* prossimo, Filtro filtro)
{
    if (azione) {
        azione();
        return true;
    }
    if (prossimo) {
        prossimo->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return filtro != Filtro::Nessuno;
}

} // namespace ComportamentiInterni
