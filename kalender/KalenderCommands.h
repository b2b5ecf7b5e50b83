#pragma once
// Bodies of the main window's commands that open dialogs or change data; the window's handlers
// call them and reload as they report. None of them touches a day cell.
#include <QDate>
#include <QString>
#include <QStringList>

class QWidget;
class TSQLiteDatabase;
struct TKalenderSettings;

// Asks (the repetition question for a series) and deletes the appointment, a series as a whole.
// True when a row was deleted: the calendar needs a reload.
bool DeleteKalenderTermin(TSQLiteDatabase& db, const QString& terminID);

// Asks and deletes the day's single appointments of the ticked groups (plain identifiers), what the
// day's cell shows. True when the calendar needs a reload.
bool DeleteTagTermine(TSQLiteDatabase& db, const QDate& datum, const QStringList& gruppenIDs);

// The day appointments dialog for `datum` with the ticked groups; true when it changed anything.
bool EditTagTermine(QWidget* parent, TSQLiteDatabase& db, const TKalenderSettings& settings, const QDate& datum,
                    const QStringList& gruppenIDs);

// What the main window does after the search dialog: move to a date (which reloads), or reload
// the shown period, or nothing.
struct TSearchOutcome {
    QDate GotoDatum;
    bool Reload = false;
};

// Decides from the dialog's result; a hit without a date still reloads when anything was edited
// or deleted in the dialog.
TSearchOutcome SearchOutcome(bool accepted, const QDate& findDatum, bool termineChange);

TSearchOutcome RunSearch(QWidget* parent, TSQLiteDatabase& db, const TKalenderSettings& settings);
