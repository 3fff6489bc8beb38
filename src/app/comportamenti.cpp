#include "app/comportamenti.h"

#include "app/tastiera.h"
#include "archive/cp1252.h"
#include "archive/testo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const char kProprietaSuggerimento[] = "tirvantoSuggerimento";

enum class Filtro
{
    Nessuno,
    Cifre,
    CifreVirgola,
    Data,
    Parole,
    UnCarattere
};

bool eCifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The key-level behaviours of one box, in one filter so that Enter is always tested first.
class FiltroCasella : public QObject
{
public:
    explicit FiltroCasella(QWidget* box)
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
            connect(casella, &QLineEdit::textEdited, this, &FiltroCasella::dopoModifica);
        }
    }

    static FiltroCasella* di(QWidget* box)
    {
        for (QObject* figlio : box->children()) {
            if (auto* filtro = dynamic_cast<FiltroCasella*>(figlio))
                return filtro;
        }
        return new FiltroCasella(box);
    }

    QWidget* prossimo = nullptr;
    std::function<void()> azioneInvio;
    Filtro filtro = Filtro::Nessuno;
    std::function<void()> azioneTasto;
    std::vector<std::function<bool(QChar)>> regole;
    std::function<bool(const QString&)> testoAmmesso;
    std::function<bool(const QString&, const QString&)> incolla;
    bool taglia = false;
    bool maiuscole = false;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto != m_box)
            return false;
        if (incolla && intercettaIncolla(evento))
            return true;
        if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::MouseButtonRelease) {
            selezionaFormaVuota(evento);
            // A date box cannot be typed into: a click opens its calendar, as a key does.
            if (filtro == Filtro::Data && evento->type() == QEvent::MouseButtonRelease
                && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton && azioneTasto)
                azioneTasto();
            return false;
        }
        // Ctrl+Home and Ctrl+End move the caret in a box, before any shortcut of the window.
        if (evento->type() == QEvent::ShortcutOverride) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            if ((tasto->key() == Qt::Key_Home || tasto->key() == Qt::Key_End)
                && (tasto->modifiers() & ~Qt::ShiftModifier) == Qt::ControlModifier) {
                evento->accept();
                return true;
            }
            return false;
        }
        if (evento->type() != QEvent::KeyPress)
            return false;
        auto* tasto = static_cast<QKeyEvent*>(evento);
        const int codice = tasto->key();
        if (codice == Qt::Key_Return || codice == Qt::Key_Enter) {
            if (azioneInvio) {
                azioneInvio();
                return true;
            }
            if (prossimo) {
                prossimo->setFocus(Qt::OtherFocusReason);
                return true;
            }
            return filtro != Filtro::Nessuno;
        }
        if ((codice == Qt::Key_Home || codice == Qt::Key_End)
            && (tasto->modifiers() & ~Qt::ShiftModifier) == Qt::ControlModifier) {
            const bool seleziona = tasto->modifiers() & Qt::ShiftModifier;
            auto* casella = static_cast<QLineEdit*>(m_box);
            codice == Qt::Key_Home ? casella->home(seleziona) : casella->end(seleziona);
            return true;
        }
        // Moving on, closing, help and the shortcuts work from every box, whatever it accepts.
        if (passaOltre(*tasto))
            return false;
        switch (filtro) {
        case Filtro::Nessuno:
            return false;
        case Filtro::Cifre:
        case Filtro::CifreVirgola:
            return scartaSeNonCifra(*tasto);
        case Filtro::Data:
            if (codice == Qt::Key_Backspace || codice == Qt::Key_Delete) {
                static_cast<QLineEdit*>(m_box)->clear();
                return true;
            }
            if (!soloModificatore(codice) && azioneTasto)
                azioneTasto();
            return true;
        case Filtro::Parole:
            if (!soloModificatore(codice) && azioneTasto)
                azioneTasto();
            return true;
        case Filtro::UnCarattere:
            return unCarattere(*tasto);
        }
        return false;
    }

