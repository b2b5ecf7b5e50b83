#pragma once
#include "controls/calendar/TerminKalenderTypes.h"

#include <QDate>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// Geometry and date rules of the appointment calendar, free of any window so tests can
// call them directly.
namespace TermKal {

// Height of the title row and of the weekday header row.
constexpr int KalenderRowHeight = 21;

// First and last shown day, both inclusive. The month view always shows whole weeks
// (Monday to Sunday), so it holds 28 to 42 days.
struct TDateRange {
    QDate First;
    QDate Last;
    int DayCount() const { return int(First.daysTo(Last)) + 1; }
};
TDateRange CalcDateRange(QDate datum, TKalenderMode mode);

// "Woche vom dd.mm.yyyy bis dd.mm.yyyy" or "Monat <long month name> yyyy".
QString KalenderTitle(QDate datum, TKalenderMode mode);

// Long weekday names when the control is wider than 500 pixels, else the two-letter ones.
QStringList WeekdayHeaderNames(int controlWidth);

// Top of the cell area: below the title (when shown) and the weekday header.
int CellAreaTop(bool showTitle);

// Text rectangle of weekday column k (0 = Monday) in the header row whose bottom is headerBottom,
// already shrunk by 2 pixels; the last column reaches the right edge.
QRect WeekdayHeaderRect(int k, int controlWidth, int headerBottom);

struct TCellPlacement {
    QDate Datum;
    int TagIndex = 0;
    QRect Rect;            // in the calendar's coordinates
    bool DatumImMonat = true;
};

// Places the day cells of a range: columns of width div 7 that share their border pixel, rows that
// overlap by one pixel, Sundays stretched to the right edge and the last row to the bottom edge.
// `month` is the month of the reference date; days of other months are flagged.
std::vector<TCellPlacement> LayoutKalenderTage(const TDateRange& range, int month, int controlWidth,
                                               int controlHeight, bool showTitle);

// Index of the cell the arrow key moves to, or `index` itself at the edge of the shown period.
// Qt::Key_Left/Right/Up/Down; any other key returns -1.
int ArrowKeyTarget(int key, int index, int dayCount);

// The entry lines of one day in the order the entries were added:
// ":" for all-day entries, otherwise "HH:mm", then a blank and the title.
QString TerminLineText(const TTerminData& termin);
TTerminLines FillTagTermine(const std::vector<const TTerminData*>& termine, QDate day);
// The lines of every day of first..last at once, one list per day from `first` on; the same lists
// FillTagTermine gives day by day, in one pass over the entries.
std::vector<TTerminLines> FillTageTermine(const std::vector<const TTerminData*>& termine, QDate first, QDate last);

} // namespace TermKal
