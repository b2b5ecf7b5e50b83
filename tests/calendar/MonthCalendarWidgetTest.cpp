/*
 * Drives a shown TZelvoMonthCalendar through clicks, keys and setters, and checks its date,
 * signals, child widgets, sizes and painted pixels. A fixture pins "now" through
 * SetKalenderNowProvider and sets German format settings. It also records each emitted signal, in
 * order, as a string in events, so tests can compare the exact signal sequence. Test rows reset
 * the date and clear events before each case, because the calendar carries state from one row to
 * the next.
 */
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/ZelvoMonthCalendar.h"
#include "controls/calendar/ZelvoMonthCalendarButton.h"
#include "controls/calendar/ZelvoMonthCalendarConfig.h"
#include "controls/calendar/ZelvoMonthCalendarItem.h"
#include "controls/calendar/ZelvoMonthCalendarQuickChange.h"
#include "controls/calendar/ZelvoMonthCalendarTodayLink.h"
#include "controls/kit/ColorConv.h"
#include "store/FormatSettings.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

// Today is pinned to Tuesday 14 November 2023, names are German.
class MonthCalendarFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The provider reads the member now on every call, so a test can move today forward by
        // assigning to now.
        SetKalenderNowProvider([this] { return now; });
        SetFormatSettings(GermanFormatSettings(QLocale(QLocale::German, QLocale::Germany)));
        calendar = std::make_unique<TZelvoMonthCalendar>();
        QObject::connect(calendar.get(), &TZelvoMonthCalendar::OnChange, [this] { events.push_back("change"); });
        QObject::connect(calendar.get(), &TZelvoMonthCalendar::OnMonthChange, [this] { events.push_back("month"); });
        QObject::connect(calendar.get(), &TZelvoMonthCalendar::OnTodayClicked, [this] { events.push_back("today"); });
        QObject::connect(calendar.get(), &TZelvoMonthCalendar::OnItemClick,
                         [this](const QString& text) { events.push_back("item " + text.toStdString()); });
        calendar->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The calendar is destroyed before the provider is cleared. Clearing it keeps later code
        // from calling into a fixture that no longer exists.
        calendar.reset();
        SetKalenderNowProvider({});
    }

    void Click(QWidget* widget, QPoint at = {})
    {
        // A null point, including an explicit {0, 0}, clicks the widget's centre instead.
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }
    QImage Grab() { return calendar->grab().toImage(); }

    QDateTime now{QDate(2023, 11, 14), QTime(10, 0)};
    std::unique_ptr<TZelvoMonthCalendar> calendar;
    std::vector<std::string> events;
};

TEST_F(MonthCalendarFixture, StartsOnTodayWithDefaults)
{
    EXPECT_EQ(calendar->CalDate(), QDate(2023, 11, 14));
    // Item indexes are days of the month, so CalendarItem(n) is the cell for day n. Day 31 has no
    // cell in November.
    EXPECT_EQ(calendar->ItemIndex(), 14);
    EXPECT_EQ(calendar->Caption(), QStringLiteral("November 2023"));
    EXPECT_EQ(calendar->size(), QSize(180, 180));
    EXPECT_TRUE(calendar->CalendarItem(14)->Flags().IsToday);
    EXPECT_TRUE(calendar->CalendarItem(14)->Flags().IsCalDate);
    EXPECT_FALSE(calendar->CalendarItem(31)->isVisible());
    // 1 November 2023 falls in column 2, giving x = 26 + 40 = 66.
    EXPECT_EQ(calendar->CalendarItem(1)->geometry(), QRect(66, 40, 20, 20)); // a Wednesday
}

struct NavigationRow {
    const char* name;
    QDate start;
    std::vector<int> steps; // +1 next arrow, -1 back arrow, +2 Page Down, -2 Page Up
    QDate expected;
};

