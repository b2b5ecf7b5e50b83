#include "reminder/ReminderQuery.h"

#include "store/SQLUtils.h"

QStringList ReminderQueryLines()
{
    // Today is bound, not pasted: the engine would read a double-quoted text that equals a column
    // name as that column.
    const QString t = QString::fromLatin1(ReminderTodayParam);
    const QString spanEnd = QStringLiteral("DATE(") + t + QStringLiteral(",'+' || Tage || ' day')");
    return {
        QStringLiteral("SELECT * FROM tab_termine"),
        QStringLiteral("WHERE (("),
        QStringLiteral("("),
        QStringLiteral("(Intervall BETWEEN 1 AND 8)"),
        QStringLiteral("AND ((Datum <= ") + t + QStringLiteral(")"),
        // An end that is no real "yyyy-mm-dd" date means no end when the row is read (an empty
        // text sorts before every date and would drop the series): such rows are fetched too.
        QStringLiteral("AND ((EndDatum IS NULL) OR (EndDatum >= ") + t
            + QStringLiteral(") OR (date(EndDatum, '+0 days') IS NOT EndDatum)))"),
        QStringLiteral(")"),
        QStringLiteral("OR (Datum BETWEEN ") + t + QStringLiteral(" AND ") + spanEnd + QStringLiteral(")"),
        QStringLiteral(")"),
        QStringLiteral("OR ("),
        QStringLiteral("((Intervall IS NULL) OR (NOT Intervall BETWEEN 1 AND 8))"),
        QStringLiteral("AND (Datum BETWEEN ") + t + QStringLiteral(" AND ") + spanEnd + QStringLiteral(")"),
        QStringLiteral("))"),
        QStringLiteral("AND Status=0 AND Erinnerung=1"),
        QStringLiteral("ORDER BY Zeit"),
    };
}

QString ReminderQueryText()
{
    return JoinSQLLines(ReminderQueryLines());
}

QString ReminderIndexedQueryText()
{
    const QString t = QString::fromLatin1(ReminderTodayParam);
    const QString limit = QString::fromLatin1(ReminderLimitParam);
    // Candidates, read from the indexes alone: the series begun by today and not ended before, and the rows dated from today whose span can reach
    // them. A lead time of 0..MaxIndexedLeadDays ends the span by the limit, so only the rows up to
    // it are tested one by one; the index holds Tage, so the rows beyond are passed over without
    // reading them. The full condition then picks exactly the rows of the plain query.
    QStringList lines{
        QStringLiteral("SELECT * FROM tab_termine"),
        QStringLiteral("WHERE rowid IN ("),
        QStringLiteral("SELECT rowid FROM tab_termine WHERE (Intervall BETWEEN 1 AND 8) AND (Datum <= ") + t
            + QStringLiteral(")"),
        QStringLiteral("AND ((EndDatum IS NULL) OR (EndDatum >= ") + t
            + QStringLiteral(") OR (date(EndDatum, '+0 days') IS NOT EndDatum))"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT rowid FROM tab_termine WHERE (Datum >= ") + t + QStringLiteral(") AND ((Datum <= ")
            + limit + QStringLiteral(") OR NOT (Tage BETWEEN 0 AND %1))").arg(MaxIndexedLeadDays)
            + QStringLiteral(" AND (Datum <= DATE(") + t + QStringLiteral(",'+' || Tage || ' day'))"),
        QStringLiteral(")"),
    };
    QStringList condition = ReminderQueryLines();
    condition.removeFirst(); // SELECT
    condition.removeLast();  // ORDER BY
    condition.first() = QStringLiteral("AND ((");
    lines << condition;
    // Rows found through an index come in index order; the plain query's sort keeps the stored
    // order among equal times, so the tie is broken the same way explicitly.
    lines << QStringLiteral("ORDER BY Zeit, rowid");
    return JoinSQLLines(lines);
}

QString ReminderLimitValue(const QDate& today)
{
    return DateToSQL(today.addDays(MaxIndexedLeadDays));
}

QString ReminderTodayValue(const QDate& today)
{
    return DateToSQL(today);
}
