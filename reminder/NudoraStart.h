#pragma once
#include <QString>
#include <memory>

class TSQLiteDatabase;

// Where the reminder finds the calendar program's files. It only looks: the calendar program
// creates the folders and the database, the reminder never creates or writes anything.
struct TNudoraPaths {
    QString ConfigPath;   // application-data folder + "Zelvo Vadazovezivura/"
    QString DataPath;     // documents folder + "Zelvo Vadazovezivura/"
    QString DatabaseFile; // DataPath + "Dizavove.dbs"
    QString IniFileName;  // ConfigPath + "Dizavove.ini"
};

TNudoraPaths NudoraPaths();
TNudoraPaths NudoraPathsIn(const QString& configPath, const QString& dataPath);

// The German message for the first missing folder; empty when both exist.
QString MissingFolderMessage(const TNudoraPaths& paths);

// CONFIG/Region of the settings file; 0 when the file or key is missing or the value is not a
// region 0..17.
int ReadRegion(const QString& iniFileName);

// How long a read waits for the calendar program's write lock, so that a reminder is not lost to
// a save that happens at the same moment.
inline constexpr int NudoraBusyTimeout = 5000;

// Opens the database file with the busy time-out. A missing file is not created: nothing is
// returned and `error` says why, as it does when the engine refuses the file.
std::unique_ptr<TSQLiteDatabase> OpenNudoraDatabase(const QString& fileName, QString* error);