TEST_F(MonthCalendarFixture, ArrowsAndPageKeysMoveByMonths)
{
    const NavigationRow rows[] = {
        {"31 January, next, common year", {2023, 1, 31}, {1}, {2023, 2, 28}},
        {"31 January, next, leap year", {2024, 1, 31}, {1}, {2024, 2, 29}},
        {"December, next, is January of the next year", {2023, 12, 5}, {1}, {2024, 1, 5}},
        {"January, back, is December of the previous year", {2024, 1, 5}, {-1}, {2023, 12, 5}},
        {"Page Down twice from 31 January keeps the shortened day", {2023, 1, 31}, {2, 2}, {2023, 3, 28}},
        {"Page Up from 31 March in a leap year", {2024, 3, 31}, {-2}, {2024, 2, 29}},
    };
    for (const NavigationRow& row : rows) {
        SCOPED_TRACE(row.name);
        calendar->SetCalDate(row.start);
        events.clear();
        std::vector<std::string> expectedEvents;
        for (int step : row.steps) {
            if (step == 1 || step == -1)
                Click(step > 0 ? calendar->NextButton() : calendar->BackButton(), {8, 8});
            else
                QTest::keyClick(calendar.get(), step > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
            // Every month step emits the change signal and then the month signal.
            expectedEvents.insert(expectedEvents.end(), {"change", "month"});
        }
        EXPECT_EQ(calendar->CalDate(), row.expected);
        EXPECT_EQ(calendar->Month(), row.expected.month());
        EXPECT_EQ(calendar->Year(), row.expected.year());
        EXPECT_EQ(events, expectedEvents);
    }
}

TEST_F(MonthCalendarFixture, NavigationStopsAtTheFirstAndLastYear)
{
    struct Row {
        const char* name;
        QDate start;
        int step; // +1 next arrow, -1 back arrow
        QDate expected;
        bool moves;
    } rows[] = {
        {"December 9999, next", {9999, 12, 31}, 1, {9999, 12, 31}, false},
        {"January of year 1, back", {1, 1, 1}, -1, {1, 1, 1}, false},
        {"November 9999, next", {9999, 11, 30}, 1, {9999, 12, 30}, true},
        {"February of year 1, back", {1, 2, 28}, -1, {1, 1, 28}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calendar->SetCalDate(row.start);
        events.clear();
        Click(row.step > 0 ? calendar->NextButton() : calendar->BackButton(), {8, 8});
        EXPECT_EQ(calendar->CalDate(), row.expected);
        EXPECT_EQ(calendar->Year(), row.expected.year());
        EXPECT_EQ(events.empty(), !row.moves);
    }
    // Dates the text form cannot carry are refused like invalid ones.
    calendar->SetCalDate(QDate(2023, 5, 5));
    // Year 10000, year -1 and an invalid date are all ignored, so date and caption keep May 2023.
    for (const QDate& odd : {QDate(10000, 1, 1), QDate(-1, 12, 31), QDate()})
        calendar->SetCalDate(odd);
    EXPECT_EQ(calendar->CalDate(), QDate(2023, 5, 5));
    EXPECT_EQ(calendar->Caption(), QStringLiteral("Mai 2023"));
}

TEST_F(MonthCalendarFixture, YearChooserOffersOnlyYearsOneToNineThousandNineHundredNinetyNine)
{
    struct Row {
        const char* name;
        QDate shown;
        // The year chooser's label i shows year shown - 6 + i. For year 3 that is i - 3, so only
        // labels 4 to 11 give years of at least 1. For year 9997, label 8 is 9999 and the labels
        // after it are hidden.
        int firstShown, lastShown; // labels 0 … 11 hold shown year - 6 … + 5
    } rows[] = {
        {"year 3", {3, 6, 1}, 4, 11},
        {"year 9997", {9997, 6, 1}, 0, 8},
        {"year 2023", {2023, 6, 1}, 0, 11},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calendar->SetCalDate(row.shown);
        calendar->OpenQuickChange(2);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(calendar->QuickChange()->Label(i)->isVisible(), i >= row.firstShown && i <= row.lastShown) << i;
        calendar->CloseQuickChange();
    }
}

// Counts Qt messages that mention QPainter while the handler below is installed.
int painterWarnings = 0;

void CountPainterWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QStringLiteral("QPainter")))
        ++painterWarnings;
}

