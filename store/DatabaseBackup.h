#pragma once
// Whole database files copied and checked through the engine rather than byte by byte, so a copy
// never catches a file in the middle of another program's write.
#include <QString>

enum class TDatabaseCheck {
    Ok,
    Unreadable, // missing, no database at all, or the engine cannot open it
    Damaged,    // opens, but the engine's quick check finds faults
    NoTermine,  // sound, but without the table tab_termine (asked for)
};

// Opens the file without creating it and runs the engine's quick check. With `needTermine` a sound
// file must also hold tab_termine. Reads only: a hot journal next to the file is rolled back as on
// any open, nothing else is written.
TDatabaseCheck CheckDatabaseFile(const QString& fileName, bool needTermine = false);

// Writes the committed state of the database `sourceFile` into `targetFile` (missing or empty)
// through the engine's online backup. The whole copy runs under one read lock on the source, so it
// is consistent while another program writes; a writer that holds the file just then is waited for
// a few seconds. The target is synced to disk when its connection ends. Raises ESQLiteException when
// the source cannot be read or the target cannot be written; a half-written target is left to the
// caller to remove.
void CopyDatabaseFile(const QString& sourceFile, const QString& targetFile);
