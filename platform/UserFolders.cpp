/*
 * Finds the per-user settings and document folders and builds the paths of the database and
 * settings files inside them. An absolute XDG variable wins over Qt's standard location.
 * GetSpecialFolder feeds GetProductFolder, and ProductPaths hands both product folders to
 * ProductPathsIn. Every folder it returns ends in '/' unless it is empty. ForceDirectories creates
 * a folder chain one level at a time.
 */
#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

namespace {
QString FromEnvironment(const char* name)
{
    // An unset variable reads as empty, and an empty text is not absolute, so both cases return
    // empty.
    const QString value = qEnvironmentVariable(name);
    // XDG only accepts absolute paths; a relative one is ignored as if unset.
    return QDir::isAbsolutePath(value) ? value : QString();
}
} // namespace

QString IncludeTrailingPathDelimiter(const QString& path)
{
    // An empty path stays empty so that an unknown folder does not turn into "/", the root.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString GetSpecialFolder(TSpecialFolder kind)
{
    QString folder;
    switch (kind) {
    case TSpecialFolder::AppData:
        folder = FromEnvironment("XDG_CONFIG_HOME");
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        break;
    case TSpecialFolder::Documents:
        // Qt reads user-dirs.dirs but not the variable itself, which xdg-user-dirs also honours.
        folder = FromEnvironment("XDG_DOCUMENTS_DIR");
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    }
    // When neither the variable nor Qt knows the folder, the result is empty, and GetProductFolder
    // then yields a sub-folder relative to the working folder.
    return IncludeTrailingPathDelimiter(folder);
}

QString GetProductFolder(TSpecialFolder kind)
{
    return GetSpecialFolder(kind) + QLatin1String(ProductFolderName) + QLatin1Char('/');
}

TProductPaths ProductPathsIn(const QString& configPath, const QString& dataPath)
{
    TProductPaths paths;
    paths.ConfigPath = IncludeTrailingPathDelimiter(configPath);
    paths.DataPath = IncludeTrailingPathDelimiter(dataPath);
    paths.DatabaseFile = paths.DataPath + QStringLiteral("Dizavove.dbs");
    paths.IniFileName = paths.ConfigPath + QStringLiteral("Dizavove.ini");
    return paths;
}

TProductPaths ProductPaths()
{
    return ProductPathsIn(GetProductFolder(TSpecialFolder::AppData), GetProductFolder(TSpecialFolder::Documents));
}

bool ForceDirectories(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Level by level, so that every folder made here is private (0700); existing ones stay as they are.
    const QString absolute = QDir::cleanPath(QDir().absoluteFilePath(path));
    // Trace for "/a/b": searching from 1 finds the '/' at 2, so "/a" is made; the next search
    // finds none, so "/a/b" is made and the loop ends. The root is never passed to mkdir.
    qsizetype slash = 0;
    while (slash >= 0) {
        slash = absolute.indexOf(QLatin1Char('/'), slash + 1);
        const QString level = slash < 0 ? absolute : absolute.left(slash);
        // EEXIST also comes back when a level is a plain file; the next level then fails and the
        // loop stops.
        if (::mkdir(QFile::encodeName(level).constData(), 0700) != 0 && errno != EEXIST)
            break;
    }
    // The result rests only on this final check, whatever the mkdir calls reported.
    return QFileInfo(path).isDir();
}
