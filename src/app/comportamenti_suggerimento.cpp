#include "app/comportamenti.h"
#include "app/comportamenti_interni.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

using ComportamentiInterni::kProprietaSuggerimento;

class FiltroSuggerimento : public QObject
{
public:
    FiltroSuggerimento(QWidget* controllo, QLabel* riga, QString testo)
        : QObject(controllo)
        , m_riga(riga)
        , m_testo(std::move(testo))
    {
        controllo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        // The keyboard's user reads it when the control gets the focus.
        if (evento->type() == QEvent::Enter || evento->type() == QEvent::MouseMove
            || (evento->type() == QEvent::FocusIn
                && (static_cast<QFocusEvent*>(evento)->reason() == Qt::TabFocusReason
                    || static_cast<QFocusEvent*>(evento)->reason() == Qt::BacktabFocusReason)))
            m_riga->setText(m_testo);
        return false;
    }

private:
    QLabel* m_riga;
    QString m_testo;
};

// The background, and every caption, picture or frame lying on it, empty the hint line when
// the mouse moves over them. Every one of them is told of moves (mouse tracking), since a move
// over a widget without tracking never reaches its parent. Entering them is not enough: a
// screen that opens under a resting mouse keeps its line's design text.
class FiltroSfondo : public QObject
{
public:
    FiltroSfondo(QWidget* sfondo, QLabel* riga)
        : QObject(sfondo)
        , m_sfondo(sfondo)
        , m_riga(riga)
    {
        segui(sfondo);
        for (QWidget* figlio : sfondo->findChildren<QWidget*>())
            segui(figlio);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::ChildAdded) {
            if (auto* figlio = qobject_cast<QWidget*>(static_cast<QChildEvent*>(evento)->child()))
                segui(figlio);
        } else if (evento->type() == QEvent::MouseMove) {
            auto* mosso = static_cast<QWidget*>(oggetto);
            QWidget* sotto =
                mosso->childAt(static_cast<QMouseEvent*>(evento)->position().toPoint());
            if (!haSuggerimento(sotto ? sotto : mosso))
                m_riga->clear();
        }
        return false;
    }

private:
    void segui(QWidget* w)
    {
        // Edit boxes and controls with a hint of their own keep their own mouse handling.
        if (w != m_sfondo
            && (qobject_cast<QLineEdit*>(w) || w->property(kProprietaSuggerimento).toBool()))
            return;
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    // Edit boxes leave the line as it is, and controls with a hint write their own.
    bool haSuggerimento(QWidget* w) const
    {
        for (; w && w != m_sfondo; w = w->parentWidget()) {
            if (qobject_cast<QLineEdit*>(w) || w->property(kProprietaSuggerimento).toBool())
                return true;
        }
        return false;
    }

    QWidget* m_sfondo;
    QLabel* m_riga;
};

} // namespace

namespace Comportamenti {

void suggerimento(QWidget* controllo, QLabel* riga, const QString& testo)
{
    controllo->setProperty(kProprietaSuggerimento, true);
    controllo->setAccessibleDescription(testo);
    new FiltroSuggerimento(controllo, riga, testo);
}

void svuotaSuggerimento(QWidget* sfondo, QLabel* riga)
{
    new FiltroSfondo(sfondo, riga);
}

} // namespace Comportamenti
