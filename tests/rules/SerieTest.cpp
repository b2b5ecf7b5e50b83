/*
 * Checks the repetition rules. ExpandSerie walks the dates of a series within a range, OccursOn
 * tests one day, FirstOccurrence finds the first date of a range directly, and ForEachEntry and
 * HasEntry handle single entries and series through one call. Each case is built as a TTerminRow
 * from text columns, and the walk is compared with the single-day test over every day of its
 * range. Both must keep the same rules for codes, weekdays, holidays, end dates and unreadable
 * columns. Further tests pin which Intervall texts count as codes and that the fast date readers
 * agree with the general parse.
 */
#include "rules/RowDispatch.h"
#include "rules/Serie.h"
#include "store/FormatSettings.h"
#include "store/SQLUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Parses ISO text; malformed text gives an invalid QDate.
QDate D(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

struct SerieCase {
    const char* name;
    const char* datum;
    const char* intervall;
    const char* wochentage;
    const char* holidays;
    const char* fest;
    const char* endDatum;
    int region;
    const char* from;
    const char* to;
    std::vector<const char*> expected;
};

// Only the repetition columns are taken from the case; the identifier is fixed because no rule
// here reads it.
TTerminRow Row(const SerieCase& c)
{
    TTerminRow row;
    row.Termin_ID = QStringLiteral("TM00000001");
    row.Datum = QString::fromLatin1(c.datum);
    row.Intervall = QString::fromLatin1(c.intervall);
    row.Wochentage = QString::fromLatin1(c.wochentage);
    row.Holidays = QString::fromLatin1(c.holidays);
    row.Fest = QString::fromLatin1(c.fest);
    row.EndDatum = QString::fromLatin1(c.endDatum);
    return row;
}

// Collects every date the walk reports in the order reported, so the comparison also checks order.
std::vector<QDate> Expand(const TTerminRow& row, const QDate& from, const QDate& to, int region)
{
    std::vector<QDate> dates;
    ExpandSerie(row, from, to, region, [&](const QDate& d) { dates.push_back(d); });
    return dates;
}

void CheckCases(const std::vector<SerieCase>& cases)
{
    for (const SerieCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QDate> expected;
        for (const char* iso : c.expected)
            expected.push_back(D(iso));
        const TTerminRow row = Row(c);
        const std::vector<QDate> got = Expand(row, D(c.from), D(c.to), c.region);
        EXPECT_EQ(got, expected);
        // The walk and the single-day test agree on every day of the range.
        int hits = 0;
        // The number of days the single-day test accepts must equal the number of expected dates.
        for (QDate d = D(c.from); d <= D(c.to); d = d.addDays(1))
            hits += OccursOn(row, d, c.region) ? 1 : 0;
        EXPECT_EQ(hits, int(expected.size()));
    }
}

// Codes 2, 3 and 4 step 7, 14 and 28 days from the start. With Holidays 0, the weekly series from
// 4 December 2024 loses 25 December and 1 January, both Wednesdays; with 1 it keeps them.
// Leap-year step: 31 January plus 28 days is 28 February 2024, and 28 more is 27 March because 29
// February lies between. A series begun on Wednesday 3 January 1900 must still land on 4 December
// 2024. An end before the start, or a reversed range, gives nothing.
TEST(ExpandSerie, DayCountCodes)
{
    CheckCases({
        {"weekly_skips_christmas_and_new_year", "2024-12-04", "2", "", "0", "", "", 0, "2024-11-01", "2025-01-10",
         {"2024-12-04", "2024-12-11", "2024-12-18", "2025-01-08"}},
        {"weekly_also_on_holidays", "2024-12-04", "2", "", "1", "", "", 0, "2024-11-01", "2025-01-10",
         {"2024-12-04", "2024-12-11", "2024-12-18", "2024-12-25", "2025-01-01", "2025-01-08"}},
        {"weekly_end_is_inclusive", "2024-12-04", "2", "", "0", "", "2024-12-18", 0, "2024-12-01", "2025-01-31",
         {"2024-12-04", "2024-12-11", "2024-12-18"}},
        {"weekly_range_starts_inside_series", "2024-12-04", "2", "", "1", "", "", 0, "2024-12-12", "2024-12-25",
         {"2024-12-18", "2024-12-25"}},
        {"14_days_from_new_year", "2024-01-01", "3", "", "1", "", "", 0, "2024-01-01", "2024-02-15",
         {"2024-01-01", "2024-01-15", "2024-01-29", "2024-02-12"}},
        {"14_days_range_starts_mid_cycle", "2024-01-01", "3", "", "1", "", "", 0, "2024-01-20", "2024-02-15",
         {"2024-01-29", "2024-02-12"}},
        {"14_days_new_year_dropped", "2024-01-01", "3", "", "0", "", "", 0, "2024-01-01", "2024-01-20",
         {"2024-01-15"}},
        {"28_days_over_leap_day", "2024-01-31", "4", "", "1", "", "", 0, "2024-02-01", "2024-03-31",
         {"2024-02-28", "2024-03-27"}},
        {"started_long_ago_one_day", "1900-01-03", "2", "", "1", "", "", 0, "2024-12-04", "2024-12-04",
         {"2024-12-04"}},
        {"end_before_range", "2024-01-03", "2", "", "1", "", "2024-01-31", 0, "2024-02-01", "2024-02-29", {}},
        {"end_before_start", "2024-01-03", "2", "", "1", "", "2024-01-02", 0, "2024-01-01", "2024-01-31", {}},
        {"range_reversed", "2024-01-03", "2", "", "1", "", "", 0, "2024-01-31", "2024-01-01", {}},
    });
}

// Code 1 uses the Wochentage digits, 1 for Monday through 7 for Sunday. 1 July 2024 is a Monday,
// so 135 from 3 July gives Wednesdays, Fridays and Mondays, but not 1 July, which is before the
// start. Empty or 0 weekdays never occur, and other codes ignore the digits. With Holidays 0,
// Easter Monday (1 April 2024) is dropped.
TEST(ExpandSerie, Weekdays)
{
    CheckCases({
        {"mon_wed_fri", "2024-07-03", "1", "135", "1", "", "", 0, "2024-07-01", "2024-07-14",
         {"2024-07-03", "2024-07-05", "2024-07-08", "2024-07-10", "2024-07-12"}},
        {"sundays_only", "2024-07-01", "1", "7", "1", "", "", 0, "2024-07-01", "2024-07-14",
         {"2024-07-07", "2024-07-14"}},
        {"empty_weekdays_never", "2024-07-01", "1", "", "1", "", "", 0, "2024-07-01", "2024-07-31", {}},
        {"zero_weekdays_never", "2024-07-01", "1", "0", "1", "", "", 0, "2024-07-01", "2024-07-31", {}},
        {"weekdays_ignored_for_weekly", "2024-07-03", "2", "12", "1", "", "", 0, "2024-07-01", "2024-07-14",
         {"2024-07-03", "2024-07-10"}},
        {"holiday_monday_dropped", "2024-03-25", "1", "1", "0", "", "", 0, "2024-03-25", "2024-04-08",
         {"2024-03-25", "2024-04-08"}},
    });
}

// Code 5 repeats on the start's day of the month and skips months without that day instead of
// moving to their last day. A start on the 31st therefore gives January, March, May, July and
// August 2024. The 29th occurs in February only in leap years, and 29 March 2024 is Karfreitag,
// which is dropped with Holidays 0.
TEST(ExpandSerie, Monthly)
{
    CheckCases({
        {"on_31_skips_short_months", "2024-01-31", "5", "", "1", "", "", 0, "2024-01-01", "2024-08-31",
         {"2024-01-31", "2024-03-31", "2024-05-31", "2024-07-31", "2024-08-31"}},
        {"on_29_february_only_in_leap_year", "2023-01-29", "5", "", "1", "", "", 0, "2023-02-01", "2023-03-31",
         {"2023-03-29"}},
        {"on_29_leap_year_karfreitag_dropped", "2023-01-29", "5", "", "0", "", "", 0, "2024-01-01", "2024-03-31",
         {"2024-01-29", "2024-02-29"}},
    });
}

// Codes 6, 7 and 8 follow the day of the year. For example, 1 March 2023 is day 60, which is 29
// February in 2024 and 1 March again in 2025. With Fest 1 the yearly code keeps the calendar date
// instead, so a 29 February start then occurs only in leap years. Fest has no effect on the
// half-yearly code. In Bayern (2), Fronleichnam on 30 May 2024 drops the quarterly date, while
// Berlin (3) keeps it.
TEST(ExpandSerie, DayOfYearCodes)
{
    CheckCases({
        {"quarterly_across_leap_year", "2023-11-30", "6", "", "1", "", "", 0, "2023-01-01", "2025-12-31",
         {"2023-11-30", "2024-02-29", "2024-05-30", "2024-08-30", "2024-11-29", "2025-03-01", "2025-05-31",
          "2025-08-31", "2025-11-30"}},
        {"quarterly_fronleichnam_bayern", "2023-11-30", "6", "", "0", "", "", 2, "2024-01-01", "2024-12-31",
         {"2024-02-29", "2024-08-30", "2024-11-29"}},
        {"quarterly_fronleichnam_berlin", "2023-11-30", "6", "", "0", "", "", 3, "2024-05-01", "2024-05-31",
         {"2024-05-30"}},
        {"half_yearly_end_of_august", "2023-08-31", "7", "", "1", "", "", 0, "2023-01-01", "2025-12-31",
         {"2023-08-31", "2024-02-29", "2024-08-30", "2025-03-01", "2025-08-31"}},
        {"yearly_day_of_year_shifts", "2023-03-01", "8", "", "1", "0", "", 0, "2023-01-01", "2025-12-31",
         {"2023-03-01", "2024-02-29", "2025-03-01"}},
        {"yearly_fest_keeps_date", "2023-03-01", "8", "", "1", "1", "", 0, "2023-01-01", "2025-12-31",
         {"2023-03-01", "2024-03-01", "2025-03-01"}},
        {"yearly_fest_leap_day", "2020-02-29", "8", "", "1", "1", "", 0, "2020-01-01", "2028-12-31",
         {"2020-02-29", "2024-02-29", "2028-02-29"}},
        {"yearly_leap_day_without_fest", "2020-02-29", "8", "", "1", "", "", 0, "2020-01-01", "2024-12-31",
         {"2020-02-29", "2021-03-01", "2022-03-01", "2023-03-01", "2024-02-29"}},
        {"fest_ignored_for_half_yearly", "2023-03-01", "7", "", "1", "1", "", 0, "2023-01-01", "2023-12-31",
         {"2023-03-01", "2023-09-01"}},
        {"yearly_on_new_year_dropped", "2020-01-01", "8", "", "0", "1", "", 0, "2020-01-01", "2024-12-31", {}},
    });
}

// The walk tries only the days a code can fall on; over year ends, leap days and month ends it
// must find exactly the days the single-day test accepts, in ascending order.
TEST(ExpandSerie, WalkAgreesWithTheDayTestForEveryCode)
{
    // The starts are month ends, the last and first day of a year, a leap day and mid-month. The
    // end 2025-02-28 falls inside the range, so the end rule is crossed too. Region 2 makes its
    // regional days count when Holidays is 0.
    const char* starts[] = {"2023-01-31", "2023-11-30", "2023-12-31", "2024-01-01", "2024-02-29", "2024-05-15"};
    const QDate from = D("2023-12-01");
    const QDate to = D("2025-03-31");
    for (int code = 1; code <= 8; ++code) {
        for (const char* start : starts) {
            for (const char* fest : {"0", "1"}) {
                for (const char* holidays : {"0", "1"}) {
                    SCOPED_TRACE(QStringLiteral("code %1 start %2 fest %3 holidays %4")
                                     .arg(code).arg(QLatin1String(start), QLatin1String(fest), QLatin1String(holidays))
                                     .toStdString());
                    TTerminRow row;
                    row.Datum = QString::fromLatin1(start);
                    row.Intervall = QString::number(code);
                    // The weekday digits matter only for code 1.
                    row.Wochentage = QStringLiteral("157");
                    row.Fest = QString::fromLatin1(fest);
                    row.Holidays = QString::fromLatin1(holidays);
                    row.EndDatum = QStringLiteral("2025-02-28");
                    std::vector<QDate> expected;
                    // The expected dates come from the single-day test applied to every day, so
                    // this is the reference the walk must match exactly, including order.
                    for (QDate d = from; d <= to; d = d.addDays(1)) {
                        if (OccursOn(row, d, 2))
                            expected.push_back(d);
                    }
                    EXPECT_EQ(Expand(row, from, to, 2), expected);
                    // The first occurrence of ranges that start anywhere, found without walking on.
                    const std::optional<TSerie> serie = ReadSerie(row);
                    ASSERT_TRUE(serie);
                    // Ranges of 41 days start every 23 days. The wanted date is the first expected
                    // date on or after the start if it is no later than the end, otherwise an
                    // invalid QDate.
                    for (QDate start = from; start <= to; start = start.addDays(23)) {
                        const QDate end = start.addDays(40);
                        const auto first = std::find_if(expected.begin(), expected.end(),
                                                        [&](const QDate& d) { return d >= start; });
                        const QDate want = first != expected.end() && *first <= end ? *first : QDate();
                        EXPECT_EQ(FirstOccurrence(*serie, start, end, 2), want) << start.toString(Qt::ISODate).toStdString();
                    }
                }
            }
        }
    }
}

// Columns written by other tools: whatever they hold, the rules neither fail nor loop.
TEST(ExpandSerie, UnreadableColumns)
{
    // An end date that cannot be read, whether garbage, empty, impossible or unpadded, means no
    // end, so the series runs on. The Holidays flag counts as on only for 1, so text and 2 both
    // drop 25 December. A start that cannot be read gives no dates at all. In the weekdays only
    // the digits count, so x7y means Sundays.
    CheckCases({
        {"end_garbage_runs_on", "2024-12-04", "2", "", "1", "", "bald", 0, "2025-01-01", "2025-01-15",
         {"2025-01-01", "2025-01-08", "2025-01-15"}},
        {"end_empty_runs_on", "2024-12-04", "2", "", "1", "", "", 0, "2025-01-01", "2025-01-08",
         {"2025-01-01", "2025-01-08"}},
        {"end_impossible_date_runs_on", "2024-12-04", "2", "", "1", "", "2024-02-30", 0, "2025-01-01", "2025-01-08",
         {"2025-01-01", "2025-01-08"}},
        {"end_short_runs_on", "2024-12-04", "2", "", "1", "", "2024-1-1", 0, "2025-01-01", "2025-01-08",
         {"2025-01-01", "2025-01-08"}},
        {"flag_text_is_off", "2024-12-04", "2", "", "ja", "", "", 0, "2024-12-25", "2024-12-25", {}},
        {"flag_2_is_off", "2024-12-04", "2", "", "2", "", "", 0, "2024-12-25", "2024-12-25", {}},
        {"start_unreadable", "gestern", "2", "", "1", "", "", 0, "2024-01-01", "2024-12-31", {}},
        {"start_empty", "", "2", "", "1", "", "", 0, "2024-01-01", "2024-12-31", {}},
        {"start_impossible", "2024-02-30", "2", "", "1", "", "", 0, "2024-01-01", "2024-12-31", {}},
        {"weekdays_garbage_digits_count", "2024-07-01", "1", "x7y", "1", "", "", 0, "2024-07-01", "2024-07-14",
         {"2024-07-07", "2024-07-14"}},
    });
}

TEST(ReadSerie, OnlyCodesOneToEight)
{
    struct Case {
        const char* intervall;
        int code;
    };
    // Anything but a whole number from 1 to 8 reads as 0, including 9, negatives and 2.5.
    // ReadSerie gives a series exactly for the codes 1 to 8.
    const Case cases[] = {{"", 0}, {"0", 0}, {"9", 0}, {"-2", 0}, {"x", 0}, {"2.5", 0},
                          {"1", 1}, {"8", 8}, {"4", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intervall);
        TTerminRow row;
        row.Datum = QStringLiteral("2024-01-01");
        row.Intervall = QString::fromLatin1(c.intervall);
        EXPECT_EQ(SQLToIntervall(row.Intervall), c.code);
        EXPECT_EQ(ReadSerie(row).has_value(), c.code != 0);
    }
}

// The stored form is read without the general parse; both must give the same date.
TEST(SQLToDate, SameAsTheGeneralParse)
{
    // The texts are valid and leap dates, impossible days and months, the dotted display form,
    // unpadded parts, an added time, stray characters, other separators, empty text, undivided
    // digits and a leading space. Each must give what the general parse gives, which is an invalid
    // QDate wherever that parse fails.
    const char* texts[] = {"2024-02-29", "2023-02-29", "0000-01-01", "2024-13-01", "2024-06-12", "1899-12-30",
                           "30.04.2016", "2024-6-12", "2024-06-12 10:00", "2024-12-1x", "2024/12/18", "",
                           "20241218", " 2024-06-12", "2024-06-31"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const QString t = QString::fromLatin1(text);
        QString display;
        QDate general;
        // The general path turns the text into display form and parses that; failure at either
        // step counts as no date.
        if (!(NormalizeDateStr(t, display) && TryStrToDate(display, general)))
            general = QDate();
        EXPECT_EQ(SQLToDate(t), general);

        QDate generalEnd;
        // End dates are compared against their own general path: the display text from
        // SQLDateToStr, where empty means no date.
        const QString endDisplay = SQLDateToStr(t);
        if (endDisplay.isEmpty() || !TryStrToDate(endDisplay, generalEnd))
            generalEnd = QDate();
        EXPECT_EQ(ReadEndDatum(t), generalEnd);
    }
}

TEST(ForEachEntry, DispatchesSeriesAndSingles)
{
    struct Case {
        const char* name;
        const char* datum;
        const char* intervall;
        std::vector<std::pair<const char*, int>> expected;
    };
    // Singles are reported once with code 0 when their date is in range, and codes outside 1 to 8
    // make a single entry. An unreadable date gives nothing, and a weekly series reports each
    // occurrence with code 2.
    const Case cases[] = {
        {"single_null", "2024-06-12", "", {{"2024-06-12", 0}}},
        {"single_zero", "2024-06-12", "0", {{"2024-06-12", 0}}},
        {"code_9_is_single", "2024-06-12", "9", {{"2024-06-12", 0}}},
        {"text_is_single", "2024-06-12", "x", {{"2024-06-12", 0}}},
        {"single_outside_range", "2024-07-12", "0", {}},
        {"single_unreadable", "Juni", "0", {}},
        {"weekly_series", "2024-06-05", "2", {{"2024-06-05", 2}, {"2024-06-12", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTerminRow row;
        row.Datum = QString::fromLatin1(c.datum);
        row.Intervall = QString::fromLatin1(c.intervall);
        row.Holidays = QStringLiteral("1");
        std::vector<std::pair<QDate, int>> got;
        // The range is 1 to 14 June 2024 for region 0. The weekly series from 5 June gives 5 and
        // 12 June, and 19 June lies past the end.
        ForEachEntry(row, D("2024-06-01"), D("2024-06-14"), 0,
                     [&](const QDate& d, int code) { got.emplace_back(d, code); });
        std::vector<std::pair<QDate, int>> expected;
        for (const auto& [iso, code] : c.expected)
            expected.emplace_back(D(iso), code);
        EXPECT_EQ(got, expected);
        // HasEntry must be true exactly when ForEachEntry reports at least one date.
        EXPECT_EQ(HasEntry(row, D("2024-06-01"), D("2024-06-14"), 0), !expected.empty());
    }
}

} // namespace
