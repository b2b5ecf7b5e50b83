#include "kalender/Unit_Var.h"

#include "store/SQLiteTable3.h"

QString ProgramPath;
QString ConfigPath;
QString DataPath;
QString DatabaseFile;
QString IniFileName;
std::unique_ptr<TSQLiteDatabase> SQLiteDB;

int Region = 0;
bool SmallFont = false;
bool DoubleLine = false;
QString HTMLTitle = QStringLiteral("Zelvo Vadazovezivura");
QString HTMLFilename;
QString FTPHost;
QString FTPUsername;
QString BackupPath;
QString BackupDate;
int PrinterIndex = -1;
bool PrintColors = true;
