/*
 * Checks conversions between the text stored in the database and program values: dates, times,
 * colours, flags and interval codes, plus quoting of SQL text. Display conversions go through the
 * global format record, which NormalizeDateStr must leave as it found it. Parsers return a flag or
 * a fallback and leave their output alone on failure, and a colour written by ColorToSQL reads
 * back the same through SQLToColor.
 */
#include "store/FormatSettings.h"
#include "store/SQLUtils.h"

#include <gtest/gtest.h>

TEST(SQLUtils, SQLDateAndTimeToStr)
{
    // Both functions cut the text by position without checking characters. yyyy-MM-dd gives
    // dd.MM.yyyy, and the time is the first two characters, a colon, then the characters at
    // positions 3 and 4, so 2016-04-30 gives 20:6- and abcd-ef-gh gives ab:d-. The eight-character
    // inputs give no date, and the four-character 9:30 gives no time.
    struct Row {
        const char* name;
        QString input;
        QString date;
        QString time;
    } rows[] = {
        {"stored forms", QStringLiteral("2016-04-30"), QStringLiteral("30.04.2016"), QStringLiteral("20:6-")},
        {"time", QStringLiteral("09:30:00"), QString(), QStringLiteral("09:30")},
        {"short date", QStringLiteral("2016-4-3"), QString(), QStringLiteral("20:6-")},
        {"short time", QStringLiteral("9:30"), QString(), QString()},
        {"empty (NULL column)", QString(), QString(), QString()},
        {"characters are not checked", QStringLiteral("abcd-ef-gh"), QStringLiteral("gh.ef.abcd"), QStringLiteral("ab:d-")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SQLDateToStr(row.input), row.date);
        EXPECT_EQ(SQLTimeToStr(row.input), row.time);
    }
}

TEST(SQLUtils, NormalizeDateStr)
{
    // This test has no fixture, so it installs the default record first, because the display form
    // depends on it.
    SetFormatSettings();
    // After trimming, the display form d.M.yyyy and the stored form yyyy-MM-dd are accepted, and
    // each accepted row comes out as dd.MM.yyyy. Dates that do not exist, year zero, letters,
    // trailing text and mixed or reversed separators fail.
    struct Row {
        const char* name;
        QString input;
        bool ok;
        QString output;
    } rows[] = {
        {"display form", QStringLiteral("30.04.2016"), true, QStringLiteral("30.04.2016")},
        {"stored form", QStringLiteral("2016-04-30"), true, QStringLiteral("30.04.2016")},
        {"short parts", QStringLiteral("1.5.2016"), true, QStringLiteral("01.05.2016")},
        {"blanks around", QStringLiteral(" 30.04.2016 "), true, QStringLiteral("30.04.2016")},
        {"leap day", QStringLiteral("2016-02-29"), true, QStringLiteral("29.02.2016")},
        {"no leap day", QStringLiteral("2015-02-29"), false, QStringLiteral("unchanged")},
        {"30 February stored", QStringLiteral("2016-02-30"), false, QStringLiteral("unchanged")},
        {"30 February shown", QStringLiteral("30.02.2016"), false, QStringLiteral("unchanged")},
        {"month 13", QStringLiteral("01.13.2016"), false, QStringLiteral("unchanged")},
        {"empty (NULL column)", QString(), false, QStringLiteral("unchanged")},
        {"letters", QStringLiteral("3O.04.2016"), false, QStringLiteral("unchanged")},
        {"trailing text", QStringLiteral("30.04.2016x"), false, QStringLiteral("unchanged")},
        {"mixed separators", QStringLiteral("30.04-2016"), false, QStringLiteral("unchanged")},
        {"stored form reversed", QStringLiteral("30-04-2016"), false, QStringLiteral("unchanged")},
        {"year zero", QStringLiteral("0000-01-01"), false, QStringLiteral("unchanged")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Seeded so that a failure must leave the output exactly as it was.
        QString out = QStringLiteral("unchanged");
        EXPECT_EQ(NormalizeDateStr(row.input, out), row.ok);
        EXPECT_EQ(out, row.output);
    }
    // The record is the same afterwards.
    EXPECT_EQ(FormatSettings().DateSeparator, QLatin1Char('.'));
    EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("dd.MM.yyyy"));
}

