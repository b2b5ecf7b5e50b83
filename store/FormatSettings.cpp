/*
 * Keeps one process-wide TFormatSettings record and uses such records to write and read dates,
 * times and floating-point numbers. record() holds the record as a function-local static, filled
 * from GermanFormatSettings on first use; SetFormatSettings replaces it and FormatSettings reads
 * it. DateTimeWriter walks a format pattern letter run by letter run and recurses into the
 * record's named formats. The FormatDateTime overloads fill in a missing date or time before they
 * call it. TryStrToDate and TryStrToTime split text on the record's separators, and FloatToStr
 * puts in the record's decimal separator.
 */
#include "store/FormatSettings.h"

#include <cmath>

namespace {
TFormatSettings& record()
{
    // Built on the first call, so every reader sees a filled record even before any
    // SetFormatSettings.
    static TFormatSettings settings = GermanFormatSettings();
    return settings;
}

// Zero-fills on the left, e.g. pad(7, 2) gives "07"; longer numbers are not cut, so pad(2024, 2)
// stays "2024".
QString pad(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QString nameAt(const QStringList& names, int index)
{
    // Out-of-range indexes give the empty text; an invalid date has dayOfWeek() 0, so index -1
    // writes nothing.
    return (index >= 0 && index < names.size()) ? names.at(index) : QString();
}

// How many times the letter at `pos` repeats (case-insensitive).
int runLength(const QString& format, int pos)
{
    // For example, in "ddMM" from position 0 the run is 2, and "dD" also counts as 2, because
    // letters compare in upper case.
    const QChar c = format.at(pos).toUpper();
    int n = 1;
    while (pos + n < format.size() && format.at(pos + n).toUpper() == c)
        ++n;
    return n;
}

bool startsWithCi(const QString& format, int pos, QLatin1String token)
{
    // mid() clips at the end, so a marker cut off by the end of the format does not match.
    return format.mid(pos, int(token.size())).compare(token, Qt::CaseInsensitive) == 0;
}

class DateTimeWriter {
public:
    // An invalid time is written as midnight, so hour and minute fields always have numbers.
    DateTimeWriter(const QDate& date, const QTime& time, const TFormatSettings& settings)
        : FDate(date), FTime(time.isValid() ? time : QTime(0, 0)), FSettings(settings)
    {
        // A 12-hour clock is used when the format has an am/pm marker anywhere.
    }

    QString Write(const QString& format, int depth)
    {
        QString out;
        // Nested formats (ddddd, c, t) may name each other; two levels are all a sane record needs.
        if (depth > 2)
            return out;
        // Checked on this format only; a nested format such as the long time format decides its
        // own 12-hour clock.
        const bool twelveHours = hasAmPm(format);
        bool afterHour = false;
        int pos = 0;
        while (pos < format.size()) {
            const QChar c = format.at(pos);
            const QChar u = c.toUpper();
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                // Quoted text is copied without the quotes, e.g. 'Uhr' writes Uhr; a quote with no
                // closing partner runs to the end of the format.
                const int end = format.indexOf(c, pos + 1);
                const int stop = end < 0 ? int(format.size()) : end;
                out += format.mid(pos + 1, stop - pos - 1);
                pos = stop + 1;
                continue;
            }
            if (u == QLatin1Char('A')) {
                // The case of the first letter chooses the case of the output: "AM/PM" writes AM
                // or PM, and "am/pm" writes am or pm.
                if (startsWithCi(format, pos, QLatin1String("am/pm"))) {
                    out += amPm(QStringLiteral("am"), QStringLiteral("pm"), c.isUpper());
                    pos += 5;
                    continue;
                }
                if (startsWithCi(format, pos, QLatin1String("a/p"))) {
                    out += amPm(QStringLiteral("a"), QStringLiteral("p"), c.isUpper());
                    pos += 3;
                    continue;
                }
                // Unlike the two markers above, ampm writes the record's texts whatever the case
                // of the marker.
                if (startsWithCi(format, pos, QLatin1String("ampm"))) {
                    out += FTime.hour() < 12 ? FSettings.TimeAMString : FSettings.TimePMString;
                    pos += 4;
                    continue;
                }
            }
            if (c == QLatin1Char('/')) {
                out += FSettings.DateSeparator;
                ++pos;
                continue;
            }
            if (c == QLatin1Char(':')) {
                out += FSettings.TimeSeparator;
                ++pos;
                continue;
            }
            // Any other character, including an 'a' that starts no marker, is copied as it is and
            // leaves afterHour as it was.
            if (!QStringLiteral("DMYHNSZTC").contains(u)) {
                out += c;
                ++pos;
                continue;
            }
            const int n = runLength(format, pos);
            pos += n;
            // afterHour holds only until the next letter run. With a separator or blank between
            // them, "hh:mm" at 14:05 writes 14:05, while "dd.mm" writes the month.
            const bool wasAfterHour = afterHour;
            afterHour = false;
            switch (u.unicode()) {
            case 'D':
                // One to four d's give the day number, padded day, short name and long name; five
                // give the short date format, and six or more give the long date format.
                if (n == 1) out += QString::number(FDate.day());
                else if (n == 2) out += pad(FDate.day(), 2);
                else if (n == 3) out += nameAt(FSettings.ShortDayNames, FDate.dayOfWeek() - 1);
                else if (n == 4) out += nameAt(FSettings.LongDayNames, FDate.dayOfWeek() - 1);
                else if (n == 5) out += Write(FSettings.ShortDateFormat, depth + 1);
                else out += Write(FSettings.LongDateFormat, depth + 1);
                break;
            case 'M':
                // Only m or mm after an hour mean minutes; mmm and longer always give month names.
                if (wasAfterHour && n <= 2) out += n == 1 ? QString::number(FTime.minute()) : pad(FTime.minute(), 2);
                else if (n == 1) out += QString::number(FDate.month());
                else if (n == 2) out += pad(FDate.month(), 2);
                else if (n == 3) out += nameAt(FSettings.ShortMonthNames, FDate.month() - 1);
                else out += nameAt(FSettings.LongMonthNames, FDate.month() - 1);
                break;
            case 'Y':
                // Two letters or fewer give the last two digits, e.g. 2024 gives 24; three or more
                // give four digits.
                out += n <= 2 ? pad(FDate.year() % 100, 2) : pad(FDate.year(), 4);
                break;
            case 'H': {
                int hour = FTime.hour();
                if (twelveHours) {
                    // On a 12-hour clock, 0 becomes 12 and 13 becomes 1.
                    hour %= 12;
                    if (hour == 0)
                        hour = 12;
                }
                out += n == 1 ? QString::number(hour) : pad(hour, 2);
                afterHour = true;
                break;
            }
            case 'N':
                out += n == 1 ? QString::number(FTime.minute()) : pad(FTime.minute(), 2);
                break;
            case 'S':
                out += n == 1 ? QString::number(FTime.second()) : pad(FTime.second(), 2);
                break;
            case 'Z':
                // z and zz write milliseconds without padding; three or more pad to three digits,
                // e.g. 5 ms gives 005.
                out += n < 3 ? QString::number(FTime.msec()) : pad(FTime.msec(), 3);
                break;
            case 'T':
                out += Write(n == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat, depth + 1);
                break;
            case 'C':
                out += Write(FSettings.ShortDateFormat, depth + 1);
                // The time is appended only when it is not midnight, so the date-only overload
                // writes just the date.
                if (FTime != QTime(0, 0))
                    out += QLatin1Char(' ') + Write(FSettings.LongTimeFormat, depth + 1);
                break;
            }
        }
        return out;
    }

private:
    static bool hasAmPm(const QString& format)
    {
        return format.contains(QLatin1String("am/pm"), Qt::CaseInsensitive)
               || format.contains(QLatin1String("a/p"), Qt::CaseInsensitive)
               || format.contains(QLatin1String("ampm"), Qt::CaseInsensitive);
    }

    QString amPm(const QString& am, const QString& pm, bool upper) const
    {
        const QString s = FTime.hour() < 12 ? am : pm;
        return upper ? s.toUpper() : s;
    }

    QDate FDate;
    QTime FTime;
    const TFormatSettings& FSettings;
};

// Digits only, at least one; blanks around are allowed.
bool parseNumber(const QString& part, int& value, int& digits)
{
    const QString s = part.trimmed();
    // Nine digits at most keep the value inside int for toInt.
    if (s.isEmpty() || s.size() > 9)
        return false;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    value = s.toInt();
    // Counts the characters after trimming, so leading zeros count as digits.
    digits = int(s.size());
    return true;
}

// The order of day, month and year as the short date format names them.
QString dateOrder(const QString& format)
{
    // Takes the first appearance of each letter, e.g. "dd/MM/yyyy" gives DMY and "yyyy-MM-dd"
    // gives YMD; a format that lacks one of the letters falls back to DMY.
    QString order;
    for (QChar c : format) {
        const QChar u = c.toUpper();
        if ((u == QLatin1Char('D') || u == QLatin1Char('M') || u == QLatin1Char('Y')) && !order.contains(u))
            order += u;
    }
    return order.size() == 3 ? order : QStringLiteral("DMY");
}
} // namespace

