/*
 * These tests cover the pure layout helpers behind the calendar control. They check the padded
 * date range for month and week view, the title text, the weekday header names and rectangles, the
 * pixel geometry of the day cells, arrow-key movement between cells, and the per-day lists of
 * entry lines. The range from CalcDateRange feeds LayoutKalenderTage, as it does in the control.
 * The one-day FillTagTermine serves as the reference that the all-days FillTageTermine must
 * reproduce entry for entry.
 */
#include "controls/calendar/TerminKalenderLayout.h"
#include "tests/calendar/TerminKalenderTestSupport.h"

#include <gtest/gtest.h>

using namespace TermKal;

namespace {

// One table row of the parameterized range test; the lambda in the instantiation turns name into
// the test-name suffix, so it must be a valid identifier.
struct RangeCase {
    const char* name;
    QDate datum;
    TKalenderMode mode;
    QDate first;
    QDate last;
    // Expected DayCount, which counts both ends: 1 to 28 February gives 28.
    int days;
};

class CalcDateRangeTest : public ::testing::TestWithParam<RangeCase> {};

// Beyond the table values, every range must begin on a Monday (dayOfWeek 1) and end on a Sunday
// (7), so a month view is always padded to whole weeks.
TEST_P(CalcDateRangeTest, ShowsWholeWeeks)
{
    const RangeCase& c = GetParam();
    const TDateRange range = CalcDateRange(c.datum, c.mode);
    EXPECT_EQ(range.First, c.first);
    EXPECT_EQ(range.Last, c.last);
    EXPECT_EQ(range.DayCount(), c.days);
    EXPECT_EQ(range.First.dayOfWeek(), 1);
    EXPECT_EQ(range.Last.dayOfWeek(), 7);
}

// May 2021 starts on a Saturday and ends on Monday the 31st, so padding runs back to Monday 26
// April and on to Sunday 6 June: 5 + 31 + 6 = 42 days, six rows. February 2021 runs Monday to
// Sunday, so it needs no padding and gives exactly 28 days.
INSTANTIATE_TEST_SUITE_P(
    Periods, CalcDateRangeTest,
    ::testing::Values(
        RangeCase{"February2021StartsOnMonday", QDate(2021, 2, 14), kmMonat, QDate(2021, 2, 1), QDate(2021, 2, 28), 28},
        RangeCase{"May2021StartsOnSaturday", QDate(2021, 5, 1), kmMonat, QDate(2021, 4, 26), QDate(2021, 6, 6), 42},
        RangeCase{"March2024", QDate(2024, 3, 15), kmMonat, QDate(2024, 2, 26), QDate(2024, 3, 31), 35},
        RangeCase{"WeekOfWednesday", QDate(2024, 1, 10), kmWoche, QDate(2024, 1, 8), QDate(2024, 1, 14), 7},
        RangeCase{"WeekOfSunday", QDate(2024, 1, 14), kmWoche, QDate(2024, 1, 8), QDate(2024, 1, 14), 7},
        RangeCase{"WeekAcrossTheYear", QDate(2025, 12, 31), kmWoche, QDate(2025, 12, 29), QDate(2026, 1, 4), 7}),
    [](const auto& info) { return std::string(info.param.name); });

// The scope object lives for the whole test so the month name comes out as "März". A week title
// names the Monday and Sunday of the week containing the date.
TEST(KalenderTitleTest, WeekAndMonth)
{
    const GermanNamesScope german;
    EXPECT_EQ(KalenderTitle(QDate(2024, 1, 10), kmWoche), QStringLiteral("Woche vom 08.01.2024 bis 14.01.2024"));
    EXPECT_EQ(KalenderTitle(QDate(2024, 3, 15), kmMonat), QStringLiteral("Monat März 2024"));
    EXPECT_EQ(KalenderTitle(QDate(2021, 12, 1), kmMonat), QStringLiteral("Monat Dezember 2021"));
}

// The width threshold is strict: 500 still gives the two-letter names, 501 the full ones. The list
// starts on Monday, so index 3 is Thursday.
TEST(WeekdayHeaderTest, LongNamesOnlyAboveFiveHundredPixels)
{
    EXPECT_EQ(WeekdayHeaderNames(500).first(), QStringLiteral("Mo"));
    EXPECT_EQ(WeekdayHeaderNames(500).last(), QStringLiteral("So"));
    EXPECT_EQ(WeekdayHeaderNames(501).first(), QStringLiteral("Montag"));
    EXPECT_EQ(WeekdayHeaderNames(501).at(3), QStringLiteral("Donnerstag"));
    EXPECT_EQ(WeekdayHeaderNames(501).size(), 7);
}

TEST(WeekdayHeaderTest, LastColumnReachesTheRightEdge)
{
    // 503 div 7 = 71: columns of 71 pixels, the last one takes the 5 spare pixels.
    EXPECT_EQ(WeekdayHeaderRect(0, 503, 42), QRect(QPoint(2, 23), QPoint(68, 39)));
    // Both rects are their column inset by 2 pixels on each side: column 0 covers x 0..70 and
    // gives 2..68, and column 6 covers 426..502 and gives 428..500.
    EXPECT_EQ(WeekdayHeaderRect(6, 503, 42), QRect(QPoint(428, 23), QPoint(500, 39)));
}

TEST(LayoutKalenderTageTest, FiveRowsIn400Pixels)
{
    // March 2024: 26 February to 31 March, five rows.
    const TDateRange range = CalcDateRange(QDate(2024, 3, 15), kmMonat);
    // Month 3 decides DatumImMonat, 500 x 400 is the area, and true reserves the title strip, so
    // the first row starts at 42 rather than the 21 used without a title.
    const auto cells = LayoutKalenderTage(range, 3, 500, 400, true);
    ASSERT_EQ(cells.size(), 35u);
    // (400 - 42) div 5 = 71, but rows advance by 70 because neighbouring rows share their border
    // pixel.
    const int tops[] = {42, 112, 182, 252, 322};
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cells[std::size_t(row * 7)].Rect.top(), tops[row]);
        // The last row absorbs the remainder: 400 - 322 = 78, so its bottom is 322 + 78 - 1 = 399.
        EXPECT_EQ(cells[std::size_t(row * 7)].Rect.height(), row < 4 ? 71 : 78);
    }
    // The last row reaches the bottom edge.
    EXPECT_EQ(cells.back().Rect.bottom(), 399);
    // Columns of 500 div 7 = 71 pixels sharing their border pixel; Sunday to the right edge.
    EXPECT_EQ(cells[0].Rect, QRect(0, 42, 72, 71));
    EXPECT_EQ(cells[1].Rect.left(), 71);
    EXPECT_EQ(cells[5].Rect, QRect(355, 42, 72, 71));
    EXPECT_EQ(cells[6].Rect, QRect(426, 42, 74, 71));
    EXPECT_EQ(cells[6].Rect.right(), 499);
    // Cell 0 is Monday 26 February, outside March. Cell 4 is Friday 1 March, the first day inside
    // it.
    EXPECT_FALSE(cells[0].DatumImMonat);
    EXPECT_TRUE(cells[4].DatumImMonat);
    EXPECT_EQ(cells[34].Datum, QDate(2024, 3, 31));
    // TagIndex is the cell's position in the range, counted from 0.
    EXPECT_EQ(cells[34].TagIndex, 34);
}

