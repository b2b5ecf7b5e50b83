/*
 * Converts between dates and a Monday-first, seven-column grid of one month, and gives the pixel
 * rectangles of the navigation calendar's parts. CellForDate and DateForCell undo each other
 * within a month, and RowCount, WeekNumbers and DateAt build on them. With showKW every day column
 * moves 20 pixels right to make room for the week numbers.
 */
#include "controls/calendar/ZelvoMonthCalendarGeometry.h"

namespace MonthCalendarGeometry {

namespace {
int LeftOfFirstColumn(bool showKW)
{
    return showKW ? 26 : 6;
}
} // namespace

TMonthCell CellForDate(const QDate& date)
{
    if (!date.isValid())
        return {};
    // Counts days from the grid's top-left cell. With a Wednesday 1st (dayOfWeek 3), the 10th
    // gives 2 + 9 = 11, which is row 1, column 4.
    const int offset = QDate(date.year(), date.month(), 1).dayOfWeek() - 1 + date.day() - 1;
    return {offset / 7, offset % 7};
}

QDate DateForCell(int year, int month, TMonthCell cell)
{
    const QDate first(year, month, 1);
    if (!first.isValid() || cell.Row < 0 || cell.Column < 0 || cell.Column > 6)
        return {};
    // Undoes that offset: 7 + 4 - 2 + 1 = 10. Cells before the 1st give a day below 1.
    const int day = cell.Row * 7 + cell.Column - (first.dayOfWeek() - 1) + 1;
    if (day < 1 || day > first.daysInMonth())
        return {};
    return QDate(year, month, day);
}

int RowCount(int year, int month)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return 0;
    // A 28-day February starting on a Monday ends at offset 27, so it has 4 rows. A 31-day month
    // starting on a Sunday ends at offset 36, so it has 6.
    return CellForDate(QDate(year, month, first.daysInMonth())).Row + 1;
}

std::vector<int> WeekNumbers(int year, int month)
{
    // Every row holds a Monday to Sunday run of the month, so the ISO week of its first day
    // is the week of the whole row, also across a year's end (1 January 2021 is in week 53).
    std::vector<int> weeks;
    const int rows = RowCount(year, month);
    for (int row = 0; row < rows; ++row) {
        QDate day = DateForCell(year, month, {row, 0});
        // Column 0 lies before the 1st unless the month starts on a Monday. The 1st shares that
        // row and so its ISO week.
        if (!day.isValid())
            day = QDate(year, month, 1);
        weeks.push_back(day.weekNumber());
    }
    return weeks;
}

QDate ShiftMonth(const QDate& date, int months)
{
    if (!date.isValid())
        return {};
    const QDate first = QDate(date.year(), date.month(), 1).addMonths(months);
    // The day is clamped afterwards, so day 31 moved into a 30-day month becomes day 30.
    return QDate(first.year(), first.month(), std::min(date.day(), first.daysInMonth()));
}

QSize ControlSize(bool showKW, bool showTodayLink)
{
    return {showKW ? 180 : 166, showTodayLink ? 180 : 174};
}

QRect CellRect(TMonthCell cell, bool showKW)
{
    return {LeftOfFirstColumn(showKW) + cell.Column * CellSize, FirstRowTop + cell.Row * CellSize, CellSize,
            CellSize};
}

QRect DayRect(const QDate& date, bool showKW)
{
    return date.isValid() ? CellRect(CellForDate(date), showKW) : QRect();
}

QDate DateAt(int year, int month, QPoint point, bool showKW)
{
    const int dx = point.x() - LeftOfFirstColumn(showKW);
    const int dy = point.y() - FirstRowTop;
    if (dx < 0 || dy < 0)
        return {};
    // Checked before dividing, because integer division truncates toward zero: a point 5 pixels
    // left of the grid would otherwise fall into column 0.
    return DateForCell(year, month, {dy / CellSize, dx / CellSize});
}

QRect BackButtonRect()
{
    return {2, 4, 20, 20};
}

QRect NextButtonRect(int width)
{
    return {width - 18, 4, 20, 20};
}

QRect TitleUpperRect(int width)
{
    return QRect(QPoint(2, 2), QPoint(width - 3, 7));
}

QRect TitleLowerRect(int width)
{
    return QRect(QPoint(2, 8), QPoint(width - 3, 21));
}

QRect TitleClickRect(int width)
{
    return QRect(QPoint(18, 0), QPoint(width - 19, 17));
}

QRect HeaderBoxRect(int column, bool showKW)
{
    return {(showKW ? 30 : 8) + column * CellSize, 22, CellSize, CellSize};
}

QPoint WeekNumberAnchor(int row)
{
    return {22, 42 + row * CellSize};
}

QRect TodayLinkRect(QSize control)
{
    return {4, control.height() - 22, control.width() - 8, 18};
}

QRect QuickChangeRect(QSize control, bool showTodayLink)
{
    const int height = (showTodayLink ? control.height() - 18 : control.height()) - 22;
    return {3, 20, control.width() - 6, height};
}

QPoint QuickLabelPos(int index)
{
    // Label 4 sits in column 1, row 1, at (75, 42).
    return {15 + (index % 3) * 60, 12 + (index / 3) * 30};
}

} // namespace MonthCalendarGeometry
