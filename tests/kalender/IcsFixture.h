/*
 * Builds the data shared by the export, import and round-trip tests. WriteIcsFixture creates the
 * schema, one group GR00000001 and one appointment per IcsRows entry. TBerlinZone pins the process
 * time zone to Berlin for as long as it lives. IcsRows both fills the database and gives tests
 * their expected counts, so adding a row changes both at once.
 */
#pragma once
// A calendar with every repetition code and the values iCalendar has no word for, for the export,
// import and round-trip tests.
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

#include <QByteArray>
#include <QString>
#include <ctime>
#include <vector>

// The desktop's zone for the cases that spell out Berlin wall-clock times, whatever zone the
// machine has; the previous one comes back afterwards.
class TBerlinZone {
public:
    // FHad tells an unset TZ apart from an empty one, so the destructor can restore either state
    // exactly.
    TBerlinZone() : FOld(qgetenv("TZ")), FHad(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", "Europe/Berlin");
        // tzset makes the C library reread TZ now; without it, local-time conversions could keep
        // using the previous zone.
        tzset();
    }
    ~TBerlinZone()
    {
        if (FHad)
            qputenv("TZ", FOld);
        else
            qunsetenv("TZ");
        tzset();
    }
    // Copies are forbidden because each copy's destructor would restore the environment again,
    // possibly over a zone set later.
    TBerlinZone(const TBerlinZone&) = delete;
    TBerlinZone& operator=(const TBerlinZone&) = delete;

private:
    QByteArray FOld;
    bool FHad;
};

// Every field is kept as the text bound into the insert, unchanged, in the statement's column
// order.
struct TIcsRow {
    QString ID, Datum, Zeit, GanzTag, Intervall, Wochentage, Holidays, EndDatum, Fest, Status, Bezeichnung,
        Beschreibung, Farbe, Erinnerung, Tage;
};

inline const std::vector<TIcsRow>& IcsRows()
{
    // Built once on first call and shared by all callers. Intervall values 0 to 8 each occur.
    // Starts sit on edge days such as 29 February and the 31st, and one at 02:30 on 2026-03-29, a
    // time skipped when Berlin changes to summer time.
    static const std::vector<TIcsRow> rows = {
        // Monday, Wednesday, Friday from a Tuesday: the first day is not the start.
        {"TM00000001", "2024-01-02", "07:15:00", "0", "1", "135", "0", "", "0", "0", "Gymnastik", "", "$003728B8", "0", "0"},
        {"TM00000002", "2024-12-04", "18:00:00", "0", "2", "", "0", "", "0", "1", "Chor (erledigt)", "Noten\r\nmitbringen", "$00AA5B00", "1", "3"},
        {"TM00000003", "2024-01-05", "00:00:00", "1", "3", "", "1", "2027-06-30", "0", "0", "Müll €", "", "$000B4900", "1", "0"},
        {"TM00000004", "2024-02-29", "12:00:00", "0", "4", "", "0", "", "0", "0", "Blutspende", "", "$00912D5C", "0", "0"},
        {"TM00000005", "2024-01-31", "00:00:00", "1", "5", "", "1", "", "0", "0", "Monatsende", "", "$00002454", "0", "0"},
        {"TM00000006", "2023-11-30", "10:00:00", "0", "6", "", "0", "", "0", "0", "Quartal", "", "$00838E00", "1", "7"},
        {"TM00000007", "2023-08-31", "00:00:00", "1", "7", "", "1", "", "0", "0", "Halbjahr", "", "$002A6884", "0", "0"},
        {"TM00000008", "2023-03-01", "00:00:00", "1", "8", "", "1", "", "0", "0", "Jahrestag", "", "$00661FC8", "0", "0"},
        {"TM00000009", "2020-02-29", "00:00:00", "1", "8", "", "1", "", "1", "0", "Geburtstag Jörg", "", "$00514F3E", "1", "14"},
        {"TM00000010", "2020-02-29", "08:00:00", "0", "8", "", "0", "", "0", "0", "Schalttag", "", "$00201F24", "0", "0"},
        {"TM00000011", "2025-12-24", "00:00:00", "1", "0", "", "0", "", "0", "0", "Heiligabend ß", "Ä Ö Ü ä ö ü", "$003728B8", "0", "0"},
        {"TM00000012", "2025-01-08", "09:30:00", "0", "0", "", "0", "", "0", "1", "Zahnarzt Müller", "", "$00AA5B00", "1", "1"},
        {"TM00000013", "2026-03-29", "02:30:00", "0", "0", "", "0", "", "0", "0", "Zeitumstellung", "", "$00201F24", "0", "0"},
    };
    return rows;
}

inline void WriteIcsFixture(TSQLiteDatabase& db)
{
    CreateTables(db);
    // The export writes this group name as CATEGORIES.
    db.ExecSQL("INSERT INTO tab_gruppen (Gruppe_ID,Bezeichnung) VALUES ('GR00000001','Meine Termine')");
    for (const TIcsRow& r : IcsRows())
        db.ExecSQL("INSERT INTO tab_termine (Termin_ID,Gruppe_ID,Datum,Zeit,GanzTag,Intervall,Wochentage,Holidays,"
                   "EndDatum,Fest,Status,Bezeichnung,Beschreibung,Farbe,Erinnerung,Tage) "
                   "VALUES (?,'GR00000001',?,?,?,?,?,?,NULLIF(?,''),?,?,?,?,?,?,?)",
                   {r.ID, r.Datum, r.Zeit, r.GanzTag, r.Intervall, r.Wochentage, r.Holidays, r.EndDatum, r.Fest,
                    r.Status, r.Bezeichnung, r.Beschreibung, r.Farbe, r.Erinnerung, r.Tage});
}
