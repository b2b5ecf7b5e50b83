/*
 * Paints the static background of the month calendar in layers. First the fill and optional frame,
 * then the two-part caption gradient and caption. Then the weekday header with Sunday in its own
 * colour, a separator line, the optional dotted focus frame and, with ShowKW, the week numbers.
 * Positions come from MonthCalendarGeometry, so they line up with the day cell widgets.
 */
#include "controls/calendar/ZelvoMonthCalendarPainter.h"

#include "controls/calendar/ZelvoMonthCalendarGeometry.h"
#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/ListItemPainting.h"

#include <QPainter>

namespace G = MonthCalendarGeometry;

void PaintMonthCalendarBackground(QPainter& painter, const TMonthBackground& b)
{
    const int w = b.Size.width();
    const int h = b.Size.height();
    auto color = [&](TMonthColor which) { return ToQColor(ColorOf(b.Colors, which)); };

    // Saved and restored, so the caller's pen, font and hints come back unchanged.
    painter.save();
    // Without antialiasing, the zero-width lines and frames stay on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, w, h), color(TMonthColor::BackColor));
    if (b.Frame) {
        painter.setPen(QPen(color(TMonthColor::FrameColor), 0));
        painter.drawRect(0, 0, w - 1, h - 1);
    }

    const auto c = [&](TMonthColor which) { return ColorOf(b.Colors, which); };
    if (b.CurrentMonth) {
        FillVerticalGradient(painter, G::TitleUpperRect(w), c(TMonthColor::CaptionTodayColor1), c(TMonthColor::CaptionTodayColor2));
        FillVerticalGradient(painter, G::TitleLowerRect(w), c(TMonthColor::CaptionTodayColor3), c(TMonthColor::CaptionTodayColor4));
    } else {
        FillVerticalGradient(painter, G::TitleUpperRect(w), c(TMonthColor::CaptionColor1), c(TMonthColor::CaptionColor2));
        FillVerticalGradient(painter, G::TitleLowerRect(w), c(TMonthColor::CaptionColor3), c(TMonthColor::CaptionColor4));
    }
    painter.setFont(KitFont());
    painter.setPen(Qt::black);
    // Centred over the top 22 pixels, across both gradient bands.
    painter.drawText(QRect(0, 0, w, 22), Qt::AlignCenter | Qt::TextSingleLine, b.Caption);

    static const char* const shortDays[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int column = 0; column < 7; ++column) {
        // Column 6 is Sunday, as in the geometry's cell columns.
        painter.setPen(column == 6 ? color(TMonthColor::SundayColor) : QColor(Qt::black));
        painter.drawText(G::HeaderBoxRect(column, b.ShowKW), Qt::AlignCenter | Qt::TextSingleLine,
                         QString::fromLatin1(shortDays[column]));
    }
    painter.setPen(QPen(color(TMonthColor::WeekTextColor), 0));
    // Drawn just above FirstRowTop, the top of the first day row.
    painter.drawLine(4, 38, w - 5, 38);

    if (b.FocusFrame) {
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.drawRect(2, 2, w - 5, h - 5);
    }

    if (b.ShowKW) {
        painter.setPen(color(TMonthColor::WeekTextColor));
        painter.drawText(QRect(6, 22, 30, 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QStringLiteral("Kw"));
        const std::vector<int> weeks = G::WeekNumbers(b.Year, b.Month);
        for (int row = 0; row < int(weeks.size()); ++row) {
            const QPoint anchor = G::WeekNumberAnchor(row);
            // Each number is right-aligned in a 30-pixel box ending at the anchor, x = 22. This
            // keeps it left of the first day column at 26.
            painter.drawText(QRect(anchor.x() - 30, anchor.y(), 30, 20), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                             QString::number(weeks[row]));
        }
    }
    painter.restore();
}
