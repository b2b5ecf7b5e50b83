/*
 * Tests the day-cell layout function LayoutKalenderTag and the TKalenderTag widget that paints it.
 * Small helpers build appointments for one fixed day and turn them into "09:00 title" lines whose
 * data pointers refer into the caller's vector, so that vector must outlive the lines. The layout
 * tests pass the metrics of a 10-point KitFont and a cell size, then check the returned lines,
 * marks, overflow, week and holiday positions. The widget tests check painted pixels, hit
 * rectangles, hover state and the hint text. Most expected positions are derived from the font's
 * line height l, with the day-number row taking l + 4 pixels.
 */
#include "controls/calendar/KalenderClock.h"
#include "controls/kit/KitFont.h"
#include "controls/calendar/KalenderTag.h"
#include "controls/calendar/KalenderTagLayout.h"
#include "controls/kit/ColorConv.h"
#include "tests/calendar/TerminKalenderTestSupport.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace TermKal;

namespace {

// Every appointment falls on 2 May 2024 at 09:00. Only the id, title, colour and the trailing
// flags vary, and the interval and reminder flags decide which marks the layout reserves at the
// right edge.
TTerminData Termin(const QString& id, const QString& titel, TColor farbe = 0x0000FF, bool intervall = false,
                   bool erinnerung = false, bool status = false)
{
    return TTerminData{id, "GR00000001", QDate(2024, 5, 2), QTime(9, 0), false, titel, farbe,
                       intervall, erinnerung, status};
}

// Each line stores &t, the address of the element inside the given vector, so the vector must stay
// alive while the lines are used. For that reason the tests keep their appointments in named
// locals. The text always starts with "09:00", whatever time the entry holds.
TTerminLines Lines(const std::vector<TTerminData>& termine)
{
    TTerminLines lines;
    for (const auto& t : termine)
        lines.push_back({QTime(9, 0).toString("HH:mm") + " " + t.Bezeichnung, &t});
    return lines;
}

// A new metrics object is built on each call, but it comes from the same font every time, so
// heights and advances agree between calls.
QFontMetrics Metrics()
{
    return QFontMetrics(KitFont(10));
}

TEST(KalenderTagLayoutTest, ThirdLineIsKeptForTheOverflowMark)
{
    const int l = Metrics().height();
    // Room for exactly three lines below the day number.
    const QSize size(140, (l + 4) + 3 * l + 2);
    const std::vector<TTerminData> termine{Termin("TM1", "Eins"), Termin("TM2", "Zwei"), Termin("TM3", "Drei")};

    // Three appointments need three rows, but the third row is kept for the overflow mark, so only
    // two lines are laid out and the mark starts at the top of that third row. With l = 16 it sits
    // at (2, 52).
    const TTagLayout three = LayoutKalenderTag(Metrics(), size, QDate(2024, 5, 2), {}, Lines(termine), false, false);
    ASSERT_EQ(three.Lines.size(), 2u);
    EXPECT_TRUE(three.Overflow);
    EXPECT_EQ(three.OverflowPos, QPoint(2, l + 4 + 2 * l));

    const std::vector<TTerminData> two{termine[0], termine[1]};
    // Two appointments fill exactly the two rows, so nothing overflows and no row is given up.
    const TTagLayout fits = LayoutKalenderTag(Metrics(), size, QDate(2024, 5, 2), {}, Lines(two), false, false);
    EXPECT_EQ(fits.Lines.size(), 2u);
    EXPECT_FALSE(fits.Overflow);
}

TEST(KalenderTagLayoutTest, ShortenedLineIsHitUpToItsDrawnEnd)
{
    const QFontMetrics fm = Metrics();
    const std::vector<TTerminData> termine{
        Termin("TM1", "Arzt"), Termin("TM2", "Ein sehr langer Titel, der nie in die Zelle passt")};
    const TTerminLines lines = Lines(termine);
    const TTagLayout layout = LayoutKalenderTag(fm, QSize(120, 200), QDate(2024, 5, 2), {}, lines, false, false);
    ASSERT_EQ(layout.Lines.size(), 2u);
    EXPECT_EQ(layout.Lines[0].Text, lines[0].Text);
    // An unshortened line can be hit only as far as its text reaches, not across the whole cell
    // width.
    EXPECT_EQ(layout.Lines[0].HitRect.width(), fm.horizontalAdvance(lines[0].Text));
    EXPECT_EQ(layout.Lines[0].HitRect.top(), fm.height() + 4);
    EXPECT_EQ(layout.Lines[0].HitRect.height(), fm.height());
    EXPECT_TRUE(layout.Lines[1].Text.endsWith("..."));
    // The shortened line keeps its hit area inside the 2-pixel right margin: right() may be at
    // most 120 - 2 - 1 = 117.
    EXPECT_LE(layout.Lines[1].HitRect.right(), 120 - 2 - 1);
    EXPECT_EQ(layout.Lines[1].HitRect.top(), 2 * fm.height() + 4);
}

TEST(KalenderTagLayoutTest, DoubleLineWrapsAndOnlyTheFirstLineIsHit)
{
    const QFontMetrics fm = Metrics();
    const int l = fm.height();
    const std::vector<TTerminData> termine{Termin("TM1", "Jahreshauptversammlung des Vereins"),
                                           Termin("TM2", "Kurz")};
    // The sixth argument turns on double lines.
    const TTagLayout layout = LayoutKalenderTag(fm, QSize(120, 200), QDate(2024, 5, 2), {}, Lines(termine), true, false);
    ASSERT_EQ(layout.Lines.size(), 2u);
    EXPECT_TRUE(layout.Lines[0].Wrap);
    // A wrapped line draws over two rows but can be hit only on its first row. That first row then
    // reaches the right margin (117), and the next line starts below both rows, at l + 4 + 2l.
    EXPECT_EQ(layout.Lines[0].TextRect.height(), 2 * l);
    EXPECT_EQ(layout.Lines[0].HitRect.height(), l);
    EXPECT_EQ(layout.Lines[0].HitRect.right(), 120 - 2 - 1);
    EXPECT_FALSE(layout.Lines[1].Wrap);
    EXPECT_EQ(layout.Lines[1].HitRect.top(), l + 4 + 2 * l);
}

TEST(KalenderTagLayoutTest, MarksSitAtTheRightEdge)
{
    struct Row {
        const char* name;
        bool intervall;
        bool erinnerung;
        int reminderX;
        int seriesX;
        int textRight;
    };
    const int w = 150;
    // In a 150-pixel cell, each mark takes 18 pixels from the text. With both marks the reminder
    // sits at x 135 and the series mark at x 118, and the text ends at 112. With one mark it sits
    // at 135 and the text ends at 130. With none the text ends at 148. An x of -1 means the mark
    // is absent.
    const Row rows[] = {
        {"Both", true, true, w - 15, w - 32, w - 2 - 36},
        {"ReminderOnly", false, true, w - 15, -1, w - 2 - 18},
        {"SeriesOnly", true, false, -1, w - 15, w - 2 - 18},
        {"None", false, false, -1, -1, w - 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<TTerminData> termine{Termin("TM1", "Arzt", 0, row.intervall, row.erinnerung)};
        const int l = Metrics().height();
        // The expected x values hold for both the normal and the small variant. Only the marks'
        // vertical offset differs.
        for (bool small : {false, true}) {
            const TTagLayout layout =
                LayoutKalenderTag(Metrics(), QSize(w, 100), QDate(2024, 5, 2), {}, Lines(termine), false, small);
            ASSERT_EQ(layout.Lines.size(), 1u);
            const TTagLineLayout& line = layout.Lines[0];
            EXPECT_EQ(line.ReminderMark.x(), row.reminderX);
            EXPECT_EQ(line.SeriesMark.x(), row.seriesX);
            // QRect::right() is left + width - 1, so 1 is added to compare against the pixel just
            // past the text.
            EXPECT_EQ(line.TextRect.right() + 1, row.textRight);
            // Marks sit 2 pixels below the top of the first line row, or 1 pixel in the small
            // variant.
            const int markY = l + 4 + (small ? 1 : 2);
            if (row.erinnerung) {
                EXPECT_EQ(line.ReminderMark.y(), markY);
            }
            if (row.intervall) {
                EXPECT_EQ(line.SeriesMark.y(), markY);
            }
        }
    }
}

TEST(KalenderTagLayoutTest, LineNarrowerThanItsMarksCannotBeHit)
{
    struct Row {
        const char* name;
        int width;
        bool doubleLine;
        bool marks;
        int hitX;     // a point on the line's row, -1 when nothing may be hit there
        int expected; // line index found there
    };
    // HitTerminRect returns the index of the rectangle that contains the point, or -1. Text starts
    // at x 2, so x 1 misses. In a 30-pixel cell with both marks, the 36 pixels the marks need
    // leave no room for text, and no x on that row may hit.
    const Row rows[] = {
        {"WideCellStartOfText", 120, false, false, 2, 0},
        {"WideCellLeftOfText", 120, false, false, 1, -1},
        {"NarrowCellBothMarks", 30, false, true, 0, -1},
        {"NarrowCellBothMarksNextPixel", 30, false, true, 1, -1},
        {"NarrowCellBothMarksWrapped", 30, true, true, 1, -1},
        {"NarrowCellBothMarksTextStart", 30, true, true, 2, -1},
    };
    const QFontMetrics fm = Metrics();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<TTerminData> termine{Termin("TM1", "Arzt", 0, row.marks, row.marks)};
        const TTagLayout layout =
            LayoutKalenderTag(fm, QSize(row.width, 100), QDate(2024, 5, 2), {}, Lines(termine), row.doubleLine, false);
        ASSERT_EQ(layout.Lines.size(), 1u);
        // Even when the marks need more than the cell offers, the hit width must not turn
        // negative.
        EXPECT_GE(layout.Lines[0].HitRect.width(), 0);
        const std::vector<QRect> rects{layout.Lines[0].HitRect};
        // y = l + 5 lies one pixel into the first line row, which starts at l + 4.
        EXPECT_EQ(HitTerminRect(rects, QPoint(row.hitX, fm.height() + 5)), row.expected);
    }
}

TEST(KalenderTagLayoutTest, WeekNumberOnMondaysOnly)
{
    struct Row {
        const char* name;
        QDate datum;
        QString week;
    };
    // A week number appears only on Mondays, as " KW n" with a leading space. The week follows ISO
    // numbering, so Monday 29 December 2025 belongs to week 1.
    const Row rows[] = {
        {"NewYear2024", QDate(2024, 1, 1), " KW 1"},
        {"Monday29December2025", QDate(2025, 12, 29), " KW 1"},
        {"Monday", QDate(2024, 5, 6), " KW 19"},
        {"Tuesday", QDate(2024, 5, 7), ""},
    };
    const QFontMetrics fm = Metrics();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TTagLayout layout = LayoutKalenderTag(fm, QSize(120, 80), row.datum, {}, {}, false, false);
        EXPECT_EQ(layout.WeekText, row.week);
        if (!row.week.isEmpty()) {
            // The week text is right-aligned with a 2-pixel margin, on the same top line as the
            // day number.
            EXPECT_EQ(layout.WeekPos, QPoint(120 - fm.horizontalAdvance(row.week) - 2, 2));
        }
    }
}

