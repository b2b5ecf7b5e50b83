/*
 * Runs the month navigation calendar. Setters store state and call Refresh, which places the 31
 * day cells, the arrows and the today link (LayoutItems) and redraws a cached background pixmap
 * (RebuildBackground); paintEvent only copies that pixmap. Clicks on cells, arrows, the title and
 * the today link go through TakeFocus and then to SetItemIndex, StepMonth, the quick chooser or
 * SetCalDate, which emit the signals. A five-second timer rewrites the today link when the date
 * changes. The quick chooser is a child built on demand, and every layout deletes it.
 */
#include "controls/calendar/ZelvoMonthCalendar.h"

#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/ZelvoMonthCalendarButton.h"
#include "controls/calendar/ZelvoMonthCalendarGeometry.h"
#include "controls/calendar/ZelvoMonthCalendarItem.h"
#include "controls/calendar/ZelvoMonthCalendarPainter.h"
#include "controls/calendar/ZelvoMonthCalendarQuickChange.h"
#include "controls/calendar/ZelvoMonthCalendarTodayLink.h"
#include "controls/kit/KitFont.h"
#include "rules/Holidays.h"
#include "store/FormatSettings.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace G = MonthCalendarGeometry;

// Starts on today with today's cell selected. FIndex holds the selected day number, and a negative
// value means no cell is marked.
TZelvoMonthCalendar::TZelvoMonthCalendar(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(KitFont());
    setFocusPolicy(Qt::StrongFocus);
    const QDate today = KalenderToday();
    FMonth = today.month();
    FYear = today.year();
    FCalDate = today;
    FIndex = today.day();
    FColors = DefaultMonthCalendarColors();

    FCalendarColors = new TMonthCalendarColors(this);
    connect(FCalendarColors, &TMonthCalendarColors::OnChangeColors, this, [this] { ApplyColors(); });

    FBackButton = new TCalendarButton(TCalButtonMode::bmCalBack, this);
    FNextButton = new TCalendarButton(TCalButtonMode::bmCalNext, this);
    connect(FBackButton, &TCalendarButton::Clicked, this, [this] { ArrowClicked(-1); });
    connect(FNextButton, &TCalendarButton::Clicked, this, [this] { ArrowClicked(1); });

    // The cell for day N is stored at index N-1. LayoutItems hides the cells for days past the
    // month's end.
    for (int day = 1; day <= 31; ++day) {
        auto* item = new TCalendarItem(day, this);
        connect(item, &TCalendarItem::Clicked, this, [this](int tag) { ItemClicked(tag); });
        CalendarItems[day - 1] = item;
    }

    FTodayLink = new TCalendarTodayLink(this);
    connect(FTodayLink, &TCalendarTodayLink::Clicked, this, [this] { TodayLinkClicked(); });
    UpdateTodayLinkCaption();

    // Polls so the today link catches a change of date, such as at midnight, while the control
    // stays open.
    FTodayTimer = new QTimer(this);
    FTodayTimer->setInterval(5000);
    connect(FTodayTimer, &QTimer::timeout, this, [this] { CheckTodayLink(); });
    FTodayTimer->start();

    // The size is fixed first, so the LayoutItems call inside ApplyColors places the cells for the
    // final width.
    ApplySize();
    ApplyColors(); // lays out and draws
}

TZelvoMonthCalendar::~TZelvoMonthCalendar() = default;

void TZelvoMonthCalendar::SetCaption(const QString& caption)
{
    // Lasts only until the next LayoutItems, which rewrites the caption from the shown month and
    // year.
    FCaption = caption;
    RebuildBackground();
    update();
}

void TZelvoMonthCalendar::SetItemIndex(int index)
{
    // A negative index clears the mark but keeps FCalDate, and it emits no OnChange.
    if (index < 0) {
        FIndex = index;
        LayoutItems();
        RebuildBackground();
        update();
        return;
    }
    // Example: index 31 while April is shown gives an invalid date, so nothing changes.
    const QDate date(FYear, FMonth, index);
    if (!date.isValid())
        return; // no such day in the shown month: keep the selection
    FIndex = index;
    FCalDate = date;
    Refresh();
    emit OnChange();
}

void TZelvoMonthCalendar::SetMonth(int month)
{
    if (month < 1 || month > 12)
        return;
    CloseQuickChange();
    // Only the shown month changes. FCalDate stays, so a cell is marked only if that date falls in
    // the new month, and no signal is emitted.
    FMonth = month;
    Refresh();
}

