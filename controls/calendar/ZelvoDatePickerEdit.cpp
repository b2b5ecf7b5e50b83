/*
 * Implements a masked date edit with a small button that opens the calendar drop-down below or
 * above it. ShowCalendar creates one TCalendarForm at a time, places it with CalendarDropPosition
 * and connects its signals. Choosing a day or today writes the text, and HideCalendar then
 * disconnects and deletes the form. DropDeactivated and ButtonClick share FCloseClick, so that a
 * press on the button that closed the drop-down does not open it again at once.
 */
#include "controls/calendar/ZelvoDatePickerEdit.h"

#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/ZelvoCalendarForm.h"
#include "controls/calendar/ZelvoMonthCalendar.h"
#include "controls/calendar/ZelvoPickerButton.h"
#include "store/FormatSettings.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

QPoint CalendarDropPosition(const QRect& edit, QSize drop, const QRect& available, TCalenderAlign align)
{
    // Example: an edit at left 100, width 120, top 1000 and height 22, with a right-aligned
    // 180-pixel drop-down on a 1920 by 1080 screen. x = 100 + 120 - 180 = 40, which stays within
    // 0..1740. Below would be 1022, but 1022 + 180 exceeds 1080, so y = 1000 - 180 = 820, above
    // the edit.
    int x = align == TCalenderAlign::caLEFT ? edit.left() : edit.left() + edit.width() - drop.width();
    // The right edge first, so that a drop-down wider than the screen still shows its left part.
    x = std::min(x, available.left() + available.width() - drop.width());
    x = std::max(x, available.left());
    const int below = edit.top() + edit.height();
    const int y = below + drop.height() <= available.top() + available.height() ? below : edit.top() - drop.height();
    return {x, y};
}

TZelvoDatePickerEdit::TZelvoDatePickerEdit(QWidget* parent) : TZelvoDsgMaskEdit(parent), FButton(new TZelvoPickerButton(this))
{
    FButton->resize(16, 16);
    FButton->SetFocusControl(this);
    FButton->SetSymbol(TPickerSymbol::psyPoints);
    FButton->setToolTip(QStringLiteral("Datum wählen..."));
    FButton->setCursor(Qt::ArrowCursor);
    connect(FButton, &TZelvoPickerButton::Clicked, this, &TZelvoDatePickerEdit::ButtonClick);
    SetEditMask(QStringLiteral("##.##.####"));
    setMinimumHeight(MinimumEditHeight());
    PlaceButton();
    UpdateMargins();
}

TZelvoDatePickerEdit::~TZelvoDatePickerEdit()
{
    // The drop-down is a child; make sure no signal of it reaches a half-destroyed edit.
    if (FCalendarForm)
        disconnect(FCalendarForm, nullptr, this, nullptr);
}

int TZelvoDatePickerEdit::MinimumEditHeight() const
{
    const int own = fontMetrics().height();
    const int system = QFontMetrics(QApplication::font()).height();
    // The edit's own line height plus a quarter of the smaller of its own and the application
    // font's heights: 16 and 18 give 16 + 4 = 20.
    return own + std::min(own, system) / 4;
}

void TZelvoDatePickerEdit::UpdateMargins()
{
    // Typed text never runs under the button.
    setTextMargins(2, 0, FButton->width() + 3, 0);
}

void TZelvoDatePickerEdit::PlaceButton()
{
    // The button is a square three pixels shorter than the edit, at least 1, one pixel from the
    // right edge: height 20 gives side 17 at x = width - 18, y = 2.
    const int side = std::max(1, height() - 3);
    FButton->setGeometry(width() - side - 1, 2, side, side);
}

void TZelvoDatePickerEdit::resizeEvent(QResizeEvent* event)
{
    TZelvoDsgMaskEdit::resizeEvent(event);
    PlaceButton();
    UpdateMargins();
}

void TZelvoDatePickerEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        setMinimumHeight(MinimumEditHeight());
    TZelvoDsgMaskEdit::changeEvent(event);
}

