#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// The name of the one value the reminder query binds: today as "yyyy-mm-dd".
inline constexpr const char* ReminderTodayParam = ":heute";

// The 15 lines of the reminder query. A row is returned when it is open (Status 0), has its
// reminder on (Erinnerung 1) and is either a series running today or dated within today ..
// today + its own Tage. The span end comes from the engine's DATE, so a row with Tage NULL or
// not a number gets no span end and is not returned.
QStringList ReminderQueryLines();

// The lines joined, each ended by CR LF.
QString ReminderQueryText();

// The name of the second value of the indexed form: today + MaxIndexedLeadDays as "yyyy-mm-dd".
inline constexpr const char* ReminderLimitParam = ":grenze";
// Lead times up to this many days are looked up through the date index; larger or odd ones are
// still found, through the index on Tage.
inline constexpr int MaxIndexedLeadDays = 99;

// The same rows in the same order as ReminderQueryText, found through the indexes of
// store/TerminIndexes.h. Binds ReminderTodayParam, then ReminderLimitParam.
QString ReminderIndexedQueryText();

// The value bound to ReminderLimitParam.
QString ReminderLimitValue(const QDate& today);

// The value bound to ReminderTodayParam.
QString ReminderTodayValue(const QDate& today);
