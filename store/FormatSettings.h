#pragma once
// The process-wide date and number format record. Both programs install it first thing at start
// (SetFormatSettings); every date or time text they parse or write goes through it, so the German
// forms hold whatever the desktop's regional settings say. Only month and day names follow the
// user's locale.
//
// Format strings use the classic tokens, letters in either case:
//   d dd ddd dddd      day, two-digit day, short and long day name
//   ddddd dddddd       short and long date format
//   m mm mmm mmmm      month, two-digit month, short and long month name
//                      (m and mm right after an hour token mean minutes)
//   yy yyyy            two- and four-digit year
//   h hh n nn s ss z zzz  hour, minute, second, millisecond
//   t tt c             short time, long time, short date plus long time
//   am/pm a/p ampm     12-hour clock with markers
//   / :                date and time separator of the record
//   "..." '...'        literal text
// so "dd.mm.yyyy" gives 30.04.2016, "hh:nn" 09:05, "dddd, dd. mmmm yyyy" Samstag, 30. April 2016.
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

struct TFormatSettings {
    QChar DateSeparator = QLatin1Char('.');
    QString ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    QString LongDateFormat = QStringLiteral("dddd, d. MMMM yyyy");
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortTimeFormat = QStringLiteral("hh:mm");
    QString LongTimeFormat = QStringLiteral("hh:mm:ss");
    QString TimeAMString;
    QString TimePMString;
    QChar ThousandSeparator = QLatin1Char('.');
    QChar DecimalSeparator = QLatin1Char(',');
    // [0] January .. [11] December.
    QStringList ShortMonthNames;
    QStringList LongMonthNames;
    // [0] Monday .. [6] Sunday, as the weekday numbers 1 to 7 of the system.
    QStringList ShortDayNames;
    QStringList LongDayNames;
    // Two-digit years are taken within this many years before today (and the rest after).
    int TwoDigitYearCenturyWindow = 50;
};

// The German record with the month and day names of the given locale.
TFormatSettings GermanFormatSettings(const QLocale& locale = QLocale::system());

// The locale whose month and day names the record takes: the system's, German when none is set.
QLocale NameLocale(const QLocale& system);

// Installs GermanFormatSettings(NameLocale(QLocale::system())) as the process-wide record.
void SetFormatSettings();
// Installs the given record (tests, a fixed locale).
void SetFormatSettings(const TFormatSettings& settings);
// The process-wide record; the German one of the system locale until something else is installed.
const TFormatSettings& FormatSettings();

QString FormatDateTime(const QString& format, const QDate& date, const QTime& time,
                       const TFormatSettings& settings = FormatSettings());
QString FormatDateTime(const QString& format, const QDateTime& dateTime,
                       const TFormatSettings& settings = FormatSettings());
QString FormatDateTime(const QString& format, const QDate& date,
                       const TFormatSettings& settings = FormatSettings());
QString FormatDateTime(const QString& format, const QTime& time,
                       const TFormatSettings& settings = FormatSettings());

// Short date format: 30.04.2016. An invalid date gives the empty text.
QString DateToStr(const QDate& date, const TFormatSettings& settings = FormatSettings());
// Long date format: Samstag, 30. April 2016.
QString LongDateToStr(const QDate& date, const TFormatSettings& settings = FormatSettings());
// Short time format: 09:05. An invalid time gives the empty text.
QString ShortTimeToStr(const QTime& time, const TFormatSettings& settings = FormatSettings());
// Long time format: 09:05:00.
QString TimeToStr(const QTime& time, const TFormatSettings& settings = FormatSettings());

// Parses a date in the order of the short date format with the record's date separator:
// "30.04.2016", "1.5.2016", "1.5.16" (two-digit year within the century window), "1.5" (this
// year). Blanks around the text are ignored; anything else (other characters, a day that does not
// exist such as 30.02.2016) fails and leaves `date` unchanged.
bool TryStrToDate(const QString& text, QDate& date, const TFormatSettings& settings = FormatSettings());
// Parses "h:n" or "h:n:s" with the record's time separator (0-23, 0-59, 0-59); on failure `time` is
// left unchanged.
bool TryStrToTime(const QString& text, QTime& time, const TFormatSettings& settings = FormatSettings());

// Up to 15 significant digits with the record's decimal separator, no thousands separator:
// 1234.5 gives 1234,5.
QString FloatToStr(double value, const TFormatSettings& settings = FormatSettings());
