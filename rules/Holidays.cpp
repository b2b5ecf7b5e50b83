#include "rules/Holidays.h"

#include "store/FormatSettings.h"

#include <array>
#include <initializer_list>

namespace {

enum class TDateRule { Easter, Fixed, Advent };

// One row of the holiday table. Regions is a bit set over the region number; AllRegions rows
// apply to every number, 0 and numbers outside 0..17 included. FromYear/ToYear limit rows that
// came with later laws (0 = open).
struct THolidayRule {
    const char* Name;
    TDateRule Rule;
    int A;  // Easter/Advent: offset in days; Fixed: month
    int B;  // Fixed: day of month
    bool AllRegions;
    quint32 Regions;
    int FromYear;
    int ToYear;
};

constexpr quint32 Set(std::initializer_list<int> regions)
{
    quint32 bits = 0;
    for (int r : regions)
        bits |= quint32(1) << r;
    return bits | (quint32(1) << RegionAll);
}

// First matching row wins, so the order matters: 1 May 2008 is Christi Himmelfahrt.
// The rows after "Reformationstag" follow the state laws made since 2017.
constexpr std::array<THolidayRule, 26> kRules{{
    {"Karfreitag", TDateRule::Easter, -2, 0, true, 0, 0, 0},
    {"Ostersonntag", TDateRule::Easter, 0, 0, true, 0, 0, 0},
    {"Ostermontag", TDateRule::Easter, 1, 0, true, 0, 0, 0},
    {"Christi Himmelfahrt", TDateRule::Easter, 39, 0, true, 0, 0, 0},
    {"Pfingstsonntag", TDateRule::Easter, 49, 0, true, 0, 0, 0},
    {"Pfingstmontag", TDateRule::Easter, 50, 0, true, 0, 0, 0},
    {"Neujahr", TDateRule::Fixed, 1, 1, true, 0, 0, 0},
    {"Maifeiertag", TDateRule::Fixed, 5, 1, true, 0, 0, 0},
    {"Tag der Deutschen Einheit", TDateRule::Fixed, 10, 3, true, 0, 0, 0},
    {"1. Weihnachtsfeiertag", TDateRule::Fixed, 12, 25, true, 0, 0, 0},
    {"2. Weihnachtsfeiertag", TDateRule::Fixed, 12, 26, true, 0, 0, 0},
    // The Sunday before the first Sunday of Advent.
    {"Totensonntag", TDateRule::Advent, -28, 0, true, 0, 0, 0},
    {"Volkstrauertag", TDateRule::Advent, -35, 0, true, 0, 0, 0},
    {"Allerheiligen", TDateRule::Fixed, 11, 1, false, Set({1, 2, 10, 11, 12}), 0, 0},
    // The Wednesday before Totensonntag.
    {"Buß- und Bettag", TDateRule::Advent, -32, 0, false, Set({13}), 0, 0},
    {"Fronleichnam", TDateRule::Easter, 60, 0, false, Set({1, 2, 7, 10, 11, 12, 13, 16}), 0, 0},
    {"Heilige 3 Könige", TDateRule::Fixed, 1, 6, false, Set({1, 2, 14}), 0, 0},
    {"Mariä Himmelfahrt", TDateRule::Fixed, 8, 15, false, Set({2, 12}), 0, 0},
    {"Reformationstag", TDateRule::Fixed, 10, 31, false, Set({4, 8, 13, 14, 16}), 0, 0},
    // 500 years of the Reformation: a holiday in every state, once.
    {"Reformationstag", TDateRule::Fixed, 10, 31, true, 0, 2017, 2017},
    {"Reformationstag", TDateRule::Fixed, 10, 31, false, Set({5, 6, 9, 15}), 2018, 0},
    {"Internationaler Frauentag", TDateRule::Fixed, 3, 8, false, Set({3}), 2019, 0},
    {"Internationaler Frauentag", TDateRule::Fixed, 3, 8, false, Set({8}), 2023, 0},
    {"Weltkindertag", TDateRule::Fixed, 9, 20, false, Set({16}), 2019, 0},
    // Berlin made the 75th and 80th anniversaries holidays, nothing in between.
    {"Tag der Befreiung", TDateRule::Fixed, 5, 8, false, Set({3}), 2020, 2020},
    {"Tag der Befreiung", TDateRule::Fixed, 5, 8, false, Set({3}), 2025, 2025},
}};

bool Applies(const THolidayRule& rule, int year, int region)
{
    if (rule.FromYear != 0 && year < rule.FromYear)
        return false;
    if (rule.ToYear != 0 && year > rule.ToYear)
        return false;
    if (rule.AllRegions)
        return true;
    // Negative numbers and numbers beyond the set's width belong to no set.
    if (region < 0 || region >= 32)
        return false;
    return (rule.Regions >> region) & 1u;
}

// The days the movable rows of one year hang on.
struct TYearAnchors {
    int Year;
    QDate Easter;
    QDate Advent4;
};

TYearAnchors Anchors(int year)
{
    TYearAnchors anchors{year, {}, {}};
    if (year < 1 || year > 65535)
        return anchors;
    anchors.Easter = EasterDate(quint16(year));
    // Fourth Sunday of Advent: the last Sunday strictly before 25 December.
    const QDate christmas(year, 12, 25);
    anchors.Advent4 = christmas.addDays(-christmas.dayOfWeek());
    return anchors;
}

QDate RuleDate(const THolidayRule& rule, const TYearAnchors& anchors)
{
    switch (rule.Rule) {
    case TDateRule::Easter:
        return anchors.Easter.isValid() ? anchors.Easter.addDays(rule.A) : QDate();
    case TDateRule::Advent:
        return anchors.Advent4.isValid() ? anchors.Advent4.addDays(rule.A) : QDate();
    case TDateRule::Fixed:
        return QDate(anchors.Year, rule.A, rule.B);
    }
    return {};
}

// The dates of every row for one year. The recurrence rules ask about many days of the same
// year in a row, so the last year asked for is kept; the result is the same as recomputing.
struct TYearDates {
    int Year = 0;
    bool Valid = false;
    std::array<qint64, kRules.size()> Day{};
};

const TYearDates& DatesOfYear(int year)
{
    thread_local TYearDates cache;
    if (cache.Year == year && cache.Year != 0)
        return cache;
    const TYearAnchors anchors = Anchors(year);
    cache.Year = year;
    cache.Valid = anchors.Easter.isValid();
    for (std::size_t i = 0; i < kRules.size(); ++i)
        cache.Day[i] = cache.Valid ? RuleDate(kRules[i], anchors).toJulianDay() : 0;
    return cache;
}

} // namespace

