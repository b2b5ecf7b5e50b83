/*
 * Storage for the program-wide folder paths, file names and database connection.
 */
#include "kalender/Unit_Var.h"

#include "store/SQLiteTable3.h"

QString ProgramPath;
QString ConfigPath;
QString DataPath;
QString DatabaseFile;
QString IniFileName;
std::unique_ptr<TSQLiteDatabase> SQLiteDB;

