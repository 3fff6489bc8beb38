#include "app/tastiera.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace {

const QColor kSegno(0x1F, 0x4E, 0x79);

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
        QPen penna(kSegno, 2, Qt::DashLine);
        pittore.setPen(penna);
        pittore.setBrush(Qt::NoBrush);
        pittore.drawRoundedRect(QRectF(pulsante->rect()).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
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

QAccessibleInterface* fabbrica(const QString&, QObject* oggetto)
{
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
    if (!controllo->findChild<SegnoFuoco*>(QString(), Qt::FindDirectChildrenOnly))
        new SegnoFuoco(controllo);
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
