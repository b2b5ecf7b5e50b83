#pragma once
// Global state of the calendar program: set during start-up, alive until the process ends.
#include "controls/kit/ListItemObject.h"

#include <QString>
#include <memory>

class TSQLiteDatabase;

extern QString ProgramPath;  // folder of the program file, with a trailing '/'
extern QString ConfigPath;   // settings folder, with a trailing '/'
extern QString DataPath;     // program-data folder, with a trailing '/'
extern QString DatabaseFile; // DataPath + "Dizavove.dbs"
extern QString IniFileName;  // ConfigPath + "Dizavove.ini"
extern std::unique_ptr<TSQLiteDatabase> SQLiteDB;

// The settings (Dizavove.ini) are one TKalenderSettings owned by the main window:
// TForm_Kalender::Settings().

// The object of a groups-list item.
class TGruppeData : public TListItemObject {
public:
    explicit TGruppeData(const QString& gruppeID = QString()) : Gruppe_ID(gruppeID) {}
    QString Gruppe_ID;
    bool Checked = false;
};

#include "rules/TerminData.h"

// The object of a today-list item.
class THeuteItemData : public TListItemObject {
public:
    explicit THeuteItemData(const Unit_Var::TTerminData& data) : Data(data) {}
    Unit_Var::TTerminData Data;
};
