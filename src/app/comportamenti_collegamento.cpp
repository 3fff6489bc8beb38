/*
 * Turns a label into a text link. collegamento underlines it and gives it a hand cursor, then
 * hangs a FiltroCollegamento on it that holds the open action. The filter is parented to the
 * label, so it is destroyed along with it, and it watches the label's own events. Return, Enter or
 * Space run the action; a mouse press paints the text orange; a release paints it dark blue and,
 * for a left button still inside the label, runs the action.
 */
#include "app/comportamenti.h"

#include "app/tastiera.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

class FiltroCollegamento : public QObject
{
public:
    FiltroCollegamento(QLabel* testo, std::function<void()> apri)
        : QObject(testo)
        , m_testo(testo)
        , m_apri(std::move(apri))
    {
        colora(Comportamenti::kBluScuro);
        testo->installEventFilter(this);
        // A stop of the Tab key, opened by Return or Space as a button is.
        testo->setFocusPolicy(Qt::TabFocus);
        Tastiera::segnoDelFuoco(testo);
        if (testo->accessibleName().isEmpty())
            testo->setAccessibleName(testo->text());
        testo->setAccessibleDescription(QStringLiteral("Collegamento: Invio lo apre."));
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int tasto = static_cast<QKeyEvent*>(evento)->key();
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter || tasto == Qt::Key_Space) {
                m_apri();
                // Returning true swallows the key, so it is not handled again once the link has
                // opened.
                return true;
            }
        } else if (evento->type() == QEvent::MouseButtonPress) {
            colora(Comportamenti::kArancione);
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            colora(Comportamenti::kBluScuro);
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            // The position is in the label's own coordinates, so rect(), whose origin is (0,0),
            // tells whether the mouse is still over the text; dragging off before releasing opens
            // nothing.
            if (mouse->button() == Qt::LeftButton
                && m_testo->rect().contains(mouse->position().toPoint()))
                m_apri();
        }
        return false;
    }

private:
    void colora(const QColor& colore)
    {
        // The palette is copied, changed and set back, since setPalette replaces it whole.
        QPalette tavolozza = m_testo->palette();
        tavolozza.setColor(QPalette::WindowText, colore);
        m_testo->setPalette(tavolozza);
    }

    QLabel* m_testo;
    std::function<void()> m_apri;
};

} // namespace

namespace Comportamenti {

void collegamento(QLabel* testo, std::function<void()> apri)
{
    QFont carattere = testo->font();
    carattere.setUnderline(true);
    testo->setFont(carattere);
    testo->setCursor(Qt::PointingHandCursor);
    new FiltroCollegamento(testo, std::move(apri));
}

} // namespace Comportamenti
