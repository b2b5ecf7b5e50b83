#pragma once
// The connection to one database file on the SQLite C API. Texts cross this layer as Windows-1252
// (SQL, bound texts and results), the file name as UTF-8. Every engine error is raised as
// ESQLiteException; a statement that fails while a transaction is open rolls that transaction back
// first, so the connection is never left inside a half-done write. A connection belongs to one
// thread at a time; a thread that needs the file opens a connection of its own.
#include "store/SQLiteTable.h"
#include "store/StoredValue.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Page cache for a program that reads the file once (the engine's own default size).
inline constexpr int ReadOnceCacheKiB = 2000;

// The current row of a query that is read row by row (TSQLiteDatabase::ForEachRow). Values read
// as text follow the same rules as TSQLiteTable::FieldAsString; the row is valid only inside the
// call that received it.
class TSQLiteRow {
public:
    // Upper-cased column names, as TSQLiteTable::Columns.
    const QStringList& Columns() const { return FColumns; }
    int ColCount() const { return int(FColumns.size()); }
    // Position of the column (upper-cased name), -1 when the result has none.
    int ColumnIndex(const QString& name) const { return int(FColumns.indexOf(name.toUpper())); }
    QString FieldAsString(int index) const;
    // The value as the engine holds it, untouched by the column's declared type.
    TStoredValue Value(int index) const;

private:
    friend class TSQLiteDatabase;
    sqlite3_stmt* FStmt = nullptr;
    QStringList FColumns;
    std::vector<int> FTypes; // TSQLiteColumnType per column, settled by the first row
};

class TSQLiteDatabase {
public:
    // Opens the file, creating an empty database when it is missing. A file that exists but is no
    // database (or is damaged) is refused untouched: raises "Failed to open database "<name>" :
    // <engine message>". ":memory:" opens a private in-memory database.
    explicit TSQLiteDatabase(const QString& fileName);
    // Rolls back an open transaction, then closes the engine handle. Never throws.
    ~TSQLiteDatabase();
    TSQLiteDatabase(const TSQLiteDatabase&) = delete;
    TSQLiteDatabase& operator=(const TSQLiteDatabase&) = delete;

    const QString& FileName() const { return FFileName; }

    // Prepares and runs one statement to its end. `params` are bound to the "?" placeholders in
    // order: an invalid QVariant (or one holding nullptr) is NULL, bool and integers are integers,
    // double is a float, QByteArray bytes, QDate the text "yyyy-mm-dd", QTime the text "HH:nn:00",
    // everything else its text in Windows-1252.
    void ExecSQL(const QString& sql, const QVariantList& params = {});
    // Runs one query to its end and returns all rows.
    TSQLiteTable GetTable(const QString& sql, const QVariantList& params = {});
    // Runs one query and hands each row to `onRow` as the engine delivers it, without keeping the
    // result in memory. Errors are raised like those of GetTable.
    void ForEachRow(const QString& sql, const QVariantList& params, const std::function<void(const TSQLiteRow&)>& onRow);
    // True when a table of that name exists, the name matched without regard to case.
    bool TableExists(const QString& tableName);

    // Raises "Transaction already open" when one is open.
    void BeginTransaction();
    // On failure the transaction is rolled back before the error is raised.
    void Commit();
    // Rolls back an open transaction; does nothing without one.
    void Rollback();
    bool IsTransactionOpen() const;

    // How long a statement waits for the other program's lock before failing with "database is
    // locked"; 0 fails at once.
    void SetBusyTimeout(int milliseconds);

    // The connection's page cache in KiB (opened with 32 MiB, which keeps a scanned table between
    // the reloads of a window). A program that reads once does better with a small one: every page
    // of a large cache is fresh memory the system has to hand over first.
    void SetCacheSize(int kibibytes);

    // Changes whenever the file's content or schema may have changed: through this connection,
    // through another one, or because this is another connection. Equal versions mean what was
    // read before is still what the file holds.
    struct TDataVersion {
        quint64 Connection = 0;
        qint64 OwnChanges = 0;
        qint64 OtherChanges = 0;
        qint64 Schema = 0;
        bool operator==(const TDataVersion&) const = default;
    };
    TDataVersion DataVersion();

    qint64 LastInsertRowID() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int RowsChanged() const;

    sqlite3* Handle() const { return FDB.get(); }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    // Raises the engine's current error in the layer's message form; rolls back an open
    // transaction first (its error code and message are taken before).
    [[noreturn]] void raiseError(const QString& shortText, const QString& sql);

    QString FFileName;
    quint64 FSerial = 0;
    std::unique_ptr<sqlite3, Closer> FDB;
};