TEST_F(MonthCalendarFixture, SqueezedToNothingItPaintsNothingAndRecovers)
{
    painterWarnings = 0;
    // The previous handler is restored before the checks, so a failing expectation leaves Qt's
    // logging as it was.
    const QtMessageHandler previous = qInstallMessageHandler(CountPainterWarnings);
    // Sizes of zero and one pixel must paint without any painter warning.
    for (const QSize size : {QSize(0, 0), QSize(0, 180), QSize(1, 1)}) {
        calendar->setFixedSize(size);
        calendar->SetCalDate(QDate(2024, 2, 29));
        calendar->grab();
        QApplication::processEvents();
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(painterWarnings, 0);
    // Turning an option on recomputes the control's own size, and the background bitmap follows
    // it, measured in device-independent pixels.
    calendar->SetShowKW(true); // back to its own size
    EXPECT_EQ(calendar->size(), QSize(180, 180));
    EXPECT_EQ(calendar->BackgroundBitmap().deviceIndependentSize().toSize(), QSize(180, 180));
}

TEST_F(MonthCalendarFixture, ClickOnADayRaisesItemClickWithItsDate)
{
    calendar->SetCalDate(QDate(2024, 3, 1));
    events.clear();
    Click(calendar->CalendarItem(15));
    EXPECT_EQ(calendar->CalDate(), QDate(2024, 3, 15));
    EXPECT_EQ(calendar->ItemIndex(), 15);
    // A day click emits the change signal first, then the item signal carrying the date in
    // dd.MM.yyyy form.
    EXPECT_EQ(events, (std::vector<std::string>{"change", "item 15.03.2024"}));
    EXPECT_TRUE(calendar->CalendarItem(15)->Flags().IsCalDate);
    EXPECT_FALSE(calendar->CalendarItem(1)->Flags().IsCalDate);
}

TEST_F(MonthCalendarFixture, RegionOutsideTheTableIsRefused)
{
    // A refused region leaves the earlier one in place.
    EXPECT_TRUE(calendar->SetRegion(13));
    EXPECT_FALSE(calendar->SetRegion(18));
    EXPECT_FALSE(calendar->SetRegion(-1));
    EXPECT_EQ(calendar->Region(), 13);
}

// Share of the cell's pixels that are close to a colour: the day number's strokes.
int PixelsNear(const QImage& image, const QRect& rect, TColor color)
{
    const QColor target = ToQColor(color);
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - target.red()) + std::abs(c.green() - target.green()) + std::abs(c.blue() - target.blue()) <= 12)
                ++n;
        }
    return n;
}

TEST_F(MonthCalendarFixture, HolidayOfTheRegionInSundayColourWithItsNameInTheHint)
{
    // Buß- und Bettag 2023 (Wednesday 22 November) is a holiday in Sachsen only.
    struct Row {
        const char* name;
        int region;
        bool holiday;
    } rows[] = {{"Sachsen", 13, true}, {"Bayern", 2, false}, {"no region", 0, false}};
    const TColor sunday = calendar->CalendarColors()->Color(TMonthColor::SundayColor);
    const TColor text = calendar->CalendarColors()->Color(TMonthColor::TextColor);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(calendar->SetRegion(row.region));
        QApplication::processEvents();
        const QImage image = Grab();
        const QRect cell = calendar->CalendarItem(22)->geometry();
        // Where the day is a holiday, its number is drawn only in the Sunday colour, with no pixel
        // in the text colour. Elsewhere the reverse holds.
        EXPECT_EQ(PixelsNear(image, cell, sunday) > 0, row.holiday);
        EXPECT_EQ(PixelsNear(image, cell, text) > 0, !row.holiday);
        const QString hint = calendar->CalendarItem(22)->toolTip();
        // Only a holiday adds a second tooltip line with its name.
        EXPECT_EQ(hint, row.holiday ? QStringLiteral("Mittwoch, 22. November 2023\nBuß- und Bettag")
                                    : QStringLiteral("Mittwoch, 22. November 2023"));
        // Sundays are coloured for every region.
        EXPECT_GT(PixelsNear(image, calendar->CalendarItem(26)->geometry(), sunday), 0);
    }
}

