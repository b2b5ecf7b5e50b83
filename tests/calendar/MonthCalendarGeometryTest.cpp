/*
 * Tests the pure MonthCalendarGeometry functions. These functions map dates to grid cells {row,
 * column} with Monday in column 0, map cells to 20-pixel day rectangles, map pixels back to dates,
 * and shift a date by whole months. Row 0 holds the week that contains the 1st. Day rectangles
 * start 40 pixels down, and they start 20 pixels further right when the week-number column is
 * shown.
 */
#include "controls/calendar/ZelvoMonthCalendarGeometry.h"

#include <gtest/gtest.h>

namespace G = MonthCalendarGeometry;

namespace {

TEST(MonthCalendarGeometry, CellAndDateUndoEachOtherForEveryDay)
{
    // For every day from 2019 to 2025, date to cell to date must round-trip. Pixel to date must
    // also return the day, both from the centre of its rectangle with week numbers and from the
    // top-left corner without them.
    for (QDate d(2019, 1, 1); d <= QDate(2025, 12, 31); d = d.addDays(1)) {
        const G::TMonthCell cell = G::CellForDate(d);
        ASSERT_EQ(G::DateForCell(d.year(), d.month(), cell), d) << d.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(cell.Column, d.dayOfWeek() - 1);
        const QRect r = G::DayRect(d, true);
        ASSERT_EQ(G::DateAt(d.year(), d.month(), r.center(), true), d);
        ASSERT_EQ(G::DateAt(d.year(), d.month(), G::DayRect(d, false).topLeft(), false), d);
    }
    // Cells outside the month hold no date.
    EXPECT_FALSE(G::DateForCell(2023, 11, {0, 0}).isValid()); // 1 Nov 2023 is a Wednesday
    // In November 2023, row 4 column 4 is Friday 1 December, and column 7 lies beyond Sunday.
    EXPECT_FALSE(G::DateForCell(2023, 11, {4, 4}).isValid()); // after the 30th
    EXPECT_FALSE(G::DateForCell(2023, 11, {0, 7}).isValid());
    // With week numbers, day cells begin at x 26, so x 10 is in the week column.
    EXPECT_FALSE(G::DateAt(2023, 11, QPoint(10, 50), true).isValid()); // week number column
}

struct MonthRow {
    const char* name;
    int year, month;
    std::vector<int> weeks;
};

TEST(MonthCalendarGeometry, RowsAndWeekNumbers)
{
    // Each month lists one ISO week number per row, and RowCount must equal that count, here
    // between 4 and 6.
    const MonthRow rows[] = {
        {"January 2021 starts in week 53 of 2020", 2021, 1, {53, 1, 2, 3, 4}},
        {"December 2024 ends in week 1 of 2025", 2024, 12, {48, 49, 50, 51, 52, 1}},
        {"28-day February starting on a Monday fills four rows", 2021, 2, {5, 6, 7, 8}},
        {"1st on a Sunday: second row begins on the 2nd", 2023, 10, {39, 40, 41, 42, 43, 44}},
    };
    for (const MonthRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(G::WeekNumbers(row.year, row.month), row.weeks);
        EXPECT_EQ(G::RowCount(row.year, row.month), int(row.weeks.size()));
    }
    EXPECT_EQ(G::CellForDate(QDate(2023, 10, 1)), (G::TMonthCell{0, 6}));
    EXPECT_EQ(G::CellForDate(QDate(2023, 10, 2)), (G::TMonthCell{1, 0}));
    EXPECT_EQ(G::CellForDate(QDate(2021, 2, 1)), (G::TMonthCell{0, 0}));
}

TEST(MonthCalendarGeometry, CellPlacesWithAndWithoutWeekNumbers)
{
    // x = 26 + 20 × column with week numbers, or 6 + 20 × column without, and y = 40 + 20 × row.
    // Sunday 1 October 2023 is in column 6, giving x 146 or 126.
    EXPECT_EQ(G::DayRect(QDate(2021, 2, 1), true), QRect(26, 40, 20, 20));
    EXPECT_EQ(G::DayRect(QDate(2021, 2, 1), false), QRect(6, 40, 20, 20));
    EXPECT_EQ(G::DayRect(QDate(2023, 10, 1), true), QRect(146, 40, 20, 20));
    EXPECT_EQ(G::DayRect(QDate(2023, 10, 1), false), QRect(126, 40, 20, 20));
    EXPECT_EQ(G::DayRect(QDate(2023, 10, 2), true), QRect(26, 60, 20, 20));
    EXPECT_EQ(G::ControlSize(true, true), QSize(180, 180));
    EXPECT_EQ(G::ControlSize(false, false), QSize(166, 174));
}

struct ShiftRow {
    const char* name;
    QDate from;
    int months;
    QDate expected;
};

TEST(MonthCalendarGeometry, ShiftMonthKeepsTheDayOrTakesTheLast)
{
    // The day is kept when the target month has it, otherwise the month's last day is taken. Year
    // boundaries are crossed in both directions.
    const ShiftRow rows[] = {
        {"31 January to February of a common year", {2023, 1, 31}, 1, {2023, 2, 28}},
        {"31 January to February of a leap year", {2024, 1, 31}, 1, {2024, 2, 29}},
        {"December to January of the next year", {2023, 12, 15}, 1, {2024, 1, 15}},
        {"January back to December of the previous year", {2024, 1, 31}, -1, {2023, 12, 31}},
        {"31 March back to February", {2024, 3, 31}, -1, {2024, 2, 29}},
    };
    for (const ShiftRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(G::ShiftMonth(row.from, row.months), row.expected);
    }
}

} // namespace
