#include "app/comportamenti_interni.h"

#include <QKeyEvent>

namespace ComportamentiInterni {

// Keys that belong to the window rather than to the box: moving on (Tab), closing
// (Escape), the help key and the shortcuts. A box whose keys open a window of their own
// (the date box's calendar) lets them pass too, so Tab goes through it without opening it.
bool passaOltre(const QKeyEvent& tasto)
{
    switch (tasto.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_F1:
        return true;
    default:
        break;
    }
    const Qt::KeyboardModifiers mod = tasto.modifiers() & ~Qt::KeypadModifier;
    if (mod & (Qt::ControlModifier | Qt::MetaModifier))
        return true;
    // Alt with a letter is a button's mnemonic; Alt+Down opens the calendar as a combo box
    // opens its list.
    return (mod & Qt::AltModifier) && tasto.key() != Qt::Key_Down;
}

bool soloModificatore(int codice)
{
    return codice == Qt::Key_Shift || codice == Qt::Key_Control || codice == Qt::Key_Alt
        || codice == Qt::Key_Meta || codice == Qt::Key_AltGr || codice == Qt::Key_CapsLock;
}

} // namespace ComportamentiInterni
