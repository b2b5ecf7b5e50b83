#pragma once
// Store operations that several windows share: the deletes that span many rows and the repetition
// test of one appointment. Each write is one transaction; a failed one is rolled back whole.
#include <QDate>
#include <QString>
#include <QStringList>

class TSQLiteDatabase;

// Deletes the single appointments of the day (Intervall 0); repeating ones are never deleted this
// way. With `ask` the user confirms first; anything but Yes returns false. False also when the
// delete fails (no message).
bool DeleteDayTermine(TSQLiteDatabase& db, const QDate& date, bool ask);
// The same, limited to the appointments of the given groups (plain identifiers): what the main
// window shows in the day's cell. Appointments of hidden groups on that day are kept.
bool DeleteDayTermine(TSQLiteDatabase& db, const QDate& date, bool ask, const QStringList& gruppenIDs);

// Deletes one appointment, a series as a whole, in one transaction. Engine errors are raised with
// the transaction rolled back. False when no row had that identifier.
bool DeleteTermin(TSQLiteDatabase& db, const QString& terminId);

// True when the appointment exists and its Intervall is a repetition code 1 to 8.
bool IsSerienTermin(TSQLiteDatabase& db, const QString& terminId);

// Deletes the group and all its appointments in one transaction. An empty identifier shows
// "Keine "Gruppe_ID" zum Löschen vorhanden!"; a failed delete returns false without a message
// (the caller shows its own).
bool DeleteGruppe(TSQLiteDatabase& db, const QString& gruppeId);
