#include "app/comportamenti_interni.h"

#include "archive/testo.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace ComportamentiInterni {

namespace {

// Keys that move the caret or the selection, and the clipboard shortcuts: they insert
// nothing of their own, and what a paste brings in is filtered like anything else.
bool tastoDiServizio(const QKeyEvent& tasto)
{
    switch (tasto.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        return tasto.modifiers() & Qt::ShiftModifier;
    default:
        break;
    }
    return tasto.matches(QKeySequence::SelectAll) || tasto.matches(QKeySequence::Copy)
        || tasto.matches(QKeySequence::Cut) || tasto.matches(QKeySequence::Paste);
}

bool formaVuota(const QString& testo)
{
    const QString t = Testo::taglia(testo);
    if (t.isEmpty() || t.startsWith(u',') || t.count(u',') > 1)
        return false;
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'0' || c == u','; });
}

} // namespace

bool eCifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool scartaSeNonCifra(const QKeyEvent& tasto, bool virgola)
{
    if (tastoDiServizio(tasto))
        return false;
    switch (tasto.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return false;
    default:
        break;
    }
    const QString testo = tasto.text();
    if (testo.size() == 1 && (eCifra(testo[0]) || (virgola && testo[0] == u',')))
        return false;
    return true;
}

// A numeric box that holds only its empty shape ("0", "00", "0,00") is selected whenever it
// gets the focus, so what the user types replaces it. A click would move the caret on
// release, so the selection is made again then.
void SelezioneFormaVuota::suEvento(QLineEdit* casella, const QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn) {
        m_selezionaAlRilascio = false;
        if (!formaVuota(casella->text()))
            return;
        casella->selectAll();
        m_selezionaAlRilascio =
            static_cast<const QFocusEvent*>(evento)->reason() == Qt::MouseFocusReason;
    } else if (m_selezionaAlRilascio) {
        m_selezionaAlRilascio = false;
        if (formaVuota(casella->text()) && !casella->hasSelectedText())
            casella->selectAll();
    }
}

} // namespace ComportamentiInterni
