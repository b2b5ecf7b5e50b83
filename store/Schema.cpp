/*
 * Creates and upgrades the tables tab_gruppen and tab_termine, counts their rows and hands out the
 * next free text identifier. UpgradeSchema runs CreateTables first and adds the GanzTag column
 * only once that has succeeded. CreateDefaultGroup asks GetNextID for an identifier and inserts
 * the first group inside a transaction scope. Identifiers are a prefix followed by at least eight
 * digits, as FormatID pads them.
 */
#include "store/Schema.h"

#include "store/MessageDlg.h"
#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"

#include <QStringList>

namespace {
const QString kLineEnd = QStringLiteral("\r\n");

// True only for a non-empty text made of the ASCII digits 0 to 9; signs, points and exponents fail
// it.
bool isDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}
} // namespace

QString CreateTableGruppenSQL()
{
    return JoinSQLLines({
        QStringLiteral("CREATE TABLE tab_gruppen ("),
        QStringLiteral("Gruppe_ID VARCHAR(10) PRIMARY KEY"),
        QStringLiteral(",Bezeichnung VARCHAR(50)"),
        QStringLiteral(",Symbol TINYINT"),
        QStringLiteral(");"),
    });
}

QString CreateTableTermineSQL()
{
    return JoinSQLLines({
        QStringLiteral("CREATE TABLE tab_termine ("),
        QStringLiteral("Termin_ID VARCHAR(10) PRIMARY KEY"),
        QStringLiteral(",Gruppe_ID VARCHAR(10)"),
        QStringLiteral(",Source_ID VARCHAR(10)"),
        QStringLiteral(",Datum DATE"),
        QStringLiteral(",Zeit TIME"),
        QStringLiteral(",GanzTag TINYINT"),
        QStringLiteral(",Intervall TINYINT"),
        QStringLiteral(",Wochentage INTEGER"),
        QStringLiteral(",Holidays TINYINT"),
        QStringLiteral(",EndDatum DATE"),
        QStringLiteral(",Fest TINYINT"),
        QStringLiteral(",Status TINYINT"),
        QStringLiteral(",Bezeichnung VARCHAR(50)"),
        QStringLiteral(",Beschreibung VARCHAR(255)"),
        QStringLiteral(",Farbe VARCHAR(10)"),
        QStringLiteral(",Erinnerung TINYINT"),
        QStringLiteral(",Tage INTEGER"),
        QStringLiteral(");"),
    });
}

bool CreateTables(TSQLiteDatabase& db)
{
    struct Table {
        QString name;
        QString displayName;
        QString sql;
    };
    const Table tables[] = {
        {QStringLiteral("tab_gruppen"), QStringLiteral("Gruppen"), CreateTableGruppenSQL()},
        {QStringLiteral("tab_termine"), QStringLiteral("Termine"), CreateTableTermineSQL()},
    };
    QString failed;
    // Each table is tried on its own, so one that fails does not keep the next from being created;
    // the failed display names are collected one per line for a single error message.
    for (const Table& table : tables) {
        try {
            if (!db.TableExists(table.name))
                db.ExecSQL(table.sql);
        } catch (const ESQLiteException&) {
            failed += QLatin1Char('"') + table.displayName + QLatin1Char('"') + kLineEnd;
        }
    }
    if (failed.isEmpty())
        return true;
    ShowError(QStringLiteral("Fehler beim Erstellen folgender Tabellen:\n\n") + failed);
    return false;
}

