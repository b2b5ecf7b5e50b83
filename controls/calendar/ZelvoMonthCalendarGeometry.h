#pragma once
// Where things stand in the month navigation calendar. Plain functions, so painting, hit-testing,
// repainting and tests share one source of coordinates.
#include <QDate>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace MonthCalendarGeometry {

constexpr int CellSize = 20;
constexpr int FirstRowTop = 40;

// Grid position of a day: column 0 = Monday … 6 = Sunday, row 0 … 5.
struct TMonthCell {
    int Row = -1;
    int Column = -1;
    bool operator==(const TMonthCell&) const = default;
};

// The cell of a date in the grid of its own month. An invalid date gives {-1, -1}.
TMonthCell CellForDate(const QDate& date);
// The date shown in a cell of the month's grid; invalid for cells before the 1st or after the
// last day. Undoes CellForDate.
QDate DateForCell(int year, int month, TMonthCell cell);

// Number of week rows the month occupies (4 … 6).
int RowCount(int year, int month);
// ISO 8601 week number of every row, top to bottom.
std::vector<int> WeekNumbers(int year, int month);

// Same day number in the month `months` away, cut to that month's last day.
QDate ShiftMonth(const QDate& date, int months);

QSize ControlSize(bool showKW, bool showTodayLink);
// Rectangle of a day cell (and of its TCalendarItem) in control coordinates.
QRect CellRect(TMonthCell cell, bool showKW);
QRect DayRect(const QDate& date, bool showKW);
// The day of the shown month under a point, invalid when none.
QDate DateAt(int year, int month, QPoint point, bool showKW);

QRect BackButtonRect();
QRect NextButtonRect(int width);
QRect TitleUpperRect(int width);
QRect TitleLowerRect(int width);
QRect TitleClickRect(int width);
// Weekday header box 0 = Monday … 6 = Sunday.
QRect HeaderBoxRect(int column, bool showKW);
// Top-left point of the text of week number row `row`; the text is right-aligned to its x.
QPoint WeekNumberAnchor(int row);
QRect TodayLinkRect(QSize control);
QRect QuickChangeRect(QSize control, bool showTodayLink);
// Top-left of the label `index` (0 … 11, three per row) inside the quick chooser.
QPoint QuickLabelPos(int index);

} // namespace MonthCalendarGeometry
