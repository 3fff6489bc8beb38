#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QLabel;
class QPainter;
class QRect;
class QWidget;

// Pictures of the program: SVG artwork compiled in, drawn sharp at any screen scale.
namespace Grafica {

/** The SVG resource `risorsa` rendered at `dimensione` for the widget's screen. */
QPixmap immagineSvg(const QString& risorsa, const QSize& dimensione, qreal scala);

/** A decorative picture filling the label. */
void immagine(QLabel* etichetta, const QString& risorsa);

/** A clickable picture: the button shows only `risorsa` across its whole size, with a hand
 *  cursor; `nome` is what a screen reader says, `descrizione` its hint. */
void pulsanteImmagine(QAbstractButton* pulsante, const QString& risorsa, const QString& nome,
    const QString& descrizione = {});

/** The vertical gradient that screens use as background. */
void sfumatura(QPainter& pittore, const QRect& area, const QColor& alto, const QColor& basso);

inline const QColor kBluMenu = QColor(0x5D, 0x85, 0xA6);
inline const QColor kSteelBlue = QColor(0x46, 0x82, 0xB4);

} // namespace Grafica

namespace Grafica {
/** Places a fixed-size window in the middle of the screen's available area. */
void centraSulloSchermo(QWidget* finestra);

/** Places a dialog in the middle of the window that opened it (of the screen without one). */
void centraSulPadre(QWidget* dialogo);

/** A fixed-size window whose title bar has the close button only, as the login screens and
 *  dialogs are: never minimise or maximise (a minimised modal dialog would hide the program). */
void finestraFissa(QWidget* finestra);

/** The same title bar for a window the user may resize: close button only, never minimised. */
void finestraSenzaRiduzione(QWidget* finestra);
} // namespace Grafica

class QPushButton;

namespace Grafica {
/** A picture button of the working screens: its picture (an SVG icon) and the words it reads,
 *  on a white box with a soft border; `descrizione` is its hover hint. */
void pulsanteConIcona(QPushButton* pulsante, const QString& risorsa, const QString& testo,
    const QString& descrizione);
} // namespace Grafica

class QToolButton;

namespace Grafica {
/** A button of a screen's button bar: its picture above the words it reads. */
void pulsanteBarra(QToolButton* pulsante, const QString& risorsa, const QString& testo,
    const QString& descrizione);
} // namespace Grafica

class QTableWidget;

namespace Grafica {
/** A table the user reads and chooses a row of, never edits: one row chosen at a time, Tab
 *  leaves it, no row numbers; `nome` is what a screen reader says. */
QTableWidget* tabellaDaLeggere(const QStringList& colonne, const QString& nome);

/** A label the user reaches with Tab to read and copy its text, shown as plain text (it may
 *  hold names from the archive), with a frame when it has the focus. */
void etichettaDaLeggere(QLabel* etichetta);
} // namespace Grafica
