#pragma once
// The two tables of the database file, and creating, upgrading and counting them, making
// identifiers and inserting the default group. Every function works on the connection it is given.
// Table and column names are the program's own constants; values are bound, never quoted.
#include <QString>

class TSQLiteDatabase;

// The CREATE TABLE texts, lines joined by CR LF, the last line ending with CR LF too.
QString CreateTableGruppenSQL();
QString CreateTableTermineSQL();

// Creates each missing table. When a statement fails the others are still tried, and the error
// "Fehler beim Erstellen folgender Tabellen:" lists the failed ones; the result is then false.
bool CreateTables(TSQLiteDatabase& db);

// Adds the column unless the table has it already (names compared without regard to case).
// False when the table is missing; an engine error is raised to the caller.
bool AddMissingColumn(TSQLiteDatabase& db, const QString& table, const QString& column,
                      const QString& sqlType);

enum class TSchemaUpgrade { Done, TablesFailed, ColumnFailed, Busy };

// What every file gets before the calendar program uses it, at start and after a restore: the
// missing tables created and the column GanzTag added to a file of an older version. TablesFailed
// after CreateTables' own message; ColumnFailed when the engine refused the new column; Busy when
// another program held the file longer than the busy time-out.
TSchemaUpgrade UpgradeSchema(TSQLiteDatabase& db);

// Number of rows; 0 when the table is missing.
int GetRecordCount(TSQLiteDatabase& db, const QString& table);

// The largest number in use plus one as prefix + at least eight digits ("GR00000008"); the first
// identifier of an empty table ends in 1. Empty when the table is missing or the number cannot be
// represented.
QString GetNextID(TSQLiteDatabase& db, const QString& prefix, const QString& table, const QString& idColumn);

// The prefix and the number text padded with "0" to at least eight characters; longer numbers
// are kept whole.
QString FormatID(const QString& prefix, const QString& number);

// Inserts the group "Meine Termine" with the next free identifier. False (after an error message)
// when the table is missing or the insert fails.
bool CreateDefaultGroup(TSQLiteDatabase& db);

// True when the file holds tab_termine or tab_gruppen: a 0-byte file or another program's SQLite
// file is no calendar, and the read-only modes must not show it as an empty one.
bool IsKalenderDatabase(TSQLiteDatabase& db);
QString NotAKalenderDatabaseMessage(const QString& fileName);
