/*
 * Turns the calendar's shown period into a printed page and paints it. PrintPageInput collects the
 * days, holiday names and current entry lines from the calendar. LayoutPrintPage turns these into
 * positions, and PaintPrintPage draws them in page units. RecordPrintPage captures that drawing
 * once in a QPicture, and PlayPrintPage replays it stretched over any target rectangle.
 * PrintKalender paints straight onto a given painter without recording.
 */
#include "controls/calendar/TerminKalenderPrint.h"

#include "controls/calendar/KalenderStyle.h"
#include "controls/calendar/KalenderTag.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/ColorConv.h"
#include "rules/Holidays.h"

#include <QPainter>

namespace TermKal {

namespace {

void DrawTextAt(QPainter& painter, QPoint pos, const QString& text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    // The text area is one unit wider than the text's advance and one line high, with its top-left
    // at pos; TextDontClip lets glyphs that reach past it still show.
    const QRect area(pos, QSize(metrics.horizontalAdvance(text) + 1, metrics.height()));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
}

// A frame whose stroke of width 2 lies inside the rectangle, as the cell borders are meant.
void DrawFrame(QPainter& painter, const QRect& rect)
{
    painter.setBrush(Qt::NoBrush);
    // A 2-unit pen is centred on the path, so an inset of 1 keeps the stroke inside the rectangle:
    // a cell from x 0 to 492 gets strokes covering 0..2 and 490..492.
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
}

void PaintCell(QPainter& painter, const TPrintCell& cell, const QPen& framePen)
{
    painter.setPen(framePen);
    DrawFrame(painter, cell.Rect);

    // Each text draws with the current pen, so the colour is set before it. One grey pen serves
    // both the week number and the holiday.
    painter.setPen(ToQColor(cell.DayColor));
    DrawTextAt(painter, cell.DayPos, cell.DayText);
    painter.setPen(ToQColor(PageGrey));
    if (!cell.WeekText.isEmpty())
        DrawTextAt(painter, cell.WeekPos, cell.WeekText);
    if (!cell.HolidayText.isEmpty())
        DrawTextAt(painter, cell.HolidayPos, cell.HolidayText);

    for (const TPrintLine& line : cell.Lines) {
        painter.setPen(ToQColor(line.Color));
        const int flags = Qt::AlignLeft | Qt::AlignTop | (line.Wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
        painter.drawText(line.Rect, flags, line.Text);
    }
    // The overflow marker is black whatever the palette.
    painter.setPen(ToQColor(KalenderColor::Black));
    if (cell.Overflow)
        DrawTextAt(painter, cell.OverflowPos, QStringLiteral("[...]"));
}

} // namespace

TPrintPageInput PrintPageInput(const TZelvoTerminKalender& kalender)
{
    TPrintPageInput input;
    input.Title = kalender.GetKalenderTitle();
    input.Datum = kalender.Datum().date();
    input.Mode = kalender.KalenderMode();
    input.DoubleLine = kalender.DoubleLine();
    input.Palette = kalender.PrintPalette();
    const std::vector<TKalenderTag*>& tage = kalender.KalenderTage();
    const QDate first = kalender.GetFirstDate();
    const QDate last = kalender.GetLastDate();
    // j counts days from first, matching the position of the day's cell in the calendar's list.
    int j = 0;
    for (QDate d = first; d.isValid() && d <= last; d = d.addDays(1), ++j) {
        TPrintDay day;
        day.Datum = d;
        day.HolidayName = HolidayName(d, kalender.Region());
        // Cells are taken by position, but only while they still show this day.
        if (j < int(tage.size()) && tage[std::size_t(j)]->Datum().date() == d)
            day.Lines = tage[std::size_t(j)]->Termine();
        input.Days.push_back(std::move(day));
    }
    return input;
}

void PaintPrintPage(QPainter& painter, const TPrintPageInput& input)
{
    painter.save();
    // The font is set before layout, so the positions come from the metrics of the font that draws
    // them.
    painter.setFont(PageFont());
    const TPrintPage page = LayoutPrintPage(painter.fontMetrics(), input);
    const QPen framePen(ToQColor(PageGrey), 2, Qt::SolidLine);

    painter.fillRect(page.TitleRect, Qt::white);
    painter.setPen(ToQColor(KalenderColor::Black));
    DrawTextAt(painter, page.TitlePos, page.Title);

    painter.fillRect(page.HeaderRect, ToQColor(PageSilver));
    painter.fillRect(page.CellArea, Qt::white);
    // Both bounds are checked, so fewer header rectangles than names cannot read past the vector.
    for (int k = 0; k < page.HeaderNames.size() && k < int(page.HeaderTextRects.size()); ++k)
        painter.drawText(page.HeaderTextRects[std::size_t(k)], Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                         page.HeaderNames.at(k));
    painter.setPen(framePen);
    DrawFrame(painter, page.HeaderFrame);

    for (const TPrintCell& cell : page.Cells)
        PaintCell(painter, cell, framePen);
    painter.restore();
}

QPicture RecordPrintPage(const TPrintPageInput& input)
{
    QPicture picture;
    {
        // The painter lives in its own scope: recording ends when it is destroyed, before the
        // picture gets its bounding rectangle and is returned.
        QPainter painter(&picture);
        PaintPrintPage(painter, input);
    }
    // The bounding rectangle is the whole page whatever was drawn, so playback maps the full page.
    picture.setBoundingRect(QRect(0, 0, PageWidth, PageHeight));
    return picture;
}

void PlayPrintPage(QPainter& painter, const QPicture& page, const QRectF& target)
{
    if (target.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    // Example: a target of 1718.5 by 1240 scales by 0.5 in both directions.
    painter.scale(target.width() / PageWidth, target.height() / PageHeight);
    // A picture scales itself by the ratio of the device's resolution to its own (a PDF writer has
    // 600 units per inch, the picture 96): undo that, page units are page units everywhere.
    if (const QPaintDevice* device = painter.device()) {
        if (device->logicalDpiX() > 0 && device->logicalDpiY() > 0)
            painter.scale(qreal(page.logicalDpiX()) / device->logicalDpiX(),
                          qreal(page.logicalDpiY()) / device->logicalDpiY());
    }
    painter.drawPicture(0, 0, page);
    painter.restore();
}

} // namespace TermKal

void TZelvoTerminKalender::PrintKalender(QPainter* ACanvas) const
{
    // A null canvas prints nothing.
    if (!ACanvas)
        return;
    TermKal::PaintPrintPage(*ACanvas, TermKal::PrintPageInput(*this));
}
