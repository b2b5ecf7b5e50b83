#pragma once
// The main window's iCalendar commands: export of the ticked groups and import into a group.
#include <QStringList>

class QWidget;
class TSQLiteDatabase;
struct TKalenderSettings;

// Asks for the file and writes the appointments of the groups; says how many went out.
void IcsExportCommand(QWidget* parent, TSQLiteDatabase& db, const TKalenderSettings& settings,
                      const QStringList& gruppenIDs);

struct TIcsImportOutcome {
    bool Changed = false;   // appointments or a group were added: the window reloads
    bool NewGruppe = false; // the target group was created (it comes last in the list)
};

// Asks for the file and the group, imports in one transaction and shows the report.
TIcsImportOutcome IcsImportCommand(QWidget* parent, TSQLiteDatabase& db, const TKalenderSettings& settings);