void TZelvoDatePickerEdit::focusInEvent(QFocusEvent* event)
{
    TZelvoDsgMaskEdit::focusInEvent(event);
    // The margins are set again after the base class has handled the focus.
    UpdateMargins();
}

void TZelvoDatePickerEdit::keyPressEvent(QKeyEvent* event)
{
    // The base class handles the key first. Delete then empties the whole edit, not just one
    // character, and F4 opens the drop-down.
    TZelvoDsgMaskEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete)
        clear();
    else if (event->key() == Qt::Key_F4)
        ShowCalendar();
}

void TZelvoDatePickerEdit::ButtonClick()
{
    // A click that only closed the drop-down, flagged by DropDeactivated, does not reopen it.
    // Every click resets the flag, and OnClickBtn is emitted either way.
    if (!FCloseClick)
        ShowCalendar();
    FCloseClick = false;
    emit OnClickBtn();
}

void TZelvoDatePickerEdit::ShowCalendar()
{
    // Only one drop-down at a time.
    if (FCalendarForm)
        return;
    const QPoint p = mapToGlobal(QPoint(0, 0));
    auto* form = new TCalendarForm(this);
    FCalendarForm = form;
    connect(form, &TZelvoDropWindow::Deactivated, this, &TZelvoDatePickerEdit::DropDeactivated);
    connect(form, &TZelvoDropWindow::Closed, this, &TZelvoDatePickerEdit::HideCalendar);
    connect(form, &TCalendarForm::OnDayClick, this, &TZelvoDatePickerEdit::DayChosen);
    connect(form, &TCalendarForm::OnTodayClick, this, &TZelvoDatePickerEdit::TodayChosen);

    QDate date;
    // Text that does not parse, or gives an invalid date, opens the calendar at today.
    if (!TryStrToDate(text(), date) || !date.isValid())
        date = KalenderToday();
    form->SetCalendarDate(date);

    // Uses the screen under the edit's top-left corner, else the edit's own screen. With neither,
    // the available area is just the drop-down's size at the origin.
    QScreen* screen = QGuiApplication::screenAt(p);
    if (!screen)
        screen = this->screen();
    const QSize size(TCalendarForm::DropSize, TCalendarForm::DropSize);
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    form->setGeometry(QRect(CalendarDropPosition(QRect(p, this->size()), size, available, FCalenderAlign), size));
    form->show();
    form->Calendar()->setFocus(Qt::PopupFocusReason);
}

void TZelvoDatePickerEdit::HideCalendar()
{
    // The member is cleared first, so a repeated call finds nothing and returns.
    TCalendarForm* form = FCalendarForm;
    FCalendarForm = nullptr;
    if (!form)
        return;
    disconnect(form, nullptr, this, nullptr);
    form->hide();
    // Deleted later because this can run from one of the form's own signals.
    form->deleteLater();
}

void TZelvoDatePickerEdit::DropDeactivated(QPoint globalPos)
{
    // True only when the press that deactivated the drop-down lies on the button, compared in
    // global coordinates.
    FCloseClick = QRect(FButton->mapToGlobal(QPoint(0, 0)), FButton->size()).contains(globalPos);
    if (FCalendarForm)
        FCalendarForm->PostCloseRequest();
    // Where the platform replays the closing press to the button, the button is down by the time
    // this runs and its click consumes the flag; where it does not, nothing would, and the next
    // real click must open the drop-down again.
    QTimer::singleShot(0, this, [this] {
        if (!FButton->IsDown())
            FCloseClick = false;
    });
}

void TZelvoDatePickerEdit::DayChosen(const QString& dateText)
{
    // The text is taken as the form sends it; then the drop-down goes.
    setText(dateText);
    HideCalendar();
}

void TZelvoDatePickerEdit::TodayChosen()
{
    // Today's date is read back from the calendar as dd.mm.yyyy. Without a drop-down only the hide
    // runs, which then does nothing.
    if (FCalendarForm)
        setText(FCalendarForm->CalendarDateString());
    HideCalendar();
}
