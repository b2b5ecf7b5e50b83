#include "reminder/NudoraStart.h"

#include "platform/IniFile.h"
#include "platform/UserFolders.h"
#include "rules/Holidays.h"
#include "store/SQLiteTable3.h"

#include <QDir>
#include <QFileInfo>

TNudoraPaths NudoraPathsIn(const QString& configPath, const QString& dataPath)
{
    TNudoraPaths paths;
    paths.ConfigPath = IncludeTrailingPathDelimiter(configPath);
    paths.DataPath = IncludeTrailingPathDelimiter(dataPath);
    paths.DatabaseFile = paths.DataPath + QStringLiteral("Dizavove.dbs");
    paths.IniFileName = paths.ConfigPath + QStringLiteral("Dizavove.ini");
    return paths;
}

TNudoraPaths NudoraPaths()
{
    return NudoraPathsIn(GetProductFolder(TSpecialFolder::AppData), GetProductFolder(TSpecialFolder::Documents));
}

QString MissingFolderMessage(const TNudoraPaths& paths)
{
    if (!QFileInfo(paths.ConfigPath).isDir())
        return QStringLiteral("Das Verzeichnis für die Einstellungen wurde nicht gefunden!");
    if (!QFileInfo(paths.DataPath).isDir())
        return QStringLiteral("Das Verzeichnis für die Programmdaten wurde nicht gefunden!");
    return {};
}

int ReadRegion(const QString& iniFileName)
{
    const int region = TIniFile(iniFileName).ReadInteger(QStringLiteral("CONFIG"), QStringLiteral("Region"), 0);
    return region >= RegionNone && region <= RegionAll ? region : RegionNone;
}

std::unique_ptr<TSQLiteDatabase> OpenNudoraDatabase(const QString& fileName, QString* error)
{
    const QFileInfo info(fileName);
    if (!info.isFile()) {
        if (error)
            *error = QStringLiteral("Die Termindatenbank \"%1\" wurde nicht gefunden.")
                         .arg(QDir::toNativeSeparators(fileName));
        return nullptr;
    }
    try {
        auto database = std::make_unique<TSQLiteDatabase>(fileName);
        database->SetBusyTimeout(NudoraBusyTimeout);
        return database;
    } catch (const ESQLiteException& e) {
        if (error)
            *error = QStringLiteral("Die Termindatenbank \"%1\" konnte nicht geöffnet werden:\n%2")
                         .arg(QDir::toNativeSeparators(fileName), e.Message());
        return nullptr;
    }
}
