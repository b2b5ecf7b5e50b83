#pragma once
#include <QString>

// Opens SQLiteDB on the file (creating a missing one), creates missing tables, adds the column
// GanzTag to an older file and inserts the default group into an empty one. A file that is no
// database is refused untouched. On a fatal failure the message has been shown and the result is
// false.
bool OpenAndSetUpDatabase(const QString& fileName);

// How long a statement waits for the reminder program's read lock before failing.
inline constexpr int DatabaseBusyTimeoutMs = 5000;
