/*
 * Shows which box has the focus in two ways. riempimentoFuoco does it with a style sheet on the
 * box alone. rettangoloFuoco builds a RettangoloFuoco, a sibling widget drawn behind the box,
 * which uses an event filter on the box to follow its focus, moves and resizes.
 */
#include "app/comportamenti.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

class RettangoloFuoco : public QWidget
{
public:
    RettangoloFuoco(QLineEdit* box)
        : QWidget(box->parentWidget())
        , m_box(box)
    {
        // Mouse events pass through it, so a click on its visible margin reaches whatever lies
        // beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
        box->installEventFilter(this);
        // The rectangle is placed at once, before the box first gets the focus.
        segui();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == m_box) {
            switch (evento->type()) {
            case QEvent::FocusIn:
                segui();
                show();
                break;
            case QEvent::FocusOut:
                hide();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                segui();
                break;
            default:
                break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient bordo(0, 0, 0, height());
        bordo.setColorAt(0, Comportamenti::kGiallo);
        bordo.setColorAt(1, Qt::white);
        p.setPen(QPen(QBrush(bordo), 2));
        p.setBrush(Comportamenti::kGiallo);
        // It is inset by 1 so that the 2-pixel pen is not clipped at the widget's edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }

private:
    void segui()
    {
        // It is 5 pixels larger on each side. A box at (10,10) sized 100×20 gives a rectangle at
        // (5,5) sized 110×30, whose margin shows around the box.
        setGeometry(m_box->geometry().adjusted(-5, -5, 5, 5));
        // It goes just below the box among their siblings, so the box covers its middle.
        stackUnder(m_box);
    }

    QLineEdit* m_box;
};

} // namespace

namespace Comportamenti {

void riempimentoFuoco(QLineEdit* box, const QColor& riposo, bool fuocoGiallo)
{
    QString foglio = QStringLiteral("QLineEdit { background-color: %1; border: 1px solid %2; "
                                    "padding: 0px; margin: 0px; }")
                         .arg(riposo.name(), kSkyBlue.name());
    if (fuocoGiallo)
        foglio += QStringLiteral(" QLineEdit:focus { background-color: %1; }").arg(kGiallo.name());
    box->setStyleSheet(foglio);
}

QWidget* rettangoloFuoco(QLineEdit* box)
{
    auto* rettangolo = new RettangoloFuoco(box);
    // mid(3) drops the first three characters of the box's name, so a box named txtImporto gives
    // effImporto.
    rettangolo->setObjectName(QStringLiteral("eff") + box->objectName().mid(3));
    return rettangolo;
}

} // namespace Comportamenti
