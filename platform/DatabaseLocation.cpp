/*
 * Picks the database a run reads: the settings' remembered path wins over the usual one only when
 * the usual file is missing and the remembered one still exists elsewhere.
 */
#include "platform/DatabaseLocation.h"

#include "platform/IniFile.h"
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>

QString RememberedDatabaseFile(const QString& iniFileName)
{
    return TIniFile(iniFileName).ReadString(QStringLiteral("CONFIG"), QStringLiteral("Database"), QString());
}

QString MovedAwayDatabaseFile(const TProductPaths& paths)
{
    const QString remembered = RememberedDatabaseFile(paths.IniFileName);
    // Relative paths give no move, and neither does a remembered path that is the usual one after
    // cleanPath, such as "/a//b/../x.dbs" against "/a/x.dbs".
    if (remembered.isEmpty() || !QDir::isAbsolutePath(remembered)
        || QDir::cleanPath(remembered) == QDir::cleanPath(paths.DatabaseFile))
        return {};
    // Anything at the usual path, even a folder, keeps the usual paths.
    if (PathKindOf(paths.DatabaseFile) != TPathKind::Missing || PathKindOf(remembered) != TPathKind::File)
        return {};
    return remembered;
}

TProductPaths WithDatabaseFile(const TProductPaths& paths, const QString& databaseFile)
{
    TProductPaths moved = paths;
    moved.DatabaseFile = databaseFile;
    // DataPath follows the file's folder: "/home/u/Alt/x.dbs" gives "/home/u/Alt/".
    moved.DataPath = IncludeTrailingPathDelimiter(QFileInfo(databaseFile).absolutePath());
    return moved;
}

TProductPaths ProductPathsInUse()
{
    const TProductPaths paths = ProductPaths();
    const QString moved = MovedAwayDatabaseFile(paths);
    return moved.isEmpty() ? paths : WithDatabaseFile(paths, moved);
}

QString MovedDatabaseQuestion(const QString& remembered, const QString& usual)
{
    return QStringLiteral("Ihr Dokumente-Ordner hat sich geändert. Die Datenbank der letzten Sitzung liegt noch "
                          "am alten Ort:\n%1\n\nSie wird weiter verwendet.\n\nMöchten Sie stattdessen einen neuen, "
                          "leeren Kalender am neuen Ort anlegen?\n%2")
        .arg(QDir::toNativeSeparators(remembered), QDir::toNativeSeparators(usual));
}
