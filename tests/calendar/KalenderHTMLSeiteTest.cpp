/*
 * Tests the HTML page export. A full week page is compared byte for byte, then month layouts, cell
 * font size, holidays, escaping and Windows-1252 output are checked line by line. A last pair
 * checks the snapshot taken from a live calendar control and a snapshot with too few cells. Every
 * page passes through Lines, so each test also checks the CR LF rule. TableRow and RowCount find
 * rows by their two-space indented "<tr " lines and so rely on the exact layout.
 */
#include "controls/calendar/KalenderHTMLSeite.h"
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "tests/calendar/TerminKalenderTestSupport.h"

#include <QByteArrayList>

#include <gtest/gtest.h>

using namespace TermKal;

namespace {

// Opening line of every week row; the header row has other attributes.
const char* const CellRow = "  <tr align=\"left\" valign=\"top\">";

// An invalid time marks the entry as whole-day, printed with ": " instead of a time.
TTerminData Entry(QDate datum, QTime zeit, const QString& bezeichnung)
{
    TTerminData t;
    t.ID = QStringLiteral("TM00000001");
    t.Source = QStringLiteral("GR00000001");
    t.Datum = datum;
    t.Zeit = zeit;
    t.GanzTag = !zeit.isValid();
    t.Bezeichnung = bezeichnung;
    return t;
}

// The page as lines, after checking the line ends: CR LF after every line, the last included, and no
// other line feed or byte-order mark.
QByteArrayList Lines(const QByteArray& page)
{
    EXPECT_FALSE(page.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(page.endsWith("\r\n"));
    // Every line feed must be part of a CR LF and every carriage return too.
    EXPECT_EQ(page.count('\n'), page.count("\r\n"));
    EXPECT_EQ(page.count('\r'), page.count("\r\n"));
    QByteArrayList lines = page.split('\n');
    // Splitting on line feed leaves an empty piece after the final one.
    lines.removeLast(); // after the final line end
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

// Defaults: no entries, normal font, region 0 and fixed title texts.
QByteArray Page(QDate datum, TKalenderMode mode, const std::vector<TTerminData>& entries = {}, bool smallFont = false,
                int region = 0)
{
    return CreateHTMLSeite(HTMLSeiteDaten(CalcDateRange(datum, mode), entries, smallFont, region),
                           QStringLiteral("Titel"), QStringLiteral("Untertitel"), QStringLiteral("Fuß"));
}

// The lines of table row r (0 = weekday header) without its <tr> and </tr> lines.
QByteArrayList TableRow(const QByteArrayList& lines, int r)
{
    const qsizetype table = lines.indexOf("<table width=\"100%\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\" "
                                          "bordercolor=\"#ADD0EC\">");
    QByteArrayList rows;
    int row = -1;
    // The header row is row 0 because row starts at -1; collecting stops at the table's end.
    for (qsizetype i = table + 1; i < lines.size() && lines[i] != "</table>"; ++i) {
        if (lines[i].startsWith("  <tr "))
            ++row;
        else if (row == r && lines[i] != "  </tr>")
            rows << lines[i];
    }
    return rows;
}

int RowCount(const QByteArrayList& lines)
{
    int count = 0;
    for (const QByteArray& line : lines)
        count += line.startsWith("  <tr ") ? 1 : 0;
    return count;
}

} // namespace

TEST(KalenderHTMLSeite, WeekPageByteForByte)
{
    // Monday 2 October 2023; the Wednesday given below yields the week from 2 to 8 October.
    const QDate monday(2023, 10, 2);
    // 09:30 stays before 08:05 in the page: entries appear in the given order, not sorted by time.
    const std::vector<TTerminData> entries = {Entry(monday, QTime(9, 30), QStringLiteral("Zahnarzt")),
                                              Entry(monday.addDays(1), {}, QStringLiteral("Feier")),
                                              Entry(monday, QTime(8, 5), QStringLiteral("Bäcker"))};
    // Region 1 puts the holiday name after day 3, and the footer is passed through as markup.
    const QByteArray page = CreateHTMLSeite(HTMLSeiteDaten(CalcDateRange(monday.addDays(2), kmWoche), entries, false, 1),
                                            QStringLiteral("Mein Kalender"), QStringLiteral("Woche 40"),
                                            QStringLiteral("Erstellt <b>heute</b>"));
    QByteArray expected =
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
        "<head>\r\n"
        "<title>Vadazovezivura</title>\r\n"
        "<meta http-equiv=\"content-type\" content=\"text/html; charset=ISO-8859-1\">\r\n"
        "<meta http-equiv=\"Content-Language\" content=\"de\">\r\n"
        "<style type=\"text/css\">\r\n"
        "body,td,th {font-family: Arial;font-size: 12px;color: #000000;}\r\n"
        "body {background-color: #FFFFFF;}\r\n"
        "</style>\r\n"
        "</head>\r\n"
        "<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" vlink=\"#0000FF\" alink=\"#0000FF\">\r\n"
        "<p style=\"font-size: 16px;text-align: center;\">Mein Kalender</p>\r\n"
        "<p style=\"font-size: 12px;text-align: center;\">Woche 40</p>\r\n"
        "<table width=\"100%\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\" bordercolor=\"#ADD0EC\">\r\n"
        "  <tr align=\"center\" bgcolor=\"#ADD0EC\">\r\n"
        "    <td width=\"2%\">KW</td>\r\n"
        "    <td width=\"14%\">Montag</td>\r\n"
        "    <td width=\"14%\">Dienstag</td>\r\n"
        "    <td width=\"14%\">Mittwoch</td>\r\n"
        "    <td width=\"14%\">Donnerstag</td>\r\n"
        "    <td width=\"14%\">Freitag</td>\r\n"
        "    <td width=\"14%\">Samstag</td>\r\n"
        "    <td width=\"14%\">Sonntag</td>\r\n"
        "  </tr>\r\n"
        "  <tr align=\"left\" valign=\"top\">\r\n"
        "    <td bgcolor=\"#ADD0EC\" style=\"font-size:12px;\">40</td>\r\n"
        "    <td style=\"font-size:12px;\"><div style=\"background-color:#DFEDF7\">2</div>\r\n"
        "09:30 Zahnarzt<br />\r\n"
        "08:05 B\xE4" "cker<br />\r\n"
        "    </td>\r\n"
        "    <td style=\"font-size:12px;\"><div style=\"background-color:#DFEDF7\">3 Tag der Deutschen Einheit</div>\r\n"
        ": Feier<br />\r\n"
        "    </td>\r\n";
    // Days 4 to 8 have no entries: the number line is followed directly by the closing line.
    for (int day = 4; day <= 8; ++day) {
        expected += "    <td style=\"font-size:12px;\"><div style=\"background-color:#DFEDF7\">" + QByteArray::number(day)
                    + "</div>\r\n    </td>\r\n";
    }
    expected += "  </tr>\r\n"
                "</table>\r\n"
                "<p style=\"font-size: 10px;text-align:center;\">Erstellt <b>heute</b></p>\r\n"
                "</body>\r\n"
                "</html>\r\n";
    // As std::string, a mismatch shows both pages in full.
    EXPECT_EQ(page.toStdString(), expected.toStdString());

    const QByteArrayList lines = Lines(page);
    // Header: KW plus seven weekdays.
    EXPECT_EQ(TableRow(lines, 0).size(), 8); // KW and seven weekdays
    EXPECT_EQ(RowCount(lines), 2);           // header and one week
}

TEST(KalenderHTMLSeite, MonthRowsStartWithTheWeekNumber)
{
    struct Row {
        const char* name;
        QDate datum;
        int weeks;
        QByteArray firstWeek;
        QByteArray firstDay;
    };
    // May 2021 spans weeks 17 to 22 and starts on Monday 26 April; February 2021 starts on Monday
    // 1 February, week 5; 1 January 2021 lies in week 53, whose Monday is 28 December.
    const Row rows[] = {
        {"May2021SixWeeks", QDate(2021, 5, 17), 6, "17", "26"},
        {"February2021FourWeeks", QDate(2021, 2, 1), 4, "5", "1"},
        {"January2021StartsInWeek53", QDate(2021, 1, 31), 5, "53", "28"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArrayList lines = Lines(Page(row.datum, kmMonat));
        EXPECT_EQ(RowCount(lines), row.weeks + 1);
        EXPECT_EQ(lines.count(CellRow), row.weeks);
        for (int r = 1; r <= row.weeks; ++r) {
            const QByteArrayList cells = TableRow(lines, r);
            // 1 + 7 * 2 = 15: the KW line, then each day's opening line and its closing line.
            ASSERT_EQ(cells.size(), 8 * 2 - 1); // KW cell, then seven days with their closing line
            EXPECT_TRUE(cells[0].startsWith("    <td bgcolor=\"#ADD0EC\" style=\"font-size:12px;\">"));
        }
        const QByteArrayList first = TableRow(lines, 1);
        EXPECT_EQ(first[0].toStdString(),
                  ("    <td bgcolor=\"#ADD0EC\" style=\"font-size:12px;\">" + row.firstWeek + "</td>").toStdString());
        EXPECT_EQ(first[1].toStdString(),
                  ("    <td style=\"font-size:12px;\"><div style=\"background-color:#DFEDF7\">" + row.firstDay + "</div>")
                      .toStdString());
    }
}

TEST(KalenderHTMLSeite, EmptyDayKeepsItsNumberAndClosingLine)
{
    const QDate day(2024, 3, 12);
    // Tuesday 12 March 2024 stays empty while the entry falls on the 13th.
    const QByteArrayList lines =
        Lines(Page(day, kmWoche, {Entry(day.addDays(1), QTime(10, 0), QStringLiteral("Termin"))}));
    // Day cells are found by their full opening line, the day number included.
    const qsizetype at = lines.indexOf("    <td style=\"font-size:12px;\"><div style=\"background-color:#DFEDF7\">12</div>");
    ASSERT_GE(at, 0);
    ASSERT_LT(at + 4, lines.size());
    EXPECT_EQ(lines[at + 1].toStdString(), "    </td>");
    EXPECT_EQ(lines[at + 2].toStdString(),
              "    <td style=\"font-size:12px;\"><div style=\"background-color:#DFEDF7\">13</div>");
    EXPECT_EQ(lines[at + 3].toStdString(), "10:00 Termin<br />");
    EXPECT_EQ(lines[at + 4].toStdString(), "    </td>");
}

TEST(KalenderHTMLSeite, SmallFontShrinksOnlyTheCells)
{
    const QByteArray page = Page(QDate(2021, 5, 17), kmMonat, {}, true);
    const QByteArrayList lines = Lines(page);
    int cells = 0;
    for (const QByteArray& line : lines) {
        if (line.startsWith("    <td ") && line.contains("font-size:")) {
            ++cells;
            EXPECT_TRUE(line.contains("style=\"font-size:10px;\"")) << line.constData();
        }
    }
    // Six weeks with eight cells each (KW and seven days) = 48 cells at 10px.
    EXPECT_EQ(cells, 6 * 8);
    // The page style sheet and the subtitle write "font-size: 12px" with a space, so this count
    // covers the cells only.
    EXPECT_EQ(page.count("font-size:12px"), 0);
    // Index 7 is the style sheet line, which keeps 12px.
    EXPECT_EQ(lines[7], "body,td,th {font-family: Arial;font-size: 12px;color: #000000;}");
    EXPECT_TRUE(lines.contains("<p style=\"font-size: 12px;text-align: center;\">Untertitel</p>"));
}

TEST(KalenderHTMLSeite, HolidayFollowsTheDayNumberInTheRegion)
{
    struct Row {
        const char* name;
        int region;
        QByteArray head;
    };
    const Row rows[] = {{"Bavaria", 2, "3 Tag der Deutschen Einheit"},
                        {"AllStates", 17, "3 Tag der Deutschen Einheit"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // 3 October 2024 with both region numbers.
        const QByteArrayList lines = Lines(Page(QDate(2024, 10, 3), kmWoche, {}, false, row.region));
        EXPECT_TRUE(lines.contains("    <td style=\"font-size:12px;\"><div style=\"background-color:#DFEDF7\">" + row.head
                                   + "</div>"));
    }
}

TEST(KalenderHTMLSeite, UserTextIsEscapedButTheFooterIsMarkup)
{
    const QDate day(2024, 3, 13);
    const QByteArray page = CreateHTMLSeite(
        HTMLSeiteDaten(CalcDateRange(day, kmWoche),
                       {Entry(day, QTime(12, 0), QStringLiteral("<script>alert(1)</script> & Co\r\nzweite\x07Zeile"))},
                       false, 0),
        QStringLiteral("Müller & Söhne <Team>"), QStringLiteral("a<b>c"),
        QStringLiteral("<a href=\"x\" target=\"_blank\">Z</a>"));
    const QByteArrayList lines = Lines(page);
    // Title and subtitle are escaped, and their umlauts become single bytes.
    EXPECT_TRUE(lines.contains("<p style=\"font-size: 16px;text-align: center;\">M\xFCller &amp; S\xF6hne &lt;Team&gt;</p>"));
    EXPECT_TRUE(lines.contains("<p style=\"font-size: 12px;text-align: center;\">a&lt;b&gt;c</p>"));
    // CR, LF and the control byte each become one space, which gives two spaces after "Co".
    EXPECT_TRUE(lines.contains("12:00 &lt;script&gt;alert(1)&lt;/script&gt; &amp; Co  zweite Zeile<br />"));
    // The footer is passed through unescaped as markup.
    EXPECT_TRUE(lines.contains("<p style=\"font-size: 10px;text-align:center;\"><a href=\"x\" target=\"_blank\">Z</a></p>"));
    EXPECT_FALSE(page.contains("<script>"));
}

TEST(KalenderHTMLSeite, Windows1252BytesWithQuestionMarks)
{
    const QDate day(2024, 3, 13);
    const QByteArray page =
        CreateHTMLSeite(HTMLSeiteDaten(CalcDateRange(day, kmWoche), {Entry(day, {}, QStringLiteral("ü € Ł 😀"))}, false, 0),
                        QStringLiteral("ü"), QStringLiteral("€"), QStringLiteral("Ł"));
    const QByteArrayList lines = Lines(page);
    // ü and € become one byte each, and Ł and the emoji, which lie outside the code page, become
    // one "?" each.
    EXPECT_TRUE(lines.contains(": \xFC \x80 ? ?<br />"));
    EXPECT_TRUE(lines.contains("<p style=\"font-size: 16px;text-align: center;\">\xFC</p>"));
    EXPECT_TRUE(lines.contains("<p style=\"font-size: 12px;text-align: center;\">\x80</p>"));
    EXPECT_TRUE(lines.contains("<p style=\"font-size: 10px;text-align:center;\">?</p>"));
}

TEST(KalenderHTMLSeite, FooterCreditLinksTheMakerInANewWindow)
{
    const QString footer = HTMLSeiteFooter();
    EXPECT_TRUE(footer.startsWith(QStringLiteral("Erstellt mit Zelvo Vadazovezivura")));
    EXPECT_TRUE(footer.contains(QStringLiteral("<a href=\"http")));
    EXPECT_TRUE(footer.contains(QStringLiteral("target=\"_blank\"")));
    // A footer without line feeds keeps the page's CR LF rule intact.
    EXPECT_FALSE(footer.contains(QLatin1Char('\n')));
}

class KalenderHTMLSeiteControl : public ::testing::Test {
protected:
    // Pinned to Wednesday 13 March 2024.
    void SetUp() override { SetKalenderNowProvider([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); }); }
    void TearDown() override { SetKalenderNowProvider({}); }
    // Kept for the whole test as a member.
    GermanNamesScope FGerman;
};

// The control's page shows what its cells show: entries added after the last layout are not on it yet.
TEST_F(KalenderHTMLSeiteControl, SnapshotReadsTheCurrentCells)
{
    TZelvoTerminKalender kalender;
    kalender.SetKalenderMode(kmWoche);
    kalender.SetRegion(5);
    kalender.SetSmallFont(true);
    kalender.SetDatum(QDate(2024, 10, 2));
    // Added before UpdateTermine, so it lands in the cells.
    kalender.AddTermin("TM00000001", "GR00000001", QDate(2024, 10, 2), QTime(9, 0), false, "Arzt", 0, false, false,
                       false);
    kalender.UpdateTermine();
    // Added after the last layout, so the snapshot must not contain it.
    kalender.AddTermin("TM00000002", "GR00000001", QDate(2024, 10, 4), QTime(9, 0), false, "Später", 0, false,
                       false, false);

    const THTMLSeiteDaten daten = HTMLSeiteDaten(kalender);
    // 2 October 2024 lies in the week 30 September to 6 October.
    EXPECT_EQ(daten.FirstDate, QDate(2024, 9, 30));
    EXPECT_EQ(daten.LastDate, QDate(2024, 10, 6));
    EXPECT_TRUE(daten.SmallFont);
    EXPECT_EQ(daten.Region, 5);
    ASSERT_EQ(daten.TagZeilen.size(), 7u);
    // Index 2 is 2 October counted from Monday 30 September; index 4, the 4th, stays empty.
    EXPECT_EQ(daten.TagZeilen[2], QStringList{QStringLiteral("09:00 Arzt")});
    EXPECT_TRUE(daten.TagZeilen[4].isEmpty());

    const QByteArrayList lines = Lines(CreateHTMLSeite(daten, "T", "S", "F"));
    EXPECT_TRUE(lines.contains("09:00 Arzt<br />"));
    EXPECT_FALSE(lines.contains("09:00 Sp\xE4ter<br />"));
    // The holiday in region 5 is shown in the small 10px font.
    EXPECT_TRUE(lines.contains(
        "    <td style=\"font-size:10px;\"><div style=\"background-color:#DFEDF7\">3 Tag der Deutschen Einheit</div>"));
}

// A period with fewer cells than days (nothing laid out yet) still lists every day, without entries.
TEST(KalenderHTMLSeite, MissingCellsGiveDaysWithoutEntries)
{
    THTMLSeiteDaten daten;
    daten.FirstDate = QDate(2024, 3, 11);
    daten.LastDate = QDate(2024, 3, 17);
    // One cell for a seven-day period.
    daten.TagZeilen = {QStringList{QStringLiteral("07:00 Früh")}};
    const QByteArrayList lines = Lines(CreateHTMLSeite(daten, "T", "S", "F"));
    // All seven days still get their closing line, and the one entry appears once.
    EXPECT_EQ(lines.count("    </td>"), 7);
    EXPECT_EQ(lines.count("07:00 Fr\xFCh<br />"), 1);

    // Without a valid first date there are no day cells, yet the page is still complete up to
    // </html>.
    daten.FirstDate = QDate();
    const QByteArrayList empty = Lines(CreateHTMLSeite(daten, "T", "S", "F"));
    EXPECT_EQ(empty.count("    </td>"), 0);
    EXPECT_EQ(empty.last(), "</html>");
}
