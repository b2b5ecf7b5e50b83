#pragma once
// Runs the range query on a connection and reads its rows.
#include "rules/TerminRow.h"

#include <QDate>
#include <QStringList>
#include <optional>
#include <vector>

class TSQLiteDatabase;

// Every row that can have an entry in From..To, ordered by Zeit; nothing when tab_termine is
// missing, for callers that must tell that from an empty range. Engine errors are raised as
// ESQLiteException.
// With a filter, only the rows it keeps (see QueryTerminRows).
std::optional<std::vector<TTerminRow>> TryQueryRangeRows(TSQLiteDatabase& db, const QDate& From, const QDate& To,
                                                         const std::optional<QStringList>& GroupIDs = std::nullopt,
                                                         const TTerminRowFilter& keep = {});

// The same rows, for a caller that has made sure tab_termine exists and knows whether the indexes
// of store/TerminIndexes.h are there (`indexed`).
std::vector<TTerminRow> ReadRangeRows(TSQLiteDatabase& db, bool indexed, const QDate& From, const QDate& To,
                                      const std::optional<QStringList>& GroupIDs, const TTerminRowFilter& keep = {});

// The same rows; no rows when tab_termine is missing.
std::vector<TTerminRow> QueryRangeRows(TSQLiteDatabase& db, const QDate& From, const QDate& To,
                                       const std::optional<QStringList>& GroupIDs = std::nullopt);
