#include "rules/RangeRows.h"

#include "rules/RangeQuery.h"
#include "store/SQLiteTable3.h"

std::vector<TTerminRow> QueryRangeRows(TSQLiteDatabase& db, const QDate& From, const QDate& To,
                                       const std::optional<QStringList>& GroupIDs)
{
    if (!db.TableExists(QStringLiteral("tab_termine")))
        return {};
    const TRangeQuery query = BuildRangeQuery(From, To, GroupIDs);
    TSQLiteTable table = db.GetTable(query.SQL, query.Params);
    return ReadTerminRows(table);
}
