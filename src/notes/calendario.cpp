/*
 * Keeps the calendar's selected day in step with the page it shows. When the page moves to another
 * month, the day is carried over and clamped to that month's length. A mouse press the filter sees
 * outside the year spin box, while that box has focus, first moves focus to the calendar.
 */
#include "notes/calendario.h"

#include <QMouseEvent>
#include <QSpinBox>

Calendario::Calendario(QWidget* parent)
    : QCalendarWidget(parent)
{
    // currentPageChanged passes the new page's year and month, which paginaCambiata needs to
    // rebuild the date.
    connect(this, &QCalendarWidget::currentPageChanged, this, &Calendario::paginaCambiata);
}

void Calendario::paginaCambiata(int anno, int mese)
{
    const QDate selezionata = selectedDate();
    // When the selection is already on this page, nothing is changed, so setting the date below
    // does not start another round.
    if (selezionata.year() == anno && selezionata.month() == mese)
        return;
    const QDate primo(anno, mese, 1);
    // The day is clamped to the page's month: 31 January moved to February 2024 gives daysInMonth
    // 29, so 29 February.
    setSelectedDate(QDate(anno, mese, std::min(selezionata.day(), primo.daysInMonth())));
}

bool Calendario::eventFilter(QObject* oggetto, QEvent* evento)
{
    auto* anno = findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    auto* widget = qobject_cast<QWidget*>(oggetto);
    if (evento->type() == QEvent::MouseButtonPress && anno && anno->hasFocus() && widget
        && widget->window() == window()) {
        const QPoint punto =
            widget->mapToGlobal(static_cast<QMouseEvent*>(evento)->position().toPoint());
        if (!QRect(anno->mapToGlobal(QPoint(0, 0)), anno->size()).contains(punto)) {
            // Leaving the box ends the typing: the page, and with it the day, follow the year.
            setFocus(Qt::MouseFocusReason);
            // Returning false lets the press go on to the widget it was aimed at.
            return false;
        }
    }
    return QCalendarWidget::eventFilter(oggetto, evento);
}
