#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

// The keyboard and the screen reader: every command reachable without a mouse, with the same
// shortcuts on every screen, a visible mark on the control that has the focus, and presses
// from assistive tools that return before the window they open.
namespace Tastiera {

/** Shortcuts shared by every screen that has the command. */
inline const QKeySequence kSalva = QKeySequence(Qt::CTRL | Qt::Key_S);
inline const QKeySequence kNuovo = QKeySequence(Qt::CTRL | Qt::Key_N);
inline const QKeySequence kDuplica = QKeySequence(Qt::CTRL | Qt::Key_D);
inline const QKeySequence kStampa = QKeySequence(Qt::CTRL | Qt::Key_P);
inline const QKeySequence kTrova = QKeySequence(Qt::CTRL | Qt::Key_F);
inline const QKeySequence kGuida = QKeySequence(Qt::Key_F1);
inline const QKeySequence kEsci = QKeySequence(Qt::Key_Escape);
inline const QKeySequence kPrimo = QKeySequence(Qt::CTRL | Qt::Key_Home);
inline const QKeySequence kIndietro = QKeySequence(Qt::CTRL | Qt::Key_PageUp);
inline const QKeySequence kAvanti = QKeySequence(Qt::CTRL | Qt::Key_PageDown);
inline const QKeySequence kUltimo = QKeySequence(Qt::CTRL | Qt::Key_End);
/** The first and last record from inside a box, where Ctrl+Home and Ctrl+End move the caret. */
inline const QKeySequence kPrimoDaCasella = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp);
inline const QKeySequence kUltimoDaCasella = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown);

/** The keys as the guide and the hint line write them: "Ctrl+S", "F1", "Esc". */
QString nomeTasti(const QList<QKeySequence>& tasti);

/** `tasti` press `pulsante` anywhere in its window, when it is visible and enabled; a key a
 *  box uses for itself (Ctrl+Home in a text box) stays the box's. Returns the suffix of the
 *  button's hint and accessible description, " (Ctrl+S)". */
QString scorciatoia(QAbstractButton* pulsante, const QList<QKeySequence>& tasti);

/** The Tab key visits `controlli` in this order (reading order), and then the rest. */
void ordineTab(const QList<QWidget*>& controlli);

/** A picture or bar button joins the Tab order (a click still leaves the focus where it was)
 *  and draws the program's focus mark while it has the focus. */
void focalizzabile(QAbstractButton* pulsante);

/** Draws the program's focus mark over `controllo` while it has the focus. */
void segnoDelFuoco(QWidget* controllo);

/** Gives each captioned push and tool button of `finestra` an underlined letter of its
 *  caption, pressed with Alt: the first letter no other command of the window uses. Buttons
 *  that already have one keep it. Call once the window's captions are set. */
void mnemonici(QWidget* finestra);

/** A box whose text the program alone writes (the amount in words): read-only to every input,
 *  and read-only, not editable, to a screen reader. */
void soloLettura(QLineEdit* casella);

/** Installs, once, the accessibility of the program's buttons and read-only boxes: a press
 *  from an assistive tool is carried out after the tool's call has returned, so a modal window
 *  it opens never keeps the tool waiting; a box no input can change is read-only, not
 *  editable. */
void installaAccessibilita();

} // namespace Tastiera
