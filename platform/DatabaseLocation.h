#pragma once
// Which database file a run uses. The settings remember the full path of the database of the last
// run (CONFIG/Database), so a documents folder that moved (renamed in the desktop's user-dirs
// settings) does not silently lead to a new, empty calendar while the old one still exists.
#include "platform/UserFolders.h"

#include <QString>

// CONFIG/Database of the settings file; empty when the file or key is missing.
QString RememberedDatabaseFile(const QString& iniFileName);

// The remembered database when the usual one (paths.DatabaseFile) does not exist but the remembered
// one, at another place, does; empty otherwise.
QString MovedAwayDatabaseFile(const TProductPaths& paths);

// The paths with DataPath and DatabaseFile moved to that remembered database.
TProductPaths WithDatabaseFile(const TProductPaths& paths, const QString& databaseFile);

// The paths a reader (Nudora, the command-line modes) uses: ProductPaths(), moved to the remembered
// database when MovedAwayDatabaseFile() names one.
TProductPaths ProductPathsInUse();

// Yes/No question of the calendar's start; "Nein", also the answer of runs without a window, keeps
// the remembered database.
QString MovedDatabaseQuestion(const QString& remembered, const QString& usual);
