#pragma once
#include "platform/UserFolders.h"

#include <QString>
#include <memory>
#include <optional>

class TSingleInstance;
class TSQLiteDatabase;

// The window program's answer to its single-instance token. Nothing when the token is ours and the
// start goes on; otherwise the user has been told why and the exit code is returned: 0 when a copy
// on the same database already runs (the plain box "Das Programm wurde bereits gestartet!", no sound:
// nothing is wrong), 1 in the error box when no trustworthy token could be had.
std::optional<int> EndForToken(const TSingleInstance& instance);

// The German message for the first missing folder; empty when both exist.
QString MissingFolderMessage(const TProductPaths& paths);

// CONFIG/Region of the settings file; 0 when the file or key is missing or the value is not a
// region 0..17.
int ReadRegion(const QString& iniFileName);

// How long a read waits for the calendar program's write lock, so that a reminder is not lost to
// a save that happens at the same moment.
inline constexpr int NudoraBusyTimeout = 5000;

// Opens the database file with the busy time-out. A missing file is not created: nothing is
// returned and `error` says why, as it does when the engine refuses the file. `tellUser` becomes
// true when the window program must show the reason in its error box rather than end silently:
// the file is held by another program beyond the time-out, so a reminder would be lost unseen.
std::unique_ptr<TSQLiteDatabase> OpenNudoraDatabase(const QString& fileName, QString* error, bool* tellUser = nullptr);
