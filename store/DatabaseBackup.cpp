#include "store/DatabaseBackup.h"

#include "store/SQLiteException.h"

#include <QFileInfo>
#include <QThread>
#include <sqlite3.h>

#include <memory>

namespace {
// How long the copy waits for another program's write to end before it gives up.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kBusyRetries = 20;

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Handle = std::unique_ptr<sqlite3, Closer>;

struct BackupFinisher {
    void operator()(sqlite3_backup* backup) const { sqlite3_backup_finish(backup); }
};

// Opens an existing file (never creates one); null when the engine cannot.
Handle openExisting(const QString& fileName, int* rc)
{
    sqlite3* raw = nullptr;
    *rc = sqlite3_open_v2(fileName.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Handle db(raw);
    if (*rc == SQLITE_OK)
        *rc = sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return db;
}

[[noreturn]] void raise(sqlite3* db, int rc, const QString& shortText, const QString& fileName)
{
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : SQLiteErrorStr(rc);
    throw ESQLiteException::FromEngine(shortText, rc, fileName, message);
}

bool isBusy(int rc)
{
    return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED;
}
} // namespace

TDatabaseCheck CheckDatabaseFile(const QString& fileName, bool needTermine)
{
    // The engine would take a folder or a missing file for an empty database on some systems.
    if (!QFileInfo(fileName).isFile())
        return TDatabaseCheck::Unreadable;
    int rc = SQLITE_OK;
    const Handle db = openExisting(fileName, &rc);
    if (rc != SQLITE_OK)
        return TDatabaseCheck::Unreadable;

    // Reading the schema is what tells a database from other bytes.
    rc = sqlite3_exec(db.get(), "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return (rc & 0xFF) == SQLITE_CORRUPT ? TDatabaseCheck::Damaged : TDatabaseCheck::Unreadable;

    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.get(), "PRAGMA quick_check", -1, &raw, nullptr) != SQLITE_OK)
        return TDatabaseCheck::Damaged;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> check(raw, sqlite3_finalize);
    // The first row says "ok" when nothing was found; otherwise every row names a fault.
    if (sqlite3_step(raw) != SQLITE_ROW)
        return TDatabaseCheck::Damaged;
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    if (!first || qstrcmp(first, "ok") != 0)
        return TDatabaseCheck::Damaged;

    if (needTermine) {
        sqlite3_stmt* rawTable = nullptr;
        if (sqlite3_prepare_v2(db.get(),
                               "SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = 'tab_termine'",
                               -1, &rawTable, nullptr)
            != SQLITE_OK)
            return TDatabaseCheck::Damaged;
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> table(rawTable, sqlite3_finalize);
        if (sqlite3_step(rawTable) != SQLITE_ROW)
            return TDatabaseCheck::NoTermine;
    }
    return TDatabaseCheck::Ok;
}

void CopyDatabaseFile(const QString& sourceFile, const QString& targetFile)
{
    int rc = SQLITE_OK;
    const Handle source = openExisting(sourceFile, &rc);
    if (rc != SQLITE_OK)
        raise(source.get(), rc, QStringLiteral("Failed to open database"), sourceFile);

    sqlite3* rawTarget = nullptr;
    rc = sqlite3_open_v2(targetFile.toUtf8().constData(), &rawTarget, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                         nullptr);
    Handle target(rawTarget);
    if (rc != SQLITE_OK)
        raise(rawTarget, rc, QStringLiteral("Failed to open database"), targetFile);

    {
        std::unique_ptr<sqlite3_backup, BackupFinisher> backup(
            sqlite3_backup_init(target.get(), "main", source.get(), "main"));
        if (!backup)
            raise(target.get(), sqlite3_errcode(target.get()), QStringLiteral("Backup failed"), targetFile);
        // All pages in one step: one read transaction on the source, so the copy is one committed
        // state. The busy handler waits for a writer; a few more tries cover a writer that keeps at it.
        for (int attempt = 0;; ++attempt) {
            rc = sqlite3_backup_step(backup.get(), -1);
            if (rc == SQLITE_DONE || !isBusy(rc) || attempt >= kBusyRetries)
                break;
            QThread::msleep(100);
        }
        const int finished = sqlite3_backup_finish(backup.release());
        if (rc != SQLITE_DONE) {
            const int code = finished != SQLITE_OK ? finished : rc;
            raise(target.get(), code, QStringLiteral("Backup failed"), sourceFile);
        }
        if (finished != SQLITE_OK)
            raise(target.get(), finished, QStringLiteral("Backup failed"), targetFile);
    }
    // Closing writes nothing more; the backup's commit has synced the target already.
    rc = sqlite3_close(target.release());
    if (rc != SQLITE_OK)
        raise(nullptr, rc, QStringLiteral("Failed to close database"), targetFile);
}