TEST(LayoutKalenderTageTest, MonthsAndWeek)
{
    struct Row {
        const char* name;
        QDate datum;
        TKalenderMode mode;
        bool showTitle;
        std::size_t cells;
        int rows;
        int firstHeight;
        int lastTop;
    };
    // The week row fills everything under the title: 400 - 42 = 358 high, starting at 42 because
    // it is both the first and the last row.
    const Row rows[] = {
        // (400 - 42) div 4 = 89; rows at 42, 130, 218, 306; the last one 94 high.
        {"February2021", QDate(2021, 2, 1), kmMonat, true, 28, 4, 89, 306},
        // (400 - 21) div 6 = 63; rows at 21, 83, ..., 331.
        {"May2021WithoutTitle", QDate(2021, 5, 20), kmMonat, false, 42, 6, 63, 331},
        {"Week", QDate(2024, 1, 10), kmWoche, true, 7, 1, 358, 42},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The month of the chosen date is the one passed in, so that month's days count as inside.
        const auto cells = LayoutKalenderTage(CalcDateRange(row.datum, row.mode), row.datum.month(), 500, 400,
                                              row.showTitle);
        ASSERT_EQ(cells.size(), row.cells);
        EXPECT_EQ(cells.front().Rect.height(), row.firstHeight);
        EXPECT_EQ(cells.back().Rect.top(), row.lastTop);
        EXPECT_EQ(cells.back().Rect.bottom(), 399);
        // The row count follows from the cell count, since every row holds 7 cells.
        EXPECT_EQ(int(cells.size()) / 7, row.rows);
    }
}

