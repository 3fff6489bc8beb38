#include "app/comportamenti_interni.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace ComportamentiInterni {

// A push button with the focus answers Enter as it answers Space; the bars' tool buttons alike.
bool invioPulsante(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    QAbstractButton* pulsante = qobject_cast<QPushButton*>(oggetto);
    if (!pulsante)
        pulsante = qobject_cast<QToolButton*>(oggetto);
    const auto* tasto = static_cast<QKeyEvent*>(evento);
    if (pulsante && pulsante->hasFocus() && pulsante->isEnabled()
        && (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter)
        && (tasto->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!tasto->isAutoRepeat())
            pulsante->click();
        return true;
    }
    return false;
}

} // namespace ComportamentiInterni
