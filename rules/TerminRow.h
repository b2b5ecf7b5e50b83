#pragma once
// One row of tab_termine as every reader sees it: each column as text, NULL as the empty text.
// Rows written by other tools may hold anything; the reading helpers below never fail.
#include "store/StoredValue.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <algorithm>
#include <functional>
#include <vector>

class TSQLiteDatabase;
class TSQLiteTable;

struct TTerminRow {
    QString Termin_ID;
    QString Gruppe_ID;
    QString Datum;
    QString Zeit;
    QString GanzTag;
    QString Intervall;
    QString Wochentage;
    QString Holidays;
    QString EndDatum;
    QString Fest;
    QString Status;
    QString Bezeichnung;
    QString Beschreibung;
    QString Farbe;
    QString Erinnerung;
    QString Tage;
};

// Every row of the result, read by column name from the first row on; a column the result lacks
// reads as the empty text. The table's position ends past the last row.
std::vector<TTerminRow> ReadTerminRows(TSQLiteTable& table);

// Decides on a row of which only Termin_ID, Datum, Zeit and the repetition columns (Intervall,
// Wochentage, Holidays, EndDatum, Fest) have been read whether the caller needs it at all.
using TTerminRowFilter = std::function<bool(const TTerminRow&)>;

// Runs a query over tab_termine and reads its rows as they come, by column name like
// ReadTerminRows; nothing of the result is held besides the rows. With a filter, rows it turns
// down are left out and their other columns are not read. Engine errors are raised.
std::vector<TTerminRow> QueryTerminRows(TSQLiteDatabase& db, const QString& sql, const QVariantList& params,
                                        const TTerminRowFilter& keep = {});

// Whether a row comes before another in ORDER BY Zeit, rowid: times as stored (ordered as the engine
// orders values), then rowids.
bool ZeitOrderBefore(const TStoredValue& zeitA, qint64 rowA, const TStoredValue& zeitB, qint64 rowB);

// Sorts by `before` on positions, moving each item once: for items that cost more to move than to
// compare, as rows of sixteen texts do.
template <class T, class Before> void SortByPositions(std::vector<T>& items, Before before)
{
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return before(items[a], items[b]); });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}

// The same rows sorted as ORDER BY Zeit, rowid sorts them, for a query without ORDER BY whose result
// starts with the columns rowid and Zeit (as stored): sorting pointers costs less than the engine's
// sorting of whole rows.
std::vector<TTerminRow> QueryTerminRowsByZeit(TSQLiteDatabase& db, const QString& sql, const QVariantList& params,
                                              const TTerminRowFilter& keep = {});

class TSQLiteRow;
// The same reading with every column, handing each row to `onRow` together with the engine's row,
// for callers that read further columns of the result (rowid, raw values) themselves.
void ForEachTerminRow(TSQLiteDatabase& db, const QString& sql, const QVariantList& params,
                      const std::function<void(TTerminRow&& row, const TSQLiteRow& result)>& onRow);

// EndDatum as a date; invalid (no end) when empty, shorter than ten characters or unreadable.
QDate ReadEndDatum(const QString& endDatum);
