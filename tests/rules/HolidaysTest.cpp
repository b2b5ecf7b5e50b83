/*
 * Checks the holiday rules: the computed Easter date, the name found for a day and region, whether
 * a day counts as a holiday, the list of a year's holiday dates and the region names. Each name
 * test also checks that IsHoliday is true exactly when HolidayName is non-empty. The list tests
 * check that HolidayList holds a date exactly when IsHoliday accepts it. Regions are plain
 * numbers: in every case here, 0, numbers above 17 and negative numbers get only the rows that
 * apply everywhere, while 17 gets every regional row.
 */
#include "rules/Holidays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct EasterCase {
    const char* name;
    int year;
    QDate expected;
};

TEST(EasterDate, GaussWithFixedConstants)
{
    // Each row pairs a year with the Easter Sunday that must come back. The rows named as
    // exceptions, and the 2100 row that pins the result of keeping the same constants, are the
    // years where a change in the arithmetic would show first.
    const EasterCase cases[] = {
        {"2008_early", 2008, QDate(2008, 3, 23)},
        {"2019", 2019, QDate(2019, 4, 21)},
        {"2024_end_of_march", 2024, QDate(2024, 3, 31)},
        {"2025", 2025, QDate(2025, 4, 20)},
        {"1981_first_exception", 1981, QDate(1981, 4, 19)},
        {"1954_second_exception", 1954, QDate(1954, 4, 18)},
        {"2049_second_exception", 2049, QDate(2049, 4, 18)},
        {"2100_constants_kept", 2100, QDate(2100, 3, 27)},
    };
    for (const auto& row : cases) {
        // The failure message then names the row that failed instead of only the loop line.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EasterDate(quint16(row.year)), row.expected);
    }
    // Year 0 has no valid date in QDate, so the result must be an invalid date rather than some
    // day.
    EXPECT_FALSE(EasterDate(0).isValid());
}

struct NameCase {
    const char* name;
    QDate date;
    int region;
    const char* expected;
};

// Name and flag are checked together. An empty expected name means the day must not count as a
// holiday, and any other name means it must.
void CheckNames(const std::vector<NameCase>& cases)
{
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const QString expected = QString::fromUtf8(row.expected);
        EXPECT_EQ(HolidayName(row.date, row.region), expected);
        EXPECT_EQ(IsHoliday(row.date, row.region), !expected.isEmpty());
    }
}

// 1 May 2008 was also Ascension Day. Every region, including 0 and 25, gets the name of the row
// that comes first in the table, not the later May Day row. 2009 shows the May Day row on its own.
TEST(HolidayName, FirstMatchingRowWins)
{
    CheckNames({
        {"may1_2008_region0", QDate(2008, 5, 1), 0, "Christi Himmelfahrt"},
        {"may1_2008_region2", QDate(2008, 5, 1), 2, "Christi Himmelfahrt"},
        {"may1_2008_region17", QDate(2008, 5, 1), 17, "Christi Himmelfahrt"},
        {"may1_2008_region25", QDate(2008, 5, 1), 25, "Christi Himmelfahrt"},
        {"may1_2009", QDate(2009, 5, 1), 0, "Maifeiertag"},
        {"plain_day", QDate(2023, 7, 12), 17, ""},
    });
}

// The Sundays before Christmas anchor the movable November days. In 2023 the fourth Advent Sunday
// is 24 December, so the first is 3 December. That puts Totensonntag on 26 November, Bettag on the
// Wednesday before it (22 November) and Volkstrauertag a week earlier (19 November). The fourth
// Advent Sunday itself is no holiday, even for region 17.
TEST(HolidayName, AdventSundays)
{
    CheckNames({
        {"2023_a4_is_no_holiday", QDate(2023, 12, 24), 17, ""},
        {"2023_totensonntag", QDate(2023, 11, 26), 0, "Totensonntag"},
        {"2023_bettag", QDate(2023, 11, 22), 13, "Buß- und Bettag"},
        {"2023_volkstrauertag", QDate(2023, 11, 19), 0, "Volkstrauertag"},
        // 25 December 2022 is a Sunday: the fourth Sunday of Advent is a full week earlier.
        {"2022_a4_is_no_holiday", QDate(2022, 12, 18), 17, ""},
        {"2022_totensonntag", QDate(2022, 11, 20), 0, "Totensonntag"},
        {"2022_volkstrauertag", QDate(2022, 11, 13), 0, "Volkstrauertag"},
        {"2022_bettag", QDate(2022, 11, 16), 13, "Buß- und Bettag"},
        {"2022_not_the_week_after", QDate(2022, 11, 27), 0, ""},
    });
}

