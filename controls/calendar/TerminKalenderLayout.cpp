/*
 * Computes the window-free geometry and text of the appointment calendar: the shown date range,
 * the title, the weekday header, where each day cell goes, arrow-key moves between cells and the
 * entry lines of each day. CalcDateRange gives the range that LayoutKalenderTage places and
 * FillTageTermine fills. Both index days from the range's first day, so when they get the same
 * first day a cell's TagIndex is also the index of its list of lines. The functions share no state
 * and need no order of calls.
 */
#include "controls/calendar/TerminKalenderLayout.h"

#include "store/FormatSettings.h"

namespace TermKal {

namespace {
// dayOfWeek runs from 1 (Monday) to 7 (Sunday), so a Wednesday (3) moves back 2 days and a Monday
// stays where it is.
QDate MondayOf(QDate d)
{
    return d.addDays(1 - d.dayOfWeek());
}

QDate SundayOf(QDate d)
{
    return d.addDays(7 - d.dayOfWeek());
}
} // namespace

// An invalid date gives a range of two invalid dates. The month view runs from the Monday on or
// before the 1st to the Sunday on or after the last day: March 2024 starts on a Friday and ends on
// a Sunday, giving 26 February to 31 March, 35 days.
TDateRange CalcDateRange(QDate datum, TKalenderMode mode)
{
    if (!datum.isValid())
        return {};
    if (mode == kmWoche)
        return {MondayOf(datum), SundayOf(datum)};
    const QDate first(datum.year(), datum.month(), 1);
    return {MondayOf(first), SundayOf(first.addDays(first.daysInMonth() - 1))};
}

QString KalenderTitle(QDate datum, TKalenderMode mode)
{
    if (!datum.isValid())
        return {};
    // The title names the Monday and Sunday around the date, not the date itself.
    if (mode == kmWoche) {
        const TDateRange week = CalcDateRange(datum, kmWoche);
        return QStringLiteral("Woche vom ") + FormatDateTime(QStringLiteral("dd.mm.yyyy"), week.First)
            + QStringLiteral(" bis ") + FormatDateTime(QStringLiteral("dd.mm.yyyy"), week.Last);
    }
    return QStringLiteral("Monat ") + FormatDateTime(QStringLiteral("mmmm yyyy"), datum);
}

QStringList WeekdayHeaderNames(int controlWidth)
{
    if (controlWidth > 500)
        return {QStringLiteral("Montag"), QStringLiteral("Dienstag"), QStringLiteral("Mittwoch"),
                QStringLiteral("Donnerstag"), QStringLiteral("Freitag"), QStringLiteral("Samstag"),
                QStringLiteral("Sonntag")};
    return {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"), QStringLiteral("Do"),
            QStringLiteral("Fr"), QStringLiteral("Sa"), QStringLiteral("So")};
}

int CellAreaTop(bool showTitle)
{
    return showTitle ? 2 * KalenderRowHeight : KalenderRowHeight;
}

QRect WeekdayHeaderRect(int k, int controlWidth, int headerBottom)
{
    // Example: width 703 gives columns of 100; column 6 runs from 600 to 703, taking the 3
    // leftover pixels, before losing 2 on each side.
    const int column = controlWidth / 7;
    const int left = k * column;
    const int right = k == 6 ? controlWidth : (k + 1) * column;
    const QRect full(QPoint(left, headerBottom - KalenderRowHeight), QPoint(right - 1, headerBottom - 1));
    return full.adjusted(2, 2, -2, -2);
}

std::vector<TCellPlacement> LayoutKalenderTage(const TDateRange& range, int month, int controlWidth,
                                               int controlHeight, bool showTitle)
{
    std::vector<TCellPlacement> cells;
    // An invalid or reversed range gives no cells.
    if (!range.First.isValid() || !range.Last.isValid() || range.Last < range.First)
        return cells;
    const int n = range.DayCount();
    // Whole rows of seven, rounded up.
    const int rows = (n + 6) / 7;
    const int top = CellAreaTop(showTitle);
    const int column = controlWidth / 7;
    int rowHeight = controlHeight - top;
    if (rows > 1)
        rowHeight = (controlHeight - top) / rows;

    cells.reserve(std::size_t(n));
    int x = 0;
    int y = top;
    for (int j = 0; j < n; ++j) {
        if (j > 0 && j % 7 == 0) {
            x = 0;
            // Rows share their border line.
            y += rowHeight - 1;
            // The last row takes whatever height rounding left. For height 500 with a title, top
            // is 42 and rows are 91 high. Rows start at 42, 132, 222, 312 and 402, and the last
            // row gets 98 to reach the bottom.
            if (j / 7 == rows - 1)
                rowHeight = controlHeight - y;
        }
        TCellPlacement cell;
        cell.Datum = range.First.addDays(j);
        cell.TagIndex = j;
        // Neighbours share their border pixel; Sunday takes the rest of the width.
        const int width = cell.Datum.dayOfWeek() == 7 ? controlWidth - x : column + 1;
        cell.Rect = QRect(x, y, width, rowHeight);
        cell.DatumImMonat = cell.Datum.month() == month;
        cells.push_back(cell);
        // x steps by the column width, not the cell width, so each cell overlaps the next by one
        // pixel.
        x += column;
    }
    return cells;
}

int ArrowKeyTarget(int key, int index, int dayCount)
{
    // Up and Down move by one row of seven. A move that would leave 0..dayCount-1 keeps the index:
    // with 35 days, Down from 30 (which would be 37) stays at 30.
    switch (key) {
    case Qt::Key_Left:
        return index > 0 ? index - 1 : index;
    case Qt::Key_Right:
        return index < dayCount - 1 ? index + 1 : index;
    case Qt::Key_Up:
        return index >= 7 ? index - 7 : index;
    case Qt::Key_Down:
        return index + 7 <= dayCount - 1 ? index + 7 : index;
    default:
        return -1;
    }
}

QString TerminLineText(const TTerminData& termin)
{
    if (termin.GanzTag)
        return QStringLiteral(": ") + termin.Bezeichnung;
    // An invalid time goes through the general formatter; the fast path below needs a real hour
    // and minute.
    if (!termin.Zeit.isValid())
        return FormatDateTime(QStringLiteral("hh:nn"), termin.Zeit) + QLatin1Char(' ') + termin.Bezeichnung;
    // What FormatDateTime("hh:nn") writes, without reading the pattern for each of the thousands
    // of lines a month can have.
    const int h = termin.Zeit.hour();
    const int m = termin.Zeit.minute();
    // 9:05 gives '0', '9', the separator, '0', '5' and a blank.
    const QChar text[] = {QChar(u'0' + h / 10), QChar(u'0' + h % 10), FormatSettings().TimeSeparator,
                          QChar(u'0' + m / 10), QChar(u'0' + m % 10), QLatin1Char(' ')};
    return QString(text, 6) + termin.Bezeichnung;
}

TTerminLines FillTagTermine(const std::vector<const TTerminData*>& termine, QDate day)
{
    TTerminLines lines;
    // Input order is kept. Null entries and entries of other days are skipped, so a day without
    // entries gives an empty list.
    for (const TTerminData* termin : termine) {
        if (termin && termin->Datum == day)
            lines.push_back({TerminLineText(*termin), termin});
    }
    return lines;
}

std::vector<TTerminLines> FillTageTermine(const std::vector<const TTerminData*>& termine, QDate first, QDate last)
{
    // days is 0 when either end is invalid or last is before first; the bounds test below then
    // drops every entry.
    const qint64 days = first.isValid() && last.isValid() && first <= last ? first.daysTo(last) + 1 : 0;
    std::vector<TTerminLines> lines(std::size_t(std::max<qint64>(days, 0)));
    for (const TTerminData* termin : termine) {
        if (!termin || !termin->Datum.isValid())
            continue;
        // An entry before first gives a negative offset and one after last gives an offset of days
        // or more; both are dropped.
        const qint64 day = first.daysTo(termin->Datum);
        if (day >= 0 && day < days)
            lines[std::size_t(day)].push_back({TerminLineText(*termin), termin});
    }
    return lines;
}

} // namespace TermKal