TEST(LayoutKalenderTageTest, May2021FlagsTheNeighbourMonths)
{
    // A different area (700 x 500) shows that DatumImMonat depends only on whether the date lies
    // in month 5, not on the geometry.
    const auto cells = LayoutKalenderTage(CalcDateRange(QDate(2021, 5, 1), kmMonat), 5, 700, 500, true);
    ASSERT_EQ(cells.size(), 42u);
    EXPECT_EQ(cells.front().Datum, QDate(2021, 4, 26));
    EXPECT_EQ(cells.back().Datum, QDate(2021, 6, 6));
    for (const auto& cell : cells) {
        SCOPED_TRACE(qPrintable(cell.Datum.toString(Qt::ISODate)));
        EXPECT_EQ(cell.DatumImMonat, cell.Datum.month() == 5);
    }
}

// Left and Right move one cell and Up and Down move seven. A move that would leave 0..count-1
// keeps the index, so Down from 27 of 35 reaches 34 while Down from 28 stays. In a week view of 7
// cells, Up and Down never move. A key that is not an arrow gives -1.
TEST(ArrowKeyTargetTest, StaysInsideTheShownPeriod)
{
    struct Row {
        const char* name;
        int key;
        int index;
        int count;
        int expected;
    };
    const Row rows[] = {
        {"LeftInTheMiddle", Qt::Key_Left, 10, 35, 9},
        {"LeftOnFirstCell", Qt::Key_Left, 0, 35, 0},
        {"RightOnLastCell", Qt::Key_Right, 34, 35, 34},
        {"RightInTheMiddle", Qt::Key_Right, 33, 35, 34},
        {"UpInFirstRow", Qt::Key_Up, 6, 35, 6},
        {"UpInSecondRow", Qt::Key_Up, 7, 35, 0},
        {"DownInLastRow", Qt::Key_Down, 28, 35, 28},
        {"DownAboveLastRow", Qt::Key_Down, 27, 35, 34},
        {"DownInWeekView", Qt::Key_Down, 3, 7, 3},
        {"OtherKey", Qt::Key_Return, 3, 7, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ArrowKeyTarget(row.key, row.index, row.count), row.expected);
    }
}

