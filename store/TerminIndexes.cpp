#include "store/TerminIndexes.h"

#include "store/SQLiteTable3.h"

#include <QSet>

namespace {
struct TIndex {
    const char* Name;
    const char* Columns;
};

// Datum with Tage: the dated rows of a period, and the lead time of the reminder span read from
// the index itself. Intervall first: the series are one stretch of the index; with Status and
// Erinnerung the reminder program passes over the done and silent ones without reading them.
// Tage first: the few rows whose lead time is no small number.
constexpr TIndex kIndexes[] = {
    {"idx_termine_datum", "Datum, Tage"},
    {"idx_termine_serie", "Intervall, Datum, EndDatum, Status, Erinnerung"},
    {"idx_termine_tage", "Tage, Datum"},
};

QString CreateText(const TIndex& index)
{
    return QStringLiteral("CREATE INDEX %1 ON tab_termine (%2)")
        .arg(QLatin1String(index.Name), QLatin1String(index.Columns));
}
} // namespace

QStringList TerminIndexSQL()
{
    QStringList texts;
    for (const TIndex& index : kIndexes)
        texts << CreateText(index);
    return texts;
}

bool HasTerminIndexes(TSQLiteDatabase& db)
{
    // The engine keeps the creating text; an index of that name on other columns does not count.
    QSet<QString> present;
    db.ForEachRow(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND lower(tbl_name) = 'tab_termine'"),
                  {}, [&present](const TSQLiteRow& row) { present.insert(row.FieldAsString(0)); });
    for (const TIndex& index : kIndexes) {
        if (!present.contains(CreateText(index)))
            return false;
    }
    return true;
}

bool CreateMissingTerminIndexes(TSQLiteDatabase& db)
{
    if (!db.TableExists(QStringLiteral("tab_termine")))
        return false;
    QSet<QString> names;
    db.ForEachRow(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'index'"), {},
                  [&names](const TSQLiteRow& row) { names.insert(row.FieldAsString(0)); });
    QStringList missing;
    for (const TIndex& index : kIndexes) {
        if (!names.contains(QLatin1String(index.Name)))
            missing << CreateText(index);
    }
    if (missing.isEmpty())
        return true;
    db.BeginTransaction();
    for (const QString& sql : missing)
        db.ExecSQL(sql);
    db.Commit();
    return true;
}
