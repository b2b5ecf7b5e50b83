#pragma once
// The query that fetches every appointment row that can have an entry in From..To (both
// inclusive): running series and the rows dated inside the range.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

struct TRangeQuery {
    QString SQL;        // lines joined by CR LF, values as "?" placeholders
    QVariantList Params; // the values in placeholder order
};

// GroupIDs are plain identifiers (GR00000001, no quotes). Without a list there is no group
// clause; an empty list selects nothing.
TRangeQuery BuildRangeQuery(const QDate& From, const QDate& To,
                            const std::optional<QStringList>& GroupIDs = std::nullopt);

// The same rows, found through the indexes of store/TerminIndexes.h; without them this form reads
// the table more than once, so it is only for files that have them. The result starts with rowid and
// Zeit and is not sorted: QueryTerminRowsByZeit reads it in the plain query's order (which keeps
// stored order, that is rowid order, among equal times).
TRangeQuery BuildIndexedRangeQuery(const QDate& From, const QDate& To,
                                   const std::optional<QStringList>& GroupIDs = std::nullopt);

// The two halves the range query's rows come from, for a reader that keeps the series in memory
// (rules/SeriesCache.h). Each result starts with the columns rowid and Zeit as stored, before all
// columns of the table.
// Every series row (repetition code 1..8) of the groups, whatever its dates; after rowid and Zeit
// come Datum and EndDatum as stored, and whether EndDatum is no real date (so the row has no end).
// With `countOnly` just their number.
TRangeQuery BuildSeriesRowsQuery(const std::optional<QStringList>& GroupIDs = std::nullopt, bool countOnly = false);
// Every row of the groups dated inside From..To.
TRangeQuery BuildDatedRowsQuery(const QDate& From, const QDate& To,
                                const std::optional<QStringList>& GroupIDs = std::nullopt);
