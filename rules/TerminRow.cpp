/*
 * Turns the rows of tab_termine queries into TTerminRow records of text, read by column name.
 * ReadTerminRows walks a table result that is already fetched. ReadKeptRows streams rows from the
 * engine through ForEachRow and serves three callers: QueryTerminRows collects the rows,
 * QueryTerminRowsByZeit keys them by rowid and Zeit and then sorts them, and ForEachTerminRow
 * hands each row on. Both readers look up column positions once and pair them with Fields, which
 * must list the members in the order of kColumns. ReadEndDatum reads EndDatum as a date.
 */
#include "rules/TerminRow.h"

#include "store/FormatSettings.h"
#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"

#include <algorithm>
#include <array>

namespace {

// Column names in the order of the fields of TTerminRow.
constexpr std::array<const char*, 16> kColumns{
    "TERMIN_ID", "GRUPPE_ID", "DATUM", "ZEIT", "GANZTAG", "INTERVALL", "WOCHENTAGE", "HOLIDAYS",
    "ENDDATUM", "FEST", "STATUS", "BEZEICHNUNG", "BESCHREIBUNG", "FARBE", "ERINNERUNG", "TAGE",
};

// Pointers into `row` at the positions of kColumns, so one loop can fill any column. They are
// valid only while `row` stays where it is, which is why they are taken anew for each row before
// that row is moved.
std::array<QString*, 16> Fields(TTerminRow& row)
{
    return {&row.Termin_ID, &row.Gruppe_ID, &row.Datum, &row.Zeit, &row.GanzTag, &row.Intervall,
            &row.Wochentage, &row.Holidays, &row.EndDatum, &row.Fest, &row.Status, &row.Bezeichnung,
            &row.Beschreibung, &row.Farbe, &row.Erinnerung, &row.Tage};
}

} // namespace

std::vector<TTerminRow> ReadTerminRows(TSQLiteTable& table)
{
    std::vector<TTerminRow> rows;
    // An empty result returns before any column lookup is done.
    if (table.Eof())
        return rows;
    // Looked up once; a result without some column (another query, an old file) reads it empty.
    std::array<int, kColumns.size()> index{};
    const QStringList& columns = table.Columns();
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        index[i] = int(columns.indexOf(QLatin1String(kColumns[i])));

    rows.reserve(std::size_t(table.Count()));
    for (; !table.Eof(); table.Next()) {
        TTerminRow row;
        const auto fields = Fields(row);
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            if (index[i] >= 0)
                *fields[i] = table.FieldAsString(index[i]);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {
// Reads the rows as QueryTerminRows does and hands each kept one over with the engine's row.
void ReadKeptRows(TSQLiteDatabase& db, const QString& sql, const QVariantList& params, const TTerminRowFilter& keep,
                  const std::function<void(TTerminRow&& row, const TSQLiteRow& result)>& onKept)
{
    // Positions in kColumns of what a filter sees; the rest is read only for rows it keeps.
    constexpr std::array<std::size_t, 8> kFirst{0, 2, 3, 5, 6, 7, 8, 9};
    // Marks the columns that kFirst reads (TERMIN_ID, DATUM, ZEIT, and INTERVALL through FEST), so
    // the full pass below does not read them a second time.
    std::array<bool, kColumns.size()> inFirst{};
    for (std::size_t i : kFirst)
        inFirst[i] = true;

    std::array<int, kColumns.size()> index{};
    bool first = true;
    db.ForEachRow(sql, params, [&](const TSQLiteRow& result) {
        // Positions are taken from the first row only, since every row of one result has the same
        // columns.
        if (first) {
            for (std::size_t i = 0; i < kColumns.size(); ++i)
                index[i] = result.ColumnIndex(QLatin1String(kColumns[i]));
            first = false;
        }
        TTerminRow row;
        const auto fields = Fields(row);
        if (keep) {
            for (std::size_t i : kFirst) {
                if (index[i] >= 0)
                    *fields[i] = result.FieldAsString(index[i]);
            }
            if (!keep(row))
                return;
        }
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            // Without a filter, every column that is present is read here. With a filter, only the
            // columns outside kFirst are read; for example, BEZEICHNUNG at position 11 is read
            // only after keep has accepted the row.
            if (index[i] >= 0 && !(keep && inFirst[i]))
                *fields[i] = result.FieldAsString(index[i]);
        }
        onKept(std::move(row), result);
    });
}
} // namespace

std::vector<TTerminRow> QueryTerminRows(TSQLiteDatabase& db, const QString& sql, const QVariantList& params,
                                        const TTerminRowFilter& keep)
{
    std::vector<TTerminRow> rows;
    ReadKeptRows(db, sql, params, keep, [&](TTerminRow&& row, const TSQLiteRow&) { rows.push_back(std::move(row)); });
    return rows;
}

std::vector<TTerminRow> QueryTerminRowsByZeit(TSQLiteDatabase& db, const QString& sql, const QVariantList& params,
                                              const TTerminRowFilter& keep)
{
    struct TKeyed {
        TStoredValue Zeit;
        qint64 RowID;
        TTerminRow Row;
    };
    std::vector<TKeyed> keyed;
    ReadKeptRows(db, sql, params, keep, [&](TTerminRow&& row, const TSQLiteRow& result) {
        // Result column 1 must be Zeit as stored and column 0 the rowid, which is the shape the
        // query has to have; the stored value keeps the engine's ordering of values for the sort.
        keyed.push_back({result.Value(1), result.Value(0).Integer, std::move(row)});
    });
    SortByPositions(keyed, [](const TKeyed& a, const TKeyed& b) {
        return ZeitOrderBefore(a.Zeit, a.RowID, b.Zeit, b.RowID);
    });
    std::vector<TTerminRow> rows;
    rows.reserve(keyed.size());
    for (TKeyed& k : keyed)
        rows.push_back(std::move(k.Row));
    return rows;
}

void ForEachTerminRow(TSQLiteDatabase& db, const QString& sql, const QVariantList& params,
                      const std::function<void(TTerminRow&& row, const TSQLiteRow& result)>& onRow)
{
    ReadKeptRows(db, sql, params, {}, onRow);
}

bool ZeitOrderBefore(const TStoredValue& zeitA, qint64 rowA, const TStoredValue& zeitB, qint64 rowB)
{
    const int c = CompareStoredValues(zeitA, zeitB);
    // Zeit decides first, and equal values fall back to the rowid. For example, two rows at the
    // same stored time with rowids 3 and 7 put 3 first, so the order is total, like ORDER BY Zeit,
    // rowid.
    return c != 0 ? c < 0 : rowA < rowB;
}

QDate ReadEndDatum(const QString& endDatum)
{
    // Only the ten characters of the date count, whatever follows them.
    if (const std::optional<QDate> stored = StoredDate(endDatum))
        return *stored;
    // When the stored form gives no date, the text goes through SQLDateToStr and is parsed by
    // TryStrToDate; an empty display text skips the parse.
    const QString display = SQLDateToStr(endDatum);
    QDate date;
    if (!display.isEmpty() && TryStrToDate(display, date))
        return date;
    // An invalid date stands for no end.
    return {};
}
