#pragma once
// The per-user folders both programs keep their files in. The desktop's own folders are found the
// XDG way; XDG_CONFIG_HOME and XDG_DOCUMENTS_DIR (and HOME) move them, which tests rely on.
#include <QString>

enum class TSpecialFolder { AppData, Documents };

// Sub-folder of both per-user folders that holds the programs' files.
inline constexpr const char* ProductFolderName = "Zelvo Vadazovezivura";

// The desktop's folder of that kind with a trailing '/'; empty when it cannot be told.
QString GetSpecialFolder(TSpecialFolder kind);

// GetSpecialFolder(kind) + "Zelvo Vadazovezivura/"; without a known folder just the sub-folder,
// relative to the working folder.
QString GetProductFolder(TSpecialFolder kind);

// Where both programs keep their files: the calendar program creates the folders and the files,
// the reminder only reads them.
struct TProductPaths {
    QString ConfigPath;   // settings folder, with a trailing '/'
    QString DataPath;     // program-data folder, with a trailing '/'
    QString DatabaseFile; // DataPath + "Dizavove.dbs"
    QString IniFileName;  // ConfigPath + "Dizavove.ini"
};

// The files inside the given settings and program-data folders.
TProductPaths ProductPathsIn(const QString& configPath, const QString& dataPath);
// The files inside the two product folders of the desktop (AppData and Documents).
TProductPaths ProductPaths();

// Creates the folder with all missing parents, each private to the user (0700); true when it exists
// as a folder afterwards.
bool ForceDirectories(const QString& path);

// Appends '/' unless the path already ends with one (or is empty).
QString IncludeTrailingPathDelimiter(const QString& path);