private:
    // Keys that belong to the window rather than to the box: moving on (Tab), closing
    // (Escape), the help key and the shortcuts. A box whose keys open a window of their own
    // (the date box's calendar) lets them pass too, so Tab goes through it without opening it.
    static bool passaOltre(const QKeyEvent& tasto)
    {
        switch (tasto.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_F1:
            return true;
        default:
            break;
        }
        const Qt::KeyboardModifiers mod = tasto.modifiers() & ~Qt::KeypadModifier;
        if (mod & (Qt::ControlModifier | Qt::MetaModifier))
            return true;
        // Alt with a letter is a button's mnemonic; Alt+Down opens the calendar as a combo box
        // opens its list.
        return (mod & Qt::AltModifier) && tasto.key() != Qt::Key_Down;
    }

    // Every way a paste reaches the box (the keyboard's paste keys, the context menu, a middle
    // click, a drop) hands the whole pasted text to `incolla`; what it leaves to the box is
    // inserted as typed text would be, through the filters.
    bool intercettaIncolla(QEvent* evento)
    {
        auto* casella = static_cast<QLineEdit*>(m_box);
        QClipboard* appunti = QGuiApplication::clipboard();
        switch (evento->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste))
                return false;
            incollaTesto(appunti->text());
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            if (mouse->button() != Qt::MiddleButton)
                return false;
            if (evento->type() == QEvent::MouseButtonRelease && appunti->supportsSelection()) {
                casella->setCursorPosition(casella->cursorPositionAt(mouse->position().toPoint()));
                incollaTesto(appunti->text(QClipboard::Selection));
            }
            return true;
        }
        case QEvent::Drop: {
            auto* rilascio = static_cast<QDropEvent*>(evento);
            if (!rilascio->mimeData()->hasText())
                return false;
            rilascio->acceptProposedAction();
            casella->setFocus(Qt::MouseFocusReason);
            incollaTesto(rilascio->mimeData()->text());
            return true;
        }
        case QEvent::ContextMenu: {
            std::unique_ptr<QMenu> menu(casella->createStandardContextMenu());
            if (auto* incolla = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
                incolla->disconnect();
                connect(incolla, &QAction::triggered, this,
                    [this, appunti] { incollaTesto(appunti->text()); });
            }
            menu->exec(static_cast<QContextMenuEvent*>(evento)->globalPos());
            return true;
        }
        default:
            return false;
        }
    }

    void incollaTesto(const QString& testo)
    {
        auto* casella = static_cast<QLineEdit*>(m_box);
        if (!incolla(casella->text(), testo))
            casella->insert(testo);
    }

    bool numerica() const { return filtro == Filtro::Cifre || filtro == Filtro::CifreVirgola; }

    // A numeric box that holds only its empty shape ("0", "00", "0,00") is selected whenever it
    // gets the focus, so what the user types replaces it. A click would move the caret on
    // release, so the selection is made again then.
    void selezionaFormaVuota(const QEvent* evento)
    {
        auto* casella = qobject_cast<QLineEdit*>(m_box);
        if (!casella || !numerica())
            return;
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

    static bool formaVuota(const QString& testo)
    {
        const QString t = Testo::taglia(testo);
        if (t.isEmpty() || t.startsWith(u',') || t.count(u',') > 1)
            return false;
        return std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'0' || c == u','; });
    }

    // Keys that move the caret or the selection, and the clipboard shortcuts: they insert
    // nothing of their own, and what a paste brings in is filtered like anything else.
    static bool tastoDiServizio(const QKeyEvent& tasto)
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

    static bool soloModificatore(int codice)
    {
        return codice == Qt::Key_Shift || codice == Qt::Key_Control || codice == Qt::Key_Alt
            || codice == Qt::Key_Meta || codice == Qt::Key_AltGr || codice == Qt::Key_CapsLock;
    }

    bool unCarattere(const QKeyEvent& tasto)
    {
        auto* casella = static_cast<QLineEdit*>(m_box);
        switch (tasto.key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            casella->clear();
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            return false;
        default:
            break;
        }
        if (soloModificatore(tasto.key()))
            return false;
        const QString testo = tasto.text();
        if (!testo.isEmpty() && testo[0].isPrint()) {
            casella->selectAll();
            casella->insert(testo);
        }
        if (prossimo)
            prossimo->setFocus(Qt::TabFocusReason); // selects its text: typing replaces it
        return true;
    }

    bool scartaSeNonCifra(const QKeyEvent& tasto) const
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
        if (testo.size() == 1
            && (eCifra(testo[0]) || (filtro == Filtro::CifreVirgola && testo[0] == u',')))
            return false;
        return true;
    }

    // After a change made by the user (typing, pasting, dropping, undoing): the characters it
    // brought in that a rule refuses are dropped, then the text is trimmed and upper-cased as
    // the box asks. Text the program puts there with setText is left as it is.
    void dopoModifica(const QString& testo)
    {
        auto* casella = static_cast<QLineEdit*>(m_box);
        const QString prima = m_corrente;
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
            if (ammesso(inserito[i]))
                nuovo += inserito[i];
            else if (inizio + i < cursoreDigitato)
                --cursore;
        }
        nuovo += testo.right(fine);
        if (testoAmmesso && !testoAmmesso(nuovo)) {
            casella->setText(prima);
            casella->setCursorPosition(int(inizio));
            return;
        }
        if (taglia) {
            qsizetype iniziali = 0;
            while (iniziali < nuovo.size() && nuovo[iniziali].unicode() <= 0x20)
                ++iniziali;
            cursore -= int(iniziali);
            nuovo = Testo::taglia(nuovo);
        }
        if (maiuscole)
            nuovo = Testo::maiuscoleAZ(nuovo);
        if (nuovo == testo)
            return;
        casella->setText(nuovo);
        casella->setCursorPosition(std::clamp(cursore, 0, int(nuovo.size())));
    }

    bool ammesso(QChar c) const
    {
        for (const auto& regola : regole) {
            if (!regola(c))
                return false;
        }
        return true;
    }

    QWidget* m_box;
    QString m_corrente;
    bool m_selezionaAlRilascio = false;
};

