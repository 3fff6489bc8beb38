#include "app/comportamenti_interni.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ComportamentiInterni {

namespace {

bool ctrlInizioFine(const QKeyEvent& tasto)
{
    return (tasto.key() == Qt::Key_Home || tasto.key() == Qt::Key_End)
        && (tasto.modifiers() & ~Qt::ShiftModifier) == Qt::ControlModifier;
}

} // namespace

// Ctrl+Home and Ctrl+End move the caret in a box, before any shortcut of the window.
bool riservaInizioFine(QEvent* evento)
{
    if (!ctrlInizioFine(*static_cast<QKeyEvent*>(evento)))
        return false;
    evento->accept();
    return true;
}

bool inizioFine(QLineEdit* casella, const QKeyEvent& tasto)
{
    if (!ctrlInizioFine(tasto))
        return false;
    const bool seleziona = tasto.modifiers() & Qt::ShiftModifier;
    tasto.key() == Qt::Key_Home ? casella->home(seleziona) : casella->end(seleziona);
    return true;
}

} // namespace ComportamentiInterni
