#pragma once

#include <QCalendarWidget>

// The picker's calendar. The day selected follows the page: moving to another month or year
// keeps the day (the month's last one where it has fewer), so the date imported is always the
// one the calendar shows as selected. A click outside the year box while a year is being typed
// ends the typing and still reaches what it was aimed at, so the first click on a day selects it.
class Calendario : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit Calendario(QWidget* parent = nullptr);

    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void paginaCambiata(int anno, int mese);
};