void TZelvoMonthCalendar::SetYear(int year)
{
    if (year < MinYear || year > MaxYear)
        return;
    CloseQuickChange();
    FYear = year;
    Refresh();
}

void TZelvoMonthCalendar::SetCalDate(const QDate& date)
{
    // Year, month and selected day all come from the date, so its cell gets marked in the month it
    // belongs to.
    if (!date.isValid() || date.year() < MinYear || date.year() > MaxYear)
        return;
    CloseQuickChange();
    FCalDate = date;
    FYear = date.year();
    FMonth = date.month();
    FIndex = date.day();
    Refresh();
    emit OnChange();
}

void TZelvoMonthCalendar::SetFrame(bool value)
{
    FFrame = value;
    RebuildBackground();
    update();
}

void TZelvoMonthCalendar::SetShowKW(bool value)
{
    // The week-number column changes the control's width, so ApplySize runs before the cells are
    // placed again.
    FShowKW = value;
    ApplySize();
    Refresh();
}

void TZelvoMonthCalendar::SetShowNaviButtons(bool value)
{
    FShowNaviButtons = value;
    // This only hides the arrows; Page Up and Page Down still step months.
    FBackButton->setVisible(value);
    FNextButton->setVisible(value);
}

void TZelvoMonthCalendar::SetShowTodayLink(bool value)
{
    FShowTodayLink = value;
    ApplySize();
    if (value)
        UpdateTodayLinkCaption();
    Refresh();
}

void TZelvoMonthCalendar::SetShowFocusFrame(bool value)
{
    FShowFocusFrame = value;
    RebuildBackground();
    update();
}

void TZelvoMonthCalendar::SetTabStop(bool value)
{
    FTabStop = value;
    // Without a tab stop the control takes no keyboard focus, TakeFocus does nothing and no focus
    // frame is drawn.
    setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus);
    if (!value)
        FFocused = false;
    RebuildBackground();
    update();
}

bool TZelvoMonthCalendar::SetRegion(int region)
{
    // The region is passed to HolidayName; holidays it names are marked like Sundays.
    if (region < RegionNone || region >= RegionCount)
        return false;
    FRegion = region;
    Refresh();
    return true;
}

void TZelvoMonthCalendar::SetDefaultColors()
{
    FCalendarColors->SetDefaultColors();
}

bool TZelvoMonthCalendar::IsDateInMonth(const QDate& date) const
{
    return date.isValid() && date.year() == FYear && date.month() == FMonth;
}

TCalendarItem* TZelvoMonthCalendar::CalendarItem(int day) const
{
    return day >= 1 && day <= 31 ? CalendarItems[day - 1] : nullptr;
}

void TZelvoMonthCalendar::StepMonth(int months)
{
    // Stepping from the first of the month keeps the day from overflowing. For example, 31 January
    // plus one month starts from 1 February, and GoToMonth then clamps the day.
    const QDate first = QDate(FYear, FMonth, 1).addMonths(months);
    GoToMonth(first.year(), first.month());
}

void TZelvoMonthCalendar::GoToMonth(int year, int month)
{
    // Past 9999 or before year 1 a date could no longer be written as "dd.mm.yyyy".
    if (year < MinYear || year > MaxYear)
        return;
    // Keeps the selected day where it fits: day 31 moved to February 2024 becomes 29. With no
    // marked cell, FCalDate's day is used.
    const int day = FIndex > 0 ? FIndex : FCalDate.day();
    SetCalDate(QDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth())));
    // Comes after SetCalDate has emitted OnChange, even when the year and month did not change.
    emit OnMonthChange();
}

void TZelvoMonthCalendar::ArrowClicked(int direction)
{
    TakeFocus();
    // With the chooser open the arrows walk between its pages instead of the months.
    if (FQuickChangeMode == 1)
        direction > 0 ? OpenQuickChange(2) : CloseQuickChange();
    else if (FQuickChangeMode == 2)
        direction > 0 ? CloseQuickChange() : OpenQuickChange(1);
    else
        StepMonth(direction);
}

