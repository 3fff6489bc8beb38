#include "app/comportamenti_interni.h"

#include "archive/testo.h"

#include <QLineEdit>

#include <algorithm>

namespace ComportamentiInterni {

namespace {

bool ammesso(const RegoleTesto& regole, QChar c)
{
    for (const auto& regola : regole.caratteri) {
        if (!regola(c))
            return false;
    }
    return true;
}

} // namespace

// After a change made by the user (typing, pasting, dropping, undoing): the characters it
// brought in that a rule refuses are dropped, then the text is trimmed and upper-cased as
// the box asks. Text the program puts there with setText is left as it is.
void dopoModifica(
    QLineEdit* casella, const QString& prima, const QString& testo, const RegoleTesto& regole)
{
    qsizetype inizio = 0;
    while (inizio < prima.size() && inizio < testo.size() && prima[inizio] == testo[inizio])
        ++inizio;
    qsizetype fine = 0;
    while (fine < prima.size() - inizio && fine < testo.size() - inizio
        && prima[prima.size() - 1 - fine] == testo[testo.size() - 1 - fine])
        ++fine;

    // Line breaks and tabs never enter a single-line box: they become blanks.
    QString inserito = testo.mid(inizio, testo.size() - fine - inizio);
    for (QChar& c : inserito) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = u' ';
    }

    const int cursoreDigitato = casella->cursorPosition();
    int cursore = cursoreDigitato;
    QString nuovo = testo.left(inizio);
    for (qsizetype i = 0; i < inserito.size(); ++i) {
        if (ammesso(regole, inserito[i]))
            nuovo += inserito[i];
        else if (inizio + i < cursoreDigitato)
            --cursore;
    }
    nuovo += testo.right(fine);
    if (regole.testoAmmesso && !regole.testoAmmesso(nuovo)) {
        casella->setText(prima);
        casella->setCursorPosition(int(inizio));
        return;
    }
    if (regole.taglia) {
        qsizetype iniziali = 0;
        while (iniziali < nuovo.size() && nuovo[iniziali].unicode() <= 0x20)
            ++iniziali;
        cursore -= int(iniziali);
        nuovo = Testo::taglia(nuovo);
    }
    if (regole.maiuscole)
        nuovo = Testo::maiuscoleAZ(nuovo);
    if (nuovo == testo)
        return;
    casella->setText(nuovo);
    casella->setCursorPosition(std::clamp(cursore, 0, int(nuovo.size())));
}

} // namespace ComportamentiInterni
