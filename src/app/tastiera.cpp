#include "app/tastiera.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace {

const QColor kSegno(0x1F, 0x4E, 0x79);
constexpr char kSolaLettura[] = "tirvanto_solaLettura";
constexpr char kConSegno[] = "tirvanto_segnoFuoco";

// The focus mark of the program's own buttons: a rounded frame in the screens' dark blue,
// painted over the button after it has painted itself.
class SegnoFuoco : public QObject
{
public:
    explicit SegnoFuoco(QWidget* controllo)
        : QObject(controllo)
    {
        controllo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        auto* pulsante = static_cast<QWidget*>(oggetto);
        if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
            pulsante->update();
            return false;
        }
        if (evento->type() != QEvent::Paint || !pulsante->hasFocus())
            return false;
        // The button paints itself first; event() is reached directly, past this filter.
        static_cast<QObject*>(pulsante)->event(evento);
        QPainter pittore(pulsante);
        pittore.setRenderHint(QPainter::Antialiasing);
        // Dark dashes on a white ring: seen on the white screens and on the dark captions alike.
        const QRectF bordo = QRectF(pulsante->rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        pittore.setBrush(Qt::NoBrush);
        pittore.setPen(QPen(Qt::white, 3));
        pittore.drawRoundedRect(bordo, 5, 5);
        pittore.setPen(QPen(kSegno, 2, Qt::DashLine));
        pittore.drawRoundedRect(bordo, 5, 5);
        return true;
    }
};

// A button as assistive tools see it: its name, its state and a press that is queued.
class PulsanteAccessibile : public QAccessibleWidget
{
public:
    explicit PulsanteAccessibile(QAbstractButton* pulsante)
        : QAccessibleWidget(pulsante, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text tipo) const override
    {
        QString testo = QAccessibleWidget::text(tipo);
        if (tipo == QAccessible::Name && testo.isEmpty()) {
            testo = pulsante()->text();
            testo.remove(u'&');
        }
        return testo;
    }

    QAccessible::State state() const override
    {
        QAccessible::State stato = QAccessibleWidget::state();
        const QAbstractButton* p = pulsante();
        stato.pressed = p->isDown();
        stato.checkable = p->isCheckable();
        stato.checked = p->isChecked();
        if (const auto* push = qobject_cast<const QPushButton*>(p))
            stato.defaultButton = push->isDefault();
        return stato;
    }

    QStringList actionNames() const override
    {
        QStringList nomi = QAccessibleWidget::actionNames();
        if (pulsante()->isEnabled())
            nomi.prepend(pressAction());
        return nomi;
    }

