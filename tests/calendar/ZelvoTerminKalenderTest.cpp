/*
 * Tests TZelvoTerminKalender through its public setters, simulated keys and mouse events, and
 * images grabbed from the painted widget. The fixture fixes the calendar clock at Now and pins
 * German month and day names, and undoes both after each test. A test typically sets a date, adds
 * entries with AddTermin, calls UpdateTermine so the day cells receive them, and shows and grabs
 * the widget so each cell knows its entry rectangles. Results are read back through QSignalSpy on
 * the calendar's signals and through the cells in KalenderTage, found by date with Tag.
 */
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/KalenderShape.h"
#include "controls/calendar/KalenderStyle.h"
#include "controls/kit/KitFont.h"
#include "controls/calendar/KalenderTag.h"
#include "controls/calendar/KalenderTagLayout.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/ColorConv.h"
#include "tests/calendar/TerminKalenderTestSupport.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace TermKal;

namespace {

// 13 March 2024 is a Wednesday, so the default month view runs from Monday 26 February to Sunday
// 31 March, five weeks of seven cells.
const QDateTime Now(QDate(2024, 3, 13), QTime(10, 0));

// Colour of the most saturated-dark pixel in an area: the core of text drawn on the light background.
QColor DarkestPixel(const QImage& image, const QRect& area)
{
    // Darkness is the sum of the three channels, and only a strictly darker pixel replaces the
    // current one. An area with nothing darker than white therefore returns white, which
    // HolidayNameDependsOnTheRegion relies on to detect an area with no text.
    QColor darkest = Qt::white;
    // QRect::bottom() and right() are inclusive, hence the <= bounds.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < darkest.red() + darkest.green() + darkest.blue())
                darkest = c;
        }
    }
    return darkest;
}

::testing::AssertionResult Near(const QColor& actual, TColor expected, int tolerance)
{
    // Every channel must lie within the tolerance on its own, and alpha is ignored. For example,
    // actual (10,20,30) against expected (12,18,35) with tolerance 4 fails on blue, which differs
    // by 5.
    const QColor e = ToQColor(expected);
    if (std::abs(actual.red() - e.red()) <= tolerance && std::abs(actual.green() - e.green()) <= tolerance
        && std::abs(actual.blue() - e.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    // The failure message gives both colours in QColor::name() form, so a failing check shows how
    // far apart they are.
    return ::testing::AssertionFailure() << "colour " << qPrintable(actual.name()) << " is not near "
                                         << qPrintable(e.name());
}

// Each test builds its own calendar on the stack, so no cells or entries carry over between tests.
// Only the clock provider and the format record are process-wide.
class ZelvoTerminKalenderTest : public ::testing::Test {
protected:
    // The provider must be in place before the calendar is constructed, because
    // DefaultsBeforeTheFirstLayout expects Datum() to equal Now straight away. An empty function
    // in TearDown hands the clock back for later tests.
    void SetUp() override { SetKalenderNowProvider([] { return Now; }); }
    void TearDown() override { SetKalenderNowProvider({}); }

    // As a member, the scope lives exactly as long as the fixture, so titles such as "Monat März
    // 2024" hold for the whole test body.
    GermanNamesScope FGerman;

    // This is a linear search over the current cells. It returns nullptr when the date lies
    // outside the view, and some tests dereference the result without checking because their dates
    // are always shown.
    TKalenderTag* Tag(const TZelvoTerminKalender& kalender, QDate datum)
    {
        for (TKalenderTag* tag : kalender.KalenderTage()) {
            if (tag->Datum().date() == datum)
                return tag;
        }
        return nullptr;
    }

    // An invalid QDate stands for "nothing selected", so a comparison with an expected date fails
    // instead of dereferencing null.
    static QDate SelectedDate(const TZelvoTerminKalender& kalender)
    {
        const TKalenderTag* tag = kalender.GetSelectedTag();
        return tag ? tag->Datum().date() : QDate();
    }

    // Shows the calendar and paints it once, so the cells know their entry rectangles.
    static QImage ShowAndGrab(TZelvoTerminKalender& kalender)
    {
        kalender.show();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&kalender));
        // Grabbing forces one paint, and that paint gives the cells their TerminRects.
        return kalender.grab().toImage();
    }
};

