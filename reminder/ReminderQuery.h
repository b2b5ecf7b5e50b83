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

// The value bound to ReminderTodayParam.
QString ReminderTodayValue(const QDate& today);
