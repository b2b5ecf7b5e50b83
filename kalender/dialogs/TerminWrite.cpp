/*
 * Writes and checks rows of tab_termine with bound parameters and small rules of the appointment
 * dialog. ValueList fixes the column order that both the UPDATE and the INSERT statements rely on.
 * Each write runs in a TSQLiteTransaction that rolls back unless Commit is reached. The end date
 * and description counter helpers need no database.
 */
#include "kalender/dialogs/TerminWrite.h"

#include "store/SQLiteTable3.h"
#include "store/Schema.h"

namespace {

// The order must match the column lists of both statements. Booleans are bound as 0 or 1.
QVariantList ValueList(const TTerminValues& v)
{
    return {v.Gruppe_ID, v.Datum,      v.Zeit,         int(v.GanzTag), v.Intervall,
            v.Wochentage, int(v.Holidays), v.EndDatum, int(v.Fest),   v.Bezeichnung,
            v.Beschreibung, v.Farbe,   int(v.Erinnerung), v.Tage,      int(v.Status)};
}

} // namespace

bool UpdateTermin(TSQLiteDatabase& db, const QString& terminID, const TTerminValues& values)
{
    QVariantList params = ValueList(values);
    // The identifier goes last because it fills the WHERE placeholder after the fifteen values.
    params << terminID;
    // Commit is only reached at the end; an exception from ExecSQL leaves the scope, which rolls
    // back.
    TSQLiteTransaction transaction(db);
    db.ExecSQL(QStringLiteral("UPDATE tab_termine SET Gruppe_ID=?,Datum=?,Zeit=?,GanzTag=?,Intervall=?,"
                              "Wochentage=?,Holidays=?,EndDatum=?,Fest=?,Bezeichnung=?,Beschreibung=?,"
                              "Farbe=?,Erinnerung=?,Tage=?,Status=? WHERE Termin_ID=?"),
               params);
    // No changed row means no row had that identifier.
    if (db.RowsChanged() == 0)
        return false; // the scope rolls back the empty transaction
    transaction.Commit();
    return true;
}

QString InsertTermin(TSQLiteDatabase& db, const TTerminValues& values)
{
    // The identifier is taken inside the transaction, so choosing it and inserting it are
    // committed or rolled back together.
    TSQLiteTransaction transaction(db);
    const QString id = GetNextID(db, QStringLiteral("TM"), QStringLiteral("tab_termine"), QStringLiteral("Termin_ID"));
    // Returning here rolls back the empty transaction through its scope.
    if (id.isEmpty())
        return {};
    // The identifier comes first because Termin_ID is the first column of the INSERT list.
    QVariantList params{id};
    params << ValueList(values);
    db.ExecSQL(QStringLiteral("INSERT INTO tab_termine (Termin_ID,Gruppe_ID,Datum,Zeit,GanzTag,Intervall,"
                              "Wochentage,Holidays,EndDatum,Fest,Bezeichnung,Beschreibung,Farbe,Erinnerung,"
                              "Tage,Status) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
               params);
    transaction.Commit();
    return id;
}

bool TerminExists(TSQLiteDatabase& db, const QString& terminID)
{
    if (!db.TableExists(QStringLiteral("tab_termine")))
        return false;
    TSQLiteTable t = db.GetTable(QStringLiteral("SELECT 1 FROM tab_termine WHERE Termin_ID=?"), {terminID});
    return !t.Eof();
}

QDate MinEndDatum(const QDate& start, int intervallIndex)
{
    static constexpr int days[] = {1, 7, 14, 28};
    static constexpr int months[] = {1, 3, 6, 12};
    // Indices 0 to 3 add 1, 7, 14 or 28 days, and 4 to 7 add 1, 3, 6 or 12 months. For example,
    // index 5 adds three months. Any other index returns the start itself.
    if (intervallIndex >= 0 && intervallIndex < 4)
        return start.addDays(days[intervallIndex]);
    if (intervallIndex >= 4 && intervallIndex < 8)
        return start.addMonths(months[intervallIndex - 4]); // QDate clamps to the month's end
    return start;
}

int StoredTextLength(const QString& plainText)
{
    // "ab\ncd" has 5 characters and one line break, so its stored length is 6.
    return int(plainText.size() + plainText.count(QLatin1Char('\n')));
}

QString BeschreibungCounterText(int length, bool& red)
{
    // With length 240 the rest is 15 and the counter turns red; at 255 the full-stop text replaces
    // the count.
    const int rest = BeschreibungMaxLength - length;
    red = rest <= 15;
    if (length == BeschreibungMaxLength)
        return QStringLiteral("Keine Eingabe mehr möglich!");
    return QStringLiteral("Noch %1 Zeichen...").arg(rest);
}
