#pragma once
#include "reminder/RemData.h"
#include "rules/TerminRow.h"

#include <QDate>
#include <QString>
#include <vector>

class TSQLiteDatabase;

// The longest span a series is walked: the calendar program writes lead times of 0 to 99 days;
// a larger value from elsewhere must not make the start hang.
inline constexpr int MaxLeadDays = 3653;

// Turns the rows of the reminder query into due entries for one day `today` and one region.
// Single appointments give one entry on their Datum; series give one entry per occurrence from
// today up to today + their own Tage.
class TReminderSelection {
public:
    TReminderSelection(const QDate& today, int region);

    // Dispatch by Intervall: an integer 1..8 is a series, anything else a single appointment
    // (one dated before today is past and gives nothing).
    void AddRow(const TTerminRow& row);
    void AddSingleEntry(const TTerminRow& row);
    void AddSeriesOccurrences(const TTerminRow& row);
    void AddOccurrence(const TTerminRow& row, const QDate& date);

    const std::vector<TRemData>& Entries() const { return FEntries; }
    // The entries in the list's order: ascending by item text ("dd.mm.yyyy HH:MM"), without regard
    // to case; equal texts keep the order they were added in. Day of the month therefore comes
    // first: 01.06.2025 is listed before 30.05.2025.
    std::vector<TRemData> SortedEntries() const;

private:
    TRemData MakeEntry(const TTerminRow& row, const QString& datum) const;

    QDate FToday;
    int FRegion;
    std::vector<TRemData> FEntries;
};

// Sorts entries into the list's order (see SortedEntries).
void SortRemEntries(std::vector<TRemData>& entries);

// Runs the reminder query on the connection and returns the due entries in the list's order.
// No tab_termine gives no entries. Errors of the database layer are raised.
std::vector<TRemData> SelectDueReminders(TSQLiteDatabase& database, const QDate& today, int region);
