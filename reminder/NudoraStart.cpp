/*
 * Start-up helpers for the window and list modes. They turn the single-instance token into an exit
 * code, check that both folders exist, and read the region from the settings file. They also open
 * the database without creating it. Each helper reports failure in its return value or through
 * `error`; only EndForToken shows a box itself.
 */
#include "reminder/NudoraStart.h"

#include "platform/IniFile.h"
#include "platform/PrivateFiles.h"
#include "platform/SingleInstance.h"
#include "rules/Holidays.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"

#include <QDir>
#include <QFileInfo>

std::optional<int> EndForToken(const TSingleInstance& instance)
{
    // Failure is checked before Acquired, so a broken token is not mistaken for a copy that is
    // already running.
    if (instance.Failed()) {
        ShowError(instance.FailureMessage());
        return 1;
    }
    if (!instance.Acquired()) {
        ShowMessage(QStringLiteral("Das Programm wurde bereits gestartet!"));
        return 0;
    }
    return std::nullopt;
}

QString MissingFolderMessage(const TProductPaths& paths)
{
    // The settings folder is checked first, so when both are missing only its message is given.
    if (!QFileInfo(paths.ConfigPath).isDir())
        return QStringLiteral("Das Verzeichnis für die Einstellungen wurde nicht gefunden!");
    if (!QFileInfo(paths.DataPath).isDir())
        return QStringLiteral("Das Verzeichnis für die Programmdaten wurde nicht gefunden!");
    return {};
}

int ReadRegion(const QString& iniFileName)
{
    const TIniFile ini(iniFileName);
    // A missing file or key falls back to RegionNone, and ValidRegion screens whatever value was
    // read.
    return ValidRegion(ini.ReadInteger(QStringLiteral("CONFIG"), QStringLiteral("Region"), RegionNone));
}

std::unique_ptr<TSQLiteDatabase> OpenNudoraDatabase(const QString& fileName, QString* error, bool* tellUser)
{
    // Reset at the start, so it is false on every path except a busy database.
    if (tellUser)
        *tellUser = false;
    // A problem with the file's place is reported before its existence is checked.
    const QString problem = DatabasePlaceProblem(fileName);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return nullptr;
    }
    const QFileInfo info(fileName);
    // This check keeps the engine from creating a new, empty database at a path that holds none.
    if (!info.isFile()) {
        if (error)
            *error = QStringLiteral("Die Termindatenbank \"%1\" wurde nicht gefunden.")
                         .arg(QDir::toNativeSeparators(fileName));
        return nullptr;
    }
    try {
        auto database = std::make_unique<TSQLiteDatabase>(fileName);
        // The busy time-out is 5000 ms.
        database->SetBusyTimeout(NudoraBusyTimeout);
        database->SetCacheSize(ReadOnceCacheKiB);
        return database;
    } catch (const ESQLiteException& e) {
        // Only a busy file asks for the error box; other open errors leave `tellUser` false.
        if (tellUser)
            *tellUser = IsDatabaseBusy(e);
        if (error)
            *error = IsDatabaseBusy(e) ? DatabaseInUseMessage(QDir::toNativeSeparators(fileName))
                                       : QStringLiteral("Die Termindatenbank \"%1\" konnte nicht geöffnet werden:\n%2")
                                             .arg(QDir::toNativeSeparators(fileName), e.Message());
        return nullptr;
    }
}
