#include "rules/RangeQuery.h"

#include "store/SQLUtils.h"

#include <QRegularExpression>

namespace {
// The condition of the range query, opened by `keyword` ("WHERE" or "AND"), with its values.
QStringList PlainConditionLines(const QString& keyword, const QString& f, const QString& t, QVariantList& params)
{
    params << t << f << f << t << f << t;
    return {
        keyword + QStringLiteral(" (("),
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
}

// The dates are compared as text either way: a stored text that looked like a number would have
// been stored as a number, and the bound dates never look like one. "+" takes the column's numeric
// affinity away, which otherwise makes the engine try to read both sides as numbers in every
// comparison.
QStringList WithoutDateAffinity(QStringList lines)
{
    static const QRegularExpression column(QStringLiteral("\\b(EndDatum|Datum)\\b"));
    for (QString& line : lines)
        line.replace(column, QStringLiteral("+\\1"));
    return lines;
}

void AppendGroupClause(QStringList& lines, QVariantList& params, const std::optional<QStringList>& GroupIDs)
{
    if (!GroupIDs)
        return;
    QStringList marks;
    for (const QString& id : *GroupIDs) {
        marks.append(QStringLiteral("?"));
        params.append(id);
    }
    lines.append(QStringLiteral("AND (Gruppe_ID IN (") + marks.join(QLatin1Char(',')) + QStringLiteral("))"));
}
} // namespace

TRangeQuery BuildRangeQuery(const QDate& From, const QDate& To, const std::optional<QStringList>& GroupIDs)
{
    TRangeQuery query;
    QStringList lines{QStringLiteral("SELECT * FROM tab_termine")};
    lines << PlainConditionLines(QStringLiteral("WHERE"), DateToSQL(From), DateToSQL(To), query.Params);
    AppendGroupClause(lines, query.Params, GroupIDs);
    lines.append(QStringLiteral("ORDER BY Zeit"));
    query.SQL = JoinSQLLines(lines);
    return query;
}

TRangeQuery BuildIndexedRangeQuery(const QDate& From, const QDate& To, const std::optional<QStringList>& GroupIDs)
{
    const QString f = DateToSQL(From);
    const QString t = DateToSQL(To);
    TRangeQuery query;
    // Candidates from the two indexes, read from the indexes alone: every series begun by the end
    // of the range and not ended before its start, and every row dated inside it. The full condition below then picks exactly the rows of the plain query.
    QStringList lines{
        QStringLiteral("SELECT rowid, Zeit AS Zeit_, * FROM tab_termine"),
        QStringLiteral("WHERE rowid IN ("),
        QStringLiteral("SELECT rowid FROM tab_termine WHERE (Intervall BETWEEN 1 AND 8) AND (+Datum <= ?)"),
        QStringLiteral("AND ((+EndDatum IS NULL) OR (+EndDatum >= ?) OR (date(EndDatum, '+0 days') IS NOT +EndDatum))"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT rowid FROM tab_termine WHERE (Datum BETWEEN ? AND ?)"),
        QStringLiteral(")"),
    };
    query.Params << t << f << f << t;
    lines << WithoutDateAffinity(PlainConditionLines(QStringLiteral("AND"), f, t, query.Params));
    AppendGroupClause(lines, query.Params, GroupIDs);
    query.SQL = JoinSQLLines(lines);
    return query;
}

TRangeQuery BuildSeriesRowsQuery(const std::optional<QStringList>& GroupIDs, bool countOnly)
{
    TRangeQuery query;
    QStringList lines;
    if (countOnly)
        lines << QStringLiteral("SELECT count(*) FROM tab_termine");
    else
        lines << QStringLiteral("SELECT rowid, Zeit AS Zeit_, Datum AS Datum_, EndDatum AS EndDatum_,")
              << QStringLiteral("(date(EndDatum, '+0 days') IS NOT EndDatum) AS OhneEnde_, * FROM tab_termine");
    // Read in one pass over the table rather than row by row through the index: a tenth of the rows
    // or more are series. The count comes from the index alone.
    lines << (countOnly ? QStringLiteral("WHERE (Intervall BETWEEN 1 AND 8)") : QStringLiteral("WHERE (+Intervall BETWEEN 1 AND 8)"));
    AppendGroupClause(lines, query.Params, GroupIDs);
    query.SQL = JoinSQLLines(lines);
    return query;
}

TRangeQuery BuildDatedRowsQuery(const QDate& From, const QDate& To, const std::optional<QStringList>& GroupIDs)
{
    TRangeQuery query;
    QStringList lines{
        QStringLiteral("SELECT rowid, Zeit AS Zeit_, * FROM tab_termine"),
        QStringLiteral("WHERE (Datum BETWEEN ? AND ?)"),
    };
    query.Params << DateToSQL(From) << DateToSQL(To);
    AppendGroupClause(lines, query.Params, GroupIDs);
    query.SQL = JoinSQLLines(lines);
    return query;
}
