#include "kalender/DatabaseSetup.h"

#include "kalender/Unit_Var.h"
#include "platform/PrivateFiles.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"
#include "store/TerminIndexes.h"

namespace {
const QString OpenFailed = QStringLiteral("Fehler beim Öffnen der Datenbank! Das Programm wird beendet.");
} // namespace

bool OpenAndSetUpDatabase(const QString& fileName)
{
    const QString problem = DatabasePlaceProblem(fileName);
    if (!problem.isEmpty()) {
        ShowError(OpenFailed + QStringLiteral("\n\n") + problem);
        return false;
    }
    // The engine would create a missing file readable for everyone; the calendar is private.
    if (!CreatePrivateFile(fileName)) {
        ShowError(OpenFailed);
        return false;
    }
    try {
        SQLiteDB = std::make_unique<TSQLiteDatabase>(fileName);
        SQLiteDB->SetBusyTimeout(DatabaseBusyTimeoutMs);
    } catch (const ESQLiteException& e) {
        SQLiteDB.reset();
        ShowError(IsDatabaseBusy(e) ? OpenFailed + QStringLiteral("\n\n") + DatabaseInUseMessage(fileName) : OpenFailed);
        return false;
    }
    TSQLiteDatabase& db = *SQLiteDB;

    switch (UpgradeSchema(db)) {
    case TSchemaUpgrade::Busy:
        ShowError(OpenFailed + QStringLiteral("\n\n") + DatabaseInUseMessage(fileName));
        return false;
    case TSchemaUpgrade::TablesFailed:
        ShowError(QStringLiteral("Fehler beim Erstellen der Tabellen!\nDas Programm wird beendet."));
        return false;
    case TSchemaUpgrade::ColumnFailed:
        ShowError(QStringLiteral("Fehler beim Hinzufügen neuer Datenbankfelder! Das Programm wird beendet."));
        return false;
    case TSchemaUpgrade::Done:
        break;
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
