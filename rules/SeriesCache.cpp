#include "rules/SeriesCache.h"

#include "rules/RangeQuery.h"
#include "rules/RangeRows.h"
#include "store/SQLUtils.h"
#include "store/TerminIndexes.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>

namespace {

// Short values repeat in nearly every row (flags, codes, colours, times, groups): one shared copy
// each. Dates are left alone: nearly every row has its own.
class TInterner {
public:
    void Share(TTerminRow& row)
    {
        for (QString* field : {&row.GanzTag, &row.Intervall, &row.Holidays, &row.Fest, &row.Status, &row.Erinnerung,
                               &row.Tage, &row.Wochentage, &row.Zeit, &row.Gruppe_ID, &row.Farbe}) {
            if (field->isEmpty())
                continue;
            const char16_t first = field->front().unicode();
            if (field->size() == 1 && first < 128) {
                QString& known = FSingle[first];
                if (known.isNull())
                    known = *field;
                *field = known;
                continue;
            }
            if (field->size() > 12)
                continue;
            auto known = FTexts.constFind(*field);
            if (known == FTexts.constEnd())
                known = FTexts.insert(*field, *field);
            *field = known.value();
        }
    }

private:
    std::array<QString, 128> FSingle;
    QHash<QString, QString> FTexts;
};

struct TCandidate {
    const TStoredValue* Zeit;
    qint64 RowID;
    const TTerminRow* Row;
};

bool Before(const TCandidate& a, const TCandidate& b)
{
    return ZeitOrderBefore(*a.Zeit, a.RowID, *b.Zeit, b.RowID);
}

} // namespace

void TSeriesCache::Fill(TSQLiteDatabase& db, const std::optional<QStringList>& GroupIDs)
{
    ++FFills;
    // Counted from the index first: too many are not read at all.
    const TRangeQuery count = BuildSeriesRowsQuery(GroupIDs, true);
    qint64 series = 0;
    db.ForEachRow(count.SQL, count.Params, [&](const TSQLiteRow& row) { series = row.Value(0).Integer; });
    FTooMany = series > qint64(FMaxSeries);
    if (FTooMany)
        return;
    FSeries.reserve(std::size_t(series));
    const TRangeQuery query = BuildSeriesRowsQuery(GroupIDs);
    TInterner interner;
    try {
        ForEachTerminRow(db, query.SQL, query.Params, [&](TTerminRow&& row, const TSQLiteRow& result) {
            if (FTooMany)
                return;
            if (FSeries.size() >= FMaxSeries) {
                FTooMany = true;
                FSeries.clear();
                FSeries.shrink_to_fit();
                return;
            }
            interner.Share(row);
            TSerie serie;
            serie.RowID = result.Value(0).Integer;
            serie.Zeit = result.Value(1);
            serie.Datum = result.Value(2);
            serie.EndDatum = result.Value(3);
            serie.OhneEnde = result.Value(4).Integer != 0;
            serie.Row = std::move(row);
            FSeries.push_back(std::move(serie));
        });
    } catch (...) {
        FSeries.clear();
        throw;
    }
    // Kept in the order of the result, so a month only merges its dated rows into them.
    SortByPositions(FSeries, [](const TSerie& a, const TSerie& b) {
        return ZeitOrderBefore(a.Zeit, a.RowID, b.Zeit, b.RowID);
    });
}

void TSeriesCache::Drop()
{
    FKept = false;
    FTooMany = false;
    FSeries.clear();
    FSeries.shrink_to_fit();
}

bool TSeriesCache::ForEachRangeRow(TSQLiteDatabase& db, const QDate& From, const QDate& To,
                                   const std::optional<QStringList>& GroupIDs,
                                   const std::function<void(const TTerminRow&)>& onRow,
                                   const TTerminRowFilter& needed)
{
    if (!db.TableExists(QStringLiteral("tab_termine"))) {
        Drop();
        FSeen = false;
        return false;
    }
    const bool indexed = HasTerminIndexes(db);
    auto throughQuery = [&] {
        for (const TTerminRow& row : ReadRangeRows(db, indexed, From, To, GroupIDs, needed))
            onRow(row);
        return true;
    };
    if (!indexed) {
        Drop();
        FSeen = false;
        return throughQuery();
    }
    // Read before the series: a change made while they are read shows as a new version next time.
    const TSQLiteDatabase::TDataVersion version = db.DataVersion();
    if (!FSeen || !(version == FSeenVersion) || GroupIDs != FSeenGroupIDs) {
        // Reading every series costs a few months' reading: right after a change (a saved
        // appointment, the first paint) the month is read as before, and the series are kept once
        // the file stayed as it is until the next reading (a step to another month).
        Drop();
        FSeen = true;
        FSeenVersion = version;
        FSeenGroupIDs = GroupIDs;
        return throughQuery();
    }
    if (!FKept) {
        Fill(db, GroupIDs);
        FKept = true;
    }
    if (FTooMany)
        return throughQuery();

    // The rows dated inside the range, from the file; they include the series dated there.
    std::vector<TSerie> dated;
    QSet<qint64> datedIDs;
    const TRangeQuery query = BuildDatedRowsQuery(From, To, GroupIDs);
    ForEachTerminRow(db, query.SQL, query.Params, [&](TTerminRow&& row, const TSQLiteRow& result) {
        TSerie d;
        d.RowID = result.Value(0).Integer;
        d.Zeit = result.Value(1);
        d.Row = std::move(row);
        datedIDs.insert(d.RowID);
        dated.push_back(std::move(d));
    });

    // The series begun by the end of the range and not ended before its start, compared as the
    // engine compares a stored value with a bound date text.
    const TStoredValue first = TStoredValue::Text(DateToSQL(From).toLatin1());
    const TStoredValue last = TStoredValue::Text(DateToSQL(To).toLatin1());
    std::vector<TCandidate> running;
    running.reserve(FSeries.size());
    for (const TSerie& s : FSeries) {
        if (s.Datum.IsNull() || CompareStoredValues(s.Datum, last) > 0)
            continue;
        const bool ends = !s.EndDatum.IsNull() && !s.OhneEnde && CompareStoredValues(s.EndDatum, first) < 0;
        if (!ends && !datedIDs.contains(s.RowID))
            running.push_back({&s.Zeit, s.RowID, &s.Row});
    }
    std::vector<TCandidate> inside;
    inside.reserve(dated.size());
    for (const TSerie& d : dated)
        inside.push_back({&d.Zeit, d.RowID, &d.Row});
    std::sort(inside.begin(), inside.end(), Before);
    std::vector<TCandidate> candidates(running.size() + inside.size());
    std::merge(running.begin(), running.end(), inside.begin(), inside.end(), candidates.begin(), Before);
    for (const TCandidate& c : candidates)
        onRow(*c.Row);
    return true;
}

std::optional<std::vector<TTerminRow>> TSeriesCache::RangeRows(TSQLiteDatabase& db, const QDate& From,
                                                               const QDate& To,
                                                               const std::optional<QStringList>& GroupIDs,
                                                               const TTerminRowFilter& keep)
{
    std::vector<TTerminRow> rows;
    const bool table = ForEachRangeRow(db, From, To, GroupIDs, [&](const TTerminRow& row) {
        if (!keep || keep(row))
            rows.push_back(row);
    });
    if (!table)
        return std::nullopt;
    return rows;
}
