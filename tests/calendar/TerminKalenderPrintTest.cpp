/*
 * These tests cover the print path of the calendar. PrintPageInput collects a calendar's title,
 * date, mode, days, holiday names and entry lines into a TPrintPageInput. LayoutPrintPage turns
 * that input, with the metrics of PageFont, into a TPrintPage of title, header, cell, line,
 * overflow, holiday and week-number geometry. PaintPrintPage draws the page, and RecordPrintPage
 * and PlayPrintPage store it in a QPicture and replay it scaled onto any target. The first fixture
 * checks the layout on hand-built inputs. The second uses a fixed clock, renders real calendars
 * into images and inspects pixels.
 */
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/KalenderStyle.h"
#include "controls/calendar/TerminKalenderLayout.h"
#include "controls/calendar/TerminKalenderPrint.h"
#include "controls/calendar/TerminKalenderPrintLayout.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/ColorConv.h"
#include "rules/Holidays.h"
#include "tests/calendar/TerminKalenderTestSupport.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <deque>

using namespace TermKal;

namespace {

// Entry colour for the tests; the colour-palette pixel check expects lines in this colour to paint
// with a high red channel.
constexpr TColor Red = 0x0000FF;

// Entries live as long as the fixture: the lines only point at them.
class PrintLayoutTest : public ::testing::Test {
protected:
    // Keeps German names for the fixture's lifetime, so titles and header names come out as "Monat
    // Mai 2021" and "Montag".
    GermanNamesScope FGerman;
    // A deque, because emplace_back never moves existing elements, so the &t stored in earlier
    // lines stays valid; a vector could reallocate.
    std::deque<TTerminData> FTermine;
    // The same font the layout measures with, so expected widths and heights computed here match
    // the layout's own.
    const QFontMetrics FMetrics{PageFont()};

    // Builds an input with one TPrintDay per day of the shown range, each carrying its holiday
    // name for the region and no lines; callers add lines afterwards through Day.
    TPrintPageInput Input(QDate datum, TKalenderMode mode, int region = RegionNone)
    {
        TPrintPageInput input;
        input.Title = KalenderTitle(datum, mode);
        input.Datum = datum;
        input.Mode = mode;
        const TDateRange range = CalcDateRange(datum, mode);
        for (QDate d = range.First; d <= range.Last; d = d.addDays(1))
            input.Days.push_back({d, HolidayName(d, region), {}});
        return input;
    }

    // Creates an entry at 9:30 whose line text comes from TerminLineText ("09:30 ..."). done sets
    // Status, which the palette test varies.
    TTerminLine Line(QDate datum, const QString& title, TColor farbe = Red, bool done = false)
    {
        TTerminData& t = FTermine.emplace_back();
        // Width 8, base 10, zero padding: the first entry becomes "TM00000001".
        t.ID = QStringLiteral("TM%1").arg(FTermine.size(), 8, 10, QLatin1Char('0'));
        t.Datum = datum;
        t.Zeit = QTime(9, 30);
        t.Bezeichnung = title;
        t.Farbe = farbe;
        t.Status = done;
        return {TerminLineText(t), &t};
    }

    // Returns a reference, so lines pushed onto the result land in the input. A date outside the
    // range throws, which makes the test fail rather than touch a wrong day.
    TPrintDay& Day(TPrintPageInput& input, QDate datum)
    {
        for (TPrintDay& day : input.Days)
            if (day.Datum == datum)
                return day;
        throw std::runtime_error("day not shown");
    }