// What holds on every screen without a line of the screen's own: a push button with the focus
// answers Enter as it answers Space, and every single-line box turns pasted line breaks and
// tabs into blanks.
class FiltroGlobale : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Polish) {
            if (auto* casella = qobject_cast<QLineEdit*>(oggetto))
                FiltroCasella::di(casella);
            // Check boxes and radio buttons of the program's screens show where the focus is
            // as its buttons do (the style's own mark is faint on their backgrounds).
            const QString nome = oggetto->objectName();
            if ((qobject_cast<QCheckBox*>(oggetto) || qobject_cast<QRadioButton*>(oggetto))
                && (nome.startsWith(QLatin1String("chk")) || nome.startsWith(QLatin1String("opt"))))
                Tastiera::segnoDelFuoco(static_cast<QWidget*>(oggetto));
        } else if (evento->type() == QEvent::KeyPress) {
            // Push buttons and the bars' tool buttons alike.
            QAbstractButton* pulsante = qobject_cast<QPushButton*>(oggetto);
            if (!pulsante)
                pulsante = qobject_cast<QToolButton*>(oggetto);
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            if (pulsante && pulsante->hasFocus() && pulsante->isEnabled()
                && (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter)
                && (tasto->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                if (!tasto->isAutoRepeat())
                    pulsante->click();
                return true;
            }
        }
        return false;
    }
};

class RettangoloFuoco : public QWidget
{
public:
    RettangoloFuoco(QLineEdit* box)
        : QWidget(box->parentWidget())
        , m_box(box)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
        box->installEventFilter(this);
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
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }

