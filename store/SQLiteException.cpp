/*
 * Builds the layer's one exception type, turns engine result codes into fixed English
 * descriptions, and picks out the lock errors that callers answer with a retry message. FromEngine
 * assembles the full message from a short text, the code, its description, the SQL and the
 * engine's own message. IsDatabaseBusy and DatabaseInUseMessage work on the code that the
 * exception carries.
 */
#include "store/SQLiteException.h"

#include <sqlite3.h>

ESQLiteException::ESQLiteException(const QString& message) : ESQLiteException(message, 0) {}

// The UTF-8 copy is made once here, so what() can hand out a pointer that stays valid for as long
// as the exception lives.
ESQLiteException::ESQLiteException(const QString& message, int errorCode)
    : FMessage(message), FUtf8(message.toUtf8()), FErrorCode(errorCode)
{
}

ESQLiteException ESQLiteException::FromEngine(const QString& shortText, int errorCode,
                                              const QString& sql, const QString& engineMessage)
{
    // Code 0 means the layer found the error itself, so there is no engine part to add.
    if (errorCode == SQLITE_OK)
        return ESQLiteException(shortText);
    // For example, short text "Failed to open", code 5, SQL "SELECT 1" and engine message
    // "database is locked" give: Failed to open. CR Error [5]: The database file is locked. CR
    // "SELECT 1": database is locked.
    const QString text = shortText + QStringLiteral(".\rError [") + QString::number(errorCode)
                         + QStringLiteral("]: ") + SQLiteErrorStr(errorCode)
                         + QStringLiteral(".\r\"") + sql + QStringLiteral("\": ") + engineMessage;
    return ESQLiteException(text, errorCode);
}

// An extended code such as 261 masks to 5 and so reads as The database file is locked.
QString SQLiteErrorStr(int errorCode)
{
    // Extended codes carry their primary code in the low byte.
    switch (errorCode & 0xFF) {
    case SQLITE_OK: return QStringLiteral("Successful result");
    case SQLITE_ERROR: return QStringLiteral("SQL error or missing database");
    case SQLITE_INTERNAL: return QStringLiteral("An internal logic error in SQLite");
    case SQLITE_PERM: return QStringLiteral("Access permission denied");
    case SQLITE_ABORT: return QStringLiteral("Callback routine requested an abort");
    case SQLITE_BUSY: return QStringLiteral("The database file is locked");
    case SQLITE_LOCKED: return QStringLiteral("A table in the database is locked");
    case SQLITE_NOMEM: return QStringLiteral("A malloc() failed");
    case SQLITE_READONLY: return QStringLiteral("Attempt to write a readonly database");
    case SQLITE_INTERRUPT: return QStringLiteral("Operation terminated by sqlite3_interrupt()");
    case SQLITE_IOERR: return QStringLiteral("Some kind of disk I/O error occurred");
    case SQLITE_CORRUPT: return QStringLiteral("The database disk image is malformed");
    case SQLITE_NOTFOUND: return QStringLiteral("Table or record not found");
    case SQLITE_FULL: return QStringLiteral("Insertion failed because database is full");
    case SQLITE_CANTOPEN: return QStringLiteral("Unable to open the database file");
    case SQLITE_PROTOCOL: return QStringLiteral("Database lock protocol error");
    case SQLITE_EMPTY: return QStringLiteral("Database is empty");
    case SQLITE_SCHEMA: return QStringLiteral("The database schema changed");
    case SQLITE_TOOBIG: return QStringLiteral("Too much data for one row of a table");
    case SQLITE_CONSTRAINT: return QStringLiteral("Abort due to constraint violation");
    case SQLITE_MISMATCH: return QStringLiteral("Data type mismatch");
    case SQLITE_MISUSE: return QStringLiteral("Library used incorrectly");
    case SQLITE_NOLFS: return QStringLiteral("Uses OS features not supported on host");
    case SQLITE_AUTH: return QStringLiteral("Authorization denied");
    case SQLITE_FORMAT: return QStringLiteral("Auxiliary database format error");
    case SQLITE_RANGE: return QStringLiteral("2nd parameter to sqlite3_bind out of range");
    case SQLITE_NOTADB: return QStringLiteral("File opened that is not a database file");
    case SQLITE_NOTICE: return QStringLiteral("Notification from the engine");
    case SQLITE_WARNING: return QStringLiteral("Warning from the engine");
    case SQLITE_ROW: return QStringLiteral("sqlite3_step() has another row ready");
    case SQLITE_DONE: return QStringLiteral("sqlite3_step() has finished executing");
    // The default text shows the full code as it was passed, not its masked low byte.
    default: return QStringLiteral("Unknown SQLite Error Code \"%1\"").arg(errorCode);
    }
}

bool IsDatabaseBusy(const ESQLiteException& e)
{
    // Masking lets the extended busy and locked codes count as well; errors of the layer itself
    // carry 0 and give false.
    const int primary = e.ErrorCode() & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

QString DatabaseInUseMessage(const QString& fileName)
{
    // The file name replaces %1, so the user sees which database is held.
    return QStringLiteral("Die Datenbank \"%1\" wird gerade von einem anderen Programm benutzt. Bitte versuchen Sie "
                          "es in einem Moment noch einmal.")
        .arg(fileName);
}