// Only entries of the asked day are kept, in input order rather than time order (14:05 before
// 08:00). A whole-day entry shows ": " instead of a time, and each line points back to its source
// entry.
TEST(FillTagTermineTest, LinesOfOneDayInTheOrderAdded)
{
    TTerminData a{"TM1", "GR1", QDate(2024, 5, 2), QTime(14, 5), false, "Zahnarzt", 0, false, false, false};
    TTerminData b{"TM2", "GR1", QDate(2024, 5, 3), QTime(9, 0), false, "Anderer Tag", 0, false, false, false};
    TTerminData c{"TM3", "GR1", QDate(2024, 5, 2), QTime(8, 0), true, "Urlaub", 0, false, false, false};
    const TTerminLines lines = FillTagTermine({&a, &b, &c}, QDate(2024, 5, 2));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Text, QStringLiteral("14:05 Zahnarzt"));
    EXPECT_EQ(lines[0].Termin, &a);
    EXPECT_EQ(lines[1].Text, QStringLiteral(": Urlaub"));
    EXPECT_EQ(lines[1].Termin, &c);
}

TEST(FillTagTermineTest, AllDaysAtOnceGiveTheListsOfEachDay)
{
    // Entries outside the range, without a date and a null pointer are left out.
    std::vector<TTerminData> data;
    // Dates are 25 April plus (i * 7) % 45 days, so the offsets 0..3 fall before the first shown
    // day and get dropped. Every fourth entry is a whole-day entry, and the times vary from 8 to
    // 12 o'clock.
    for (int i = 0; i < 60; ++i)
        data.push_back({QStringLiteral("TM%1").arg(i), "GR1", QDate(2024, 4, 25).addDays((i * 7) % 45),
                        QTime(8 + i % 5, 0), i % 4 == 0, QStringLiteral("T%1").arg(i), 0, false, false, false});
    data.push_back({"TMX", "GR1", QDate(), QTime(9, 0), false, "Ohne Tag", 0, false, false, false});
    // The leading null pointer must be skipped, as must the entry with an invalid date.
    std::vector<const TTerminData*> termine{nullptr};
    for (const TTerminData& t : data)
        termine.push_back(&t);
    const QDate first(2024, 4, 29);
    const QDate last(2024, 6, 9);
    // One list per day from first to last inclusive, indexed by daysTo: 29 April to 9 June gives
    // 42 lists.
    const std::vector<TTerminLines> all = FillTageTermine(termine, first, last);
    ASSERT_EQ(all.size(), std::size_t(first.daysTo(last) + 1));
    std::size_t count = 0;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        const TTerminLines& got = all[std::size_t(first.daysTo(d))];
        // The reference list leaves out the null pointer, so the batch result must match
        // FillTagTermine in both text and order for every day.
        const TTerminLines want = FillTagTermine({termine.begin() + 1, termine.end()}, d);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Text, want[i].Text);
            EXPECT_EQ(got[i].Termin, want[i].Termin);
        }
        count += got.size();
    }
    // This guards against both functions agreeing on empty lists.
    EXPECT_GT(count, 40u);
    // A reversed range yields no lists at all.
    EXPECT_TRUE(FillTageTermine(termine, last, first).empty());
}

} // namespace

// Every minute of the day, and an invalid time, must produce exactly the text built from
// FormatDateTime with the "hh:nn" pattern plus a space and the description. GanzTag replaces the
// time with ": " whatever Zeit holds.
TEST(FillTagTermineTest, EveryTimeOfDayReadsAsTheFormatRecordWritesIt)
{
    TermKal::TTerminData termin;
    termin.Bezeichnung = QStringLiteral("Termin");
    for (int minute = 0; minute < 24 * 60; ++minute) {
        termin.Zeit = QTime(minute / 60, minute % 60);
        // ASSERT stops at the first minute that differs instead of reporting up to 1440 failures.
        ASSERT_EQ(TermKal::TerminLineText(termin).toStdString(),
                  (FormatDateTime(QStringLiteral("hh:nn"), termin.Zeit) + QStringLiteral(" Termin")).toStdString());
    }
    termin.Zeit = QTime();
    EXPECT_EQ(TermKal::TerminLineText(termin),
              FormatDateTime(QStringLiteral("hh:nn"), QTime()) + QStringLiteral(" Termin"));
    termin.GanzTag = true;
    EXPECT_EQ(TermKal::TerminLineText(termin), QStringLiteral(": Termin"));
}