// Before UpdateTermine the dates, size and title are already derived from Datum, while no cells
// exist yet.
TEST_F(ZelvoTerminKalenderTest, DefaultsBeforeTheFirstLayout)
{
    TZelvoTerminKalender kalender;
    EXPECT_EQ(kalender.Datum(), Now);
    EXPECT_EQ(kalender.KalenderMode(), kmMonat);
    EXPECT_EQ(kalender.PrintPalette(), ppColors);
    EXPECT_TRUE(kalender.ShowTitle());
    EXPECT_TRUE(kalender.TabStop());
    EXPECT_EQ(kalender.Region(), 0);
    EXPECT_EQ(kalender.size(), QSize(500, 400));
    // The view starts on 26 February, the Monday before Friday 1 March.
    EXPECT_EQ(kalender.GetFirstDate(), QDate(2024, 2, 26));
    EXPECT_EQ(kalender.GetLastDate(), QDate(2024, 3, 31));
    EXPECT_TRUE(kalender.KalenderTage().empty());
    EXPECT_EQ(kalender.GetKalenderTitle(), QStringLiteral("Monat März 2024"));

    // "Now" carries a time of day, so no cell matches it and the arrow keys have nothing to move.
    kalender.UpdateTermine();
    // 35 cells come from five weeks times seven days.
    EXPECT_EQ(kalender.KalenderTage().size(), 35u);
    EXPECT_EQ(kalender.GetSelectedTag(), nullptr);
    QSignalSpy selected(&kalender, &TZelvoTerminKalender::Selected);
    // With no cell selected, the right arrow emits no Selected and selects nothing.
    QTest::keyClick(&kalender, Qt::Key_Right);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(kalender.GetSelectedTag(), nullptr);
}

TEST_F(ZelvoTerminKalenderTest, PropertyChangesRebuildAndReport)
{
    TZelvoTerminKalender kalender;
    QSignalSpy datumChange(&kalender, &TZelvoTerminKalender::DatumChange);
    QSignalSpy changeMode(&kalender, &TZelvoTerminKalender::ChangeMode);
    QSignalSpy selected(&kalender, &TZelvoTerminKalender::Selected);

    // Unlike construction, SetDatum builds the cells at once, which is why a cell can already be
    // selected here.
    kalender.SetDatum(QDate(2024, 1, 10));
    EXPECT_EQ(datumChange.count(), 1);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(SelectedDate(kalender), QDate(2024, 1, 10));

    // Setting the same date again changes nothing, so no second DatumChange is emitted.
    kalender.SetDatum(QDate(2024, 1, 10));
    EXPECT_EQ(datumChange.count(), 1);

    // 10 January 2024 is a Wednesday, so its week runs from Monday 8 to Sunday 14, which gives
    // seven cells and the dd.MM.yyyy title.
    kalender.SetKalenderMode(kmWoche);
    EXPECT_EQ(changeMode.count(), 1);
    EXPECT_EQ(kalender.GetKalenderTitle(), QStringLiteral("Woche vom 08.01.2024 bis 14.01.2024"));
    EXPECT_EQ(kalender.KalenderTage().size(), 7u);
    EXPECT_EQ(kalender.GetFirstDate(), QDate(2024, 1, 8));
    EXPECT_EQ(kalender.GetLastDate(), QDate(2024, 1, 14));
    // Setting the mode it already has does not emit ChangeMode.
    kalender.SetKalenderMode(kmWoche);
    EXPECT_EQ(changeMode.count(), 1);

    // The flag is passed to every existing cell, not only to cells created later.
    kalender.SetSmallFont(true);
    for (const TKalenderTag* tag : kalender.KalenderTage())
        EXPECT_TRUE(tag->SmallFont());
}

