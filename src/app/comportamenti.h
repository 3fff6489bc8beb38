#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

// The small behaviours every screen attaches to its boxes and buttons, one line each.
// They combine freely on one box: Enter is tested first, then the key filter.
namespace Comportamenti {

inline const QColor kAliceBlue = QColor(0xF0, 0xF8, 0xFF);
inline const QColor kBianco = QColor(0xFF, 0xFF, 0xFF);
inline const QColor kGiallo = QColor(0xFF, 0xFF, 0x00);
inline const QColor kSkyBlue = QColor(0x87, 0xCE, 0xEB);

/** Paints the box with `riposo` and a SkyBlue border, and Yellow while it has the focus
 *  (unless `fuocoGiallo` is false: then it keeps `riposo` for ever). */
void riempimentoFuoco(QLineEdit* box, const QColor& riposo, bool fuocoGiallo = true);

/** Puts a yellow rectangle with a border fading to white behind the box, shown only while the
 *  box has the focus. Returns it (named "eff" + the box's name without its prefix). */
QWidget* rettangoloFuoco(QLineEdit* box);

/** Enter in `box` puts the focus in `prossimo`. */
void invioPassaA(QWidget* box, QWidget* prossimo);

/** Enter in `box` runs `azione` instead of moving the focus. */
void invioEsegue(QWidget* box, std::function<void()> azione);

/** Only 0-9 pass, with Backspace, Delete, Left, Right, Home, End, the selection keys and the
 *  clipboard shortcuts; every other key is discarded and pasted text keeps only its digits.
 *  A box holding only its empty shape ("0", "00", "0,00") is selected when it gets the focus,
 *  by any means, so typing replaces it. */
void soloCifre(QLineEdit* box);

/** As soloCifre, with "," also passing. */
void cifreEVirgola(QLineEdit* box);

/** A read-only date box: Backspace or Delete empty it, any other key but Enter, and a click,
 *  run `apriCalendario`. */
void casellaData(QLineEdit* box, std::function<void()> apriCalendario);

/** A box that is written by the program: any key but Enter runs `spiega`. */
void casellaParole(QLineEdit* box, std::function<void()> spiega);

/** A box of one character (a digit of the postcode, a letter of the province): a typed
 *  character fills it and the focus moves to `prossimo`, so a code is typed straight across
 *  the boxes; Backspace and Delete empty it, Left and Right work as usual. Modifier keys alone
 *  do not move on, so a capital letter can be typed. Enter moves on as invioPassaA. */
void casellaUnCarattere(QLineEdit* box, QWidget* prossimo);

/** After every change made by typing the text is trimmed. */
void trasformaTaglia(QLineEdit* box);

/** After every change made by typing the text is trimmed and its letters a to z upper-cased. */
void trasformaTagliaMaiuscole(QLineEdit* box);

/** Refuses, typed or pasted, the characters that `ammesso` rejects. */
void soloCaratteri(QLineEdit* box, std::function<bool(QChar)> ammesso);

/** Refuses a change by the user that leaves more than `cifre` digits before the comma. */
void limiteCifreIntere(QLineEdit* box, int cifre);

/** A paste into the box, by any means (the paste keys, the context menu, a middle click, a
 *  drop), first goes whole to `gestisci(testoDellaCasella, testoIncollato)`; when it returns
 *  true it has dealt with the box, otherwise the text goes in as if typed, through the filters. */
void suIncolla(QLineEdit* box, std::function<bool(const QString&, const QString&)> gestisci);

/** Installs, once for the application, the behaviours every screen has: a push button with
 *  the focus answers Enter as well as Space, and no single-line box takes a line break or a
 *  tab (they become blanks). */
void installaGlobali();

/** Refuses the characters Windows-1252 cannot store, so the box never shows what the archive
 *  would turn into "?". Every box that feeds a record field has it. */
void soloArchiviabili(QLineEdit* box);

/** Moving the mouse over `controllo` writes `testo` into the hint line; the text is also the
 *  control's accessible description. */
void suggerimento(QWidget* controllo, QLabel* riga, const QString& testo);

/** Moving the mouse over `sfondo` (a background, panel or decorative picture) empties the hint
 *  line, except over an edit box or a control that has a hint of its own. */
void svuotaSuggerimento(QWidget* sfondo, QLabel* riga);

inline const QColor kBluScuro = QColor(0x00, 0x00, 0x8B);
inline const QColor kArancione = QColor(0xFF, 0xA5, 0x00);

/** A text link: underlined dark blue with a hand cursor; pressing the mouse on it turns it
 *  orange, releasing it turns it dark blue again, and a release over it runs `apri`. */
void collegamento(QLabel* testo, std::function<void()> apri);

} // namespace Comportamenti
