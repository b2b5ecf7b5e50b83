/*
 * Creates tab_termine with CR LF line breaks inside its statement, and inserts test rows with
 * bound values, so each column gets the QVariant given, whether text or null.
 */
#include "tests/reminder/ReminderTestDb.h"

#include "store/SQLiteTable3.h"

void CreateTerminTable(TSQLiteDatabase& database)
{
    database.ExecSQL(QStringLiteral(
        "CREATE TABLE tab_termine (\r\n"
        "Termin_ID VARCHAR(10) PRIMARY KEY\r\n,Gruppe_ID VARCHAR(10)\r\n,Source_ID VARCHAR(10)\r\n"
        ",Datum DATE\r\n,Zeit TIME\r\n,GanzTag TINYINT\r\n,Intervall TINYINT\r\n,Wochentage INTEGER\r\n"
        ",Holidays TINYINT\r\n,EndDatum DATE\r\n,Fest TINYINT\r\n,Status TINYINT\r\n"
        ",Bezeichnung VARCHAR(50)\r\n,Beschreibung VARCHAR(255)\r\n,Farbe VARCHAR(10)\r\n"
        ",Erinnerung TINYINT\r\n,Tage INTEGER\r\n);\r\n"));
}

void InsertTermin(TSQLiteDatabase& database, const TTestTermin& t)
{
    // Gruppe_ID and GanzTag are fixed in the statement, and Source_ID is not listed, so it stays
    // NULL. The fourteen other values are bound in column order.
    database.ExecSQL(QStringLiteral("INSERT INTO tab_termine (Termin_ID, Gruppe_ID, Datum, Zeit, GanzTag, "
                                    "Intervall, Wochentage, Holidays, EndDatum, Fest, Status, Bezeichnung, "
                                    "Beschreibung, Farbe, Erinnerung, Tage) "
                                    "VALUES (?, 'GR00000001', ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {t.Termin_ID, t.Datum, t.Zeit, t.Intervall, t.Wochentage, t.Holidays, t.EndDatum, t.Fest,
                      t.Status, t.Bezeichnung, t.Beschreibung, t.Farbe, t.Erinnerung, t.Tage});
}