void TZelvoMonthCalendar::OpenQuickChange(int mode)
{
    // Any other mode, 0 included, closes the chooser; the title cycle in mouseReleaseEvent relies
    // on this.
    if (mode != 1 && mode != 2) {
        CloseQuickChange();
        return;
    }
    // Colours are taken at creation. A colour change runs Refresh, whose layout closes the chooser
    // anyway.
    if (!FQuickChange) {
        FQuickChange = new TCalendarQuickChange(this, ColorOf(FColors, TMonthColor::BackColor),
                                                ColorOf(FColors, TMonthColor::TextColor),
                                                ColorOf(FColors, TMonthColor::QuickNowColor));
        connect(FQuickChange, &TCalendarQuickChange::Chosen, this,
                [this](int chosenMode, int value) { QuickChosen(chosenMode, value); });
        connect(FQuickChange, &TCalendarQuickChange::CloseRequested, this, [this] { CloseQuickChange(); });
    }
    FQuickChange->setGeometry(G::QuickChangeRect(size(), FShowTodayLink));
    FQuickChangeMode = mode;
    // Set up again on each open from the page, the shown month and today.
    FQuickChange->Setup(mode, QDate(FYear, FMonth, 1), KalenderToday());
    FQuickChange->show();
    FQuickChange->raise();
}

void TZelvoMonthCalendar::CloseQuickChange()
{
    FQuickChangeMode = 0;
    if (!FQuickChange)
        return;
    // The chooser may be closing from inside one of its own event handlers.
    FQuickChange->hide();
    FQuickChange->deleteLater();
    // Nulled at once, so a new chooser can be built while the old one waits for deletion.
    FQuickChange = nullptr;
}

void TZelvoMonthCalendar::QuickChosen(int mode, int value)
{
    CloseQuickChange();
    // Month values outside 1 … 12 are ignored. A chosen year is passed on, and GoToMonth rejects
    // any year outside MinYear … MaxYear.
    if (mode == 1 && value >= 1 && value <= 12)
        GoToMonth(FYear, value);
    else if (mode == 2)
        GoToMonth(value, FMonth);
}

void TZelvoMonthCalendar::ItemClicked(int day)
{
    TakeFocus();
    const QDate date(FYear, FMonth, day);
    if (!date.isValid())
        return;
    SetItemIndex(day);
    // SetItemIndex has already emitted OnChange, so OnItemClick follows it with the date as text.
    emit OnItemClick(DateToStr(date));
}

void TZelvoMonthCalendar::TodayLinkClicked()
{
    TakeFocus();
    // Shows today's month and marks today; OnChange is emitted before OnTodayClicked.
    SetCalDate(KalenderToday());
    emit OnTodayClicked();
}

void TZelvoMonthCalendar::TakeFocus()
{
    if (FTabStop && isEnabled())
        setFocus(Qt::MouseFocusReason);
}

void TZelvoMonthCalendar::CheckTodayLink()
{
    if (FShowTodayLink && KalenderToday() != FOldLinkDate)
        UpdateTodayLinkCaption();
}

void TZelvoMonthCalendar::UpdateTodayLinkCaption()
{
    const QDate today = KalenderToday();
    FOldLinkDate = today;
    FTodayLink->SetCaption(QStringLiteral("Heute: ") + FormatDateTime(QStringLiteral("dd. mmmm yyyy"), today));
}

void TZelvoMonthCalendar::ApplyColors()
{
    FColors = FCalendarColors->Colors();
    // Every cell, both arrows and the link get the new set, then Refresh rebuilds the background
    // from FColors.
    for (TCalendarItem* item : CalendarItems)
        item->SetColors(FColors);
    for (TCalendarButton* button : {FBackButton, FNextButton})
        button->SetColors(ColorOf(FColors, TMonthColor::ButtonColor), ColorOf(FColors, TMonthColor::ButtonSelColor));
    FTodayLink->SetColors(ColorOf(FColors, TMonthColor::LinkBackColor), ColorOf(FColors, TMonthColor::LinkColor),
                          ColorOf(FColors, TMonthColor::LinkSelColor));
    Refresh();
}

void TZelvoMonthCalendar::ApplySize()
{
    setFixedSize(G::ControlSize(FShowKW, FShowTodayLink));
}

void TZelvoMonthCalendar::Refresh()
{
    LayoutItems();
    RebuildBackground();
    update();
}

