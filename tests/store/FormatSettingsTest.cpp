/*
 * Checks the global format record that drives date, time and number text. The tests build a German
 * record, install it, format with system-style format strings and strictly parse dates, times and
 * floats. The GermanRecord fixture copies the current record when it is constructed, installs a
 * German one in SetUp and puts the copy back in TearDown, so no test leaks its record into the
 * next. The tests expect month and day names to come from NameLocale, following the user's locale
 * and falling back to German for the C locale. The parsers report failure and leave their output
 * argument unchanged.
 */
#include "store/FormatSettings.h"

#include <gtest/gtest.h>

namespace {
// Installs the German record with German names for one test and restores the previous one.
class GermanRecord : public ::testing::Test {
protected:
    // Initialised at construction, before SetUp replaces the record, so it holds the record the
    // test started with.
    TFormatSettings previous = FormatSettings();
    void SetUp() override { SetFormatSettings(GermanFormatSettings(QLocale(QLocale::German, QLocale::Germany))); }
    void TearDown() override { SetFormatSettings(previous); }
};
} // namespace

TEST_F(GermanRecord, InstalledRecordHasTheGermanSeparators)
{
    // Even after this call without arguments, the installed record must have the German values
    // checked below.
    SetFormatSettings();
    const TFormatSettings& s = FormatSettings();
    EXPECT_EQ(s.DateSeparator, QLatin1Char('.'));
    EXPECT_EQ(s.ShortDateFormat, QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(s.LongDateFormat, QStringLiteral("dddd, d. MMMM yyyy"));
    EXPECT_EQ(s.TimeSeparator, QLatin1Char(':'));
    EXPECT_EQ(s.ShortTimeFormat, QStringLiteral("hh:mm"));
    EXPECT_EQ(s.LongTimeFormat, QStringLiteral("hh:mm:ss"));
    EXPECT_TRUE(s.TimeAMString.isEmpty());
    EXPECT_TRUE(s.TimePMString.isEmpty());
    EXPECT_EQ(s.ThousandSeparator, QLatin1Char('.'));
    EXPECT_EQ(s.DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(s.LongMonthNames.size(), 12);
    EXPECT_EQ(s.LongDayNames.size(), 7);
    // LongMonthNames is zero-based and monthName is one-based, so index 3 and month 4 both name
    // April.
    EXPECT_EQ(s.LongMonthNames.at(3), NameLocale(QLocale::system()).monthName(4));
}

TEST(NameLocale, NamesFollowTheUserLocaleAndAreGermanWithoutOne)
{
    struct Row {
        const char* name;
        QLocale system;
        QString december;
    };
    const Row rows[] = {
        {"no locale configured", QLocale::c(), QStringLiteral("Dezember")},
        {"German user", QLocale(QLocale::German, QLocale::Austria), QStringLiteral("Dezember")},
        {"French user", QLocale(QLocale::French, QLocale::France), QStringLiteral("décembre")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Index 11 is the twelfth month; the C locale counts as no locale and gets the German
        // name.
        EXPECT_EQ(GermanFormatSettings(NameLocale(row.system)).LongMonthNames.at(11), row.december);
    }
}

TEST_F(GermanRecord, FormatsTheFormsOfTheSystem)
{
    // 30 April 2016 is a Saturday, and the time has one-digit parts to show where zero padding
    // comes from.
    const QDate date(2016, 4, 30);
    const QTime time(9, 5, 7);
    // In these format strings, m right after an hour means minutes and otherwise the month, and n
    // is minutes. ddddd and dddddd insert the record's short and long date formats, t and tt its
    // short and long time formats, and / and : become the record's separators.
    struct Row {
        const char* name;
        QString format;
        QString expected;
    } rows[] = {
        {"display date", QStringLiteral("dd.mm.yyyy"), QStringLiteral("30.04.2016")},
        {"short time", QStringLiteral("hh:nn"), QStringLiteral("09:05")},
        {"minutes after hours", QStringLiteral("hh:mm"), QStringLiteral("09:05")},
        {"long date", QStringLiteral("dddd, dd. mmmm yyyy"), QStringLiteral("Samstag, 30. April 2016")},
        {"short names", QStringLiteral("ddd d. mmm yy"), QStringLiteral("Sa. 30. Apr. 16")},
        {"record formats", QStringLiteral("ddddd t"), QStringLiteral("30.04.2016 09:05")},
        {"long record formats", QStringLiteral("dddddd tt"), QStringLiteral("Samstag, 30. April 2016 09:05:07")},
        {"separators from the record", QStringLiteral("d/m/yyyy h:n:s"), QStringLiteral("30.4.2016 9:5:7")},
        {"quoted text stays", QStringLiteral("'KW' dd \"mm\""), QStringLiteral("KW 30 mm")},
        {"12-hour clock", QStringLiteral("h:nn am/pm"), QStringLiteral("9:05 am")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // am/pm gives am for 09:05 even though the German record's TimeAMString is empty, and
        // quoted text in single or double quotes is copied without its quotes.
        EXPECT_EQ(FormatDateTime(row.format, date, time), row.expected);
    }
    EXPECT_EQ(DateToStr(QDate(2016, 1, 2)), QStringLiteral("02.01.2016"));
    EXPECT_EQ(LongDateToStr(QDate(2016, 1, 2)), QStringLiteral("Samstag, 2. Januar 2016"));
    EXPECT_EQ(ShortTimeToStr(QTime(23, 59)), QStringLiteral("23:59"));
    EXPECT_EQ(TimeToStr(QTime(0, 0)), QStringLiteral("00:00:00"));
    // An invalid date formats to an empty string.
    EXPECT_EQ(DateToStr(QDate()), QString());
    // A record that names itself recursively ends instead of looping.
    TFormatSettings loop = FormatSettings();
    // DateToStr takes the record as an optional second argument, so this self-referring copy never
    // replaces the installed one.
    loop.ShortDateFormat = QStringLiteral("ddddd");
    EXPECT_EQ(DateToStr(date, loop), QString());
}

TEST_F(GermanRecord, ParsesDatesStrictly)
{
    // Read at run time because a date given without a year takes the current year.
    const int year = QDate::currentDate().year();
    // Only day.month with an optional year is accepted. A trailing dot without a year, the stored
    // yyyy-MM-dd form, a sign, a fourth part, an overflowing year and days a month lacks all fail.
    struct Row {
        const char* name;
        QString text;
        QDate expected; // invalid: must fail
    } rows[] = {
        {"display form", QStringLiteral("30.04.2016"), QDate(2016, 4, 30)},
        {"one-digit parts", QStringLiteral("1.5.2016"), QDate(2016, 5, 1)},
        {"two-digit year in window", QStringLiteral("1.5.16"), QDate(2016, 5, 1)},
        {"no year is this year", QStringLiteral("1.5."), QDate()},
        {"day and month only", QStringLiteral("1.5"), QDate(year, 5, 1)},
        {"30 February", QStringLiteral("30.02.2016"), QDate()},
        {"29 February in a common year", QStringLiteral("29.02.2015"), QDate()},
        {"stored form", QStringLiteral("2016-04-30"), QDate()},
        {"day zero", QStringLiteral("00.04.2016"), QDate()},
        {"empty", QString(), QDate()},
        {"four parts", QStringLiteral("1.1.1.2016"), QDate()},
        {"sign", QStringLiteral("+1.1.2016"), QDate()},
        {"huge number", QStringLiteral("1.1.99999999999"), QDate()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The sentinel date shows that a failed parse leaves the argument unchanged and a
        // successful one overwrites it.
        QDate date(1999, 9, 9);
        EXPECT_EQ(TryStrToDate(row.text, date), row.expected.isValid());
        EXPECT_EQ(date, row.expected.isValid() ? row.expected : QDate(1999, 9, 9));
    }
}

TEST_F(GermanRecord, TwoDigitYearsFollowTheCenturyWindow)
{
    const int year = QDate::currentDate().year();
    QDate date;
    // Fifty years back is still taken, anything older goes to the next century.
    const int back = (year - 50) % 100;
    // For a current year ending in 24, the text 74 gives the year fifty back, while 73 is one year
    // older and goes to the year 49 ahead.
    ASSERT_TRUE(TryStrToDate(QStringLiteral("1.1.%1").arg(back, 2, 10, QLatin1Char('0')), date));
    EXPECT_EQ(date.year(), year - 50);
    const int older = (year - 51) % 100;
    ASSERT_TRUE(TryStrToDate(QStringLiteral("1.1.%1").arg(older, 2, 10, QLatin1Char('0')), date));
    EXPECT_EQ(date.year(), year + 49);
}

TEST_F(GermanRecord, ParsesTimes)
{
    // Hours run 0 to 23 and minutes 0 to 59, and seconds are optional; an hour alone, a
    // three-digit minute or a letter O for a zero fails.
    struct Row {
        const char* name;
        QString text;
        QTime expected;
    } rows[] = {
        {"short form", QStringLiteral("09:30"), QTime(9, 30)},
        {"one-digit hour", QStringLiteral("9:05"), QTime(9, 5)},
        {"with seconds", QStringLiteral("23:59:59"), QTime(23, 59, 59)},
        {"hour 24", QStringLiteral("24:00"), QTime()},
        {"minute 60", QStringLiteral("10:60"), QTime()},
        {"hour only", QStringLiteral("10"), QTime()},
        {"three-digit minute", QStringLiteral("10:005"), QTime()},
        {"letters", QStringLiteral("1O:00"), QTime()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // As with dates, a failure must leave the sentinel time untouched.
        QTime time(1, 2, 3);
        EXPECT_EQ(TryStrToTime(row.text, time), row.expected.isValid());
        EXPECT_EQ(time, row.expected.isValid() ? row.expected : QTime(1, 2, 3));
    }
}

TEST_F(GermanRecord, FloatsUseTheDecimalComma)
{
    // The decimal comma is used but no thousands separator. Whole values drop the fraction, and
    // large or tiny values switch to an upper-case E with no plus sign, while 123456789012345
    // still prints in full.
    EXPECT_EQ(FloatToStr(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(FloatToStr(-0.25), QStringLiteral("-0,25"));
    EXPECT_EQ(FloatToStr(3.0), QStringLiteral("3"));
    EXPECT_EQ(FloatToStr(1e20), QStringLiteral("1E20"));
    EXPECT_EQ(FloatToStr(-1.5e-7), QStringLiteral("-1,5E-7"));
    EXPECT_EQ(FloatToStr(123456789012345.0), QStringLiteral("123456789012345"));
}
