#pragma once
// The drop-down of the date picker: a drop window holding one month calendar.
#include "controls/calendar/ZelvoDropWindow.h"

#include <QDate>

class TZelvoMonthCalendar;

class TCalendarForm : public TZelvoDropWindow {
    Q_OBJECT
public:
    static constexpr int DropSize = 180;

    explicit TCalendarForm(QWidget* owner);

    void SetCalendarDate(const QDate& date);
    // The calendar's date as "dd.mm.yyyy".
    QString CalendarDateString() const;
    TZelvoMonthCalendar* Calendar() const { return FCalendar; }

signals:
    void OnDayClick(const QString& ADateStr);
    void OnTodayClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TZelvoMonthCalendar* FCalendar;
};