TEST(KalenderTagLayoutTest, HolidayNameIsShortenedBetweenDayAndWeek)
{
    const QFontMetrics fm = Metrics();
    const TTagLayout layout =
        LayoutKalenderTag(fm, QSize(90, 80), QDate(2024, 11, 18), "Buß- und Bettag", {}, false, false);
    // The name starts 6 pixels after the drawn day number and keeps its beginning, ending with
    // "..." when shortened.
    EXPECT_EQ(layout.HolidayPos, QPoint(fm.horizontalAdvance("18") + 6, 2));
    EXPECT_TRUE(layout.HolidayText.endsWith("..."));
    EXPECT_TRUE(layout.HolidayText.startsWith("B"));
}

TEST(KalenderTagTest, PaintedCellLeavesOutWhatDoesNotFit)
{
    const int l = Metrics().height();
    const std::vector<TTerminData> termine{Termin("TM1", "Eins"), Termin("TM2", "Zwei"), Termin("TM3", "Drei")};
    // The cell paints on its parent's background, as in the calendar.
    QWidget parent;
    parent.setAutoFillBackground(true);
    parent.setPalette(QPalette(Qt::white));
    parent.resize(200, 200);
    TKalenderTag tag(&parent);
    tag.SetDatum(QDate(2024, 5, 2).startOfDay());
    tag.SetTermine(Lines(termine));
    // This is the same three-row cell as in the layout overflow test, so the third row goes to the
    // overflow mark.
    tag.resize(140, (l + 4) + 3 * l + 2);
    const QImage image = parent.grab().toImage();

    // Only the two drawn lines can be hit; the third line's place shows "[...]" in black.
    ASSERT_EQ(tag.TerminRects().size(), 2u);
    // The search starts at 765, the channel sum of white. A result below 180 means some near-black
    // text was drawn where "[...]" belongs.
    int darkest = 3 * 255;
    const int top = l + 4 + 2 * l;
    for (int y = top; y < top + l; ++y) {
        for (int x = 2; x < 2 + Metrics().horizontalAdvance("[...]"); ++x) {
            const QColor c = image.pixelColor(x, y);
            darkest = std::min(darkest, c.red() + c.green() + c.blue());
        }
    }
    EXPECT_LT(darkest, 3 * 60);
}