TEST_F(MonthCalendarFixture, TitleClicksCycleTheQuickChooser)
{
    // (90, 8) is on the title. Each click moves the chooser one mode on, 1 then 2 then back to 0,
    // and the chooser widget exists only while the mode is not 0.
    const QPoint title(90, 8);
    const int expectedModes[] = {1, 2, 0};
    for (int mode : expectedModes) {
        Click(calendar.get(), title);
        EXPECT_EQ(calendar->QuickChangeMode(), mode);
        EXPECT_EQ(calendar->QuickChange() != nullptr, mode != 0);
    }
    EXPECT_TRUE(events.empty());
}

// A mouse input sent straight to a widget, positions in its coordinates; a release outside
// still reaches the widget the press went to, as the mouse grab does.
struct MouseStep {
    QEvent::Type type;
    QPoint pos;
};

void Replay(QWidget* widget, const std::vector<MouseStep>& steps)
{
    for (const MouseStep& step : steps) {
        // The left button counts as held on every step except a release, matching the button state
        // Qt reports.
        const Qt::MouseButtons held = step.type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(step.type, step.pos, widget->mapToGlobal(step.pos), Qt::LeftButton, held, {});
        QApplication::sendEvent(widget, &event);
    }
}

TEST_F(MonthCalendarFixture, DaysAndTitleActOnReleaseInsideOnly)
{
    constexpr auto Press = QEvent::MouseButtonPress;
    constexpr auto Release = QEvent::MouseButtonRelease;
    constexpr auto Double = QEvent::MouseButtonDblClick;
    const QPoint in(10, 10), out(60, 10);
    struct Row {
        const char* name;
        bool title;
        std::vector<MouseStep> steps;
        int itemEvents;
        int quickMode;
    } rows[] = {
        {"day pressed and released", false, {{Press, in}, {Release, in}}, 1, 0},
        {"day only pressed", false, {{Press, in}}, 0, 0},
        {"day pressed and dragged off", false, {{Press, in}, {Release, out}}, 0, 0},
        {"day double-clicked", false, {{Press, in}, {Release, in}, {Double, in}, {Release, in}}, 1, 0},
        {"title pressed and released", true, {{Press, {90, 8}}, {Release, {90, 8}}}, 0, 1},
        {"title only pressed", true, {{Press, {90, 8}}}, 0, 0},
        {"title pressed and dragged off", true, {{Press, {90, 8}}, {Release, {90, 100}}}, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calendar->CloseQuickChange();
        calendar->SetCalDate(QDate(2023, 11, 14));
        events.clear();
        QWidget* target = row.title ? static_cast<QWidget*>(calendar.get()) : calendar->CalendarItem(20);
        Replay(target, row.steps);
        // This extra release follows each case, so it must never produce an action on its own.
        Replay(target, {{Release, row.title ? QPoint(90, 100) : out}}); // a stray release acts on nothing
        const auto items = std::count(events.begin(), events.end(), std::string("item 20.11.2023"));
        EXPECT_EQ(items, row.itemEvents);
        EXPECT_EQ(calendar->ItemIndex(), row.itemEvents > 0 ? 20 : 14);
        EXPECT_EQ(calendar->QuickChangeMode(), row.quickMode);
    }
}

TEST_F(MonthCalendarFixture, ChoosingAMonthAndAYearInTheQuickChooser)
{
    calendar->SetCalDate(QDate(2023, 1, 31));
    events.clear();
    Click(calendar.get(), {90, 8});
    ASSERT_EQ(calendar->QuickChangeMode(), 1);
    // Label 1 of the month page is February. Starting from 31 January, choosing it gives 28
    // February, then the chooser closes and emits change and month.
    EXPECT_EQ(calendar->QuickChange()->geometry(), QRect(3, 20, 174, 140));
    Click(calendar->QuickChange()->Label(1)); // February
    EXPECT_EQ(calendar->QuickChangeMode(), 0);
    EXPECT_EQ(calendar->CalDate(), QDate(2023, 2, 28));
    EXPECT_EQ(events, (std::vector<std::string>{"change", "month"}));

    Click(calendar.get(), {90, 8});
    Click(calendar.get(), {90, 8});
    ASSERT_EQ(calendar->QuickChangeMode(), 2);
    // The year page opens on 2023, so label 0 is 2023 - 6 = 2017 and label 7 is 2024. The day 28
    // carries over.
    EXPECT_EQ(calendar->QuickChange()->ValueAt(0), 2017);
    Click(calendar->QuickChange()->Label(7)); // 2024
    EXPECT_EQ(calendar->CalDate(), QDate(2024, 2, 28));
    QApplication::processEvents(); // the freed chooser goes away without trouble
}

TEST_F(MonthCalendarFixture, ArrowsWalkTheChooserPagesWhileItIsOpen)
{
    calendar->OpenQuickChange(1);
    // While the chooser is open, the arrows step between its pages instead of moving the date.
    // Stepping back from the month page closes the chooser, without any signal.
    Click(calendar->NextButton(), {8, 8});
    EXPECT_EQ(calendar->QuickChangeMode(), 2);
    Click(calendar->BackButton(), {8, 8});
    EXPECT_EQ(calendar->QuickChangeMode(), 1);
    Click(calendar->BackButton(), {8, 8});
    EXPECT_EQ(calendar->QuickChangeMode(), 0);
    EXPECT_EQ(calendar->CalDate(), QDate(2023, 11, 14));
    calendar->OpenQuickChange(2);
    QTest::keyClick(calendar.get(), Qt::Key_Escape);
    EXPECT_EQ(calendar->QuickChangeMode(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(MonthCalendarFixture, TodayLinkJumpsToTodayAndFollowsMidnight)
{
    calendar->SetCalDate(QDate(2020, 5, 5));
    events.clear();
    EXPECT_EQ(calendar->TodayLink()->Caption(), QStringLiteral("Heute: 14. November 2023"));
    // Clicking the link emits change and then today.
    Click(calendar->TodayLink());
    EXPECT_EQ(calendar->CalDate(), QDate(2023, 11, 14));
    EXPECT_EQ(events, (std::vector<std::string>{"change", "today"}));

    // Three seconds past midnight, CheckTodayLink must pick up the new day through the pinned
    // provider.
    now = QDateTime(QDate(2023, 11, 15), QTime(0, 0, 3));
    calendar->CheckTodayLink();
    EXPECT_EQ(calendar->TodayLink()->Caption(), QStringLiteral("Heute: 15. November 2023"));
}

TEST_F(MonthCalendarFixture, SizesFollowTheOptions)
{
    calendar->SetShowTodayLink(false);
    // Hiding the today link takes 6 pixels of height, and hiding the week numbers takes 14 pixels
    // of width. Cells then shift to x = 6 + 20 × column.
    EXPECT_EQ(calendar->size(), QSize(180, 174));
    EXPECT_FALSE(calendar->TodayLink()->isVisible());
    calendar->SetShowKW(false);
    EXPECT_EQ(calendar->size(), QSize(166, 174));
    calendar->SetCalDate(QDate(2021, 2, 1));
    EXPECT_EQ(calendar->CalendarItem(1)->geometry(), QRect(6, 40, 20, 20));
}

TEST_F(MonthCalendarFixture, MainWindowConfigurationAndColourChanges)
{
    ConfigureMainWindowMonthCalendar(*calendar);
    // The main-window setup gives the calendar the height it has without the today link, and it is
    // left out of tab focus.
    EXPECT_EQ(calendar->size(), QSize(180, 174));
    EXPECT_FALSE(calendar->TabStop());
    QImage image = Grab();
    EXPECT_EQ(FromQColor(image.pixelColor(100, 165)), 0xFEFDFBu);
    EXPECT_EQ(FromQColor(image.pixelColor(0, 100)), 0xBA998Cu);

    calendar->CalendarColors()->SetColor(TMonthColor::BackColor, 0x00FFFF);
    QApplication::processEvents();
    image = Grab();
    // Changing BackColor repaints this point, so it shows the background, and the cells take the
    // new colour as well.
    EXPECT_EQ(FromQColor(image.pixelColor(100, 165)), 0x00FFFFu);
    // Cells follow the colour set too (the 5th is blank around its number).
    EXPECT_EQ(FromQColor(image.pixelColor(calendar->CalendarItem(5)->geometry().topLeft() + QPoint(1, 1))), 0x00FFFFu);
}

} // namespace
