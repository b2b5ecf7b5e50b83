/*
 * Lays out the printed calendar page without a painter: the title row, the silver weekday header,
 * and one cell per input day with its day number, week number, holiday name and entry lines.
 * LayoutPrintPage derives the row height from the font metrics, places the cells seven to a row
 * and hands each one to LayoutCell. LayoutCell fills the cell from top to bottom until room runs
 * out. The positions match the drawn text only when the metrics are those of the font that draws,
 * as PaintPrintPage arranges.
 */
#include "controls/calendar/TerminKalenderPrintLayout.h"

#include "controls/calendar/KalenderStyle.h"
#include "controls/kit/TextFit.h"

#include <QFontMetrics>

namespace TermKal {

QFont PageFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    // The family list lets Arial stand in where Liberation Sans is missing.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(PageFontPixelSize);
    font.setWeight(QFont::Normal);
    // Hinted widths would follow the device; the page is recorded once and scaled everywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

namespace {

QString FitHoliday(const QFontMetrics& metrics, const QString& name, int room)
{
    // Not even the dots fit: leave the name out rather than print into the week number.
    if (name.isEmpty() || room < metrics.horizontalAdvance(QStringLiteral("...")))
        return {};
    return FitTextToWidth(metrics, name, room);
}

TPrintCell LayoutCell(const QFontMetrics& metrics, const TPrintPageInput& input, const TPrintDay& day, QRect rect,
                      int lineHeight)
{
    const int x = rect.x();
    const int y = rect.y();
    const int e = rect.width();
    const QDate d = day.Datum;

    TPrintCell cell;
    cell.Datum = d;
    cell.Rect = rect;
    cell.DayText = QString::number(d.day());
    cell.DayPos = QPoint(x + PageMargin, y + PageMargin);
    const bool inMonth = d.month() == input.Datum.month() && d.year() == input.Datum.year();
    cell.DayColor = inMonth ? KalenderColor::Black : PageGrey;
    const int dayWidth = metrics.horizontalAdvance(cell.DayText);

    if (d.dayOfWeek() == 1)
        cell.WeekText = QStringLiteral(" KW ") + QString::number(d.weekNumber());
    const int weekWidth = metrics.horizontalAdvance(cell.WeekText);
    cell.WeekPos = QPoint(x + e - weekWidth - PageMargin, y + PageMargin);

    // The room is what is left beside the day number and the week number. A 492-wide cell with a
    // day number 45 wide and no week text leaves 492 - 45 - 0 - 40 = 407.
    cell.HolidayText = FitHoliday(metrics, day.HolidayName, e - dayWidth - weekWidth - 40);
    // The holiday starts 20 units after the day number's width, counted from the cell's left edge
    // rather than from the margin.
    cell.HolidayPos = QPoint(x + dayWidth + 20, y + PageMargin);

    const int left = x + PageMargin;
    const int width = e - 2 * PageMargin;
    const int bottom = y + rect.height() - PageMargin;
    // Entry lines start one text line plus the margin below the cell's top.
    int top = y + lineHeight + PageMargin;
    // With a line height of 46 in the first month row (y 132, height 391), bottom is 513 and lines
    // start at 188. Six single lines fit, the last at 418. The seventh, at 464, would leave no
    // room, so Overflow is set and "[...]" goes to 464.
    for (const TTerminLine& entry : day.Lines) {
        // Room for one more line is always kept, where "[...]" goes.
        if (top + 2 * lineHeight > bottom) {
            cell.Overflow = true;
            break;
        }
        // A line without an entry ends the list there, without the overflow mark.
        if (!entry.Termin)
            break;
        TPrintLine line;
        // Print shows no done colour: a done entry keeps its own colour.
        line.Color = input.Palette == ppColors ? entry.Termin->Farbe : KalenderColor::Black;
        // Only text wider than the cell wraps, and only when double lines are on. A wrapped line
        // is shortened to fit two widths and takes two line heights.
        line.Wrap = input.DoubleLine && metrics.horizontalAdvance(entry.Text) > width;
        if (line.Wrap) {
            line.Text = FitTextToWidth(metrics, entry.Text, 2 * width);
            line.Rect = QRect(left, top, width, 2 * lineHeight);
        } else {
            line.Text = FitTextToWidth(metrics, entry.Text, width);
            line.Rect = QRect(left, top, width, lineHeight);
        }
        cell.Lines.push_back(line);
        top += line.Rect.height();
    }
    // This is the next free line; it is drawn only when Overflow is set.
    cell.OverflowPos = QPoint(left, top);
    return cell;
}

} // namespace

TPrintPage LayoutPrintPage(const QFontMetrics& metrics, const TPrintPageInput& input)
{
    TPrintPage page;
    const int l = metrics.height();
    // The title and header rows are a text line plus 20 units: with a line height of 46, rows are
    // 66 high and cells start at 132.
    const int r = l + 20;
    page.LineHeight = l;

    page.TitleRect = QRect(0, 0, PageWidth, r);
    page.Title = input.Title;
    page.TitlePos = QPoint(PageMargin, PageMargin);

    page.HeaderRect = QRect(0, r, PageWidth, r);
    page.HeaderFrame = QRect(0, r, PageWidth, r + 1);
    page.HeaderNames = {QStringLiteral("Montag"), QStringLiteral("Dienstag"), QStringLiteral("Mittwoch"),
                        QStringLiteral("Donnerstag"), QStringLiteral("Freitag"), QStringLiteral("Samstag"),
                        QStringLiteral("Sonntag")};
    for (int k = 0; k < 7; ++k) {
        const int left = PageColumnWidth * k;
        // Seven columns of 491 fill exactly 3437; the last column still ends at PageWidth.
        const int right = k == 6 ? PageWidth : PageColumnWidth * (k + 1);
        page.HeaderTextRects.push_back(
            QRect(left, r, right - left, r).adjusted(PageMargin, PageMargin, -PageMargin, -PageMargin));
    }

    const int top = 2 * r;
    page.CellArea = QRect(0, top, PageWidth, PageHeight - top);
    // Every month keeps the height of six rows, so a short month leaves room at the bottom.
    page.CellHeight = input.Mode == kmWoche ? PageHeight - top : (PageHeight - top) / 6;

    int x = 0;
    int y = top;
    for (std::size_t j = 0; j < input.Days.size(); ++j) {
        const TPrintDay& day = input.Days[j];
        if (j > 0 && j % 7 == 0) {
            x = 0;
            // Rows overlap by one unit, so neighbouring rows share their border line.
            y += page.CellHeight - 1;
        }
        // Cells are 492 wide so each shares a border with the next. The Sunday cell starts at 2946
        // and gets the remaining 491.
        const int e = day.Datum.dayOfWeek() == 7 ? PageWidth - x : PageCellWidth;
        page.Cells.push_back(LayoutCell(metrics, input, day, QRect(x, y, e, page.CellHeight), l));
        x += PageColumnWidth;
    }
    return page;
}

} // namespace TermKal
