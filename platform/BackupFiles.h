#pragma once
// The file steps of a backup and a restore. A new file is always written beside its target under a
// temporary name and renamed over it only when it is complete, so the file it replaces stays intact
// on every failure.
#include <QString>

// True when both folder texts name the same folder: the texts with a trailing '/' equal without
// regard to case, or both folders exist and are one folder on disk (reached through a symbolic
// link, "..", a doubled '/' or another spelling).
bool SameFolder(const QString& a, const QString& b);

// Creates an empty file that only the user can read, in `folder`, named "." + baseName + a random
// ending. Returns its path; empty when it could not be created.
QString CreateTempFileIn(const QString& folder, const QString& baseName);

// Fills the existing file `target` with the bytes of `source` and syncs it to disk.
bool CopyFileContents(const QString& source, const QString& target);

// Writes a file's data, or a folder's entries (a rename), to the disk.
bool SyncFile(const QString& fileName);
bool SyncFolder(const QString& folder);

// Puts `source` in the place of `target` in one step; on failure both stay as they were.
bool ReplaceFile(const QString& source, const QString& target);

// Deletes one file without asking and without a waste basket; true when no file of that name is
// left (also when there was none).
bool DeleteFileSilent(const QString& fileName);

// Removes a temporary database file together with the journal the engine may have left beside it.
void RemoveTempDatabase(const QString& fileName);
