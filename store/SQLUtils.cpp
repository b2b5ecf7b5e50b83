/*
 * Converts between the database's stored texts and display texts or Qt values: dates, times,
 * colours, repetition codes and SQL fragments. Dates are parsed with the process-wide record
 * first, then with a copy set to the stored yyyy-mm-dd form. SQLToDate skips both for stored
 * ten-character dates by way of StoredDate.
 */
#include "store/SQLUtils.h"

#include "store/FormatSettings.h"

QString SQLDateToStr(const QString& sqlDate)
{
    if (sqlDate.size() < 10)
        return QString();
    return sqlDate.mid(8, 2) + QLatin1Char('.') + sqlDate.mid(5, 2) + QLatin1Char('.') + sqlDate.left(4);
}

QString SQLTimeToStr(const QString& sqlTime)
{
    if (sqlTime.size() < 6)
        return QString();
    return sqlTime.left(2) + QLatin1Char(':') + sqlTime.mid(3, 2);
}

bool NormalizeDateStr(const QString& text, QString& output)
{
    QDate date;
    bool ok = TryStrToDate(text, date);
    if (!ok) {
        // The stored form: "-" between year, month and day. A copy, so the record stays as it is.
        TFormatSettings stored = FormatSettings();
        stored.DateSeparator = QLatin1Char('-');
        // TryStrToDate takes the field order from this format, so "2016-04-30" reads as year,
        // month, day.
        stored.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
        ok = TryStrToDate(text, date, stored);
    }
    if (ok)
        output = DateToStr(date);
    return ok;
}

QString DateToSQL(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString TimeToSQL(const QTime& time)
{
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:00")) : QString();
}

std::optional<QDate> StoredDate(const QString& text)
{
    if (text.size() < 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return std::nullopt;
    int value[3] = {0, 0, 0};
    const int from[3] = {0, 5, 8};
    const int length[3] = {4, 2, 2};
    for (int part = 0; part < 3; ++part) {
        for (int i = from[part]; i < from[part] + length[part]; ++i) {
            const QChar c = text.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            // Builds each number from its digits: "2016" gives ((2*10+0)*10+1)*10+6 = 2016.
            value[part] = value[part] * 10 + (c.unicode() - u'0');
        }
    }
    // Year 0 and impossible days are no dates, as for the general parse.
    return QDate(value[0], value[1], value[2]);
}

QDate SQLToDate(const QString& text)
{
    // Every row of a range comes in the stored form; spare it the general parse.
    if (text.size() == 10) {
        // A ten-character text not in stored form, such as "30.04.2016", has no '-' at index 4 and
        // falls through to the general parse.
        if (const std::optional<QDate> stored = StoredDate(text))
            return *stored;
    }
    QString display;
    if (!NormalizeDateStr(text, display))
        return QDate();
    // NormalizeDateStr yields the display form, which is then parsed once more with the
    // process-wide record to get the QDate.
    QDate date;
    TryStrToDate(display, date);
    return date;
}

QTime SQLToTime(const QString& text)
{
    TFormatSettings stored = FormatSettings();
    // Forces ':' so stored times parse even when the record uses another time separator.
    stored.TimeSeparator = QLatin1Char(':');
    QTime time;
    return TryStrToTime(text, time, stored) ? time : QTime();
}

QString ColorToSQL(TColor color)
{
    return QLatin1Char('$') + QString::number(color, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

TColor SQLToColor(const QString& text, TColor fallback)
{
    QString s = text.trimmed();
    int base = 10;
    if (s.startsWith(QLatin1Char('$'))) {
        s = s.mid(1);
        base = 16;
    } else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        s = s.mid(2);
        base = 16;
    }
    // At most ten digits, which always fit in qulonglong; the 24-bit limit is checked after
    // conversion.
    if (s.isEmpty() || s.size() > 10)
        return fallback;
    // Only digits, and in base 16 the letters A-F in either case, pass; a sign or an inner blank
    // gives fallback.
    for (QChar c : s) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool hex = (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'));
        if (!digit && !(base == 16 && hex))
            return fallback;
    }
    bool ok = false;
    const qulonglong value = s.toULongLong(&ok, base);
    // "$00FFFFFF" is accepted, "$01000000" gives fallback.
    if (!ok || value > 0x00FFFFFFu)
        return fallback;
    return TColor(value);
}

int SQLToIntervall(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // " 3 " gives 3; "9" and "abc" give 0.
    return ok && value >= 1 && value <= 8 ? value : 0;
}

QString JoinSQLLines(const QStringList& lines)
{
    QString sql;
    for (const QString& line : lines)
        sql += line + QLatin1String("\r\n");
    return sql;
}

QString QuotedSQL(const QString& text)
{
    QString inner = text;
    // Example: ab"c becomes "ab""c".
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}
