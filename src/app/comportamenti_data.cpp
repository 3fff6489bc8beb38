#include "app/comportamenti_interni.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace ComportamentiInterni {

// A date box cannot be typed into: Backspace and Delete empty it, any other key opens its
// calendar.
bool tastoCasellaData(
    QLineEdit* casella, const QKeyEvent& tasto, const std::function<void()>& apriCalendario)
{
    if (tasto.key() == Qt::Key_Backspace || tasto.key() == Qt::Key_Delete) {
        casella->clear();
        return true;
    }
    if (!soloModificatore(tasto.key()) && apriCalendario)
        apriCalendario();
    return true;
}

// A click opens its calendar, as a key does.
void clicCasellaData(const QEvent* evento, const std::function<void()>& apriCalendario)
{
    if (evento->type() == QEvent::MouseButtonRelease
        && static_cast<const QMouseEvent*>(evento)->button() == Qt::LeftButton && apriCalendario)
        apriCalendario();
}

} // namespace ComportamentiInterni