// A QDateTime must be judged by its date alone: mid-afternoon and one minute before midnight give
// the same answers as the plain date.
TEST(HolidayName, TimeOfDayIgnored)
{
    const QDateTime afternoon(QDate(2023, 12, 25), QTime(15, 30));
    EXPECT_EQ(HolidayName(afternoon, 0), QStringLiteral("1. Weihnachtsfeiertag"));
    EXPECT_TRUE(IsHoliday(QDateTime(QDate(2023, 11, 26), QTime(23, 59)), 0));
    EXPECT_FALSE(IsHoliday(QDateTime(QDate(2023, 12, 24), QTime(15, 30)), 17));
}

// The region-specific days of 2023: which of them each region keeps.
TEST(HolidayName, RegionSets)
{
    // One flag per region-specific day of 2023, in the order of the checks in the loop below.
    struct RegionCase {
        const char* name;
        int region;
        bool allerheiligen, bettag, fronleichnam, koenige, mariae, reformation;
    };
    // Regions 0, 3, 25, -1 and 40 keep none of these days. Region 40, as its name says, lies
    // beyond the set's width and must still keep none.
    const RegionCase cases[] = {
        {"none_0", 0, false, false, false, false, false, false},
        {"bayern_2", 2, true, false, true, true, true, false},
        {"berlin_3", 3, false, false, false, false, false, false},
        {"hessen_7", 7, false, false, true, false, false, false},
        {"nrw_10", 10, true, false, true, false, false, false},
        {"sachsen_13", 13, false, true, true, false, false, true},
        {"thueringen_16", 16, false, false, true, false, false, true},
        {"all_17", 17, true, true, true, true, true, true},
        {"outside_25", 25, false, false, false, false, false, false},
        {"negative", -1, false, false, false, false, false, false},
        {"beyond_set_width", 40, false, false, false, false, false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsHoliday(QDate(2023, 11, 1), row.region), row.allerheiligen);
        EXPECT_EQ(IsHoliday(QDate(2023, 11, 22), row.region), row.bettag);
        EXPECT_EQ(IsHoliday(QDate(2023, 6, 8), row.region), row.fronleichnam);
        EXPECT_EQ(IsHoliday(QDate(2023, 1, 6), row.region), row.koenige);
        EXPECT_EQ(IsHoliday(QDate(2023, 8, 15), row.region), row.mariae);
        EXPECT_EQ(IsHoliday(QDate(2023, 10, 31), row.region), row.reformation);
        // Rows for every region hold everywhere.
        EXPECT_EQ(HolidayName(QDate(2023, 4, 7), row.region), QStringLiteral("Karfreitag"));
        EXPECT_EQ(HolidayName(QDate(2023, 11, 19), row.region), QStringLiteral("Volkstrauertag"));
    }
}

// Every region number against every region-specific row, in 2016, before the later laws.
TEST(HolidayName, EveryRegionAgainstEveryRegionRow)
{
    struct Row {
        const char* name;
        QDate date;
        std::vector<int> regions;
    };
    const Row rows[] = {
        {"allerheiligen", QDate(2016, 11, 1), {1, 2, 10, 11, 12, 17}},
        {"bettag", QDate(2016, 11, 16), {13, 17}},
        {"fronleichnam", QDate(2016, 5, 26), {1, 2, 7, 10, 11, 12, 13, 16, 17}},
        {"koenige", QDate(2016, 1, 6), {1, 2, 14, 17}},
        {"mariae", QDate(2016, 8, 15), {2, 12, 17}},
        {"reformation", QDate(2016, 10, 31), {4, 8, 13, 14, 16, 17}},
    };
    for (const Row& row : rows) {
        // Walks from -2 to 33 so that negatives, 0, every real region, 17 and numbers well past it
        // are all tried against each row. A region is expected to keep the day only when the row's
        // list names it.
        for (int region = -2; region <= 33; ++region) {
            SCOPED_TRACE(QStringLiteral("%1 region %2").arg(row.name).arg(region).toStdString());
            const bool expected = std::find(row.regions.begin(), row.regions.end(), region) != row.regions.end();
            EXPECT_EQ(IsHoliday(row.date, region), expected);
            QStringList list;
            // HolidayList writes each date as dd.MM.yyyy text, so the check looks for the row's
            // date in that form.
            HolidayList(&list, row.date, region);
            EXPECT_EQ(list.contains(row.date.toString(QStringLiteral("dd.MM.yyyy"))), expected);
        }
    }
}

