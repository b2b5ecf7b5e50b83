#pragma once
// The group commands of the main window: new, rename and delete, acting on its groups list.
#include <QString>

class QWidget;
class TSQLiteDatabase;
class TZelvoDsgListBox;

// Runs the group dialog for `gruppeID` (empty: a new group). After a committed save a new group is
// appended, checked, and a renamed one keeps its place and check mark; the group is selected.
// True when the list changed. The calendar needs no reload: no appointment changed.
bool EditGruppe(QWidget* parent, TSQLiteDatabase& db, TZelvoDsgListBox& list, const QString& gruppeID);

// Asks, then deletes the selected group with all its appointments (all or nothing) and removes its
// item. True when it was deleted: the caller reloads the calendar. On failure the user is told and
// the list stays as it was.
bool DeleteSelectedGruppe(TSQLiteDatabase& db, TZelvoDsgListBox& list);