TEST(SQLUtils, DateAndTimeToStoredForm)
{
    EXPECT_EQ(DateToSQL(QDate(2016, 4, 3)), QStringLiteral("2016-04-03"));
    EXPECT_EQ(DateToSQL(QDate()), QString());
    // TimeToSQL keeps hours and minutes and writes the seconds as 00.
    EXPECT_EQ(TimeToSQL(QTime(9, 5, 42)), QStringLiteral("09:05:00"));
    EXPECT_EQ(SQLToDate(QStringLiteral("2016-04-03")), QDate(2016, 4, 3));
    // Dates and times that do not exist give invalid values instead of rolling over.
    EXPECT_FALSE(SQLToDate(QStringLiteral("2016-02-30")).isValid());
    EXPECT_EQ(SQLToTime(QStringLiteral("09:30:00")), QTime(9, 30));
    EXPECT_FALSE(SQLToTime(QStringLiteral("25:00:00")).isValid());
}

TEST(SQLUtils, ColorTextForm)
{
    // The stored text is $ and eight hex digits with red in the lowest byte, so red B8, green 28
    // and blue 37 read as 003728B8.
    EXPECT_EQ(ColorToSQL(RGBColor(0xB8, 0x28, 0x37)), QStringLiteral("$003728B8"));
    EXPECT_EQ(ColorToSQL(0), QStringLiteral("$00000000"));
    EXPECT_EQ(ColorToSQL(0x00FFFFFF), QStringLiteral("$00FFFFFF"));

    const TColor fallback = 0x00123456;
    // After trimming, SQLToColor accepts the $ form in either case and with fewer digits, a 0x
    // form and decimal. Bare hex, a set high byte, a sign, twelve digits or a colour name return
    // the fallback.
    struct Row {
        const char* name;
        QString text;
        TColor expected;
    } rows[] = {
        {"stored form", QStringLiteral("$003728B8"), RGBColor(0xB8, 0x28, 0x37)},
        {"lower case", QStringLiteral("$003728b8"), 0x003728B8},
        {"fewer digits", QStringLiteral("$FF"), 0x000000FF},
        {"blanks around", QStringLiteral(" $00FF0000 "), 0x00FF0000},
        {"C form", QStringLiteral("0x0000FF00"), 0x0000FF00},
        {"decimal", QStringLiteral("255"), 255},
        {"empty", QString(), fallback},
        {"dollar only", QStringLiteral("$"), fallback},
        {"not hex", QStringLiteral("$00GG0000"), fallback},
        {"hex digits without dollar", QStringLiteral("FF"), fallback},
        {"system colour high byte", QStringLiteral("$FF000000"), fallback},
        {"negative", QStringLiteral("-1"), fallback},
        {"too long", QStringLiteral("$0000000000FF"), fallback},
        {"colour name", QStringLiteral("clRed"), fallback},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SQLToColor(row.text, fallback), row.expected);
    }
    // Round trip: the value read back from ColorToSQL's text must equal the colour written.
    for (TColor c : {TColor(0), TColor(0x00ABCDEF), TColor(0x00FFFFFF)})
        EXPECT_EQ(SQLToColor(ColorToSQL(c), fallback), c);
}

TEST(SQLUtils, FlagsIntervallAndQuoting)
{
    // Only the exact text 1 is true; a leading zero, a leading blank or the word true are not.
    EXPECT_TRUE(SQLFlag(QStringLiteral("1")));
    for (const char* text : {"0", "", "01", "true", " 1"})
        EXPECT_FALSE(SQLFlag(QString::fromLatin1(text))) << text;
    // Interval codes run 0 to 8 after trimming blanks; 9, a negative value or non-numeric text
    // read as 0, the single-appointment code.
    struct Row {
        const char* text;
        int code;
    } rows[] = {{"0", 0}, {"1", 1}, {"8", 8}, {"9", 0}, {"x", 0}, {"", 0}, {"-3", 0}, {" 4 ", 4}};
    for (const Row& row : rows)
        EXPECT_EQ(SQLToIntervall(QString::fromLatin1(row.text)), row.code) << row.text;
    // QuotedSQL wraps the text in double quotes and doubles each quote inside it.
    EXPECT_EQ(QuotedSQL(QStringLiteral("Sag \"Hallo\"")), QStringLiteral("\"Sag \"\"Hallo\"\"\""));
}
