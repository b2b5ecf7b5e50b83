/*
 * Builds the date picker's drop-down: a square drop window filled by one month calendar that shows
 * week numbers and a today link and takes the focus. The calendar's day and today clicks are
 * passed on as the form's own signals. Tab, Backtab or F4 pressed in the calendar ask the window
 * to close, and so do Enter, Return or Escape reaching the form.
 */
#include "controls/calendar/ZelvoCalendarForm.h"

#include "controls/calendar/ZelvoMonthCalendar.h"
#include "store/FormatSettings.h"

#include <QKeyEvent>

TCalendarForm::TCalendarForm(QWidget* owner) : TZelvoDropWindow(owner), FCalendar(new TZelvoMonthCalendar(this))
{
    resize(DropSize, DropSize);
    FCalendar->setGeometry(0, 0, DropSize, DropSize);
    FCalendar->SetShowKW(true);
    FCalendar->SetShowTodayLink(true);
    FCalendar->SetTabStop(true);
    FCalendar->SetShowFocusFrame(false);
    // The form watches the calendar's key presses so it can act before the calendar does.
    FCalendar->installEventFilter(this);
    // Focus given to the form goes on to the calendar.
    setFocusProxy(FCalendar);
    // Signal-to-signal connections: the form re-emits the calendar's clicks unchanged.
    connect(FCalendar, &TZelvoMonthCalendar::OnItemClick, this, &TCalendarForm::OnDayClick);
    connect(FCalendar, &TZelvoMonthCalendar::OnTodayClicked, this, &TCalendarForm::OnTodayClick);
}

void TCalendarForm::SetCalendarDate(const QDate& date)
{
    FCalendar->SetCalDate(date);
}

QString TCalendarForm::CalendarDateString() const
{
    return DateToStr(FCalendar->CalDate());
}

bool TCalendarForm::eventFilter(QObject* watched, QEvent* event)
{
    // Tab and F4 close before the calendar or the focus chain see them.
    if (watched == FCalendar && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_F4) {
            PostCloseRequest();
            // Returning true consumes the key.
            return true;
        }
    }
    return TZelvoDropWindow::eventFilter(watched, event);
}

void TCalendarForm::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape arrive here when the calendar did not use them (Escape closes its quick
    // chooser first).
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        PostCloseRequest();
        break;
    default:
        TZelvoDropWindow::keyPressEvent(event);
    }
}
