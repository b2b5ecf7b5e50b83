#pragma once
#include "controls/calendar/TerminKalenderTypes.h"

#include <QDate>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class QFontMetrics;

// The printed page of the appointment calendar: one landscape page in its own units, laid out
// without a painter so the geometry can be checked on its own.
namespace TermKal {

constexpr int PageWidth = 3437;
constexpr int PageHeight = 2480;
constexpr int PageColumnWidth = 491;
// Cells are one unit wider than their column: neighbours share their border.
constexpr int PageCellWidth = 492;
constexpr int PageMargin = 10;
// A pixel size, not a point size: the page looks the same whatever the resolution of the
// device it is recorded on.
constexpr int PageFontPixelSize = 40;
constexpr TColor PageGrey = 0x808080;
constexpr TColor PageSilver = 0xC0C0C0;

// Liberation Sans (metric twin of Arial), 40 page units high, regular.
QFont PageFont();

// One shown day as the page needs it.
struct TPrintDay {
    QDate Datum;
    QString HolidayName;  // of the calendar's region, empty when none
    TTerminLines Lines;   // the entry lines of the day's cell; none when the calendar has no cell
};

// What the page shows, taken from the calendar when printing starts.
struct TPrintPageInput {
    QString Title;
    QDate Datum;          // reference date: days of its month print their number in black
    TKalenderMode Mode = kmMonat;
    bool DoubleLine = false;
    TPrintPalette Palette = ppColors;
    std::vector<TPrintDay> Days; // the shown period in date order (7, or 28 to 42 days)
};

struct TPrintLine {
    QString Text;  // shortened as drawn
    QRect Rect;    // one or two lines high
    bool Wrap = false;
    TColor Color = 0;
};

struct TPrintCell {
    QDate Datum;
    QRect Rect;            // the frame
    QString DayText;
    QPoint DayPos;
    TColor DayColor = 0;   // black in the reference month, grey outside
    QString WeekText;      // " KW n" on Mondays, else empty
    QPoint WeekPos;
    QString HolidayText;   // shortened to its room, empty when none
    QPoint HolidayPos;
    std::vector<TPrintLine> Lines;
    bool Overflow = false; // lines were left out: "[...]" at OverflowPos
    QPoint OverflowPos;
};

struct TPrintPage {
    int LineHeight = 0;    // text height of "X" in the page font
    QRect TitleRect;
    QString Title;
    QPoint TitlePos;
    QRect HeaderRect;      // the silver weekday row
    QRect HeaderFrame;     // one unit taller than the row, closing it below
    QStringList HeaderNames;
    std::vector<QRect> HeaderTextRects; // seven, already shrunk by the margin
    QRect CellArea;        // white area below the header
    int CellHeight = 0;
    std::vector<TPrintCell> Cells;
};

TPrintPage LayoutPrintPage(const QFontMetrics& metrics, const TPrintPageInput& input);

} // namespace TermKal
