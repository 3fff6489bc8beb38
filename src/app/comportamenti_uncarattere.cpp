#include "app/comportamenti_interni.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ComportamentiInterni {

// A box of one character: a typed character replaces its content and the focus moves on, so a
// code is typed straight across the boxes.
bool tastoUnCarattere(QLineEdit* casella, const QKeyEvent& tasto, QWidget* prossimo)
{
    switch (tasto.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        casella->clear();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        return false;
    default:
        break;
    }
    if (soloModificatore(tasto.key()))
        return false;
    const QString testo = tasto.text();
    if (!testo.isEmpty() && testo[0].isPrint()) {
        casella->selectAll();
        casella->insert(testo);
    }
    if (prossimo)
        prossimo->setFocus(Qt::TabFocusReason); // selects its text: typing replaces it
    return true;
}

} // namespace ComportamentiInterni
