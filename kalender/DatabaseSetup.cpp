#include "kalender/DatabaseSetup.h"

#include "kalender/Unit_Var.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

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

    switch (UpgradeSchema(db)) {
    case TSchemaUpgrade::TablesFailed:
        ShowError(QStringLiteral("Fehler beim Erstellen der Tabellen!\nDas Programm wird beendet."));
        return false;
    case TSchemaUpgrade::ColumnFailed:
        ShowError(QStringLiteral("Fehler beim Hinzufügen neuer Datenbankfelder! Das Programm wird beendet."));
        return false;
    case TSchemaUpgrade::Done:
        break;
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