TFormatSettings GermanFormatSettings(const QLocale& locale)
{
    TFormatSettings s;
    // Qt numbers months 1 to 12 and days 1 to 7 from Monday; stored at index 0 upward, they match
    // the lookups by month() - 1 and dayOfWeek() - 1. The other fields keep the defaults of
    // TFormatSettings.
    for (int m = 1; m <= 12; ++m) {
        s.ShortMonthNames << locale.monthName(m, QLocale::ShortFormat);
        s.LongMonthNames << locale.monthName(m, QLocale::LongFormat);
    }
    for (int d = 1; d <= 7; ++d) {
        s.ShortDayNames << locale.dayName(d, QLocale::ShortFormat);
        s.LongDayNames << locale.dayName(d, QLocale::LongFormat);
    }
    return s;
}

QLocale NameLocale(const QLocale& system)
{
    // Without a configured locale (C or POSIX) the names would be English in an otherwise German
    // program; such a user gets the German names.
    if (system.language() == QLocale::C)
        return QLocale(QLocale::German, QLocale::Germany);
    return system;
}

void SetFormatSettings()
{
    // Replaces the whole record, so a record set through the other overload is lost.
    record() = GermanFormatSettings(NameLocale(QLocale::system()));
}

void SetFormatSettings(const TFormatSettings& settings)
{
    record() = settings;
}

