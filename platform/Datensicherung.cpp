#include "platform/Datensicherung.h"

#include "platform/BackupFiles.h"
#include "platform/UserFolders.h"
#include "platform/WaitCursor.h"
#include "store/DatabaseBackup.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kCauses = QStringLiteral("\n\nMögliche Ursachen:\n- Kein Datenträger vorhanden\n- Datenträger ist "
                                       "schreibgeschützt\n- Es fehlen die nötigen Zugriffsrechte");

bool fail(const QString& text)
{
    ShowError(text);
    return false;
}

bool sameFolderRefused(const QString& dataPath, const QString& backupPath)
{
    if (!SameFolder(dataPath, backupPath))
        return false;
    ShowError(QStringLiteral("Backup- und Datenverzeichnis dürfen nicht identisch sein!"));
    return true;
}

// The busy time-out the program gave its connection, so the new one waits alike.
int busyTimeoutOf(TSQLiteDatabase& db)
{
    try {
        const TSQLiteTable t = db.GetTable(QStringLiteral("PRAGMA busy_timeout"));
        return t.Eof() ? 0 : int(t.FieldAsInteger(0));
    } catch (const ESQLiteException&) {
        return 0;
    }
}

std::unique_ptr<TSQLiteDatabase> openConnection(const QString& fileName, int busyTimeoutMs)
{
    try {
        auto db = std::make_unique<TSQLiteDatabase>(fileName);
        db->SetBusyTimeout(busyTimeoutMs);
        return db;
    } catch (const ESQLiteException&) {
        return nullptr;
    }
}

// Brings a checked copy to the schema the program expects; false after a message.
bool upgradeCopy(const QString& fileName)
{
    try {
        TSQLiteDatabase db(fileName);
        if (UpgradeSchema(db) == TSchemaUpgrade::Done)
            return true;
    } catch (const ESQLiteException&) {
    }
    return fail(QStringLiteral("Die gesicherten Daten konnten nicht auf den Stand dieser Programmversion gebracht "
                               "werden!\nDie aktuellen Daten bleiben unverändert."));
}

// A temporary file that is removed unless it was put in place.
class TTempDatabase {
public:
    explicit TTempDatabase(const QString& folder) : FName(CreateTempFileIn(folder, QLatin1String(DatabaseFileName))) {}
    ~TTempDatabase() { RemoveTempDatabase(FName); }
    TTempDatabase(const TTempDatabase&) = delete;
    TTempDatabase& operator=(const TTempDatabase&) = delete;
    const QString& Name() const { return FName; }
    bool Created() const { return !FName.isEmpty(); }
    void Placed() { FName.clear(); }

private:
    QString FName;
};
} // namespace

QString BackupFileIn(const QString& backupPath)
{
    return IncludeTrailingPathDelimiter(backupPath) + QLatin1String(DatabaseFileName);
}

