#include "kalender/DatabaseSetup.h"

#include "kalender/Unit_Var.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"
#include "store/TerminIndexes.h"

bool OpenAndSetUpDatabase(const QString& fileName)
{
    try {
        SQLiteDB = std::make_unique<TSQLiteDatabase>(fileName);
        SQLiteDB->SetBusyTimeout(DatabaseBusyTimeoutMs);
    } catch (const ESQLiteException&) {
        SQLiteDB.reset();
        ShowError(QStringLiteral("Fehler beim Öffnen der Datenbank! Das Programm wird beendet."));
        return false;
    }
    TSQLiteDatabase& db = *SQLiteDB;

    bool created = false;
    try {
        created = CreateTables(db);
    } catch (const ESQLiteException&) {
        created = false;
    }
    if (!created) {
        ShowError(QStringLiteral("Fehler beim Erstellen der Tabellen!\nDas Programm wird beendet."));
        return false;
    }

    try {
        AddMissingColumn(db, QStringLiteral("tab_termine"), QStringLiteral("GanzTag"), QStringLiteral("TINYINT"));
    } catch (const ESQLiteException&) {
        ShowError(QStringLiteral("Fehler beim Hinzufügen neuer Datenbankfelder! Das Programm wird beendet."));
        return false;
    }

    // Once on a file that lacks them (a large one takes a moment then). Without them the program
    // reads the same rows, only slower, so a file that cannot take them (read-only, locked) is
    // still used.
    try {
        CreateMissingTerminIndexes(db);
    } catch (const ESQLiteException&) {
    }

    // Without the default group the program still runs, with an empty groups list.
    try {
        if (GetRecordCount(db, QStringLiteral("tab_gruppen")) == 0)
            CreateDefaultGroup(db);
    } catch (const ESQLiteException& e) {
        ShowError(e.Message());
    }
    return true;
}
