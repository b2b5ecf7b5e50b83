/*
 * Builds the text-and-data items of one day's appointment lists from the calendar's range query.
 * LoadDayItems clears the list, reads the rows of day D, expands each row into its entries on that
 * day and passes each entry to a caller-given adder. LoadTagTermine and LoadHeuteTermine differ
 * only in that adder, which decides the item text and where Intervall comes from.
 */
#include "rules/HeuteTermine.h"

#include "rules/RangeRows.h"
#include "rules/RowDispatch.h"
#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"

void FreeListObjects(TTerminItems& Items)
{
    Items.clear();
}

void AddHeuteEntry(TTerminItems& Items, const TTerminRow& row, const QDate& D)
{
    TTerminItem item;
    // All-day rows show ": " in place of a time; the other fields are filled the same in either
    // case.
    if (SQLFlag(row.GanzTag))
        item.Text = QStringLiteral(": ") + row.Bezeichnung;
    else
        item.Text = SQLTimeToStr(row.Zeit) + QStringLiteral("  ") + row.Bezeichnung;
    item.Data.Termin_ID = row.Termin_ID;
    // Here Intervall is the row's own stored code, not the code of an occurrence.
    item.Data.Intervall = SQLToIntervall(row.Intervall);
    item.Data.Erinnerung = SQLFlag(row.Erinnerung);
    item.Data.Farbe = SQLToColor(row.Farbe, 0);
    item.Data.Status = SQLFlag(row.Status);
    Items.push_back(std::move(item));
}

void AddTerminEntry(TTerminItems& Items, const TTerminRow& row, int Intervall)
{
    TTerminItem item;
    item.Text = SQLTimeToStr(row.Zeit) + QStringLiteral("  ") + row.Bezeichnung;
    item.Data.Termin_ID = row.Termin_ID;
    item.Data.Intervall = Intervall;
    item.Data.Erinnerung = SQLFlag(row.Erinnerung);
    item.Data.Farbe = SQLToColor(row.Farbe, 0);
    item.Data.Status = SQLFlag(row.Status);
    Items.push_back(std::move(item));
}

bool LoadDayItems(TSQLiteDatabase& db, TTerminItems& Items, const QDate& D, int Region,
                  const std::optional<QStringList>& GroupIDs, TItemAdd add)
{
    // Clearing first means a missing table or a raised engine error leaves Items empty.
    FreeListObjects(Items);
    // The caller needs to tell a missing table from a day without entries.
    // Most running series have no entry on the day: their titles and colours are not even read.
    const auto hasEntry = [&](const TTerminRow& row) { return HasEntry(row, D, D, Region); };
    const std::optional<std::vector<TTerminRow>> rows = TryQueryRangeRows(db, D, D, GroupIDs, hasEntry);
    // No result means tab_termine is missing, which is reported as false.
    if (!rows)
        return false;
    // Entries gather in a local list and replace Items only after every row is expanded, so an
    // exception from ForEachEntry or add leaves Items as cleared above.
    TTerminItems items;
    for (const TTerminRow& row : *rows)
        ForEachEntry(row, D, D, Region, [&](const QDate& d, int intervall) { add(items, row, d, intervall); });
    Items = std::move(items);
    return true;
}

bool LoadTagTermine(TSQLiteDatabase& db, TTerminItems& Items, const QDate& D, int Region,
                    const std::optional<QStringList>& GroupIDs)
{
    return LoadDayItems(db, Items, D, Region, GroupIDs,
                        [](TTerminItems& items, const TTerminRow& row, const QDate&, int intervall) {
                            AddTerminEntry(items, row, intervall);
                        });
}

bool LoadHeuteTermine(TSQLiteDatabase& db, TTerminItems& Items, const QDate& Today, int Region,
                      const std::optional<QStringList>& GroupIDs)
{
    return LoadDayItems(db, Items, Today, Region, GroupIDs,
                        [](TTerminItems& items, const TTerminRow& row, const QDate& d, int) { AddHeuteEntry(items, row, d); });
}