bool BackupData(const QString& dataPath, const QString& backupPath)
{
    const TWaitCursor hourglass;
    const QString data = IncludeTrailingPathDelimiter(dataPath);
    const QString backup = IncludeTrailingPathDelimiter(backupPath);
    // An empty text would mean the working folder; the dialog never gets here without a folder.
    if (backupPath.trimmed().isEmpty())
        return fail(QStringLiteral("Es wurde kein Verzeichnis für die Datensicherung angegeben!"));
    if (sameFolderRefused(data, backup))
        return false;
    if (!QFileInfo(data).isDir())
        return fail(QStringLiteral("Datenverzeichnis wurde nicht gefunden!"));

    const QString database = data + QLatin1String(DatabaseFileName);
    if (!QFileInfo(database).isFile())
        return fail(QStringLiteral("Die Datenbank wurde nicht gefunden!\nEs wurde nichts gesichert.\n\nDatei: ")
                    + QDir::toNativeSeparators(database));
    // A damaged database is not worth more than the copy it would replace.
    switch (CheckDatabaseFile(database)) {
    case TDatabaseCheck::Ok:
    case TDatabaseCheck::NoTermine:
        break;
    case TDatabaseCheck::Damaged:
        return fail(QStringLiteral("Die Datenbank ist beschädigt und wurde nicht gesichert!\n"
                                   "Eine vorhandene ältere Datensicherung bleibt unverändert erhalten."));
    case TDatabaseCheck::Unreadable:
        return fail(QStringLiteral("Die Datenbank konnte nicht gelesen werden und wurde nicht gesichert!\n"
                                   "Eine vorhandene ältere Datensicherung bleibt unverändert erhalten."));
    }

    if (!ForceDirectories(backup))
        return fail(QStringLiteral("Verzeichnis für die Datensicherung konnte nicht angelegt werden!") + kCauses);
    // Created just now, the folder may be the data folder after all (reached through a link).
    if (sameFolderRefused(data, backup))
        return false;

    TTempDatabase copy(backup);
    const QString copyFailed = QStringLiteral("Fehler beim Kopieren der Sicherungsdaten!") + kCauses;
    if (!copy.Created())
        return fail(copyFailed);
    try {
        CopyDatabaseFile(database, copy.Name());
    } catch (const ESQLiteException&) {
        return fail(copyFailed);
    }
    if (!SyncFile(copy.Name()) || CheckDatabaseFile(copy.Name()) != TDatabaseCheck::Ok)
        return fail(copyFailed);
    if (!ReplaceFile(copy.Name(), BackupFileIn(backup)))
        return fail(QStringLiteral("Fehler beim Entfernen alter Sicherungsdaten!") + kCauses);
    copy.Placed();
    SyncFolder(backup);
    return true;
}

bool RestoreData(std::unique_ptr<TSQLiteDatabase>& connection, const QString& dataPath, const QString& backupPath)
{
    const TWaitCursor hourglass;
    const QString data = IncludeTrailingPathDelimiter(dataPath);
    const QString backup = IncludeTrailingPathDelimiter(backupPath);
    const QString noBackup = QStringLiteral("Es wurden keine gesicherten Daten gefunden!");
    // An empty text would mean the working folder, not a backup the user chose.
    if (backupPath.trimmed().isEmpty())
        return fail(noBackup);
    if (sameFolderRefused(data, backup))
        return false;
    const QString source = BackupFileIn(backup);
    if (!QFileInfo(source).isFile())
        return fail(noBackup);
    if (!QFileInfo(data).isDir())
        return fail(QStringLiteral("Datenverzeichnis wurde nicht gefunden!"));

    // The copy is made and checked beside the current data, which stay untouched until then.
    const QString restoreFailed = QStringLiteral("Fehler beim Wiederherstellen der Daten!") + kCauses;
    TTempDatabase copy(data);
    if (!copy.Created() || !CopyFileContents(source, copy.Name()))
        return fail(restoreFailed);
    if (CheckDatabaseFile(copy.Name(), true) != TDatabaseCheck::Ok)
        return fail(QStringLiteral("Die gesicherten Daten sind beschädigt oder stammen nicht aus diesem Programm!\n"
                                   "Die aktuellen Daten bleiben unverändert."));
    if (!upgradeCopy(copy.Name()) || !SyncFile(copy.Name()))
        return false;

    const QString database = data + QLatin1String(DatabaseFileName);
    const bool wasOpen = connection != nullptr;
    const int busyTimeoutMs = wasOpen ? busyTimeoutOf(*connection) : 0;
    if (wasOpen) {
        // A write still open would be lost with the old file.
        if (connection->IsTransactionOpen())
            return fail(QStringLiteral("Datenbankverbindung konnte nicht beendet werden!"));
        connection.reset();
    }
    // A journal left beside the old file would be played into the restored one at its next open.
    const bool journalGone = DeleteFileSilent(database + QStringLiteral("-journal"));
    const bool placed = journalGone && ReplaceFile(copy.Name(), database);
    if (placed) {
        copy.Placed();
        SyncFolder(data);
    }
    if (wasOpen)
        connection = openConnection(database, busyTimeoutMs);
    return placed || fail(restoreFailed);
}