bool AddMissingColumn(TSQLiteDatabase& db, const QString& table, const QString& column, const QString& sqlType)
{
    // Returns false only for a missing table; an existing or freshly added column both give true,
    // and an ALTER failure is raised.
    if (!db.TableExists(table))
        return false;
    TSQLiteTable info = db.GetTable(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')'));
    if (!info.Eof()) {
        const int nameField = info.GetFieldIndex(QStringLiteral("Name"));
        for (; !info.Eof(); info.Next()) {
            if (info.FieldAsString(nameField).compare(column, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    db.ExecSQL(QStringLiteral("ALTER TABLE ") + table + QLatin1Char(' ') + QStringLiteral("ADD Column ") + column
               + QLatin1Char(' ') + sqlType);
    return true;
}

TSchemaUpgrade UpgradeSchema(TSQLiteDatabase& db)
{
    bool created = false;
    try {
        created = CreateTables(db);
    } catch (const ESQLiteException& e) {
        // A lock error that leaves CreateTables becomes Busy; any other error becomes
        // TablesFailed.
        if (IsDatabaseBusy(e))
            return TSchemaUpgrade::Busy;
        created = false;
    }
    if (!created)
        return TSchemaUpgrade::TablesFailed;
    try {
        AddMissingColumn(db, QStringLiteral("tab_termine"), QStringLiteral("GanzTag"), QStringLiteral("TINYINT"));
    } catch (const ESQLiteException&) {
        return TSchemaUpgrade::ColumnFailed;
    }
    return TSchemaUpgrade::Done;
}

int GetRecordCount(TSQLiteDatabase& db, const QString& table)
{
    if (!db.TableExists(table))
        return 0;
    // Counted by the engine rather than by loading every row.
    const TSQLiteTable t = db.GetTable(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    // COUNT(*) yields one row; the Eof test only guards the read.
    return t.Eof() ? 0 : int(t.FieldAsInteger(0));
}

QString GetNextID(TSQLiteDatabase& db, const QString& prefix, const QString& table, const QString& idColumn)
{
    if (!db.TableExists(table))
        return QString();
    // LTRIM with a second argument strips every leading prefix letter and leaves the digits; the
    // cast drops their leading zeros.
    const TSQLiteTable t = db.GetTable(QStringLiteral("SELECT MAX(CAST(LTRIM(") + idColumn
                                           + QStringLiteral(",?) AS INTEGER)) + 1 ID FROM ") + table,
                                       {prefix});
    QString number;
    // An aggregate gives one row; on an empty table MAX is NULL, NULL + 1 stays NULL and its text
    // is empty, which starts the numbering at 1.
    if (t.Count() == 1)
        number = t.FieldAsString(t.GetFieldIndex(QStringLiteral("ID"))).trimmed();
    if (number.isEmpty())
        return FormatID(prefix, QStringLiteral("1"));
    // Past the largest 64-bit number the engine answers with a float; no identifier can follow.
    if (!isDigits(number))
        return QString();
    // For example, with prefix GR and largest ID GR00000007 the query gives 8 and the result is
    // GR00000008.
    return FormatID(prefix, number);
}

QString FormatID(const QString& prefix, const QString& number)
{
    // Pads to eight digits without cutting a longer number: 8 becomes 00000008, and 123456789
    // stays as it is.
    return prefix + number.rightJustified(8, QLatin1Char('0'));
}

bool CreateDefaultGroup(TSQLiteDatabase& db)
{
    try {
        if (!db.TableExists(QStringLiteral("tab_gruppen")))
            return false;
        // The ID is taken before the transaction opens; an empty result means the table is missing
        // or the next number is not plain digits.
        const QString id = GetNextID(db, QStringLiteral("GR"), QStringLiteral("tab_gruppen"), QStringLiteral("Gruppe_ID"));
        if (id.isEmpty()) {
            ShowError(QStringLiteral("Fehler beim Erstellen der \"Gruppe_ID\"!"));
            return false;
        }
        // If the insert raises, the scope's destructor rolls back and the catch below reports the
        // engine message; a failed Commit has already been rolled back by the connection.
        TSQLiteTransaction tx(db);
        db.ExecSQL(JoinSQLLines({QStringLiteral("INSERT INTO tab_gruppen ("), QStringLiteral("Gruppe_ID"),
                                 QStringLiteral(",Bezeichnung"), QStringLiteral(")"), QStringLiteral("VALUES ("),
                                 QStringLiteral("?"), QStringLiteral(",?"), QStringLiteral(");")}),
                   {id, QStringLiteral("Meine Termine")});
        tx.Commit();
        return true;
    } catch (const ESQLiteException& e) {
        ShowError(QStringLiteral("Fehler beim Erstellen der Gruppe \"Meine Termine\"!\n\n") + e.Message());
        return false;
    }
}

bool IsKalenderDatabase(TSQLiteDatabase& db)
{
    // Either table is enough for the file to count as one of this program's databases.
    return db.TableExists(QStringLiteral("tab_termine")) || db.TableExists(QStringLiteral("tab_gruppen"));
}

QString NotAKalenderDatabaseMessage(const QString& fileName)
{
    return QStringLiteral("Die Datei \"%1\" ist keine Dizavove-Datenbank: sie enthält weder Termine noch Gruppen.")
        .arg(fileName);
}