    void doAction(const QString& azione) override
    {
        if (azione != pressAction()) {
            QAccessibleWidget::doAction(azione);
            return;
        }
        if (!pulsante()->isEnabled())
            return;
        // The call returns first; the click, and any modal window it opens, follow.
        QMetaObject::invokeMethod(pulsante(), &QAbstractButton::click, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString& azione) const override
    {
        if (azione == pressAction() && !pulsante()->shortcut().isEmpty())
            return { pulsante()->shortcut().toString(QKeySequence::NativeText) };
        return QAccessibleWidget::keyBindingsForAction(azione);
    }

private:
    QAbstractButton* pulsante() const { return static_cast<QAbstractButton*>(widget()); }
};

// A box as assistive tools see it: its text, caret and selection to read, and no way to
// write into it but the keyboard's, which goes through the box's rules (digits only, the
// characters a record can store, no line breaks); Qt's own interface would let a tool set
// any text. A box no input can change (the amount in words, a date box) is read-only, not
// editable, which Qt never says. A password box shows only its masks.
class CasellaAccessibile : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit CasellaAccessibile(QLineEdit* casella)
        : QAccessibleWidget(casella, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        if (tipo == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    QString text(QAccessible::Text tipo) const override
    {
        if (tipo == QAccessible::Value)
            return testo();
        return QAccessibleWidget::text(tipo);
    }

    QAccessible::State state() const override
    {
        QAccessible::State stato = QAccessibleWidget::state();
        const bool solaLettura =
            casella()->isReadOnly() || casella()->property(kSolaLettura).toBool();
        stato.readOnly = solaLettura;
        stato.editable = !solaLettura;
        stato.selectableText = true;
        stato.passwordEdit = casella()->echoMode() != QLineEdit::Normal;
        return stato;
    }

    // The text, the caret and the selection, as a reader walks them.
    QString text(int inizio, int fine) const override { return testo().mid(inizio, fine - inizio); }
    int characterCount() const override { return int(testo().size()); }
    int cursorPosition() const override { return casella()->cursorPosition(); }
    void setCursorPosition(int posizione) override { casella()->setCursorPosition(posizione); }
    int selectionCount() const override { return casella()->hasSelectedText() ? 1 : 0; }
    void selection(int indice, int* inizio, int* fine) const override
    {
        *inizio = *fine = 0;
        if (indice == 0 && casella()->hasSelectedText()) {
            *inizio = casella()->selectionStart();
            *fine = *inizio + int(casella()->selectedText().size());
        }
    }
    void addSelection(int inizio, int fine) override { setSelection(0, inizio, fine); }
    void removeSelection(int) override { casella()->deselect(); }
    void setSelection(int, int inizio, int fine) override
    {
        casella()->setSelection(inizio, fine - inizio);
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* inizio, int* fine) const override
    {
        *inizio = 0;
        *fine = characterCount();
        return {};
    }

private:
    QLineEdit* casella() const { return static_cast<QLineEdit*>(widget()); }
    QString testo() const { return casella()->displayText(); }
};

// A drop-down: its name is its field's, the entry picked is its value (Qt names an editable
// drop-down after its text, which hides what the field is).
class ElencoAccessibile : public QAccessibleWidget
{
public:
    explicit ElencoAccessibile(QComboBox* elenco)
        : QAccessibleWidget(elenco, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text tipo) const override
    {
        if (tipo == QAccessible::Value)
            return elenco()->currentText();
        return QAccessibleWidget::text(tipo);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int indice) const override
    {
        return indice == 0 ? QAccessible::queryAccessibleInterface(elenco()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override
    {
        return figlio && figlio->object() == elenco()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList { showMenuAction() } + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& azione) override
    {
        if (azione == showMenuAction() || azione == pressAction())
            QMetaObject::invokeMethod(elenco(), &QComboBox::showPopup, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(azione);
    }

private:
    QComboBox* elenco() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* fabbrica(const QString&, QObject* oggetto)
{
    if (auto* elenco = qobject_cast<QComboBox*>(oggetto))
        return new ElencoAccessibile(elenco);
    // The program's own boxes; those inside Qt's spin and drop-down boxes keep Qt's own.
    if (auto* casella = qobject_cast<QLineEdit*>(oggetto); casella
        && !qobject_cast<QAbstractSpinBox*>(casella->parentWidget())
        && !qobject_cast<QComboBox*>(casella->parentWidget()))
        return new CasellaAccessibile(casella);
    // Push and tool buttons open windows; check boxes and radio buttons keep Qt's own.
    if (oggetto && oggetto->isWidgetType()
        && (qobject_cast<QPushButton*>(oggetto) || qobject_cast<QToolButton*>(oggetto)))
        return new PulsanteAccessibile(static_cast<QAbstractButton*>(oggetto));
    return nullptr;
}

} // namespace

namespace Tastiera {

QString nomeTasti(const QList<QKeySequence>& tasti)
{
    QStringList nomi;
    for (const QKeySequence& t : tasti) {
        QString nome = t.toString(QKeySequence::PortableText);
        nome.replace(QLatin1String("Escape"), QLatin1String("Esc"));
        nome.replace(QLatin1String("Shift"), QLatin1String("Maiusc"));
        nome.replace(QLatin1String("PgUp"), QLatin1String("PagSu"));
        nome.replace(QLatin1String("PgDown"), QStringLiteral("PagGiù"));
        nome.replace(QLatin1String("Home"), QLatin1String("Inizio"));
        nome.replace(QLatin1String("End"), QLatin1String("Fine"));
        nomi << nome;
    }
    return nomi.join(QStringLiteral(" o "));
}

QString scorciatoia(QAbstractButton* pulsante, const QList<QKeySequence>& tasti)
{
    QWidget* finestra = pulsante->window();
    for (const QKeySequence& tasto : tasti) {
        auto* s = new QShortcut(tasto, finestra);
        s->setContext(Qt::WindowShortcut);
        QObject::connect(s, &QShortcut::activated, pulsante, [pulsante] {
            if (pulsante->isVisible() && pulsante->isEnabled())
                pulsante->click();
        });
    }
    return QStringLiteral(" (%1)").arg(nomeTasti(tasti));
}

void ordineTab(const QList<QWidget*>& controlli)
{
    for (qsizetype i = 1; i < controlli.size(); ++i)
        QWidget::setTabOrder(controlli[i - 1], controlli[i]);
}

void focalizzabile(QAbstractButton* pulsante)
{
    pulsante->setFocusPolicy(Qt::TabFocus);
    // Never a dialog's default button: Enter in a box must not press a picture. With the focus,
    // Enter presses it as Space does (Comportamenti::installaGlobali).
    if (auto* push = qobject_cast<QPushButton*>(pulsante))
        push->setAutoDefault(false);
    segnoDelFuoco(pulsante);
}

void segnoDelFuoco(QWidget* controllo)
{
    // A flag of the control's own: the mark is a plain QObject that findChild cannot tell apart.
    if (controllo->property(kConSegno).toBool())
        return;
    controllo->setProperty(kConSegno, true);
    new SegnoFuoco(controllo);
}

void mnemonici(QWidget* finestra)
{
    const QList<QAbstractButton*> pulsanti = finestra->findChildren<QAbstractButton*>();
    QString usate;
    const auto annota = [&usate](const QString& testo) {
        const qsizetype e = testo.indexOf(u'&');
        if (e >= 0 && e + 1 < testo.size() && testo[e + 1] != u'&')
            usate += testo[e + 1].toLower();
    };
    for (const QAbstractButton* p : pulsanti)
        annota(p->text());
    for (const QLabel* l : finestra->findChildren<QLabel*>())
        annota(l->text());
    for (QAbstractButton* p : pulsanti) {
        const QString testo = p->text();
        if (testo.isEmpty() || testo.contains(u'&') || p->isCheckable()
            || !(qobject_cast<QPushButton*>(p) || qobject_cast<QToolButton*>(p)))
            continue;
        for (qsizetype i = 0; i < testo.size(); ++i) {
            const QChar c = testo[i].toLower();
            if (!c.isLetter() || c.unicode() > 0x7F || usate.contains(c))
                continue;
            usate += c;
            const QString nome = p->accessibleName();
            p->setText(QString(testo).insert(i, u'&'));
            if (nome.isEmpty())
                p->setAccessibleName(testo);
            break;
        }
    }
}

void soloLettura(QLineEdit* casella)
{
    casella->setReadOnly(true);
    casella->setProperty(kSolaLettura, true);
}

void installaAccessibilita()
{
    static bool installata = false;
    if (installata)
        return;
    installata = true;
    QAccessible::installFactory(fabbrica);
}

} // namespace Tastiera
