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

QString ReminderTodayValue(const QDate& today)
{
    return DateToSQL(today);
}