const TFormatSettings& FormatSettings()
{
    return record();
}

QString FormatDateTime(const QString& format, const QDate& date, const QTime& time,
                       const TFormatSettings& settings)
{
    return DateTimeWriter(date, time, settings).Write(format, 0);
}

QString FormatDateTime(const QString& format, const QDateTime& dateTime, const TFormatSettings& settings)
{
    return FormatDateTime(format, dateTime.date(), dateTime.time(), settings);
}

QString FormatDateTime(const QString& format, const QDate& date, const TFormatSettings& settings)
{
    return FormatDateTime(format, date, QTime(0, 0), settings);
}

QString FormatDateTime(const QString& format, const QTime& time, const TFormatSettings& settings)
{
    // The day numbers start on 30 December 1899; a pure time carries that date.
    return FormatDateTime(format, QDate(1899, 12, 30), time, settings);
}

QString DateToStr(const QDate& date, const TFormatSettings& settings)
{
    return date.isValid() ? FormatDateTime(settings.ShortDateFormat, date, settings) : QString();
}

QString LongDateToStr(const QDate& date, const TFormatSettings& settings)
{
    return date.isValid() ? FormatDateTime(settings.LongDateFormat, date, settings) : QString();
}

QString ShortTimeToStr(const QTime& time, const TFormatSettings& settings)
{
    return time.isValid() ? FormatDateTime(settings.ShortTimeFormat, time, settings) : QString();
}

