/*
 * Both functions share one dispatch on SQLToIntervall: a nonzero code hands the row to the series
 * code, and anything else is tested as one date.
 */
#include "rules/RowDispatch.h"

#include "rules/Serie.h"
#include "store/SQLUtils.h"

void ForEachEntry(const TTerminRow& row, const QDate& From, const QDate& To, int Region, const TEntryEmit& OnEntry)
{
    const int code = SQLToIntervall(row.Intervall);
    if (code != 0) {
        ExpandSerie(row, From, To, Region, [&](const QDate& d) { OnEntry(d, code); });
        return;
    }
    const QDate datum = SQLToDate(row.Datum);
    if (datum.isValid() && datum >= From && datum <= To)
        OnEntry(datum, 0);
}

bool HasEntry(const TTerminRow& row, const QDate& From, const QDate& To, int Region)
{
    if (SQLToIntervall(row.Intervall) != 0) {
        // A series whose Datum cannot be read gives no TSerie, hence false. FirstOccurrence stops
        // at the first match rather than walking the whole range.
        const std::optional<TSerie> serie = ReadSerie(row);
        return serie && FirstOccurrence(*serie, From, To, Region).isValid();
    }
    const QDate datum = SQLToDate(row.Datum);
    return datum.isValid() && datum >= From && datum <= To;
}