TEST_F(ZelvoTerminKalenderTest, TinyOrDatelessCalendarBuildsNothingBroken)
{
    TZelvoTerminKalender kalender;
    kalender.SetDatum(QDate(2024, 3, 13));
    // The 5×10 size is far smaller than a normal cell grid.
    kalender.resize(5, 10);
    kalender.UpdateTermine();
    ASSERT_EQ(kalender.KalenderTage().size(), 35u);
    // Every day cell stays inside the tiny control, and no two cells overlap.
    const QRect area = kalender.rect();
    const auto& tage = kalender.KalenderTage();
    // Every pair is compared, which gives 35·34/2 = 595 intersection checks. A cell may be empty
    // or inside the control, but it must never overlap another cell.
    for (size_t i = 0; i < tage.size(); ++i) {
        SCOPED_TRACE(i);
        const QRect cell = tage[i]->geometry();
        EXPECT_TRUE(cell.isEmpty() || area.contains(cell)) << cell.x() << "," << cell.y() << " " << cell.width() << "x" << cell.height();
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(cell.intersects(tage[j]->geometry())) << "with cell " << j;
    }
    // The grab paints the tiny layout, and painting it must not fail.
    kalender.grab();

    // An invalid date clears the cells, the title and the first date, and the grab must still
    // paint.
    kalender.SetDatum(QDateTime());
    EXPECT_FALSE(kalender.GetFirstDate().isValid());
    EXPECT_TRUE(kalender.KalenderTage().empty());
    EXPECT_EQ(kalender.GetKalenderTitle(), QString());
    kalender.grab();
}

