#pragma once
// The backup of the database file into a folder of the user's choice and its restore, shared by the
// backup dialog and the command line. Every failure is reported through MessageDlgSound (error kind,
// German) and loses nothing: the previous copy in the backup folder and the current data stay as
// they were until their replacement is complete and checked.
#include <QString>

#include <memory>

class TSQLiteDatabase;

// The name of the database file, in the data folder and in every backup folder.
inline constexpr const char* DatabaseFileName = "Dizavove.dbs";

// backupPath with a trailing '/' and the file name.
QString BackupFileIn(const QString& backupPath);

// Copies the committed state of the database in `dataPath` into `backupPath` (created with its
// parents when missing), replacing the previous copy there only once the new one is complete,
// synced to disk and checked. Refuses the data folder itself, a missing data folder or database
// file, and a database that fails the engine's quick check. True on success.
bool BackupData(const QString& dataPath, const QString& backupPath);

// Replaces the database in `dataPath` by the copy in `backupPath`. The copy is first written into
// a temporary file in the data folder, checked (a sound database holding tab_termine) and brought to
// the current schema; only then is `connection` (the program's connection to that database; may be
// empty) closed and the temporary file renamed over the current one. On every failure the current
// data stay untouched. A connection that was open is open again afterwards, on the restored file
// after a success; only when even that fails is it left empty. True on success.
bool RestoreData(std::unique_ptr<TSQLiteDatabase>& connection, const QString& dataPath, const QString& backupPath);
