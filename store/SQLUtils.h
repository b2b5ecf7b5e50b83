#pragma once
// Conversions between the texts stored in the database and the program's own values and texts.
// Stored forms: dates "yyyy-mm-dd", times "HH:nn:00", colours "$00BBGGRR", flags "1"/"0".
#include "store/TColor.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

// "2016-04-30" gives "30.04.2016" (characters 9-10, 6-7 and 1-4, not validated); a text shorter
// than 10 characters gives the empty text.
QString SQLDateToStr(const QString& sqlDate);
// "09:30:00" gives "09:30" (characters 1-2 and 4-5); a text shorter than 6 characters gives the
// empty text.
QString SQLTimeToStr(const QString& sqlTime);
// Parses a display date ("30.04.2016") or a stored one ("2016-04-30") with the process-wide
// format record. On success `output` holds the date in display form and the result is true;
// otherwise `output` is left as it was. The record itself is never changed.
bool NormalizeDateStr(const QString& text, QString& output);

// "yyyy-mm-dd"; an invalid date gives the empty text.
QString DateToSQL(const QDate& date);
// "HH:nn:00"; an invalid time gives the empty text.
QString TimeToSQL(const QTime& time);
// The stored form "yyyy-mm-dd" read directly from the first ten characters, without the general
// parse: the same date that parse gives (invalid for year 0 and impossible days). Nothing when the
// text does not start in that form.
std::optional<QDate> StoredDate(const QString& text);
// A stored date ("2016-04-30", also the display form) as QDate; invalid when it is none.
QDate SQLToDate(const QString& text);
// A stored time ("09:30:00" or "09:30") as QTime; invalid when it is none.
QTime SQLToTime(const QString& text);

// "$" and eight upper-case hexadecimal digits: RGBColor(0xB8, 0x28, 0x37) gives "$003728B8".
QString ColorToSQL(TColor color);
// Reads "$00BBGGRR" (fewer digits, lower case, blanks around and "0x" are accepted too) and plain
// decimal numbers; anything else, and values beyond 24 bits, give `fallback`.
TColor SQLToColor(const QString& text, TColor fallback);

// A flag column is true exactly when its text is "1".
inline bool SQLFlag(const QString& text) { return text == QLatin1String("1"); }
// The repetition code 1 to 8; every other value, and a text that is no integer, give 0 (single).
int SQLToIntervall(const QString& text);

// The lines of an SQL text, each ended by CR LF, the form every statement of the program is built in.
QString JoinSQLLines(const QStringList& lines);

// A text as an SQL string literal in double quotes, inner double quotes doubled. Only for texts
// that cannot be bound as parameters (values should be bound).
QString QuotedSQL(const QString& text);
