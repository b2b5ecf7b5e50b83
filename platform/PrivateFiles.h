#pragma once
// The programs' folders and files are the user's alone: created 0700 and 0600. What already exists
// keeps its mode.
#include <QString>

enum class TPathKind { Missing, File, Folder, Other };

// What lies at the path, following symbolic links (Other: a FIFO, a device, a socket).
TPathKind PathKindOf(const QString& path);

// Creates an empty file readable and writable by the user only, when nothing lies at the path yet.
// True when a regular file lies there afterwards.
bool CreatePrivateFile(const QString& fileName);

// German sentence naming what lies where the database file should be, when it is neither missing
// nor a regular file; empty otherwise. Opening a FIFO would wait forever, a folder gives the
// engine's vague "unable to open".
QString DatabasePlaceProblem(const QString& fileName);