// Reformationstag 2017 applies to every region number, including 0, 25 and negatives. From 2018 it
// applies only to the listed regions, so Bayern (2) loses it again. Frauentag starts in 2019 for
// Berlin (3) and in 2023 for region 8, and Weltkindertag starts in 2019 for region 16. Tag der
// Befreiung holds for Berlin only in 2020 and 2025. Region 17 gets each of them in every such
// year.
TEST(HolidayName, LawsSince2017ByYear)
{
    CheckNames({
        {"reformation_2016_region0", QDate(2016, 10, 31), 0, ""},
        {"reformation_2017_region0", QDate(2017, 10, 31), 0, "Reformationstag"},
        {"reformation_2017_region25", QDate(2017, 10, 31), 25, "Reformationstag"},
        {"reformation_2017_negative", QDate(2017, 10, 31), -4, "Reformationstag"},
        {"reformation_2017_bayern", QDate(2017, 10, 31), 2, "Reformationstag"},
        {"reformation_2018_bayern", QDate(2018, 10, 31), 2, ""},
        {"reformation_2016_bremen", QDate(2016, 10, 31), 5, ""},
        {"reformation_2018_bremen", QDate(2018, 10, 31), 5, "Reformationstag"},
        {"reformation_2018_hamburg", QDate(2018, 10, 31), 6, "Reformationstag"},
        {"reformation_2024_niedersachsen", QDate(2024, 10, 31), 9, "Reformationstag"},
        {"reformation_2024_sh", QDate(2024, 10, 31), 15, "Reformationstag"},
        {"reformation_2024_region0", QDate(2024, 10, 31), 0, ""},
        {"frauentag_2018_berlin", QDate(2018, 3, 8), 3, ""},
        {"frauentag_2019_berlin", QDate(2019, 3, 8), 3, "Internationaler Frauentag"},
        {"frauentag_2022_mv", QDate(2022, 3, 8), 8, ""},
        {"frauentag_2023_mv", QDate(2023, 3, 8), 8, "Internationaler Frauentag"},
        {"frauentag_2023_region0", QDate(2023, 3, 8), 0, ""},
        {"frauentag_2019_all", QDate(2019, 3, 8), 17, "Internationaler Frauentag"},
        {"kindertag_2018", QDate(2018, 9, 20), 16, ""},
        {"kindertag_2019", QDate(2019, 9, 20), 16, "Weltkindertag"},
        {"kindertag_2019_berlin", QDate(2019, 9, 20), 3, ""},
        {"kindertag_2019_all", QDate(2019, 9, 20), 17, "Weltkindertag"},
        {"befreiung_2019", QDate(2019, 5, 8), 3, ""},
        {"befreiung_2020", QDate(2020, 5, 8), 3, "Tag der Befreiung"},
        {"befreiung_2021", QDate(2021, 5, 8), 3, ""},
        {"befreiung_2025", QDate(2025, 5, 8), 3, "Tag der Befreiung"},
        {"befreiung_2025_all", QDate(2025, 5, 8), 17, "Tag der Befreiung"},
        {"befreiung_2025_brandenburg", QDate(2025, 5, 8), 4, ""},
    });
}

