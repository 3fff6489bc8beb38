#include "app/comportamenti_interni.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace ComportamentiInterni {

FiltroCasella::FiltroCasella(QWidget* box)
    : QObject(box)
    , m_box(box)
{
    box->installEventFilter(this);
    if (auto* casella = qobject_cast<QLineEdit*>(box)) {
        // textEdited comes before textChanged, so m_corrente still holds the text before
        // the edit when dopoModifica runs. The box is read rather than the signal's
        // argument, which is stale when dopoModifica has rewritten the text meanwhile.
        m_corrente = casella->text();
        connect(casella, &QLineEdit::textChanged, this,
            [this, casella] { m_corrente = casella->text(); });
        connect(casella, &QLineEdit::textEdited, this, [this, casella](const QString& testo) {
            const QString prima = m_corrente; // a copy: the box's rewrites update m_corrente
            dopoModifica(casella, prima, testo, regole);
        });
    }
}

FiltroCasella* FiltroCasella::di(QWidget* box)
{
    for (QObject* figlio : box->children()) {
        if (auto* filtro = dynamic_cast<FiltroCasella*>(figlio))
            return filtro;
    }
    return new FiltroCasella(box);
}

// The behaviours see the event in this order, and it matters:
// 1. a paste goes to the screen's paste handler before any key filter sees its keys;
// 2. getting the focus or a click: the empty shape is selected, then a date box's calendar opens;
// 3. Ctrl+Home and Ctrl+End are claimed before the window's shortcuts see them;
// 4. Enter is always tested first among the keys, whatever the box accepts;
// 5. Ctrl+Home and Ctrl+End move the caret before the window's keys (any Ctrl key) pass on;
// 6. the window's keys (Tab, Escape, F1, the shortcuts) pass before the box's own key filter;
// 7. last, the key filter of the kind of box.
bool FiltroCasella::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto != m_box)
        return false;
    auto* casella = qobject_cast<QLineEdit*>(m_box);
    if (incolla
        && intercettaIncolla(static_cast<QLineEdit*>(m_box), evento,
            [this](const QString& testo) { incollaTesto(testo); }))
        return true;
    if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::MouseButtonRelease) {
        if (casella && (filtro == Filtro::Cifre || filtro == Filtro::CifreVirgola))
            m_formaVuota.suEvento(casella, evento);
        if (filtro == Filtro::Data)
            clicCasellaData(evento, azioneTasto);
        return false;
    }
    if (evento->type() == QEvent::ShortcutOverride)
        return riservaInizioFine(evento);
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto& tasto = *static_cast<QKeyEvent*>(evento);
    if (tasto.key() == Qt::Key_Return || tasto.key() == Qt::Key_Enter)
        return invioCasella(azioneInvio, prossimo, filtro);
    if (inizioFine(static_cast<QLineEdit*>(m_box), tasto))
        return true;
    // Moving on, closing, help and the shortcuts work from every box, whatever it accepts.
    if (passaOltre(tasto))
        return false;
    switch (filtro) {
    case Filtro::Nessuno:
        return false;
    case Filtro::Cifre:
    case Filtro::CifreVirgola:
        return scartaSeNonCifra(tasto, filtro == Filtro::CifreVirgola);
    case Filtro::Data:
        return tastoCasellaData(static_cast<QLineEdit*>(m_box), tasto, azioneTasto);
    case Filtro::Parole:
        return tastoCasellaParole(tasto, azioneTasto);
    case Filtro::UnCarattere:
        return tastoUnCarattere(static_cast<QLineEdit*>(m_box), tasto, prossimo);
    }
    return false;
}

void FiltroCasella::incollaTesto(const QString& testo)
{
    auto* casella = static_cast<QLineEdit*>(m_box);
    if (!incolla(casella->text(), testo))
        casella->insert(testo);
}

} // namespace ComportamentiInterni
