#pragma once

#include <QPushButton>
#include <QString>

namespace Lettere {

/** A command of the letters' windows: its tooltip is also what a screen reader adds to its
 *  name, and Enter presses it only when it has the focus, never from elsewhere in the window. */
inline QPushButton* pulsante(const QString& testo, const QString& suggerimento)
{
    auto* p = new QPushButton(testo);
    p->setToolTip(suggerimento);
    p->setAccessibleDescription(suggerimento);
    p->setMinimumHeight(30);
    p->setAutoDefault(false);
    return p;
}

} // namespace Lettere