    // Looks a cell up by date instead of position, so tests do not depend on cell order; it throws
    // when the page lacks that date.
    const TPrintCell& Cell(const TPrintPage& page, QDate datum)
    {
        for (const TPrintCell& cell : page.Cells)
            if (cell.Datum == datum)
                return cell;
        throw std::runtime_error("no cell");
    }
};

// With l the text height, the title row is l + 20 high and the header row just as high below it,
// so cells start at 2(l + 20) and reach PageHeight - 1. Header text sits 10 units inside its
// column and 10 below the header top; a column step is 491, so the text width is 491 - 20 = 471.
TEST_F(PrintLayoutTest, TitleAndHeaderRowsFollowTheTextHeight)
{
    const TPrintPage page = LayoutPrintPage(FMetrics, Input(QDate(2021, 5, 12), kmMonat));
    const int l = FMetrics.height();
    EXPECT_EQ(page.LineHeight, l);
    EXPECT_EQ(page.TitleRect, QRect(0, 0, PageWidth, l + 20));
    EXPECT_EQ(page.Title, QStringLiteral("Monat Mai 2021"));
    EXPECT_EQ(page.HeaderRect, QRect(0, l + 20, PageWidth, l + 20));
    EXPECT_EQ(page.CellArea.top(), 2 * (l + 20));
    EXPECT_EQ(page.CellArea.bottom(), PageHeight - 1);
    ASSERT_EQ(page.HeaderTextRects.size(), 7u);
    EXPECT_EQ(page.HeaderNames.first(), QStringLiteral("Montag"));
    EXPECT_EQ(page.HeaderNames.last(), QStringLiteral("Sonntag"));
    EXPECT_EQ(page.HeaderTextRects[0], QRect(10, l + 30, 471, l));
    EXPECT_EQ(page.HeaderTextRects[6].right(), PageWidth - 11);
}

// Months keep the row height of six rows: shorter months leave whole rows free at the bottom.
struct MonthCase {
    const char* name;
    QDate datum;
    int cells;
    QDate first;
    QDate last;
    int emptyRows;
};

// The row height is always a sixth of the cell area, whatever the month. Rows then start at top +
// r(hc - 1). February 2021 has four rows, so the free space at the bottom is at least 2(hc - 1)
// and, with the rounding of the division, less than 3(hc - 1).
TEST_F(PrintLayoutTest, MonthsAreLaidOutInRowsOfASixthOfTheCellArea)
{
    const MonthCase cases[] = {
        {"February 2021 starts on a Monday: four rows", QDate(2021, 2, 10), 28, QDate(2021, 2, 1),
         QDate(2021, 2, 28), 2},
        {"May 2021 starts on a Saturday: six rows", QDate(2021, 5, 12), 42, QDate(2021, 4, 26), QDate(2021, 6, 6), 0},
        {"March 2024: five rows", QDate(2024, 3, 13), 35, QDate(2024, 2, 26), QDate(2024, 3, 31), 1},
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TPrintPage page = LayoutPrintPage(FMetrics, Input(c.datum, kmMonat));
        const int top = page.CellArea.top();
        const int hc = (PageHeight - top) / 6;
        EXPECT_EQ(page.CellHeight, hc);
        ASSERT_EQ(int(page.Cells.size()), c.cells);
        EXPECT_EQ(page.Cells.front().Datum, c.first);
        EXPECT_EQ(page.Cells.back().Datum, c.last);
        EXPECT_EQ(page.Cells.front().Rect.topLeft(), QPoint(0, top));
        const int rows = c.cells / 7;
        // Rows overlap by one unit.
        EXPECT_EQ(page.Cells.back().Rect.top(), top + (rows - 1) * (hc - 1));
        // Exclusive bottom of the last row: its top plus one full cell height.
        const int bottom = page.Cells.back().Rect.top() + hc;
        EXPECT_GE(PageHeight - bottom, c.emptyRows * (hc - 1));
        EXPECT_LT(PageHeight - bottom, (c.emptyRows + 1) * (hc - 1));
    }
}

// Days of the neighbouring months keep their plain day number but get PageGrey instead of black.
// Their entries are laid out like any other day's.
TEST_F(PrintLayoutTest, DaysOutsideTheMonthPrintTheirNumberInGrey)
{
    TPrintPageInput input = Input(QDate(2021, 5, 12), kmMonat);
    Day(input, QDate(2021, 4, 26)).Lines.push_back(Line(QDate(2021, 4, 26), QStringLiteral("Zahnarzt")));
    const TPrintPage page = LayoutPrintPage(FMetrics, input);
    EXPECT_EQ(Cell(page, QDate(2021, 4, 26)).DayColor, PageGrey);
    EXPECT_EQ(Cell(page, QDate(2021, 6, 6)).DayColor, PageGrey);
    EXPECT_EQ(Cell(page, QDate(2021, 5, 1)).DayColor, KalenderColor::Black);
    EXPECT_EQ(Cell(page, QDate(2021, 5, 31)).DayColor, KalenderColor::Black);
    EXPECT_EQ(Cell(page, QDate(2021, 4, 26)).DayText, QStringLiteral("26"));
    // Their entries print as any other.
    ASSERT_EQ(Cell(page, QDate(2021, 4, 26)).Lines.size(), 1u);
    EXPECT_EQ(Cell(page, QDate(2021, 4, 26)).Lines[0].Text, QStringLiteral("09:30 Zahnarzt"));
}

// In week view the seven cells form a single row from the top of the cell area to the page bottom;
// top + height equals PageHeight because height counts to the exclusive bottom.
TEST_F(PrintLayoutTest, WeekViewIsOneRowFromTheHeaderToTheBottom)
{
    const TPrintPage page = LayoutPrintPage(FMetrics, Input(QDate(2024, 1, 10), kmWoche));
    EXPECT_EQ(page.Title, QStringLiteral("Woche vom 08.01.2024 bis 14.01.2024"));
    ASSERT_EQ(page.Cells.size(), 7u);
    const int top = page.CellArea.top();
    for (const TPrintCell& cell : page.Cells) {
        SCOPED_TRACE(cell.Datum.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(cell.Rect.top(), top);
        EXPECT_EQ(cell.Rect.top() + cell.Rect.height(), PageHeight);
    }
}

// Column k starts at 491 * k and is 492 wide, overlapping its right neighbour by one unit. Sunday
// is only 491 wide, so its right edge at 7 * 491 is exactly PageWidth.
TEST_F(PrintLayoutTest, SundayColumnIs491WideAndTheOthers492)
{
    // Week and month views share the same column geometry; both modes use 12 May 2021.
    for (const TKalenderMode mode : {kmWoche, kmMonat}) {
        const TPrintPage page = LayoutPrintPage(FMetrics, Input(QDate(2021, 5, 12), mode));
        for (std::size_t j = 0; j < page.Cells.size(); ++j) {
            const TPrintCell& cell = page.Cells[j];
            SCOPED_TRACE(cell.Datum.toString(Qt::ISODate).toStdString());
            const int k = int(j % 7);
            EXPECT_EQ(cell.Rect.left(), 491 * k);
            EXPECT_EQ(cell.Rect.width(), k == 6 ? 491 : 492);
            if (k == 6) {
                EXPECT_EQ(cell.Rect.left() + cell.Rect.width(), PageWidth);
            }
        }
    }
}

// Only the Monday cell gets a week number, written with a leading space. WeekPos is chosen so the
// text ends 10 units inside the 492-wide cell and sits 10 below its top.
TEST_F(PrintLayoutTest, MondaysCarryTheWeekNumberAtTheRightEdge)
{
    const TPrintPage page = LayoutPrintPage(FMetrics, Input(QDate(2024, 1, 10), kmWoche));
    const TPrintCell& monday = Cell(page, QDate(2024, 1, 8));
    EXPECT_EQ(monday.WeekText, QStringLiteral(" KW 2"));
    EXPECT_EQ(monday.WeekPos.x() + FMetrics.horizontalAdvance(monday.WeekText), 492 - 10);
    EXPECT_EQ(monday.WeekPos.y(), monday.Rect.top() + 10);
    EXPECT_TRUE(Cell(page, QDate(2024, 1, 9)).WeekText.isEmpty());
}

// With ppColors a line keeps its entry's own colour, even when the entry is done. With
// ppMonochrome every line prints black.
TEST_F(PrintLayoutTest, PaletteDecidesTheEntryColourAndDoneEntriesKeepTheirs)
{
    struct Row {
        const char* name;
        TPrintPalette palette;
        bool done;
        TColor expected;
    } rows[] = {
        {"colour, open", ppColors, false, Red},
        {"colour, done: its own colour, not the done colour", ppColors, true, Red},
        {"monochrome, open", ppMonochrome, false, KalenderColor::Black},
        {"monochrome, done", ppMonochrome, true, KalenderColor::Black},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPrintPageInput input = Input(QDate(2024, 1, 10), kmWoche);
        input.Palette = row.palette;
        Day(input, QDate(2024, 1, 10)).Lines.push_back(Line(QDate(2024, 1, 10), QStringLiteral("Termin"), Red, row.done));
        const TPrintPage page = LayoutPrintPage(FMetrics, input);
        ASSERT_EQ(Cell(page, QDate(2024, 1, 10)).Lines.size(), 1u);
        EXPECT_EQ(Cell(page, QDate(2024, 1, 10)).Lines[0].Color, row.expected);
    }
}

// This works out how many lines fit in one month cell. It then checks that exactly that many fit
// with no overflow mark, and that one or five more are cut down to that count with the mark set.
TEST_F(PrintLayoutTest, ACellWithMoreLinesThanFitEndsInTheOverflowMark)
{
    const QDate d(2021, 5, 12);
    const int l = FMetrics.height();
    TPrintPageInput probe = Input(d, kmMonat);
    const int hc = LayoutPrintPage(FMetrics, probe).CellHeight;
    // Lines start one text line below the cell top; one line of room is always kept.
    int fit = 0;
    // The loop keeps adding lines while one more line plus the reserved line would still end at or
    // above hc - 10, so fit ends as the largest count that leaves that room.
    while (l + 10 + (fit + 1) * l + l <= hc - 10)
        ++fit;
    // Fewer lines would leave the boundary cases trivial.
    ASSERT_GT(fit, 2);

    for (const int count : {fit, fit + 1, fit + 5}) {
        SCOPED_TRACE(count);
        TPrintPageInput input = Input(d, kmMonat);
        for (int i = 0; i < count; ++i)
            Day(input, d).Lines.push_back(Line(d, QStringLiteral("Eintrag %1").arg(i)));
        const TPrintPage page = LayoutPrintPage(FMetrics, input);
        const TPrintCell& cell = Cell(page, d);
        EXPECT_EQ(int(cell.Lines.size()), fit);
        EXPECT_EQ(cell.Overflow, count > fit);
        // OverflowPos is filled in even without overflow: it is the slot directly below the last
        // laid-out line, 10 units from the cell's left edge.
        EXPECT_EQ(cell.OverflowPos, QPoint(cell.Rect.left() + 10, cell.Rect.top() + l + 10 + fit * l));
        // The overflow mark itself still ends inside the 10-unit bottom margin.
        EXPECT_LE(cell.OverflowPos.y() + l, cell.Rect.top() + hc - 10);
    }
}

// The long title is too wide even for two lines, so both modes end it in "...". With DoubleLine
// the rect is two lines high and the text is wider than one line but no wider than two. A short
// following line never wraps and starts right below the first line's rect.
TEST_F(PrintLayoutTest, DoubleLineWrapsALongLineIntoTwoAndTheNextStartsTwoLinesLower)
{
    const QDate d(2024, 1, 10);
    const QString longTitle = QStringLiteral("Jahreshauptversammlung des Kleingartenvereins am Stadtrand mit Vorstandswahl");
    for (const bool doubleLine : {false, true}) {
        SCOPED_TRACE(doubleLine ? "DoubleLine" : "single line");
        TPrintPageInput input = Input(d, kmWoche);
        input.DoubleLine = doubleLine;
        Day(input, d).Lines.push_back(Line(d, longTitle));
        Day(input, d).Lines.push_back(Line(d, QStringLiteral("Kurz")));
        const TPrintPage page = LayoutPrintPage(FMetrics, input);
        const TPrintCell& cell = Cell(page, d);
        ASSERT_EQ(cell.Lines.size(), 2u);
        const TPrintLine& first = cell.Lines[0];
        const int l = FMetrics.height();
        // Text width is the 492-wide cell minus 10 units of margin on each side.
        const int width = 492 - 20;
        EXPECT_EQ(first.Wrap, doubleLine);
        EXPECT_EQ(first.Rect.width(), width);
        EXPECT_EQ(first.Rect.height(), doubleLine ? 2 * l : l);
        EXPECT_TRUE(first.Text.endsWith(QStringLiteral("...")));
        EXPECT_LE(FMetrics.horizontalAdvance(first.Text), doubleLine ? 2 * width : width);
        if (doubleLine) {
            EXPECT_GT(FMetrics.horizontalAdvance(first.Text), width);
        }
        EXPECT_EQ(cell.Lines[1].Rect.top(), first.Rect.top() + first.Rect.height());
        EXPECT_FALSE(cell.Lines[1].Wrap);
        EXPECT_EQ(cell.Lines[1].Text, QStringLiteral("09:30 Kurz"));
    }
}

TEST_F(PrintLayoutTest, HolidayNamesAreShortenedToTheirRoom)
{
    // 3 October 2022 is a Monday: the week number takes room from the holiday name.
    const QDate d(2022, 10, 3);
    const TPrintPage page = LayoutPrintPage(FMetrics, Input(d, kmWoche, RegionNone));
    const TPrintCell& cell = Cell(page, d);
    const QString full = QStringLiteral("Tag der Deutschen Einheit");
    // This checks the holiday table first, so a failure here points at the holiday data rather
    // than the layout.
    ASSERT_EQ(HolidayName(d, RegionNone), full);
    // The room left for the holiday name is the cell width minus the day number, the week text and
    // 40 units of margins.
    const int room = 492 - FMetrics.horizontalAdvance(QStringLiteral("3")) - FMetrics.horizontalAdvance(cell.WeekText) - 40;
    // This makes sure the full name does not fit, so shortening has to happen.
    ASSERT_GT(FMetrics.horizontalAdvance(full), room);
    EXPECT_TRUE(cell.HolidayText.startsWith(QStringLiteral("Tag der")));
    EXPECT_TRUE(cell.HolidayText.endsWith(QStringLiteral("...")));
    EXPECT_LT(FMetrics.horizontalAdvance(cell.HolidayText), room);
    // The holiday name starts 20 units right of the day number's own width and on the same top
    // line, 10 below the cell top.
    EXPECT_EQ(cell.HolidayPos, QPoint(cell.Rect.left() + FMetrics.horizontalAdvance(QStringLiteral("3")) + 20,
                                      cell.Rect.top() + 10));
}

TEST_F(PrintLayoutTest, AHolidayNameWithoutRoomIsLeftOut)
{
    // A made-up cell narrower than the dots: the name must not run into the week number.
    TPrintPageInput input = Input(QDate(2022, 10, 3), kmWoche);
    // Keeping only the first TPrintDay makes the layout produce a single cell.
    input.Days.resize(1);
    input.Days[0].HolidayName = QStringLiteral("Tag der Deutschen Einheit");
    input.Days[0].Datum = QDate(2022, 10, 2); // a Sunday in the first column reaches the right edge
    // With this lone cell the name is kept whole, without dots.
    const TPrintPage wide = LayoutPrintPage(FMetrics, input);
    EXPECT_EQ(wide.Cells[0].HolidayText, QStringLiteral("Tag der Deutschen Einheit"));
    // The same rule in a cell of the normal width: never more than the room.
    const TPrintPage normal = LayoutPrintPage(FMetrics, Input(QDate(2022, 10, 3), kmWoche));
    // For every cell of a normal week, the holiday text is never wider than the room. A name that
    // is left out is empty, has width 0 and passes.
    for (const TPrintCell& cell : normal.Cells)
        EXPECT_LE(FMetrics.horizontalAdvance(cell.HolidayText),
                  cell.Rect.width() - FMetrics.horizontalAdvance(cell.DayText)
                      - FMetrics.horizontalAdvance(cell.WeekText) - 40);
}

// ---- the painter on a real calendar

class PrintKalenderTest : public ::testing::Test {
protected:
    // The fixed clock makes a freshly made calendar show October 2022. TearDown clears the
    // provider so later tests see the normal clock again.
    void SetUp() override { SetKalenderNowProvider([] { return QDateTime(QDate(2022, 10, 12), QTime(9, 0)); }); }
    void TearDown() override { SetKalenderNowProvider({}); }
    GermanNamesScope FGerman;

    // The magenta fill exposes any pixel the painter leaves untouched; the image has exactly the
    // page's size, so layout coordinates map one to one onto pixels.
    static QImage Render(const TPrintPageInput& input)
    {
        QImage image(PageWidth, PageHeight, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        PaintPrintPage(painter, input);
        return image;
    }

    // Scans the area including its right and bottom edges and stops at the first pixel that
    // matches.
    static bool HasPixel(const QImage& image, const QRect& area, const std::function<bool(QColor)>& match)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (match(image.pixelColor(x, y)))
                    return true;
        return false;
    }
};

TEST_F(PrintKalenderTest, ANeverLaidOutCalendarPrintsGridNumbersWeeksAndHolidaysButNoEntries)
{
    // The calendar is never resized or refreshed, so it has no day cells; print lines come from
    // those cells, so none appear even though an entry was added.
    TZelvoTerminKalender kalender;
    kalender.AddTermin(QStringLiteral("TM00000001"), QStringLiteral("GR00000001"), QDate(2022, 10, 12), QTime(9, 0),
                       false, QStringLiteral("Zahnarzt"), Red, false, false, false);
    ASSERT_TRUE(kalender.KalenderTage().empty());

    const TPrintPageInput input = PrintPageInput(kalender);
    ASSERT_EQ(input.Days.size(), 42u); // October 2022: 26 September .. 6 November
    for (const TPrintDay& day : input.Days)
        EXPECT_TRUE(day.Lines.empty());
    const TPrintPage page = LayoutPrintPage(QFontMetrics(PageFont()), input);
    ASSERT_EQ(page.Cells.size(), 42u);
    // Index 7 is the first cell of the second row, Monday 3 October, which carries both a week
    // number and a holiday.
    const TPrintCell& einheit = page.Cells[7]; // Monday 3 October
    EXPECT_EQ(einheit.Datum, QDate(2022, 10, 3));
    EXPECT_EQ(einheit.WeekText, QStringLiteral(" KW 40"));
    EXPECT_FALSE(einheit.HolidayText.isEmpty());

    // Painted: the frames are grey, the number of the 3rd is black, nothing is left unpainted.
    const QImage image = Render(input);
    // Not a single magenta pixel may remain, so the page painting covers the whole image.
    EXPECT_FALSE(HasPixel(image, image.rect(), [](QColor c) { return c == QColor(Qt::magenta); }));
    // A point one unit below the cell top must be the grey frame line.
    EXPECT_EQ(image.pixelColor(einheit.Rect.left() + 100, einheit.Rect.top() + 1), ToQColor(PageGrey));
    // Some dark pixel must lie inside a box 25 wide and one line high at DayPos, where the day
    // number is drawn.
    EXPECT_TRUE(HasPixel(image, QRect(einheit.DayPos, QSize(25, page.LineHeight)),
                         [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }));
}

TEST_F(PrintKalenderTest, EntriesComeFromTheCellsAndPrintInTheirColourOrInBlack)
{
    TZelvoTerminKalender kalender;
    // Resizing and then calling UpdateTermine gives the calendar cells that hold the entry, which
    // PrintPageInput then copies.
    kalender.resize(700, 500);
    kalender.AddTermin(QStringLiteral("TM00000001"), QStringLiteral("GR00000001"), QDate(2022, 10, 12), QTime(9, 0),
                       false, QStringLiteral("Erledigter Termin"), Red, false, false, true);
    kalender.UpdateTermine();

    for (const TPrintPalette palette : {ppColors, ppMonochrome}) {
        SCOPED_TRACE(palette == ppColors ? "colour" : "monochrome");
        // The palette is set on the calendar before PrintPageInput, which reads it from there.
        kalender.SetPrintPalette(palette);
        const TPrintPageInput input = PrintPageInput(kalender);
        const TPrintPage page = LayoutPrintPage(QFontMetrics(PageFont()), input);
        // Points into page.Cells, so it is only valid while this iteration's page lives.
        const TPrintCell* cell = nullptr;
        for (const TPrintCell& c : page.Cells)
            if (c.Datum == QDate(2022, 10, 12))
                cell = &c;
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->Lines.size(), 1u);
        EXPECT_EQ(cell->Lines[0].Text, QStringLiteral("09:00 Erledigter Termin"));

        const QImage image = Render(input);
        const bool red = HasPixel(image, cell->Lines[0].Rect,
                                  [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; });
        const bool black = HasPixel(image, cell->Lines[0].Rect,
                                    [](QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; });
        // Exactly one of the two shades must appear: red only with ppColors and black only with
        // ppMonochrome.
        EXPECT_EQ(red, palette == ppColors);
        EXPECT_EQ(black, palette == ppMonochrome);
    }
}

// A null painter must be ignored without crashing. With a real painter the page is drawn, and the
// bottom-right corner, inside a cell, turns white.
TEST_F(PrintKalenderTest, WithoutAPainterNothingHappens)
{
    TZelvoTerminKalender kalender;
    kalender.PrintKalender(nullptr);
    QImage image(PageWidth, PageHeight, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    kalender.PrintKalender(&painter);
    // Ends painting before the pixels are read back.
    painter.end();
    EXPECT_EQ(image.pixelColor(PageWidth - 1, PageHeight - 1), QColor(Qt::white));
}

TEST_F(PrintKalenderTest, TheRecordedPagePlaysBackStretchedOverAnyTarget)
{
    TZelvoTerminKalender kalender;
    // The recorded picture's bounding rect is exactly the page, which lets playback scale it onto
    // a target of any size.
    const QPicture picture = RecordPrintPage(PrintPageInput(kalender));
    EXPECT_EQ(picture.boundingRect(), QRect(0, 0, PageWidth, PageHeight));
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        // Plays the picture stretched onto 400 x 200, so x scales by 400 / PageWidth and y by 200
        // / PageHeight.
        PlayPrintPage(painter, picture, QRectF(0, 0, 400, 200));
    }
    // Title row white at the top, header silver below it, cells white down to the corner.
    EXPECT_EQ(image.pixelColor(200, 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(395, 180), QColor(Qt::white));
    // Between l + 20 and 2(l + 20) lies the header row, so 1.5(l + 20) falls in its middle;
    // scaling by 200 / PageHeight maps that into the small image.
    const int headerY = int((QFontMetrics(PageFont()).height() + 20) * 1.5 * 200 / PageHeight);
    EXPECT_EQ(image.pixelColor(5, headerY), ToQColor(PageSilver));
}

} // namespace
