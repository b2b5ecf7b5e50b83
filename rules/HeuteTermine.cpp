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
    if (SQLFlag(row.GanzTag))
        item.Text = QStringLiteral(": ") + row.Bezeichnung;
    else
        item.Text = SQLTimeToStr(row.Zeit) + QStringLiteral("  ") + row.Bezeichnung;
    item.Data.Termin_ID = row.Termin_ID;
    item.Data.Intervall = SQLToIntervall(row.Intervall);
    item.Data.Erinnerung = SQLFlag(row.Erinnerung);
    item.Data.Farbe = SQLToColor(row.Farbe, 0);
    item.Data.Status = SQLFlag(row.Status);
    Items.push_back(std::move(item));
}

bool LoadHeuteTermine(TSQLiteDatabase& db, TTerminItems& Items, const QDate& Today, int Region,
                      const std::optional<QStringList>& GroupIDs)
{
    FreeListObjects(Items);
    // The caller needs to tell a missing table from a day without entries.
    // Most running series have no entry today: their titles and colours are not even read.
    const auto hasEntry = [&](const TTerminRow& row) {
        bool found = false;
        ForEachEntry(row, Today, Today, Region, [&](const QDate&, int) { found = true; });
        return found;
    };
    const std::optional<std::vector<TTerminRow>> rows = TryQueryRangeRows(db, Today, Today, GroupIDs, hasEntry);
    if (!rows)
        return false;
    TTerminItems items;
    for (const TTerminRow& row : *rows)
        ForEachEntry(row, Today, Today, Region, [&](const QDate& d, int) { AddHeuteEntry(items, row, d); });
    Items = std::move(items);
    return true;
}