TEST_F(ZelvoTerminKalenderTest, CrowdedDayInAnySize)
{
    struct Row {
        const char* name;
        QSize size;
    };
    // March 2024 has five rows: 47 pixels leave rows one pixel high below the header.
    const Row rows[] = {{"Empty", QSize(0, 0)}, {"OnePixelRows", QSize(700, 47)}, {"Roomy", QSize(700, 500)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TZelvoTerminKalender kalender;
        kalender.resize(row.size);
        kalender.SetDatum(QDate(2024, 3, 13));
        // The entries are one minute apart from midnight, so the last one, i = 199, sits at 03:19.
        // Its ID is zero-padded to eight digits, so i = 7 gives "TM00000007". The i%2, i%3 and i%5
        // arguments turn into bools that vary across the entries.
        for (int i = 0; i < 200; ++i)
            kalender.AddTermin(QString("TM%1").arg(i, 8, 10, QLatin1Char('0')), "GR00000001", QDate(2024, 3, 13),
                               QTime(0, 0).addSecs(i * 60), false, "Termin", 0, i % 2, i % 3, i % 5);
        kalender.UpdateTermine();
        kalender.grab();
        const TKalenderTag* tag = Tag(kalender, QDate(2024, 3, 13));
        ASSERT_NE(tag, nullptr);
        // All 200 entries are counted even though fewer than 40 of them get rectangles.
        EXPECT_EQ(tag->GetTermineCount(), 200);
        EXPECT_LT(tag->TerminRects().size(), 40u);
        // The hint counts 201 line breaks for 200 entries, so it grows with every entry and not
        // only with the drawn ones.
        EXPECT_EQ(tag->Hint().count(QStringLiteral("\r\n")), 201);
    }
}

TEST_F(ZelvoTerminKalenderTest, EntriesReachTheCellsOnlyWithUpdateTermine)
{
    TZelvoTerminKalender kalender;
    kalender.SetDatum(QDate(2021, 5, 12));
    // 1 May 2021 is a Saturday and 31 May a Monday, so the view runs from 26 April to 6 June: six
    // weeks, 42 cells.
    ASSERT_EQ(kalender.KalenderTage().size(), 42u);
    EXPECT_FALSE(Tag(kalender, QDate(2021, 4, 26))->DatumImMonat());
    EXPECT_TRUE(Tag(kalender, QDate(2021, 5, 1))->DatumImMonat());

    // AddTermin only stores the entry, so the cell still shows nothing until UpdateTermine.
    kalender.AddTermin("TM00000001", "GR00000001", QDate(2021, 5, 12), QTime(9, 30), false, "Zahnarzt", 0xFF,
                       false, false, false);
    kalender.AddTermin("TM00000002", "GR00000001", QDate(2021, 5, 12), {}, true, "Urlaub", 0xFF, false, false, false);
    EXPECT_EQ(Tag(kalender, QDate(2021, 5, 12))->GetTermineCount(), 0);

    kalender.UpdateTermine();
    const TKalenderTag* tag = Tag(kalender, QDate(2021, 5, 12));
    ASSERT_EQ(tag->GetTermineCount(), 2);
    // A timed entry is shown as "HH:mm text". The all-day entry added with an empty time gets ":
    // text".
    EXPECT_EQ(tag->Termine()[0].Text, QStringLiteral("09:30 Zahnarzt"));
    EXPECT_EQ(tag->Termine()[1].Text, QStringLiteral(": Urlaub"));
    // Each cell entry points back at the stored entry, whose Source is the second argument of
    // AddTermin.
    EXPECT_EQ(tag->Termine()[0].Termin->Source, QStringLiteral("GR00000001"));

    // Cleared entries stay readable by the cells until the next layout.
    kalender.ClearTermine();
    // The tag pointer taken before ClearTermine is still used here and still yields the old ID.
    EXPECT_EQ(tag->Termine()[0].Termin->ID, QStringLiteral("TM00000001"));
    kalender.UpdateTermine();
    EXPECT_EQ(Tag(kalender, QDate(2021, 5, 12))->GetTermineCount(), 0);
}

TEST_F(ZelvoTerminKalenderTest, ArrowKeysStopAtTheEdges)
{
    struct Row {
        const char* name;
        QDate start;
        std::vector<int> keys;
        QDate expected;
    };
    // March 2024 shows 26 February to 31 March, February 2021 exactly its 28 days.
    const std::vector<Row> rows = {
        {"RightOnLastCell", QDate(2024, 3, 31), {Qt::Key_Right}, QDate(2024, 3, 31)},
        {"DownInLastRow", QDate(2024, 3, 27), {Qt::Key_Down}, QDate(2024, 3, 27)},
        {"UpInFirstRow", QDate(2024, 3, 1), {Qt::Key_Up}, QDate(2024, 3, 1)},
        {"LeftOnFirstCell", QDate(2021, 2, 1), {Qt::Key_Left}, QDate(2021, 2, 1)},
        {"LeftOnFirstCellKeepsGoingRight", QDate(2021, 2, 1), {Qt::Key_Left, Qt::Key_Right}, QDate(2021, 2, 2)},
        {"LeftAcrossTheWeek", QDate(2024, 3, 4), {Qt::Key_Left}, QDate(2024, 3, 3)},
        {"DownUpRight", QDate(2024, 3, 13), {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right},
         QDate(2024, 3, 21)},
        {"DownIntoTheNextMonthView", QDate(2024, 3, 24), {Qt::Key_Down}, QDate(2024, 3, 31)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TZelvoTerminKalender kalender;
        kalender.SetDatum(row.start);
        QSignalSpy keyDown(&kalender, &TZelvoTerminKalender::TagKeyDown);
        for (int key : row.keys)
            QTest::keyClick(&kalender, Qt::Key(key));
        EXPECT_EQ(SelectedDate(kalender), row.expected);
        // The arrow keys move only the selection. Datum stays at the start date, and no TagKeyDown
        // is emitted for them.
        EXPECT_EQ(kalender.Datum().date(), row.start);
        EXPECT_EQ(keyDown.count(), 0);
    }
}

TEST_F(ZelvoTerminKalenderTest, OtherKeysGoToTheSelectedCell)
{
    TZelvoTerminKalender kalender;
    kalender.SetDatum(QDate(2024, 3, 5));
    QSignalSpy keyDown(&kalender, &TZelvoTerminKalender::TagKeyDown);
    QTest::keyClick(&kalender, Qt::Key_Return);
    ASSERT_EQ(keyDown.count(), 1);
    // In TagKeyDown, argument 1 carries the key and argument 3 the date of the selected cell.
    EXPECT_EQ(keyDown.at(0).at(1).toInt(), int(Qt::Key_Return));
    EXPECT_EQ(keyDown.at(0).at(3).toDate(), QDate(2024, 3, 5));
}

TEST_F(ZelvoTerminKalenderTest, ClickOnAnEntryAgainstClickBesideIt)
{
    TZelvoTerminKalender kalender;
    kalender.resize(700, 500);
    kalender.SetDatum(QDate(2024, 3, 13));
    kalender.AddTermin("TM00000007", "GR00000001", QDate(2024, 3, 20), QTime(8, 0), false, "Zahnarzt", 0x0000C0,
                       false, false, false);
    // An entry with an empty ID is still laid out, as the check for two rectangles shows.
    kalender.AddTermin("", "GR00000001", QDate(2024, 3, 20), QTime(9, 0), false, "Ohne Kennung", 0x0000C0, false,
                       false, false);
    kalender.UpdateTermine();
    ShowAndGrab(kalender);

    TKalenderTag* tag = Tag(kalender, QDate(2024, 3, 20));
    ASSERT_NE(tag, nullptr);
    ASSERT_EQ(tag->TerminRects().size(), 2u);
    const QRect entry = tag->TerminRects()[0];
    QSignalSpy terminClick(&kalender, &TZelvoTerminKalender::TerminClick);
    QSignalSpy tagClick(&kalender, &TZelvoTerminKalender::TagClick);

    // Hovering over an entry sets its index, places ShapeLink as a one-pixel line under the entry
    // in calendar coordinates (cell position plus entry rectangle) in the entry's colour, and
    // pushes a pointing-hand override cursor.
    QTest::mouseMove(tag, entry.center());
    EXPECT_EQ(tag->TerminRectIndex(), 0);
    ASSERT_TRUE(kalender.ShapeLink()->isVisible());
    EXPECT_EQ(kalender.ShapeLink()->geometry(),
              QRect(tag->x() + entry.left(), tag->y() + entry.bottom() + 1, entry.width(), 1));
    EXPECT_EQ(kalender.ShapeLink()->PenColor(), TColor(0x0000C0));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);

    // A click on an entry emits only TerminClick, with the ID as argument 1, and leaves the
    // selection on 13 March.
    QTest::mouseClick(tag, Qt::LeftButton, {}, entry.center());
    ASSERT_EQ(terminClick.count(), 1);
    EXPECT_EQ(terminClick.at(0).at(1).toString(), QStringLiteral("TM00000007"));
    EXPECT_EQ(tagClick.count(), 0);
    EXPECT_EQ(SelectedDate(kalender), QDate(2024, 3, 13));

    // An entry without an identifier reports nothing.
    const QPoint second = tag->TerminRects()[1].center();
    QTest::mouseMove(tag, second);
    QTest::mouseClick(tag, Qt::LeftButton, {}, second);
    EXPECT_EQ(terminClick.count(), 1);
    EXPECT_EQ(tagClick.count(), 0);

    // This point is four pixels above the cell's bottom, below the two entry rectangles.
    const QPoint beside(entry.center().x(), tag->height() - 4);
    QTest::mouseMove(tag, beside);
    // Leaving the entry resets the index to -1, hides the link and pops the override cursor, so
    // none is left.
    EXPECT_EQ(tag->TerminRectIndex(), -1);
    EXPECT_FALSE(kalender.ShapeLink()->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // A click beside the entries is a day click: TagClick carries the date, and the selection
    // moves to 20 March.
    QTest::mouseClick(tag, Qt::LeftButton, {}, beside);
    ASSERT_EQ(tagClick.count(), 1);
    EXPECT_EQ(tagClick.at(0).at(1).toDate(), QDate(2024, 3, 20));
    EXPECT_EQ(SelectedDate(kalender), QDate(2024, 3, 20));
    EXPECT_EQ(terminClick.count(), 1);
}

TEST_F(ZelvoTerminKalenderTest, DoubleClickReportsTheDayOnce)
{
    TZelvoTerminKalender kalender;
    kalender.SetDatum(QDate(2024, 3, 13));
    ShowAndGrab(kalender);
    TKalenderTag* tag = Tag(kalender, QDate(2024, 3, 14));
    QSignalSpy dblClick(&kalender, &TZelvoTerminKalender::TagDblClick);
    QSignalSpy tagClick(&kalender, &TZelvoTerminKalender::TagClick);
    // The point sits five pixels in from the left and five up from the bottom of the 14 March
    // cell, a cell with no entries.
    const QPoint point(5, tag->height() - 5);
    QTest::mouseMove(tag, point);
    // What the window system delivers for a double click: press, release, double click, release.
    const std::pair<QEvent::Type, Qt::MouseButtons> sequence[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton},
        {QEvent::MouseButtonRelease, Qt::NoButton},
        {QEvent::MouseButtonDblClick, Qt::LeftButton},
        {QEvent::MouseButtonRelease, Qt::NoButton},
    };
    // The events are sent directly, so the window system's double-click timing plays no part. The
    // button is always left, and the held buttons drop to none on each release.
    for (const auto& [type, held] : sequence) {
        QMouseEvent event(type, point, tag->mapToGlobal(point), Qt::LeftButton, held, {});
        QApplication::sendEvent(tag, &event);
    }
    ASSERT_EQ(dblClick.count(), 1);
    EXPECT_EQ(dblClick.at(0).at(1).toDate(), QDate(2024, 3, 14));
    // The first release is the click; the release after the double click is no second click.
    EXPECT_EQ(tagClick.count(), 1);
}

TEST_F(ZelvoTerminKalenderTest, HandlerMayRebuildTheCalendarFromAClick)
{
    TZelvoTerminKalender kalender;
    // The May 2021 view includes 2 June in its last row, so the clicked cell belongs to the next
    // month.
    kalender.SetDatum(QDate(2021, 5, 12));
    kalender.AddTermin("TM00000001", "GR00000001", QDate(2021, 6, 2), QTime(9, 0), false, "Juni", 0, false, false,
                       false);
    kalender.UpdateTermine();
    ShowAndGrab(kalender);
    // As the main window does: a click on a day of the next month turns the page.
    QObject::connect(&kalender, &TZelvoTerminKalender::TagClick, &kalender,
                     [&kalender](TKalenderTag*, QDate datum) { kalender.SetDatum(datum); });
    TKalenderTag* tag = Tag(kalender, QDate(2021, 6, 2));
    ASSERT_NE(tag, nullptr);
    const QPoint beside(5, tag->height() - 5);
    QTest::mouseMove(tag, beside);
    QTest::mouseClick(tag, Qt::LeftButton, {}, beside);
    // This runs anything the click queued before the state is checked.
    QApplication::processEvents();
    // 1 June 2021 is a Tuesday, so the June view starts on Monday 31 May.
    EXPECT_EQ(kalender.GetFirstDate(), QDate(2021, 5, 31));
    EXPECT_EQ(SelectedDate(kalender), QDate(2021, 6, 2));
    // The entry is still stored in the calendar, and SetDatum puts it into the new cells without
    // another UpdateTermine.
    EXPECT_EQ(Tag(kalender, QDate(2021, 6, 2))->GetTermineCount(), 1);
}

TEST_F(ZelvoTerminKalenderTest, RightButtonOnEntryAndOnCell)
{
    TZelvoTerminKalender kalender;
    kalender.resize(700, 500);
    kalender.SetDatum(QDate(2024, 3, 13));
    kalender.AddTermin("TM00000009", "GR00000001", QDate(2024, 3, 22), QTime(8, 0), false, "Sport", 0x008000,
                       false, false, false);
    kalender.UpdateTermine();
    ShowAndGrab(kalender);
    TKalenderTag* tag = Tag(kalender, QDate(2024, 3, 22));
    ASSERT_EQ(tag->TerminRects().size(), 1u);
    QSignalSpy terminDown(&kalender, &TZelvoTerminKalender::TerminMouseDown);
    QSignalSpy terminUp(&kalender, &TZelvoTerminKalender::TerminMouseUp);
    QSignalSpy tagDown(&kalender, &TZelvoTerminKalender::TagMouseDown);
    QSignalSpy tagUp(&kalender, &TZelvoTerminKalender::TagMouseUp);

    const QPoint entry = tag->TerminRects()[0].center();
    QTest::mouseMove(tag, entry);
    // A right press on an entry emits TerminMouseDown with the ID and selects the day, but no
    // TagMouseDown.
    QTest::mousePress(tag, Qt::RightButton, {}, entry);
    QTest::mouseRelease(tag, Qt::RightButton, {}, entry);
    ASSERT_EQ(terminDown.count(), 1);
    EXPECT_EQ(terminDown.at(0).at(1).toString(), QStringLiteral("TM00000009"));
    EXPECT_EQ(terminUp.count(), 1);
    EXPECT_EQ(SelectedDate(kalender), QDate(2024, 3, 22));
    EXPECT_EQ(tagDown.count(), 0);

    const QPoint beside(4, tag->height() - 4);
    QTest::mouseMove(tag, beside);
    QTest::mousePress(tag, Qt::RightButton, {}, beside);
    QTest::mouseRelease(tag, Qt::RightButton, {}, beside);
    ASSERT_EQ(tagDown.count(), 1);
    // In TagMouseDown the date is argument 5.
    EXPECT_EQ(tagDown.at(0).at(5).toDate(), QDate(2024, 3, 22));
    EXPECT_EQ(tagUp.count(), 1);
    EXPECT_EQ(terminDown.count(), 1);

    // The middle button does nothing at all.
    QTest::mouseClick(tag, Qt::MiddleButton, {}, beside);
    EXPECT_EQ(tagDown.count(), 1);
}

TEST_F(ZelvoTerminKalenderTest, PaintedColours)
{
    TZelvoTerminKalender kalender;
    kalender.resize(700, 500);
    kalender.SetRegion(2);
    kalender.SetDatum(QDate(2024, 11, 20));
    // The provider is replaced after construction, so "today" is 13 November while Datum stays on
    // 20 November. TearDown still resets it.
    SetKalenderNowProvider([] { return QDateTime(QDate(2024, 11, 13), QTime(8, 0)); });
    kalender.AddTermin("TM00000011", "GR00000001", QDate(2024, 11, 5), QTime(8, 0), false, "Erledigt", 0x0000FF,
                       false, false, true);
    kalender.AddTermin("TM00000012", "GR00000001", QDate(2024, 11, 6), QTime(8, 0), false, "Offen", 0x0000FF,
                       false, false, false);
    kalender.UpdateTermine();
    kalender.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kalender));
    // The focus frame colour needs an active window and keyboard focus, so both are awaited before
    // grabbing.
    kalender.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kalender));
    kalender.setFocus();
    ASSERT_TRUE(kalender.Focused());
    const QImage image = kalender.grab().toImage();
    // l is the line height of the size-10 font, used for the band offset and for the height of the
    // text boxes below.
    const int l = QFontMetrics(KitFont(10)).height();

    // Today band under the day number of 13 November.
    const TKalenderTag* today = Tag(kalender, QDate(2024, 11, 13));
    // The band is sampled ten pixels in from the right edge, one below the top, and again l+2
    // lower, which should show TodayFrom and TodayTo respectively.
    const QPoint band = today->geometry().topLeft() + QPoint(today->width() - 10, 1);
    EXPECT_TRUE(Near(image.pixelColor(band), KalenderColor::TodayFrom, 4));
    EXPECT_TRUE(Near(image.pixelColor(band + QPoint(0, l + 2)), KalenderColor::TodayTo, 4));

    // The selected day's frame shows the focus colour, its neighbours the plain frame.
    const TKalenderTag* selected = Tag(kalender, QDate(2024, 11, 20));
    ASSERT_TRUE(selected->Selected());
    // The probes are the left frame column at half height and, below, the right column at width −
    // 1.
    const QPoint left = selected->geometry().topLeft() + QPoint(0, selected->height() / 2);
    EXPECT_EQ(image.pixelColor(left), ToQColor(KalenderColor::FocusFrame));
    const QPoint right = left + QPoint(selected->width() - 1, 0);
    EXPECT_EQ(image.pixelColor(right), ToQColor(KalenderColor::FocusFrame));
    const TKalenderTag* other = Tag(kalender, QDate(2024, 11, 6));
    EXPECT_EQ(image.pixelColor(other->geometry().topLeft() + QPoint(0, other->height() / 2)),
              ToQColor(KalenderColor::Frame));

    // Holiday name of 1 November in Bayern, grey.
    const TKalenderTag* holiday = Tag(kalender, QDate(2024, 11, 1));
    // The holiday name box starts after the width of "1" plus 6 pixels, 2 down, and is 40 pixels
    // wide.
    const QRect name(holiday->geometry().topLeft() + QPoint(QFontMetrics(KitFont(10)).horizontalAdvance("1") + 6, 2),
                     QSize(40, l));
    EXPECT_TRUE(Near(DarkestPixel(image, name), KalenderColor::Frame, 24));

    // Day numbers: grey for the October days of the November view, dark blue for November's own.
    const QSize number(QFontMetrics(KitFont(10)).horizontalAdvance("28"), l);
    const TKalenderTag* october = Tag(kalender, QDate(2024, 10, 28));
    EXPECT_TRUE(Near(DarkestPixel(image, QRect(october->pos() + QPoint(2, 2), number)), KalenderColor::Frame, 24));
    const TKalenderTag* november = Tag(kalender, QDate(2024, 11, 28));
    EXPECT_TRUE(Near(DarkestPixel(image, QRect(november->pos() + QPoint(2, 2), number)), KalenderColor::Text, 24));

    // A done entry in the done colour whatever its own colour; an open one in its own colour.
    const TKalenderTag* done = Tag(kalender, QDate(2024, 11, 5));
    ASSERT_EQ(done->TerminRects().size(), 1u);
    EXPECT_TRUE(Near(DarkestPixel(image, done->TerminRects()[0].translated(done->pos())), KalenderColor::Done, 24));
    const TKalenderTag* open = Tag(kalender, QDate(2024, 11, 6));
    const QColor openColour = DarkestPixel(image, open->TerminRects()[0].translated(open->pos()));
    // Requiring red to exceed twice green rules out a grey, whose channels are about equal.
    EXPECT_GT(openColour.red(), 2 * openColour.green());

    // Leaving the calendar drops the focus colour.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    EXPECT_FALSE(kalender.Focused());
    EXPECT_EQ(kalender.grab().toImage().pixelColor(left), ToQColor(KalenderColor::Frame));
}

TEST_F(ZelvoTerminKalenderTest, HolidayNameDependsOnTheRegion)
{
    TZelvoTerminKalender kalender;
    kalender.resize(700, 500);
    kalender.SetDatum(QDate(2024, 11, 20));
    const QImage without = ShowAndGrab(kalender);
    kalender.SetRegion(2);
    const QImage with = kalender.grab().toImage();
    const TKalenderTag* tag = Tag(kalender, QDate(2024, 11, 1));
    // The probe area is 14 pixels in, 3 down, 50×10. Without a region it stays white within 40,
    // and with region 2 it contains darker text.
    const QRect name(tag->geometry().topLeft() + QPoint(14, 3), QSize(50, 10));
    EXPECT_TRUE(Near(DarkestPixel(without, name), 0xFFFFFF, 40));
    EXPECT_FALSE(Near(DarkestPixel(with, name), 0xFFFFFF, 40));
}

} // namespace
