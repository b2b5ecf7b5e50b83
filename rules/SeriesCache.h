#pragma once
// The series rows of the shown groups, held between the reloads of the calendar window. In a file
// of many years the running series are most of every month's rows, and reading them by rowid is
// most of a reload; with them in memory a month reads only the rows dated inside it.
// What it returns is exactly what the range query returns, row for row and in the same order. Any
// change to the file (through this connection or another one, or another connection altogether)
// or to the groups drops them; the first reading after it goes through the range query, the second
// reads the series again.
#include "rules/TerminRow.h"
#include "store/SQLiteDatabase.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class TSeriesCache {
public:
    // Above `maxSeries` series the rows are read by the range query as before, instead of holding a
    // copy of most of the file in memory.
    explicit TSeriesCache(std::size_t maxSeries = 50000) : FMaxSeries(maxSeries) {}

    // The rows of TryQueryRangeRows(db, From, To, GroupIDs, keep). A file without the indexes of
    // store/TerminIndexes.h is read by the range query.
    std::optional<std::vector<TTerminRow>> RangeRows(TSQLiteDatabase& db, const QDate& From, const QDate& To,
                                                     const std::optional<QStringList>& GroupIDs,
                                                     const TTerminRowFilter& keep = {});
    // The same rows handed to `onRow` one by one, without copying them; false when tab_termine is
    // missing. A row is valid only inside the call. Rows read from the file that `needed` turns
    // down are not read further and left out (see QueryTerminRows); kept series all come.
    bool ForEachRangeRow(TSQLiteDatabase& db, const QDate& From, const QDate& To,
                         const std::optional<QStringList>& GroupIDs,
                         const std::function<void(const TTerminRow&)>& onRow, const TTerminRowFilter& needed = {});

    // How often the series were read (or counted, when too many) from the file.
    int Fills() const { return FFills; }
    // How many series are held now.
    std::size_t Held() const { return FSeries.size(); }

private:
    struct TSerie {
        qint64 RowID = 0;
        TStoredValue Zeit;
        TStoredValue Datum;
        TStoredValue EndDatum;
        bool OhneEnde = false; // EndDatum is no real date
        TTerminRow Row;
    };

    void Fill(TSQLiteDatabase& db, const std::optional<QStringList>& GroupIDs);
    void Drop();

    std::size_t FMaxSeries;
    // The version and groups of the last reading: a second reading of an unchanged file keeps the
    // series (FKept), or finds them too many (FTooMany).
    bool FSeen = false;
    TSQLiteDatabase::TDataVersion FSeenVersion;
    std::optional<QStringList> FSeenGroupIDs;
    bool FKept = false;
    bool FTooMany = false;
    std::vector<TSerie> FSeries;
    int FFills = 0;
};
