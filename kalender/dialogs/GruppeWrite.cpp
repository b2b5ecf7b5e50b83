/*
 * Reads and writes groups in tab_gruppen: a group's name by its ID, a case-insensitive name check,
 * and a rename or insert. Each database function first checks that the table exists and returns
 * empty or NoTable without it; writes run in a transaction committed after the statement.
 */
#include "kalender/dialogs/GruppeWrite.h"

#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

namespace {
const QString Table = QStringLiteral("tab_gruppen");
}

QString LoadGruppeBezeichnung(TSQLiteDatabase& db, const QString& gruppeID)
{
    if (!db.TableExists(Table))
        return QString();
    const TSQLiteTable t = db.GetTable(QStringLiteral("SELECT * FROM tab_gruppen WHERE Gruppe_ID = ?"), {gruppeID});
    // Empty both for an unknown ID and for an empty Bezeichnung.
    return t.Count() > 0 ? t.FieldAsString(QStringLiteral("Bezeichnung")) : QString();
}

bool GruppeNameTaken(const QStringList& names, const QString& name)
{
    for (const QString& existing : names)
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TGruppeWriteResult WriteGruppe(TSQLiteDatabase& db, const QString& gruppeID, const QString& name, QString& newID)
{
    if (!db.TableExists(Table))
        return TGruppeWriteResult::NoTable;
    // A non-empty gruppeID renames that group; an ID that matches no row changes nothing and still
    // reports Written.
    if (!gruppeID.isEmpty()) {
        TSQLiteTransaction tx(db);
        db.ExecSQL(JoinSQLLines({QStringLiteral("UPDATE tab_gruppen"), QStringLiteral("SET Bezeichnung=?"),
                                 QStringLiteral("WHERE Gruppe_ID=?")}),
                   {name, gruppeID});
        tx.Commit();
        return TGruppeWriteResult::Written;
    }
    // New IDs come from GetNextID with the prefix GR; an empty result stops before any transaction
    // starts.
    const QString id = GetNextID(db, QStringLiteral("GR"), Table, QStringLiteral("Gruppe_ID"));
    if (id.isEmpty())
        return TGruppeWriteResult::NoNewID;
    TSQLiteTransaction tx(db);
    db.ExecSQL(JoinSQLLines({QStringLiteral("INSERT INTO tab_gruppen ("), QStringLiteral("Gruppe_ID"),
                             QStringLiteral(",Bezeichnung"), QStringLiteral(")"), QStringLiteral("VALUES ("),
                             QStringLiteral("?"), QStringLiteral(",?"), QStringLiteral(");")}),
               {id, name});
    tx.Commit();
    // newID is set only by an insert; a rename or a failure leaves the caller's value as it was.
    newID = id;
    return TGruppeWriteResult::Written;
}