QString TimeToStr(const QTime& time, const TFormatSettings& settings)
{
    return time.isValid() ? FormatDateTime(settings.LongTimeFormat, time, settings) : QString();
}

bool TryStrToDate(const QString& text, QDate& date, const TFormatSettings& settings)
{
    // For example, "24.12.2024" with '.' as separator and order DMY gives day 24, month 12 and
    // year 2024.
    const QStringList parts = text.trimmed().split(settings.DateSeparator);
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    int values[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        if (!parseNumber(parts.at(i), values[i], digits[i]))
            return false;
    }
    const QString order = dateOrder(settings.ShortDateFormat);
    const int today = QDate::currentDate().year();
    // The year starts as the current year, which is the year a two-part text gets.
    int day = 0, month = 0, year = today;
    bool twoDigitYear = false;
    if (parts.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            switch (order.at(i).unicode()) {
            case 'D': day = values[i]; break;
            case 'M': month = values[i]; break;
            default:
                year = values[i];
                twoDigitYear = digits[i] <= 2;
                break;
            }
        }
    } else {
        // Without a year, day and month keep their order of the format.
        const int dayPos = order.indexOf(QLatin1Char('D'));
        const int monthPos = order.indexOf(QLatin1Char('M'));
        // With DMY, dayPos 0 is less than monthPos 1, so the first part is the day.
        day = values[dayPos < monthPos ? 0 : 1];
        month = values[dayPos < monthPos ? 1 : 0];
    }
    if (twoDigitYear) {
        const int window = settings.TwoDigitYearCenturyWindow;
        // The year is placed in the hundred years that hold current year minus window, then moved
        // forward if it falls before that point. For example, with a current year of 2025 and a
        // window of 50, the base is 1900, so 30 becomes 1930 and then 2030, while 80 stays 1980.
        year += (today - window) / 100 * 100;
        if (window > 0 && year < today - window)
            year += 100;
    }
    // Rejects year 0 and days that do not exist, such as the 31st of February.
    if (year < 1 || !QDate::isValid(year, month, day))
        return false;
    date = QDate(year, month, day);
    return true;
}

bool TryStrToTime(const QString& text, QTime& time, const TFormatSettings& settings)
{
    const QStringList parts = text.trimmed().split(settings.TimeSeparator);
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    int values[3] = {0, 0, 0};
    int digits = 0;
    for (int i = 0; i < parts.size(); ++i) {
        // The same digit counter serves each part; each part may have at most two digits, so
        // "14:05" and "14:05:30" pass and "014:05" does not.
        if (!parseNumber(parts.at(i), values[i], digits) || digits > 2)
            return false;
    }
    // A missing seconds part stays 0; hours above 23 and minutes or seconds above 59 fail here.
    if (!QTime::isValid(values[0], values[1], values[2]))
        return false;
    time = QTime(values[0], values[1], values[2]);
    return true;
}

QString FloatToStr(double value, const TFormatSettings& settings)
{
    // NaN and infinities get fixed texts before any number formatting.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Up to 15 significant digits with a '.' point, whatever the locale, which is then replaced by
    // the record's separator.
    QString s = QString::number(value, 'g', 15);
    s.replace(QLatin1Char('.'), settings.DecimalSeparator);
    // The exponent without sign padding: 1E20 and 1,5E-7, not 1e+20 and 1,5e-07.
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e >= 0)
        s = s.left(e) + QLatin1Char('E') + QString::number(s.mid(e + 1).toInt());
    return s;
}