void TZelvoMonthCalendar::LayoutItems()
{
    // Every layout closes the chooser, so month changes, most setters and resizes all drop it.
    CloseQuickChange();
    const QDate first(FYear, FMonth, 1);
    FCaption = FormatDateTime(QStringLiteral("mmmm yyyy"), first);
    const QDate today = KalenderToday();
    for (int day = 1; day <= 31; ++day) {
        TCalendarItem* item = CalendarItems[day - 1];
        // Example: for February 2023, cells 29, 30 and 31 lose their flags and are hidden.
        if (day > first.daysInMonth()) {
            item->SetFlags({});
            item->hide();
            continue;
        }
        const QDate date(FYear, FMonth, day);
        const QString holiday = HolidayName(date, FRegion);
        TCalendarItem::TFlags flags;
        // A region holiday is drawn like a Sunday, and its name goes on a second line of the
        // tooltip.
        flags.Sunday = !holiday.isEmpty() || date.dayOfWeek() == 7;
        flags.IsToday = date == today;
        // FCalDate is marked only while FIndex is not negative.
        flags.IsCalDate = date == FCalDate && FIndex >= 0;
        item->SetFlags(flags);
        item->setGeometry(G::DayRect(date, FShowKW));
        QString hint = FormatDateTime(QStringLiteral("dddd, dd. mmmm yyyy"), date);
        if (!holiday.isEmpty())
            hint += QLatin1Char('\n') + holiday;
        item->setToolTip(hint);
        item->show();
    }
    FBackButton->setGeometry(G::BackButtonRect());
    FNextButton->setGeometry(G::NextButtonRect(width()));
    FTodayLink->setGeometry(G::TodayLinkRect(size()));
    FTodayLink->setVisible(FShowTodayLink);
}

void TZelvoMonthCalendar::RebuildBackground()
{
    TMonthBackground b;
    b.Size = size();
    b.Colors = FColors;
    b.Caption = FCaption;
    b.Year = FYear;
    b.Month = FMonth;
    const QDate today = KalenderToday();
    // Chooses between the two caption colour groups: the month holding today, or any other month.
    b.CurrentMonth = today.year() == FYear && today.month() == FMonth;
    b.Frame = FFrame;
    b.ShowKW = FShowKW;
    // The focus frame needs all three: wanted, focused and focusable.
    b.FocusFrame = FShowFocusFrame && FFocused && FTabStop;
    if (b.Size.isEmpty()) {
        FBackgroundBitmap = QPixmap(); // nothing to show, and a painter on it would complain
        return;
    }
    // At the screen's pixel ratio, so text and lines stay sharp on scaled screens.
    const qreal ratio = devicePixelRatioF();
    FBackgroundBitmap = QPixmap(b.Size * ratio);
    FBackgroundBitmap.setDevicePixelRatio(ratio);
    QPainter painter(&FBackgroundBitmap);
    PaintMonthCalendarBackground(painter, b);
}

void TZelvoMonthCalendar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Only copies the cached pixmap, so every change of state must rebuild it first. With opaque
    // painting, nothing is erased beneath it.
    painter.drawPixmap(0, 0, FBackgroundBitmap);
}

void TZelvoMonthCalendar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The cells and the pixmap follow the new size.
    LayoutItems();
    RebuildBackground();
}

void TZelvoMonthCalendar::mousePressEvent(QMouseEvent* event)
{
    TakeFocus();
    // A left press in the title is kept for the release and not passed on.
    if (event->button() == Qt::LeftButton && G::TitleClickRect(width()).contains(event->position().toPoint())) {
        FTitleDown = true;
        return;
    }
    QWidget::mousePressEvent(event);
}

void TZelvoMonthCalendar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !FTitleDown)
        return QWidget::mouseReleaseEvent(event);
    FTitleDown = false;
    // The quick chooser cycles on a release inside the title, like the arrows act on theirs.
    if (G::TitleClickRect(width()).contains(event->position().toPoint()))
        OpenQuickChange((FQuickChangeMode + 1) % 3);
}

void TZelvoMonthCalendar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
        ArrowClicked(-1);
        break;
    case Qt::Key_PageDown:
        ArrowClicked(1);
        break;
    case Qt::Key_Escape:
        if (FQuickChangeMode == 0)
            return QWidget::keyPressEvent(event); // let a drop-down or dialog see it
        CloseQuickChange();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TZelvoMonthCalendar::focusInEvent(QFocusEvent* event)
{
    // Focus counts only with a tab stop, so focus that arrives anyway draws no frame.
    FFocused = FTabStop;
    RebuildBackground();
    update();
    QWidget::focusInEvent(event);
}

void TZelvoMonthCalendar::focusOutEvent(QFocusEvent* event)
{
    FFocused = false;
    RebuildBackground();
    update();
    QWidget::focusOutEvent(event);
}
