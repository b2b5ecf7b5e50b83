#pragma once
// Occurrences of a repeating appointment. A series is one row; nothing is stored per occurrence.
// Ranges are inclusive at both ends, and every walk is bounded by the days of its range.
#include "rules/TerminRow.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>

struct TSerie {
    int Intervall = 0; // 1 weekdays, 2 weekly, 3 14 days, 4 28 days, 5 monthly,
                       // 6 quarterly, 7 half-yearly, 8 yearly
    QDate Start;       // no occurrence before it
    QDate End;         // inclusive; invalid = no end
    QString Wochentage; // code 1: the digits 1 (Monday) .. 7 (Sunday)
    bool Fest = false;  // code 8: same day and month instead of the same day of the year
    bool AlsoOnHolidays = false;

    // Codes 6 to 8 without Fest compare day-of-year numbers: those of Start and of Start plus
    // 3, 6 and 9 months, each taken in its own year. They do not depend on the day tested.
    std::array<int, 4> YearDays{};
    int YearDayCount = 0;
};

// Reads the repetition columns of a row. Nothing for a single appointment or a series whose
// Datum cannot be read (such a series has no occurrence at all).
std::optional<TSerie> ReadSerie(const TTerminRow& row);

// True when the series occurs on D; occurrences on a holiday of the region are dropped unless
// the series is flagged to occur on holidays too.
bool OccursOn(const TSerie& serie, const QDate& D, int Region);
bool OccursOn(const TTerminRow& row, const QDate& D, int Region);

using TDateEmit = std::function<void(const QDate&)>;

// Calls OnDate for every day of From..To, ascending, on which the series occurs. Walks only the
// days of the range that lie between the series' start and end.
void ExpandSerie(const TSerie& serie, const QDate& From, const QDate& To, int Region, const TDateEmit& OnDate);
void ExpandSerie(const TTerminRow& row, const QDate& From, const QDate& To, int Region, const TDateEmit& OnDate);
// The first of those days, without walking on; invalid when there is none.
QDate FirstOccurrence(const TSerie& serie, const QDate& From, const QDate& To, int Region);