TEST(HolidayName, RegionZeroAndOutside)
{
    // Regions 0 and 25 get the same 13 days in 2023, counted day by day over the whole year.
    for (int region : {0, 25}) {
        SCOPED_TRACE(region);
        int named = 0;
        for (QDate d(2023, 1, 1); d.year() == 2023; d = d.addDays(1))
            named += IsHoliday(d, region) ? 1 : 0;
        EXPECT_EQ(named, 13);
    }
}

TEST(HolidayList, ListsApplicableRowsInTableOrder)
{
    // The list starts with a leftover entry. A size of exactly 13 afterwards shows that
    // HolidayList clears the list before filling it.
    QStringList list{QStringLiteral("left over")};
    // Only the year of the date counts: 17 May selects all rows of 2023. The list follows the
    // table's order, so it starts with Karfreitag on 7 April and ends with Volkstrauertag on 19
    // November instead of running by date.
    HolidayList(&list, QDate(2023, 5, 17), 0);
    ASSERT_EQ(list.size(), 13);
    EXPECT_EQ(list.first(), QStringLiteral("07.04.2023"));
    EXPECT_EQ(list.last(), QStringLiteral("19.11.2023"));

    // Berlin in 2025 adds two dates after the 13 general ones: Frauentag and then Tag der
    // Befreiung.
    HolidayList(&list, QDateTime(QDate(2025, 1, 1), QTime(12, 0)), 3);
    ASSERT_EQ(list.size(), 15);
    EXPECT_EQ(list.at(13), QStringLiteral("08.03.2025"));
    EXPECT_EQ(list.at(14), QStringLiteral("08.05.2025"));

    // Region 13 adds Bettag, Fronleichnam and Reformationstag after the general rows, again in
    // table order rather than by date.
    HolidayList(&list, QDate(2023, 1, 1), 13);
    EXPECT_EQ(list.mid(13), (QStringList{"22.11.2023", "08.06.2023", "31.10.2023"}));

    // Every row of 2023 that has a year: Reformationstag since 2018, both Frauentage, Weltkindertag.
    HolidayList(&list, QDate(2023, 1, 1), 17);
    // Region 17 takes every row, so the two Frauentag rows give 8 March twice: the list keeps
    // duplicates.
    ASSERT_EQ(list.size(), 23);
    EXPECT_EQ(list.mid(19), (QStringList{"31.10.2023", "08.03.2023", "08.03.2023", "20.09.2023"}));

    // A null list must be accepted without writing anything.
    HolidayList(nullptr, QDate(2023, 1, 1), 17);
}

// The reminder program tests membership in the list, the calendar asks IsHoliday: both must agree.
TEST(HolidayList, AgreesWithIsHoliday)
{
    // Years before, during and after the later laws, crossed with regions from none through 17 and
    // one outside, so every kind of row is compared day by day. 1 June only selects the year.
    for (int year : {2008, 2017, 2020, 2022, 2025}) {
        for (int region : {0, 2, 3, 7, 8, 13, 16, 17, 25}) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(year).arg(region).toStdString());
            QStringList list;
            HolidayList(&list, QDate(year, 6, 1), region);
            for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1))
                ASSERT_EQ(IsHoliday(d, region), list.contains(d.toString("dd.MM.yyyy"))) << d.toString().toStdString();
        }
    }
}

TEST(RegionName, NamesAndOutside)
{
    // Only 0 to 17 have names; 18 and -1 give an empty string.
    EXPECT_EQ(RegionName(0), QStringLiteral("Kein Bundesland"));
    EXPECT_EQ(RegionName(1), QString::fromUtf8("Baden-Württemberg"));
    EXPECT_EQ(RegionName(16), QString::fromUtf8("Thüringen"));
    EXPECT_EQ(RegionName(17), QString::fromUtf8("Alle Bundesländer"));
    EXPECT_TRUE(RegionName(18).isEmpty());
    EXPECT_TRUE(RegionName(-1).isEmpty());
}

TEST(HolidayName, Region17ShowsEveryName)
{
    QStringList names;
    // Two years are needed because region 17 sees Tag der Befreiung in 2025 but not in 2023. Each
    // name is collected once.
    for (int year : {2023, 2025}) {
        for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
            const QString name = HolidayName(d, 17);
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
        }
    }
    EXPECT_EQ(names.size(), 22); // the 19 old names and three new ones
}

} // namespace
