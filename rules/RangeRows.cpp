/*
 * Fetches the range rows through one of two queries. TryQueryRangeRows checks that tab_termine
 * exists and whether the indexes are there. ReadRangeRows then builds the indexed or the plain
 * query and reads it. QueryRangeRows folds a missing table into an empty result.
 */
#include "rules/RangeRows.h"

#include "rules/RangeQuery.h"
#include "store/SQLiteTable3.h"
#include "store/TerminIndexes.h"

std::optional<std::vector<TTerminRow>> TryQueryRangeRows(TSQLiteDatabase& db, const QDate& From, const QDate& To,
                                                         const std::optional<QStringList>& GroupIDs,
                                                         const TTerminRowFilter& keep)
{
    if (!db.TableExists(QStringLiteral("tab_termine")))
        return std::nullopt;
    return ReadRangeRows(db, HasTerminIndexes(db), From, To, GroupIDs, keep);
}

std::vector<TTerminRow> ReadRangeRows(TSQLiteDatabase& db, bool indexed, const QDate& From, const QDate& To,
                                      const std::optional<QStringList>& GroupIDs, const TTerminRowFilter& keep)
{
    // A file the calendar program has not opened since it adds its indexes is read as before.
    if (indexed) {
        const TRangeQuery query = BuildIndexedRangeQuery(From, To, GroupIDs);
        // Both paths yield the same rows in the same order; only the plain query sorts them in the
        // engine.
        return QueryTerminRowsByZeit(db, query.SQL, query.Params, keep);
    }
    const TRangeQuery query = BuildRangeQuery(From, To, GroupIDs);
    return QueryTerminRows(db, query.SQL, query.Params, keep);
}

std::vector<TTerminRow> QueryRangeRows(TSQLiteDatabase& db, const QDate& From, const QDate& To,
                                       const std::optional<QStringList>& GroupIDs)
{
    // No filter is passed, so every row is kept.
    return TryQueryRangeRows(db, From, To, GroupIDs).value_or(std::vector<TTerminRow>());
}
