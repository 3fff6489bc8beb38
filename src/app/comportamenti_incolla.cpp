#include "app/comportamenti_interni.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <memory>

namespace ComportamentiInterni {

// Every way a paste reaches the box (the keyboard's paste keys, the context menu, a middle
// click, a drop) hands the whole pasted text to `incollaTesto`; what the screen leaves to the
// box is inserted as typed text would be, through the filters.
bool intercettaIncolla(
    QLineEdit* casella, QEvent* evento, const std::function<void(const QString&)>& incollaTesto)
{
    QClipboard* appunti = QGuiApplication::clipboard();
    switch (evento->type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste))
            return false;
        incollaTesto(appunti->text());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() != Qt::MiddleButton)
            return false;
        if (evento->type() == QEvent::MouseButtonRelease && appunti->supportsSelection()) {
            casella->setCursorPosition(casella->cursorPositionAt(mouse->position().toPoint()));
            incollaTesto(appunti->text(QClipboard::Selection));
        }
        return true;
    }
    case QEvent::Drop: {
        auto* rilascio = static_cast<QDropEvent*>(evento);
        if (!rilascio->mimeData()->hasText())
            return false;
        rilascio->acceptProposedAction();
        casella->setFocus(Qt::MouseFocusReason);
        incollaTesto(rilascio->mimeData()->text());
        return true;
    }
    case QEvent::ContextMenu: {
        std::unique_ptr<QMenu> menu(casella->createStandardContextMenu());
        if (auto* incolla = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            incolla->disconnect();
            QObject::connect(incolla, &QAction::triggered, menu.get(),
                [&incollaTesto, appunti] { incollaTesto(appunti->text()); });
        }
        menu->exec(static_cast<QContextMenuEvent*>(evento)->globalPos());
        return true;
    }
    default:
        return false;
    }
}

} // namespace ComportamentiInterni
