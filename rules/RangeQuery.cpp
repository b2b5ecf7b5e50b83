#include "rules/RangeQuery.h"

#include "store/SQLUtils.h"

TRangeQuery BuildRangeQuery(const QDate& From, const QDate& To, const std::optional<QStringList>& GroupIDs)
{
    const QString f = DateToSQL(From);
    const QString t = DateToSQL(To);

    QStringList lines{
        QStringLiteral("SELECT * FROM tab_termine"),
        QStringLiteral("WHERE (("),
        QStringLiteral("("),
        QStringLiteral("(Intervall BETWEEN 1 AND 8)"),
        QStringLiteral("AND ((Datum <= ?)"),
        // An end that is no real "yyyy-mm-dd" date means no end when the row is read, so such
        // rows must reach the expansion instead of being dropped by the text comparison.
        // date(x, '+0 days') gives back x only for a real date written that way.
        QStringLiteral("AND ((EndDatum IS NULL) OR (EndDatum >= ?) OR (date(EndDatum, '+0 days') IS NOT EndDatum)))"),
        QStringLiteral(")"),
        QStringLiteral("OR (Datum BETWEEN ? AND ?)"),
        QStringLiteral(")"),
        QStringLiteral("OR ("),
        QStringLiteral("((Intervall IS NULL) OR (NOT Intervall BETWEEN 1 AND 8))"),
        QStringLiteral("AND (Datum BETWEEN ? AND ?)"),
        QStringLiteral("))"),
    };
    QVariantList params{t, f, f, t, f, t};

    if (GroupIDs) {
        QStringList marks;
        for (const QString& id : *GroupIDs) {
            marks.append(QStringLiteral("?"));
            params.append(id);
        }
        lines.append(QStringLiteral("AND (Gruppe_ID IN (") + marks.join(QLatin1Char(',')) + QStringLiteral("))"));
    }
    lines.append(QStringLiteral("ORDER BY Zeit"));

    TRangeQuery query;
    query.SQL = JoinSQLLines(lines);
    query.Params = params;
    return query;
}