QDate EasterDate(quint16 Year)
{
    if (Year == 0)
        return {};
    const int a = Year % 19;
    const int b = Year % 4;
    const int c = Year % 7;
    const int d = (19 * a + 24) % 30;
    const int e = (2 * b + 4 * c + 6 * d + 5) % 7;
    int day = 22 + d + e;
    int month = 3;
    if (day > 31) {
        day = d + e - 9;
        month = 4;
    }
    if (month == 4 && day == 26)
        day = 19;
    if (month == 4 && day == 25 && d == 28 && e == 6 && a > 10)
        day = 18;
    return QDate(Year, month, day);
}

QString HolidayName(const QDate& Datum, int Region)
{
    if (!Datum.isValid())
        return {};
    const TYearDates& dates = DatesOfYear(Datum.year());
    if (!dates.Valid)
        return {};
    const qint64 day = Datum.toJulianDay();
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        if (dates.Day[i] == day && Applies(kRules[i], dates.Year, Region))
            return QString::fromUtf8(kRules[i].Name);
    }
    return {};
}

QString HolidayName(const QDateTime& Datum, int Region)
{
    return HolidayName(Datum.date(), Region);
}

bool IsHoliday(const QDate& Datum, int Region)
{
    return !HolidayName(Datum, Region).isEmpty();
}

bool IsHoliday(const QDateTime& Datum, int Region)
{
    return IsHoliday(Datum.date(), Region);
}

std::vector<THoliday> HolidaysOfYear(int Year, int Region)
{
    std::vector<THoliday> result;
    const TYearAnchors anchors = Anchors(Year);
    if (!anchors.Easter.isValid())
        return result;
    for (const THolidayRule& rule : kRules) {
        if (Applies(rule, Year, Region))
            result.push_back({RuleDate(rule, anchors), QString::fromUtf8(rule.Name)});
    }
    return result;
}

void HolidayList(QStringList* List, const QDate& Datum, int Region)
{
    if (!List)
        return;
    List->clear();
    if (!Datum.isValid())
        return;
    for (const THoliday& holiday : HolidaysOfYear(Datum.year(), Region))
        List->append(DateToStr(holiday.Datum));
}

void HolidayList(QStringList* List, const QDateTime& Datum, int Region)
{
    HolidayList(List, Datum.date(), Region);
}

QString RegionName(int Region)
{
    static const char* const names[RegionCount] = {
        "Kein Bundesland",
        "Baden-Württemberg",
        "Bayern",
        "Berlin",
        "Brandenburg",
        "Bremen",
        "Hamburg",
        "Hessen",
        "Mecklenburg-Vorpommern",
        "Niedersachsen",
        "Nordrhein-Westfalen",
        "Rheinland-Pfalz",
        "Saarland",
        "Sachsen",
        "Sachsen-Anhalt",
        "Schleswig-Holstein",
        "Thüringen",
        "Alle Bundesländer",
    };
    if (Region < 0 || Region >= RegionCount)
        return {};
    return QString::fromUtf8(names[Region]);
}
