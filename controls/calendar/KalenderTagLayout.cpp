/*
 * Computes where everything in one day cell goes, as a plain value the cell then paints. The day
 * number sits top left, and on Mondays " KW n" sits at the right edge. A holiday name is fitted
 * into the space between them. Entry lines stack downward from below that row, each on one line,
 * or on two when double lines are on and the text is too wide. Each line leaves room for its
 * reminder and series marks. HitTerminRect finds which stored line rectangle contains a point.
 */
#include "controls/calendar/KalenderTagLayout.h"

#include "controls/calendar/KalenderStyle.h"
#include "controls/kit/TextFit.h"

#include <QFontMetrics>

namespace TermKal {

TTagLayout LayoutKalenderTag(const QFontMetrics& metrics, QSize size, QDate datum,
                             const QString& holidayName, const TTerminLines& lines, bool doubleLine,
                             bool smallFont)
{
    TTagLayout layout;
    const int w = size.width();
    const int h = size.height();
    const int lineHeight = metrics.height();
    layout.LineHeight = lineHeight;

    layout.DayText = datum.isValid() ? QString::number(datum.day()) : QString();
    const int dayWidth = metrics.horizontalAdvance(layout.DayText);
    if (datum.isValid() && datum.dayOfWeek() == 1)
        layout.WeekText = QStringLiteral(" KW ") + QString::number(datum.weekNumber());
    const int weekWidth = metrics.horizontalAdvance(layout.WeekText);
    // Right-aligned 2 px from the edge. With no week text the width is 0, and the position is
    // unused.
    layout.WeekPos = QPoint(w - weekWidth - 2, 2);

    if (!holidayName.isEmpty())
        layout.HolidayText = FitTextToWidth(metrics, holidayName, w - dayWidth - weekWidth - 8);
    layout.HolidayPos = QPoint(dayWidth + 6, 2);

    int y = lineHeight + 4;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Always keep room for one more line, where "[...]" can go.
        if (y + 2 * lineHeight > h - 2) {
            layout.Overflow = true;
            break;
        }
        const TTerminData* termin = lines[i].Termin;
        // A line without entry data ends the list without setting Overflow.
        if (!termin)
            break;

        TTagLineLayout line;
        line.LineIndex = int(i);
        line.Color = termin->Status ? KalenderColor::Done : termin->Farbe;
        int right = w - 2;
        // Each mark the entry carries narrows the text by one MarkSlotWidth.
        if (termin->Intervall)
            right -= MarkSlotWidth;
        if (termin->Erinnerung)
            right -= MarkSlotWidth;
        const int textWidth = right - 2;
        const QString& full = lines[i].Text;

        line.Wrap = doubleLine && metrics.horizontalAdvance(full) > textWidth;
        if (line.Wrap) {
            // A wrapped line is fitted to twice the width and drawn over two line heights, but its
            // hit rectangle stays one line high.
            line.Text = FitTextToWidth(metrics, full, 2 * textWidth);
            line.TextRect = QRect(QPoint(2, y), QPoint(right - 1, y + 2 * lineHeight - 1));
        } else {
            line.Text = FitTextToWidth(metrics, full, textWidth);
            line.TextRect = QRect(QPoint(2, y), QPoint(right - 1, y + lineHeight - 1));
        }
        // In a cell narrower than its marks the right edge lies left of the text start; the line
        // then has nothing to hit (a reversed QRect would count as a normal one).
        const int end = line.Wrap ? right : std::min(2 + metrics.horizontalAdvance(line.Text), right);
        // A single line is hit only up to the end of its drawn text; a wrapped line is hit across
        // its full width.
        line.HitRect = QRect(2, y, std::max(0, end - 2), lineHeight);

        const int markY = y + (smallFont ? 1 : 2);
        if (termin->Erinnerung)
            line.ReminderMark = QPoint(w - 15, markY);
        if (termin->Intervall)
            line.SeriesMark = QPoint(termin->Erinnerung ? w - 32 : w - 15, markY);

        layout.Lines.push_back(line);
        y += line.Wrap ? 2 * lineHeight : lineHeight;
    }
    // The row just below the last placed line.
    layout.OverflowPos = QPoint(2, y);
    return layout;
}

int HitTerminRect(const std::vector<QRect>& rects, QPoint point)
{
    // The first match wins. Zero-width rectangles never match, and -1 means no line.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // Compared by hand: QRect::contains would turn a reversed rectangle round and hit it.
        const QRect& r = rects[i];
        if (point.x() >= r.left() && point.x() < r.left() + r.width() && point.y() >= r.top()
            && point.y() < r.top() + r.height())
            return int(i);
    }
    return -1;
}

} // namespace TermKal
