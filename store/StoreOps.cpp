/*
 * Deletes a day's single appointments, one appointment, or a group with its appointments, and
 * tests whether one appointment repeats. Both day overloads funnel into DeleteDay, where a null
 * group list means no filter. Each write runs in a TSQLiteTransaction that is committed only after
 * its statements ran. DeleteDay and DeleteGruppe turn ESQLiteException into false, while
 * DeleteTermin lets it reach the caller.
 */
#include "store/StoreOps.h"

#include "store/FormatSettings.h"
#include "store/MessageDlg.h"
#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"

namespace {
// True only when the user answers Yes to the question naming the formatted date.
bool AskDeleteDay(const QDate& date)
{
    return AskYesNo(QStringLiteral("Sollen die Termine für den ") + FormatDateTime(QStringLiteral("dd.mm.yyyy"), date)
                    + QStringLiteral(" gelöscht werden?") + QStringLiteral("\n\n")
                    + QStringLiteral("Wiederholungstermine werden nicht gelöscht! ")
                    + QStringLiteral("Bitte bearbeiten Sie diese Termine im Dialog."));
}

// Shared body of both DeleteDayTermine overloads: a null gruppenIDs means every group, a non-null
// one limits the delete to the listed groups.
bool DeleteDay(TSQLiteDatabase& db, const QDate& date, bool ask, const QStringList* gruppenIDs)
{
    // An invalid date neither asks nor deletes.
    if (!date.isValid())
        return false;
    if (ask && !AskDeleteDay(date))
        return false;
    // "0" bound as text compares like the quoted literal it replaces: the column's numeric
    // affinity turns it into 0. Rows whose Intervall is NULL stay.
    QString sql = QStringLiteral("DELETE FROM tab_termine WHERE (Datum=?) AND (Intervall=?)");
    // Parameters follow the placeholders in order: the date, then the Intervall value, then one
    // identifier per group mark appended below.
    QVariantList params{DateToSQL(date), QStringLiteral("0")};
    if (gruppenIDs) {
        // Reached only after the question, so with ask the user still confirms before an empty
        // list returns true with nothing deleted.
        if (gruppenIDs->isEmpty())
            return true; // nothing of the day is shown, so nothing goes
        // Example: identifiers A and B add " AND (Gruppe_ID IN (?,?))" and make params [date, "0",
        // A, B].
        QStringList marks;
        for (const QString& id : *gruppenIDs) {
            marks << QStringLiteral("?");
            params << id;
        }
        sql += QStringLiteral(" AND (Gruppe_ID IN (") + marks.join(QLatin1Char(',')) + QStringLiteral("))");
    }
    // An engine error from opening the transaction or from the delete gives false, with tx never
    // committed.
    try {
        TSQLiteTransaction tx(db);
        db.ExecSQL(sql, params);
        tx.Commit();
        return true;
    } catch (const ESQLiteException&) {
        return false;
    }
}
} // namespace

bool DeleteDayTermine(TSQLiteDatabase& db, const QDate& date, bool ask)
{
    return DeleteDay(db, date, ask, nullptr);
}

bool DeleteDayTermine(TSQLiteDatabase& db, const QDate& date, bool ask, const QStringList& gruppenIDs)
{
    return DeleteDay(db, date, ask, &gruppenIDs);
}

// No try here and no trimming of the identifier: engine errors propagate to the caller.
bool DeleteTermin(TSQLiteDatabase& db, const QString& terminId)
{
    TSQLiteTransaction tx(db);
    db.ExecSQL(QStringLiteral("DELETE FROM tab_termine WHERE Termin_ID = ?"), {terminId});
    // Read before Commit so it counts the rows of this DELETE; an unknown identifier gives 0 and
    // so false.
    const bool deleted = db.RowsChanged() > 0;
    tx.Commit();
    return deleted;
}

// A blank identifier or a missing table gives false instead of an engine error; a missing row
// (Eof) gives false too.
bool IsSerienTermin(TSQLiteDatabase& db, const QString& terminId)
{
    const QString id = terminId.trimmed();
    if (id.isEmpty() || !db.TableExists(QStringLiteral("tab_termine")))
        return false;
    const TSQLiteTable t =
        db.GetTable(QStringLiteral("SELECT Intervall FROM tab_termine WHERE Termin_ID = ?"), {id});
    return !t.Eof() && SQLToIntervall(t.FieldAsString(0)) != 0;
}

// Each table is touched only if it exists, so a file holding one of them still loses the group's
// rows there.
bool DeleteGruppe(TSQLiteDatabase& db, const QString& gruppeId)
{
    const QString id = gruppeId.trimmed();
    // The only failure that shows a message; engine errors return false silently.
    if (id.isEmpty()) {
        ShowError(QStringLiteral("Keine \"Gruppe_ID\" zum Löschen vorhanden!"));
        return false;
    }
    try {
        TSQLiteTransaction tx(db);
        if (db.TableExists(QStringLiteral("tab_termine")))
            db.ExecSQL(QStringLiteral("DELETE FROM tab_termine WHERE Gruppe_ID=?"), {id});
        if (db.TableExists(QStringLiteral("tab_gruppen")))
            db.ExecSQL(QStringLiteral("DELETE FROM tab_gruppen WHERE Gruppe_ID=?"), {id});
        tx.Commit();
        return true;
    } catch (const ESQLiteException&) {
        return false;
    }
}
