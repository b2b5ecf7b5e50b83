#include "reminder/ReminderSelection.h"

#include "platform/WaitCursor.h"
#include "reminder/ReminderQuery.h"
#include "rules/Serie.h"
#include "store/FormatSettings.h"
#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"
#include "store/TerminIndexes.h"

#include <algorithm>

TReminderSelection::TReminderSelection(const QDate& today, int region) : FToday(today), FRegion(region) {}

void TReminderSelection::AddRow(const TTerminRow& row)
{
    if (SQLToIntervall(row.Intervall) != 0)
        AddSeriesOccurrences(row);
    else if (row.Datum >= ReminderTodayValue(FToday))
        AddSingleEntry(row);
    // A single row dated before today came only through the series condition (an Intervall such
    // as 2.5 that the engine counts between 1 and 8): it is past, not due.
}

TRemData TReminderSelection::MakeEntry(const TTerminRow& row, const QString& datum) const
{
    TRemData entry;
    entry.Termin_ID = row.Termin_ID;
    entry.Datum = datum;
    entry.Zeit = SQLTimeToStr(row.Zeit);
    entry.Bezeichnung = row.Bezeichnung;
    entry.Farbe = SQLToColor(row.Farbe, 0);
    return entry;
}

void TReminderSelection::AddSingleEntry(const TTerminRow& row)
{
    FEntries.push_back(MakeEntry(row, SQLDateToStr(row.Datum)));
}

void TReminderSelection::AddSeriesOccurrences(const TTerminRow& row)
{
    bool ok = false;
    const int lead = row.Tage.trimmed().toInt(&ok);
    const QDate last = FToday.addDays(ok ? std::min(lead, MaxLeadDays) : 0);
    ExpandSerie(row, FToday, last, FRegion, [&](const QDate& date) { AddOccurrence(row, date); });
}

void TReminderSelection::AddOccurrence(const TTerminRow& row, const QDate& date)
{
    FEntries.push_back(MakeEntry(row, FormatDateTime(QStringLiteral("dd.mm.yyyy"), date)));
}

std::vector<TRemData> TReminderSelection::SortedEntries() const
{
    std::vector<TRemData> sorted = FEntries;
    SortRemEntries(sorted);
    return sorted;
}

void SortRemEntries(std::vector<TRemData>& entries)
{
    // The list sorts by its item text, day of the month first; users of the old program know
    // the list in this order, so it stays. Each text is made once, not in every comparison.
    std::vector<std::pair<QString, std::size_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        keys.emplace_back(RemItemText(entries[i]), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    std::vector<TRemData> sorted;
    sorted.reserve(entries.size());
    for (const auto& key : keys)
        sorted.push_back(std::move(entries[key.second]));
    entries = std::move(sorted);
}

std::vector<TRemData> SelectDueReminders(TSQLiteDatabase& database, const QDate& today, int region)
{
    TReminderSelection selection(today, region);
    if (database.TableExists(QStringLiteral("tab_termine"))) {
        TWaitCursor wait;
        // The reminder program never writes: a file without the calendar program's indexes is
        // read the plain way.
        const std::vector<TTerminRow> rows = HasTerminIndexes(database)
            ? QueryTerminRows(database, ReminderIndexedQueryText(),
                              {ReminderTodayValue(today), ReminderLimitValue(today)})
            : QueryTerminRows(database, ReminderQueryText(), {ReminderTodayValue(today)});
        for (const TTerminRow& row : rows)
            selection.AddRow(row);
    }
    return selection.SortedEntries();
}
