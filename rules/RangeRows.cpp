#include "rules/RangeRows.h"

#include "rules/RangeQuery.h"
#include "store/SQLiteTable3.h"

std::optional<std::vector<TTerminRow>> TryQueryRangeRows(TSQLiteDatabase& db, const QDate& From, const QDate& To,
                                                         const std::optional<QStringList>& GroupIDs)
{
    if (!db.TableExists(QStringLiteral("tab_termine")))
        return std::nullopt;
    const TRangeQuery query = BuildRangeQuery(From, To, GroupIDs);
    TSQLiteTable table = db.GetTable(query.SQL, query.Params);
    return ReadTerminRows(table);
}

std::vector<TTerminRow> QueryRangeRows(TSQLiteDatabase& db, const QDate& From, const QDate& To,
                                       const std::optional<QStringList>& GroupIDs)
{
    return TryQueryRangeRows(db, From, To, GroupIDs).value_or(std::vector<TTerminRow>());
}
