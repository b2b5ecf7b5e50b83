#include "rules/Serie.h"

#include "rules/Holidays.h"
#include "store/SQLUtils.h"

#include <algorithm>

namespace {

// The rule of the repetition code alone, without start, end and holidays.
bool MatchesCode(const TSerie& serie, const QDate& d)
{
    switch (serie.Intervall) {
    case 1:
        return serie.Wochentage.contains(QChar(u'0' + d.dayOfWeek()));
    case 2:
        return serie.Start.daysTo(d) % 7 == 0;
    case 3:
        return serie.Start.daysTo(d) % 14 == 0;
    case 4:
        return serie.Start.daysTo(d) % 28 == 0;
    case 5:
        // No last-day rule: a series on the 31st skips the shorter months.
        return d.day() == serie.Start.day();
    case 6:
    case 7:
    case 8:
        if (serie.Intervall == 8 && serie.Fest)
            return d.day() == serie.Start.day() && d.month() == serie.Start.month();
        for (int i = 0; i < serie.YearDayCount; ++i) {
            if (serie.YearDays[i] == d.dayOfYear())
                return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace

std::optional<TSerie> ReadSerie(const TTerminRow& row)
{
    TSerie serie;
    serie.Intervall = SQLToIntervall(row.Intervall);
    if (serie.Intervall == 0)
        return std::nullopt;
    serie.Start = SQLToDate(row.Datum);
    if (!serie.Start.isValid())
        return std::nullopt;
    serie.End = ReadEndDatum(row.EndDatum);
    serie.Wochentage = row.Wochentage;
    serie.Fest = SQLFlag(row.Fest);
    serie.AlsoOnHolidays = SQLFlag(row.Holidays);

    // Quarterly: start plus 0, 3, 6, 9 months; half-yearly: plus 0, 6; yearly: the start only.
    const int anchors = serie.Intervall == 6 ? 4 : serie.Intervall == 7 ? 2 : 1;
    const int monthStep = serie.Intervall == 7 ? 6 : 3;
    for (int i = 0; i < anchors; ++i) {
        // addMonths keeps the day of the month, clamped to the last day of the target month.
        const QDate anchor = serie.Start.addMonths(i * monthStep);
        if (anchor.isValid())
            serie.YearDays[serie.YearDayCount++] = anchor.dayOfYear();
    }
    return serie;
}

bool OccursOn(const TSerie& serie, const QDate& D, int Region)
{
    if (!D.isValid() || !serie.Start.isValid() || D < serie.Start)
        return false;
    if (serie.End.isValid() && D > serie.End)
        return false;
    if (!MatchesCode(serie, D))
        return false;
    // The holiday test is the dearest one, so it comes last.
    return serie.AlsoOnHolidays || !IsHoliday(D, Region);
}

bool OccursOn(const TTerminRow& row, const QDate& D, int Region)
{
    const std::optional<TSerie> serie = ReadSerie(row);
    return serie && OccursOn(*serie, D, Region);
}

namespace {
// Walks the occurrences of From..To ascending; `onDate` returns false to end the walk early.
template <class OnDate> void WalkSerie(const TSerie& serie, const QDate& From, const QDate& To, int Region, OnDate&& onDate)
{
    if (!From.isValid() || !To.isValid() || !serie.Start.isValid())
        return;
    const QDate first = qMax(From, serie.Start);
    const QDate last = serie.End.isValid() ? qMin(To, serie.End) : To;
    if (last < first)
        return;
    // False once the walk is to end.
    auto emitIfOccurs = [&](const QDate& d) {
        return !(d.isValid() && d >= first && d <= last && OccursOn(serie, d, Region)) || onDate(d);
    };
    // Codes 5 to 8 fall on at most a few days per month or year. Testing every day of the range
    // costs a calendar conversion per day; trying only those days, ascending, finds the same ones.
    if (serie.Intervall == 5) {
        for (QDate month(first.year(), first.month(), 1); month.isValid() && month <= last;
             month = month.addMonths(1)) {
            if (!emitIfOccurs(QDate(month.year(), month.month(), serie.Start.day())))
                return;
        }
        return;
    }
    if (serie.Intervall >= 6 && serie.Intervall <= 8) {
        std::array<int, 4> yearDays = serie.YearDays;
        const auto used = yearDays.begin() + std::clamp(serie.YearDayCount, 0, int(yearDays.size()));
        std::sort(yearDays.begin(), used);
        const int count = int(std::unique(yearDays.begin(), used) - yearDays.begin());
        for (int year = first.year(); year <= last.year(); ++year) {
            if (serie.Intervall == 8 && serie.Fest) {
                if (!emitIfOccurs(QDate(year, serie.Start.month(), serie.Start.day())))
                    return;
                continue;
            }
            const QDate newYear(year, 1, 1);
            for (int i = 0; i < count; ++i) {
                // Day 366 of a common year would be the next new year, which is no match.
                const QDate d = newYear.addDays(yearDays[std::size_t(i)] - 1);
                if (d.year() == year && !emitIfOccurs(d))
                    return;
            }
        }
        return;
    }
    // Counted in days from `first`, not compared as dates: stepping past the last representable
    // date gives an invalid date, which would compare below every valid one.
    const qint64 days = first.daysTo(last);
    qint64 offset = 0;
    qint64 step = 1;
    if (serie.Intervall >= 2 && serie.Intervall <= 4) {
        // Only every 7th, 14th or 28th day counted from the start can match.
        step = serie.Intervall == 2 ? 7 : serie.Intervall == 3 ? 14 : 28;
        const qint64 behind = serie.Start.daysTo(first) % step;
        offset = behind == 0 ? 0 : step - behind;
    }
    for (qint64 i = offset; i <= days; i += step) {
        const QDate d = first.addDays(i);
        if (OccursOn(serie, d, Region) && !onDate(d))
            return;
    }
}
} // namespace

void ExpandSerie(const TSerie& serie, const QDate& From, const QDate& To, int Region, const TDateEmit& OnDate)
{
    WalkSerie(serie, From, To, Region, [&](const QDate& d) {
        OnDate(d);
        return true;
    });
}

QDate FirstOccurrence(const TSerie& serie, const QDate& From, const QDate& To, int Region)
{
    QDate found;
    WalkSerie(serie, From, To, Region, [&](const QDate& d) {
        found = d;
        return false;
    });
    return found;
}

void ExpandSerie(const TTerminRow& row, const QDate& From, const QDate& To, int Region, const TDateEmit& OnDate)
{
    if (const std::optional<TSerie> serie = ReadSerie(row))
        ExpandSerie(*serie, From, To, Region, OnDate);
}
