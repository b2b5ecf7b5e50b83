#include "reminder/ReminderQuery.h"

#include "store/SQLUtils.h"

#include <QRegularExpression>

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
    const QString lead = QString::number(MaxIndexedLeadDays);
    // Candidates, read from the indexes alone: the open series with a reminder, begun by today and
    // not ended before; the rows dated from today to the limit whose own span reaches them (a lead
    // time of 0..MaxIndexedLeadDays cannot reach further); and the rows from today whose lead time
    // is anything else. The full condition then picks exactly the rows of the plain query.
    QStringList lines{
        QStringLiteral("SELECT * FROM tab_termine"),
        QStringLiteral("WHERE rowid IN ("),
        QStringLiteral("SELECT rowid FROM tab_termine WHERE (Intervall BETWEEN 1 AND 8) AND (+Datum <= ") + t
            + QStringLiteral(")"),
        QStringLiteral("AND ((+EndDatum IS NULL) OR (+EndDatum >= ") + t
            + QStringLiteral(") OR (date(EndDatum, '+0 days') IS NOT +EndDatum))"),
        QStringLiteral("AND Status=0 AND Erinnerung=1"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT rowid FROM tab_termine WHERE (Datum BETWEEN ") + t + QStringLiteral(" AND ") + limit
            + QStringLiteral(") AND (+Datum <= DATE(") + t + QStringLiteral(",'+' || Tage || ' day'))"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT rowid FROM tab_termine WHERE (Tage < 0) AND (+Datum >= ") + t + QStringLiteral(")"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT rowid FROM tab_termine WHERE (Tage > ") + lead + QStringLiteral(") AND (+Datum >= ") + t
            + QStringLiteral(")"),
        QStringLiteral(")"),
    };
    QStringList condition = ReminderQueryLines();
    condition.removeFirst(); // SELECT
    condition.removeLast();  // ORDER BY
    condition.first() = QStringLiteral("AND ((");
    // Compared as text either way (see BuildIndexedRangeQuery); "+" spares the engine trying to
    // read every date as a number.
    static const QRegularExpression column(QStringLiteral("\\b(EndDatum|Datum)\\b"));
    for (QString& line : condition)
        line.replace(column, QStringLiteral("+\\1"));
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