TEST(KalenderTagTest, NewLinesForgetTheOldHitRectangles)
{
    const std::vector<TTerminData> termine{Termin("TM1", "Eins"), Termin("TM2", "Zwei"), Termin("TM3", "Drei")};
    QWidget parent;
    parent.resize(200, 200);
    TKalenderShape shape(&parent);
    TKalenderTag tag(&parent);
    tag.SetShapeLink(&shape);
    tag.SetDatum(QDate(2024, 5, 2).startOfDay());
    tag.SetTermine(Lines(termine));
    tag.resize(140, 150);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    // Grabbing paints the cell, so its hit rectangles are filled before they are read.
    parent.grab();
    ASSERT_EQ(tag.TerminRects().size(), 3u);
    const QPoint third = tag.TerminRects()[2].center();
    QTest::mouseMove(&tag, third);
    ASSERT_EQ(tag.TerminRectIndex(), 2);
    // Hovering the third line shows the linked shape.
    ASSERT_TRUE(shape.isVisible());

    // Fewer lines while the third one is hovered: nothing may point at the lost line any more.
    const std::vector<TTerminData> one{termine[0]};
    // The new lines are set while the cell is locked. Even so, the hit rectangles, the hovered
    // index, the shape and the override cursor must all be cleared at once rather than at the next
    // paint.
    tag.SetLocked(true);
    tag.SetTermine(Lines(one));
    EXPECT_TRUE(tag.TerminRects().empty());
    EXPECT_EQ(tag.TerminRectIndex(), -1);
    EXPECT_FALSE(shape.isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // A move next to the old position must not revive the lost index.
    QTest::mouseMove(&tag, third + QPoint(1, 0));
    EXPECT_EQ(tag.TerminRectIndex(), -1);
}

TEST(KalenderTagTest, HintListsTheLines)
{
    // The scope sets German day and month names for the spelled-out dates below.
    const GermanNamesScope german;
    const std::vector<TTerminData> termine{Termin("TM1", "Arzt"), Termin("TM2", "Friseur")};
    TKalenderTag tag;
    tag.SetDatum(QDate(2024, 5, 2).startOfDay());
    EXPECT_EQ(tag.Hint(), QStringLiteral("Donnerstag, 02. Mai 2024"));
    tag.SetTermine(Lines(termine));
    // The hint ends each line with "\r\n", including the last, while the tooltip joins the lines
    // with "\n" and has no trailing break.
    EXPECT_EQ(tag.Hint(), QStringLiteral("Donnerstag, 02. Mai 2024\r\n09:00 Arzt\r\n09:00 Friseur\r\n"));
    EXPECT_EQ(tag.GetTermineCount(), 2);
    EXPECT_EQ(tag.toolTip(), QStringLiteral("Donnerstag, 02. Mai 2024\n09:00 Arzt\n09:00 Friseur"));

    // Set up while locked, as the calendar does: the hint follows on unlocking.
    const std::vector<TTerminData> friseur{termine[1]};
    tag.SetLocked(true);
    tag.SetTermine(Lines(friseur));
    tag.SetDatum(QDate(2024, 5, 3).startOfDay());
    // Changes made while locked leave the hint alone. Unlocking rebuilds it from the latest date
    // and lines.
    tag.SetLocked(false);
    EXPECT_EQ(tag.Hint(), QStringLiteral("Freitag, 03. Mai 2024\r\n09:00 Friseur\r\n"));
    EXPECT_EQ(tag.toolTip(), QStringLiteral("Freitag, 03. Mai 2024\n09:00 Friseur"));
}

} // namespace
