#include "kalender/KalenderLoad.h"

#include "rules/RangeRows.h"
#include "rules/RowDispatch.h"
#include "rules/SeriesCache.h"
#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"

#include <QHash>

namespace {
// Only hours and minutes count, read as the window shows them.
QTime ParseZeit(const QString& zeit)
{
    return SQLToTime(SQLTimeToStr(zeit));
}
} // namespace

bool IsFaultyZeit(const QString& zeit)
{
    // A time that does not parse would otherwise end the whole reload with a conversion error.
    return SQLTimeToStr(zeit).isEmpty() || !ParseZeit(zeit).isValid();
}

TermKal::TTerminData TerminEntry(const TTerminRow& row, const QDate& datum, int intervall)
{
    return TerminEntry(row, datum, intervall, ParseZeit(row.Zeit));
}

TermKal::TTerminData TerminEntry(const TTerminRow& row, const QDate& datum, int intervall, const QTime& zeit)
{
    TermKal::TTerminData entry;
    entry.ID = row.Termin_ID;
    entry.Source = row.Gruppe_ID;
    entry.Datum = datum;
    entry.Zeit = zeit;
    entry.GanzTag = SQLFlag(row.GanzTag);
    entry.Bezeichnung = row.Bezeichnung;
    entry.Farbe = SQLToColor(row.Farbe, 0);
    entry.Intervall = intervall != 0;
    entry.Erinnerung = SQLFlag(row.Erinnerung);
    entry.Status = SQLFlag(row.Status);
    return entry;
}

QString LoadKalenderEntries(TSQLiteDatabase& db, const QDate& From, const QDate& To, const QStringList& GroupIDs,
                            int Region, const TTerminSink& add, TSeriesCache* series)
{
    // A month has thousands of rows but only a few dozen different times: each is read once.
    QHash<QString, bool> faulty;
    const auto isFaulty = [&faulty](const QString& zeit) {
        auto known = faulty.constFind(zeit);
        if (known == faulty.constEnd())
            known = faulty.insert(zeit, IsFaultyZeit(zeit));
        return known.value();
    };
    // A row without an entry in the period is needed only when its time is faulty (it stops the
    // loading); the others are not read any further.
    const auto needed = [&](const TTerminRow& row) {
        return isFaulty(row.Zeit) || HasEntry(row, From, To, Region);
    };
    QHash<QString, QTime> times;
    QString faultyID;
    const auto entries = [&](const TTerminRow& row) {
        if (!faultyID.isEmpty())
            return;
        if (isFaulty(row.Zeit)) {
            faultyID = row.Termin_ID;
            return;
        }
        // All entries of a row share everything but the day.
        auto time = times.constFind(row.Zeit);
        if (time == times.constEnd())
            time = times.insert(row.Zeit, ParseZeit(row.Zeit));
        TermKal::TTerminData entry = TerminEntry(row, QDate(), 0, time.value());
        ForEachEntry(row, From, To, Region, [&](const QDate& datum, int intervall) {
            entry.Datum = datum;
            entry.Intervall = intervall != 0;
            add(entry);
        });
    };
    if (series) {
        // Kept series are read already and come as they are (one without an entry in the period
        // adds nothing); rows read from the file are sorted out as below.
        series->ForEachRangeRow(db, From, To, GroupIDs, entries, needed);
    } else {
        const std::optional<std::vector<TTerminRow>> rows = TryQueryRangeRows(db, From, To, GroupIDs, needed);
        if (rows) {
            for (const TTerminRow& row : *rows)
                entries(row);
        }
    }
    return faultyID;
}

std::vector<TGruppeRow> QueryGruppen(TSQLiteDatabase& db)
{
    std::vector<TGruppeRow> gruppen;
    if (!db.TableExists(QStringLiteral("tab_gruppen")))
        return gruppen;
    TSQLiteTable table = db.GetTable(QStringLiteral("SELECT Gruppe_ID,Bezeichnung FROM tab_gruppen"));
    for (; !table.Eof(); table.Next())
        gruppen.push_back({table.FieldAsString(QStringLiteral("Gruppe_ID")),
                           table.FieldAsString(QStringLiteral("Bezeichnung"))});
    return gruppen;
}

QStringList UnquoteGruppenIDs(const QStringList& quoted)
{
    QStringList ids;
    for (QString line : quoted) {
        if (line.endsWith(QLatin1Char(',')))
            line.chop(1);
        if (line.size() >= 2 && line.startsWith(QLatin1Char('"')) && line.endsWith(QLatin1Char('"')))
            line = line.mid(1, line.size() - 2);
        ids << line;
    }
    return ids;
}

QStringList CheckedGruppenIDs(const QStringList& gruppenIDs, const QString& checkedText)
{
    QStringList ids;
    for (int p = 0; p < gruppenIDs.size() && p < checkedText.size(); ++p)
        if (checkedText.at(p) == QLatin1Char('1'))
            ids << gruppenIDs.at(p);
    return ids;
}
