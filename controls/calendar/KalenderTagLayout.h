#pragma once
#include "controls/calendar/TerminKalenderTypes.h"

#include <QDate>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QFontMetrics;

namespace TermKal {

// Room kept right of an entry line for each mark (12 pixels picture plus spacing).
constexpr int MarkSlotWidth = 18;

// Where one entry line of a day cell goes, in cell coordinates.
struct TTagLineLayout {
    int LineIndex = 0;
    QString Text;          // shortened as drawn
    QRect TextRect;        // one or two lines high
    QRect HitRect;         // always one line high: only the first line reacts to the mouse
    bool Wrap = false;
    TColor Color = 0;
    QPoint ReminderMark{-1, -1}; // top-left of "TERMKAL_REM", x < 0 when not drawn
    QPoint SeriesMark{-1, -1};   // top-left of "TERMKAL_SER", x < 0 when not drawn
};

struct TTagLayout {
    int LineHeight = 0;       // text height of "X"
    QString DayText;          // day of the month
    QString WeekText;         // " KW n" on Mondays, else empty
    QPoint WeekPos;
    QString HolidayText;      // shortened holiday name, empty when none
    QPoint HolidayPos;
    std::vector<TTagLineLayout> Lines;
    bool Overflow = false;    // lines were left out, "[...]" goes to OverflowPos
    QPoint OverflowPos;
};

// The whole text layout of a day cell for the given (regular) font. The holiday name is handed
// in so the layout stays free of the holiday rules.
TTagLayout LayoutKalenderTag(const QFontMetrics& metrics, QSize size, QDate datum,
                             const QString& holidayName, const TTerminLines& lines, bool doubleLine,
                             bool smallFont);

// First hit rectangle containing the point (left/top inclusive, right/bottom exclusive), or -1.
int HitTerminRect(const std::vector<QRect>& rects, QPoint point);

} // namespace TermKal
