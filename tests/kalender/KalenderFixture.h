#pragma once
// Rows for the main-window and agenda tests, written the way the program stores them.
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

#include <QString>

struct TFixtureTermin {
    QString ID;
    QString Gruppe;
    QString Datum; // "yyyy-mm-dd"
    QString Zeit;  // "HH:nn:00", or anything for the faulty-row cases
    QString Bezeichnung;
    QString GanzTag = "0";
    QString Intervall = "0";
    QString Holidays = "0";
    QString Status = "0";
    QString Farbe = "$00000000";
};

inline void InsertGruppe(TSQLiteDatabase& db, const QString& id, const QString& name)
{
    db.ExecSQL("INSERT INTO tab_gruppen (Gruppe_ID,Bezeichnung,Symbol) VALUES (?,?,0)", {id, name});
}

inline void InsertTermin(TSQLiteDatabase& db, const TFixtureTermin& t)
{
    db.ExecSQL("INSERT INTO tab_termine (Termin_ID,Gruppe_ID,Datum,Zeit,GanzTag,Intervall,Wochentage,Holidays,"
               "EndDatum,Fest,Status,Bezeichnung,Beschreibung,Farbe,Erinnerung,Tage) "
               "VALUES (?,?,?,?,?,?,'',?,'',0,?,?,'',?,0,0)",
               {t.ID, t.Gruppe, t.Datum, t.Zeit, t.GanzTag, t.Intervall, t.Holidays, t.Status, t.Bezeichnung, t.Farbe});
}
