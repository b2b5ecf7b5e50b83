#include "kalender/KalenderLoad.h"

#include "rules/RangeRows.h"
#include "rules/Serie.h"
#include "store/FormatSettings.h"
#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"

namespace {
QTime ParseZeit(const QString& zeit)
{
    QTime time;
    TryStrToTime(SQLTimeToStr(zeit), time);
    return time;
}
} // namespace

bool IsFaultyZeit(const QString& zeit)
{
    // A time that does not parse would otherwise end the whole reload with a conversion error.
    return SQLTimeToStr(zeit).isEmpty() || !ParseZeit(zeit).isValid();
}

TermKal::TTerminData SingleTerminEntry(const TTerminRow& row)
{
    TermKal::TTerminData entry;
    entry.ID = row.Termin_ID;
    entry.Source = row.Gruppe_ID;
    QString shown;
    QDate datum;
    if (NormalizeDateStr(row.Datum, shown))
        TryStrToDate(shown, datum);
    entry.Datum = datum;
    entry.Zeit = ParseZeit(row.Zeit);
    entry.GanzTag = SQLFlag(row.GanzTag);
    entry.Bezeichnung = row.Bezeichnung;
    entry.Farbe = ReadFarbe(row.Farbe);
    entry.Intervall = false;
    entry.Erinnerung = SQLFlag(row.Erinnerung);
    entry.Status = SQLFlag(row.Status);
    return entry;
}

void AddSerienEntries(const TTerminRow& row, const QDate& From, const QDate& To, int Region, const TTerminSink& add)
{
    const std::optional<TSerie> serie = ReadSerie(row);
    if (!serie)
        return;
    TermKal::TTerminData entry = SingleTerminEntry(row);
    entry.Intervall = true;
    ExpandSerie(*serie, From, To, Region, [&](const QDate& d) {
        entry.Datum = d;
        add(entry);
    });
}

QString ForEachKalenderRow(TSQLiteDatabase& db, const QDate& From, const QDate& To, const QStringList& GroupIDs,
                           const TRowSink& onRow)
{
    const std::vector<TTerminRow> rows = QueryRangeRows(db, From, To, GroupIDs);
    for (const TTerminRow& row : rows) {
        if (IsFaultyZeit(row.Zeit))
            return row.Termin_ID;
        onRow(row, RepetitionCode(row.Intervall) != 0);
    }
    return QString();
}

QString LoadKalenderEntries(TSQLiteDatabase& db, const QDate& From, const QDate& To, const QStringList& GroupIDs,
                            int Region, const TTerminSink& add)
{
    return ForEachKalenderRow(db, From, To, GroupIDs, [&](const TTerminRow& row, bool serie) {
        if (serie)
            AddSerienEntries(row, From, To, Region, add);
        else
            add(SingleTerminEntry(row));
    });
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