private:
    void segui()
    {
        setGeometry(m_box->geometry().adjusted(-5, -5, 5, 5));
        stackUnder(m_box);
    }

    QLineEdit* m_box;
};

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
                return true;
            }
        } else if (evento->type() == QEvent::MouseButtonPress) {
            colora(Comportamenti::kArancione);
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            colora(Comportamenti::kBluScuro);
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            if (mouse->button() == Qt::LeftButton
                && m_testo->rect().contains(mouse->position().toPoint()))
                m_apri();
        }
        return false;
    }

private:
    void colora(const QColor& colore)
    {
        QPalette tavolozza = m_testo->palette();
        tavolozza.setColor(QPalette::WindowText, colore);
        m_testo->setPalette(tavolozza);
    }

    QLabel* m_testo;
    std::function<void()> m_apri;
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
    rettangolo->setObjectName(QStringLiteral("eff") + box->objectName().mid(3));
    return rettangolo;
}

void invioPassaA(QWidget* box, QWidget* prossimo)
{
    FiltroCasella::di(box)->prossimo = prossimo;
}

void invioEsegue(QWidget* box, std::function<void()> azione)
{
    FiltroCasella::di(box)->azioneInvio = std::move(azione);
}

void soloCifre(QLineEdit* box)
{
    FiltroCasella::di(box)->filtro = Filtro::Cifre;
    soloCaratteri(box, eCifra);
}

void cifreEVirgola(QLineEdit* box)
{
    FiltroCasella::di(box)->filtro = Filtro::CifreVirgola;
    soloCaratteri(box, [](QChar c) { return eCifra(c) || c == u','; });
}

void casellaUnCarattere(QLineEdit* box, QWidget* prossimo)
{
    auto* filtro = FiltroCasella::di(box);
    filtro->filtro = Filtro::UnCarattere;
    filtro->prossimo = prossimo;
}

void casellaData(QLineEdit* box, std::function<void()> apriCalendario)
{
    // No text goes in by typing, nor through a screen reader: the calendar writes the date.
    Tastiera::soloLettura(box);
    auto* filtro = FiltroCasella::di(box);
    filtro->filtro = Filtro::Data;
    filtro->azioneTasto = std::move(apriCalendario);
}

void casellaParole(QLineEdit* box, std::function<void()> spiega)
{
    auto* filtro = FiltroCasella::di(box);
    filtro->filtro = Filtro::Parole;
    filtro->azioneTasto = std::move(spiega);
}

void trasformaTaglia(QLineEdit* box)
{
    FiltroCasella::di(box)->taglia = true;
}

void trasformaTagliaMaiuscole(QLineEdit* box)
{
    auto* filtro = FiltroCasella::di(box);
    filtro->taglia = true;
    filtro->maiuscole = true;
}

void soloCaratteri(QLineEdit* box, std::function<bool(QChar)> ammesso)
{
    FiltroCasella::di(box)->regole.push_back(std::move(ammesso));
}

void limiteCifreIntere(QLineEdit* box, int cifre)
{
    FiltroCasella::di(box)->testoAmmesso = [cifre](const QString& testo) {
        const qsizetype virgola = testo.indexOf(u',');
        return (virgola < 0 ? testo.size() : virgola) <= cifre;
    };
}

void suIncolla(QLineEdit* box, std::function<bool(const QString&, const QString&)> gestisci)
{
    FiltroCasella::di(box)->incolla = std::move(gestisci);
}

void installaGlobali()
{
    static FiltroGlobale* filtro = nullptr;
    QCoreApplication* applicazione = QCoreApplication::instance();
    if (filtro || !applicazione)
        return;
    filtro = new FiltroGlobale(applicazione);
    applicazione->installEventFilter(filtro);
}

void soloArchiviabili(QLineEdit* box)
{
    soloCaratteri(box, Cp1252::rappresentabile);
}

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

void collegamento(QLabel* testo, std::function<void()> apri)
{
    QFont carattere = testo->font();
    carattere.setUnderline(true);
    testo->setFont(carattere);
    testo->setCursor(Qt::PointingHandCursor);
    new FiltroCollegamento(testo, std::move(apri));
}

} // namespace Comportamenti
