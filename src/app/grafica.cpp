/*
 * Sets up the program's look: SVG artwork drawn at the screen's scale onto pixmaps, buttons,
 * labels and tables given one look and accessible names, background gradients, and window
 * placement and title bars. immagineSvg does all the drawing; the button and label helpers read
 * the widget's current size and pixel ratio once, so widgets must be sized before they are set up.
 * The title bar helpers pair window flags with a NienteRiduzione filter parented to the window,
 * which undoes any minimise for as long as the window lives.
 */
#include "app/grafica.h"

#include "app/tastiera.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindowStateChangeEvent>

namespace {

// Some window managers draw a minimise button whatever the window asks for. A fixed window that
// gets minimised anyway comes straight back: on a desktop without a taskbar a minimised modal
// dialog would leave the program with no way back.
class NienteRiduzione : public QObject
{
public:
    // Parented to the window, so it is deleted with the window and needs no other owner.
    explicit NienteRiduzione(QWidget* finestra)
        : QObject(finestra)
        , m_finestra(finestra)
    {
        finestra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        // Only the minimised bit matters: maximise and full-screen changes pass through untouched.
        if (evento->type() == QEvent::WindowStateChange
            && (m_finestra->windowState() & Qt::WindowMinimized)) {
            // The restore runs from the event loop, after this state change has been delivered;
            // with the window as context, the call is dropped if the window is destroyed first.
            QTimer::singleShot(0, m_finestra, [f = m_finestra] {
                // Clears just the minimised bit, so a window that was maximised comes back
                // maximised.
                f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
                f->activateWindow();
            });
        }
        // Returning false lets the window still receive the state change event itself.
        return false;
    }

private:
    QWidget* m_finestra;
};

} // namespace

namespace Grafica {

QPixmap immagineSvg(const QString& risorsa, const QSize& dimensione, qreal scala)
{
    // Sized in device pixels: 40×40 at scale 1.5 gives a 60×60 pixmap, which the ratio set below
    // lays out as 40×40 again.
    QPixmap pixmap(dimensione * scala);
    // A new pixmap's content is undefined, so it is cleared to let the SVG's empty parts show what
    // lies behind.
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(risorsa);
    QPainter pittore(&pixmap);
    pittore.setRenderHint(QPainter::Antialiasing);
    // A drawing whose proportions differ from the area is fitted, not stretched; the spare strip
    // stays transparent.
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    svg.render(&pittore);
    // The painter is ended before the pixmap's ratio changes and it is returned.
    pittore.end();
    pixmap.setDevicePixelRatio(scala);
    return pixmap;
}

void immagine(QLabel* etichetta, const QString& risorsa)
{
    // Uses the label's size at call time; a later resize does not redraw the picture.
    etichetta->setPixmap(immagineSvg(risorsa, etichetta->size(), etichetta->devicePixelRatioF()));
    etichetta->setAlignment(Qt::AlignCenter);
}

void pulsanteImmagine(QAbstractButton* pulsante, const QString& risorsa, const QString& nome,
    const QString& descrizione)
{
    const QSize dimensione = pulsante->size();
    pulsante->setIcon(QIcon(immagineSvg(risorsa, dimensione, pulsante->devicePixelRatioF())));
    pulsante->setIconSize(dimensione);
    Tastiera::focalizzabile(pulsante);
    pulsante->setCursor(Qt::PointingHandCursor);
    // With no border, background or padding, the icon, sized to the whole button, fills it.
    pulsante->setStyleSheet(
        QStringLiteral("QAbstractButton { border: none; background: transparent; padding: 0px; }"));
    pulsante->setAccessibleName(nome);
    // An empty description leaves any description the button already had.
    if (!descrizione.isEmpty())
        pulsante->setAccessibleDescription(descrizione);
}

void sfumatura(QPainter& pittore, const QRect& area, const QColor& alto, const QColor& basso)
{
    // From top-left to bottom-left, so colour changes only with height: `alto` on the top edge,
    // `basso` on the bottom.
    QLinearGradient gradiente(area.topLeft(), area.bottomLeft());
    gradiente.setColorAt(0, alto);
    gradiente.setColorAt(1, basso);
    pittore.fillRect(area, gradiente);
}

} // namespace Grafica

namespace Grafica {
void centraSulloSchermo(QWidget* finestra)
{
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        // frameGeometry includes the title bar, so the whole window, frame and all, is centred; if
        // there is no primary screen, nothing moves.
        QRect area = finestra->frameGeometry();
        area.moveCenter(schermo->availableGeometry().center());
        finestra->move(area.topLeft());
    }
}

void centraSulPadre(QWidget* dialogo)
{
    const QWidget* padre = dialogo->parentWidget();
    if (!padre) {
        centraSulloSchermo(dialogo);
        return;
    }
    QRect area = dialogo->frameGeometry();
    // window() takes the parent's top-level window, so a dialog whose parent is a child widget is
    // still centred on the whole window.
    area.moveCenter(padre->window()->geometry().center());
    dialogo->move(area.topLeft());
}

