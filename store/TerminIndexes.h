#pragma once
// Indexes the program adds to tab_termine so that a shown period and the due reminders are found
// without reading the whole table. They are plain indexes that every reader of the file tolerates;
// the tables stay as they are. Queries give the same rows with and without them: the indexes only
// decide how fast.
#include <QString>
#include <QStringList>

class TSQLiteDatabase;

// The CREATE INDEX texts, one per index.
QStringList TerminIndexSQL();

// Creates the indexes that are missing, in one transaction. False when tab_termine is missing;
// engine errors (a read-only file, the other program's lock) are raised.
bool CreateMissingTerminIndexes(TSQLiteDatabase& db);

// True when every index exists as TerminIndexSQL() creates it.
bool HasTerminIndexes(TSQLiteDatabase& db);
