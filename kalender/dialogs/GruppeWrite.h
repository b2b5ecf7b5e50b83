#pragma once
// Reading and writing one group row for the group dialog. Values are bound, never quoted into the
// statement text.
#include <QString>
#include <QStringList>

class TSQLiteDatabase;

// The stored name of the group; empty when the table or the row is missing.
QString LoadGruppeBezeichnung(TSQLiteDatabase& db, const QString& gruppeID);

// Whether `names` already holds `name`, compared as whole texts without regard to case
// ("Ärzte" equals "ärzte").
bool GruppeNameTaken(const QStringList& names, const QString& name);

enum class TGruppeWriteResult {
    Written,   // committed
    NoTable,   // tab_gruppen is missing: nothing written
    NoNewID,   // no identifier could be made: nothing written
};

// Renames the group `gruppeID`, or inserts a new group when it is empty; one committed
// transaction. `newID` receives the new identifier, and only once its INSERT has been committed.
// An engine error is raised (ESQLiteException) after the transaction was rolled back.
TGruppeWriteResult WriteGruppe(TSQLiteDatabase& db, const QString& gruppeID, const QString& name, QString& newID);