void finestraSenzaRiduzione(QWidget* finestra)
{
    // A window that is already a top-level dialog stays a Dialog; anything else becomes a plain
    // Window.
    const Qt::WindowType tipo =
        finestra->isWindow() && finestra->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    // The close button must be asked for: a title bar with no button at all makes Qt leave the
    // decorations to the window manager, which then adds minimise and maximise too.
    finestra->setWindowFlags(
        tipo | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // setWindowFlags hides the widget, so the caller shows it afterwards.
    new NienteRiduzione(finestra);
}

void finestraFissa(QWidget* finestra)
{
    finestraSenzaRiduzione(finestra);
    // Fixes whatever size the window has now, so its layout or size must be set before this call.
    finestra->setFixedSize(finestra->size());
}
} // namespace Grafica

namespace Grafica {
void pulsanteConIcona(
    QPushButton* pulsante, const QString& risorsa, const QString& testo, const QString& descrizione)
{
    // At most 28 pixels, 4 pixels clear above and below: a button 30 high gets a 22-pixel icon,
    // one 40 high gets 28.
    const int lato = std::min(28, pulsante->height() - 8);
    pulsante->setIcon(
        QIcon(immagineSvg(risorsa, QSize(lato, lato), pulsante->devicePixelRatioF())));
    pulsante->setIconSize(QSize(lato, lato));
    pulsante->setText(testo);
    Tastiera::focalizzabile(pulsante);
    pulsante->setCursor(Qt::PointingHandCursor);
    pulsante->setAccessibleName(testo.isEmpty() ? descrizione : testo);
    pulsante->setAccessibleDescription(descrizione);
    // The words shrink a little where they would otherwise run into the button's right edge.
    constexpr int kMargine = 8;
    // Width left for the words: e.g. 200 − 16 − 28 − 6 = 150 pixels.
    const int spazio = pulsante->width() - 2 * kMargine - lato - 6;
    qreal punti = 9;
    QFont carattere(QStringLiteral("Verdana"));
    carattere.setBold(true);
    // Tries 9, 8.5, 8 and 7.5 points; if none fits, the loop ends at 7 without measuring it, and 7
    // is used.
    for (; punti > 7; punti -= 0.5) {
        carattere.setPointSizeF(punti);
        if (QFontMetrics(carattere).horizontalAdvance(testo) <= spazio)
            break;
    }
    pulsante->setStyleSheet(QStringLiteral(
        "QPushButton { background: white; border: 1px solid #9DB8D2; border-radius: 6px;"
        " color: #1F4E79; font: bold %1pt 'Verdana'; text-align: left; padding-left: %2px; }"
        "QPushButton:hover { background: #EAF2FA; border-color: #5D85A6; }"
        "QPushButton:pressed { background: #CDDFEE; }")
                                .arg(punti)
                                .arg(kMargine));
}
} // namespace Grafica

namespace Grafica {
void pulsanteBarra(
    QToolButton* pulsante, const QString& risorsa, const QString& testo, const QString& descrizione)
{
    pulsante->setIcon(QIcon(immagineSvg(risorsa, QSize(28, 28), pulsante->devicePixelRatioF())));
    pulsante->setIconSize(QSize(28, 28));
    pulsante->setText(testo);
    pulsante->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Tastiera::focalizzabile(pulsante);
    pulsante->setCursor(Qt::PointingHandCursor);
    pulsante->setAccessibleName(testo);
    pulsante->setAccessibleDescription(descrizione);
    pulsante->setStyleSheet(QStringLiteral(
        "QToolButton { background: white; border: none; border-radius: 6px; color: #1F4E79;"
        " font: bold 8pt 'Verdana'; }"
        "QToolButton:hover { background: #EAF2FA; }"
        "QToolButton:pressed { background: #CDDFEE; }"));
}
} // namespace Grafica

namespace Grafica {

QTableWidget* tabellaDaLeggere(const QStringList& colonne, const QString& nome)
{
    // Created with no parent and no rows; the caller owns it until it is put in a layout.
    auto* t = new QTableWidget(0, int(colonne.size()));
    t->setHorizontalHeaderLabels(colonne);
    t->setAccessibleName(nome);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves to the next widget instead of from cell to cell.
    t->setTabKeyNavigation(false);
    t->verticalHeader()->hide();
    return t;
}

void etichettaDaLeggere(QLabel* etichetta)
{
    // Plain text, so markup characters in a name from the archive are shown as typed.
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    etichetta->setFocusPolicy(Qt::TabFocus);
    Tastiera::segnoDelFuoco(etichetta);
}

} // namespace Grafica
