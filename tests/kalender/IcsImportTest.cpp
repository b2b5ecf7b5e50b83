// Importing iCalendar files written by other programs: time zones, folded lines, recurring events
// that no repetition code can hold, damaged files and a second import of the same file.
#include "kalender/ical/IcalImport.h"
#include "rules/TerminRow.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"
#include "tests/kalender/IcsFixture.h"
#include "tests/support/TempDir.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Passed to every ImportIcs call, so results do not depend on the machine's date.
const QDate Today(2026, 12, 12);
constexpr int Region = 2; // Bayern

// The conventions of other calendars: CR LF, folded lines, a VTIMEZONE of another zone, UTC times,
// an all-day event over three days, an RRULE with COUNT, an EXDATE, an overridden occurrence.
const char* const ForeignFile =
    "BEGIN:VCALENDAR\r\n"
    "VERSION:2.0\r\n"
    "PRODID:-//Fremd//Kalender 1.0//EN\r\n"
    "BEGIN:VTIMEZONE\r\n"
    "TZID:America/New_York\r\n"
    "BEGIN:STANDARD\r\n"
    "DTSTART:19701101T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\n"
    "TZOFFSETFROM:-0400\r\n"
    "TZOFFSETTO:-0500\r\n"
    "END:STANDARD\r\n"
    "BEGIN:DAYLIGHT\r\n"
    "DTSTART:19700308T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
    "TZOFFSETFROM:-0500\r\n"
    "TZOFFSETTO:-0400\r\n"
    "END:DAYLIGHT\r\n"
    "END:VTIMEZONE\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:nyc-1@fremd\r\n"
    "DTSTAMP:20260101T000000Z\r\n"
    "DTSTART;TZID=America/New_York:20260115T090000\r\n"
    "DTEND;TZID=America/New_York:20260115T100000\r\n"
    "SUMMARY:Telefonat New York über das \r\n"
    " Projekt\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:utc-1@fremd\r\n"
    "DTSTAMP:20260101T000000Z\r\n"
    "DTSTART:20260701T220000Z\r\n"
    "SUMMARY:Nachtflug\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:urlaub@fremd\r\n"
    "DTSTAMP:20260101T000000Z\r\n"
    "DTSTART;VALUE=DATE:20260803\r\n"
    "DTEND;VALUE=DATE:20260806\r\n"
    "SUMMARY:Urlaub\r\n"
    "DESCRIPTION:Erste Zeile\\nZweite Zeile\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:kurs@fremd\r\n"
    "DTSTAMP:20260101T000000Z\r\n"
    "DTSTART:20260907T180000\r\n"
    "RRULE:FREQ=WEEKLY;COUNT=3\r\n"
    "SUMMARY:Kurs\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:yoga@fremd\r\n"
    "DTSTAMP:20260101T000000Z\r\n"
    "DTSTART;TZID=Europe/Berlin:20261007T190000\r\n"
    "RRULE:FREQ=WEEKLY;UNTIL=20261028T180000Z\r\n"
    "EXDATE;TZID=Europe/Berlin:20261014T190000\r\n"
    "SUMMARY:Yoga\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:team@fremd\r\n"
    "DTSTAMP:20260101T000000Z\r\n"
    "DTSTART;TZID=Europe/Berlin:20261102T100000\r\n"
    "RRULE:FREQ=WEEKLY;BYDAY=MO,TH;UNTIL=20261112T090000Z\r\n"
    "SUMMARY:Team\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:team@fremd\r\n"
    "DTSTAMP:20260101T000000Z\r\n"
    "RECURRENCE-ID;TZID=Europe/Berlin:20261105T100000\r\n"
    "DTSTART;TZID=Europe/Berlin:20261106T110000\r\n"
    "SUMMARY:Team (verschoben)\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:lauf@fremd\r\n"
    "DTSTAMP:20260101T000000Z\r\n"
    "DTSTART;TZID=Europe/Berlin:20260105T063000\r\n"
    "RRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR\r\n"
    "SUMMARY:Laufen\r\n"
    "BEGIN:VALARM\r\n"
    "ACTION:DISPLAY\r\n"
    "TRIGGER:-P2D\r\n"
    "DESCRIPTION:Laufen\r\n"
    "END:VALARM\r\n"
    "END:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// Each test gets a fresh database file in its own directory, with the schema and one group
// GR00000001, so a group created by an import becomes GR00000002.
class IcsImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FDb = std::make_unique<TSQLiteDatabase>(FDir.file("k.dbs"));
        CreateTables(*FDb);
        FDb->ExecSQL("INSERT INTO tab_gruppen (Gruppe_ID,Bezeichnung) VALUES ('GR00000001','Meine Termine')");
    }

    // "Datum Zeit GanzTag Intervall Wochentage EndDatum Bezeichnung" per row, by date and time.
    QStringList Rows()
    {
        QStringList rows;
        // Termin_ID breaks ties between rows with the same date and time, so the list order is
        // deterministic.
        for (const TTerminRow& r : QueryTerminRows(*FDb, "SELECT * FROM tab_termine ORDER BY Datum, Zeit, Termin_ID", {}))
            rows << QStringList{r.Datum, r.Zeit, r.GanzTag, r.Intervall, r.Wochentage, r.EndDatum, r.Bezeichnung}.join(' ');
        return rows;
    }

    int Count(const QString& table)
    {
        return GetRecordCount(*FDb, table);
    }

    // Declared first, so the zone is set before SetUp runs and reset only after the database and
    // directory are gone. FDir comes before FDb, so the database is closed before its directory is
    // removed.
    const TBerlinZone FBerlin;
    TempDir FDir;
    std::unique_ptr<TSQLiteDatabase> FDb;
};

} // namespace

TEST_F(IcsImportTest, ForeignConventionsBecomeLocalAppointments)
{
    // No group is called Fremd yet, so the import creates it.
    const TIcsImport result = ImportIcs(*FDb, ForeignFile, "Fremd", Region, Today);
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    const QStringList expected = {
        // Monday, Wednesday, Friday without end: one series, exactly.
        "2026-01-05 06:30:00 0 1 135  Laufen",
        // 09:00 in New York in winter is 15:00 in Berlin; the folded title is joined.
        "2026-01-15 15:00:00 0 0   Telefonat New York über das Projekt",
        // 22:00 UTC in summer is midnight of the next day in Berlin.
        "2026-07-02 00:00:00 0 0   Nachtflug",
        "2026-08-03 00:00:00 1 0   Urlaub",
        "2026-08-04 00:00:00 1 0   Urlaub",
        "2026-08-05 00:00:00 1 0   Urlaub",
        // COUNT: three single appointments.
        "2026-09-07 18:00:00 0 0   Kurs",
        "2026-09-14 18:00:00 0 0   Kurs",
        "2026-09-21 18:00:00 0 0   Kurs",
        // EXDATE on a day that is no holiday: single appointments without it.
        "2026-10-07 19:00:00 0 0   Yoga",
        "2026-10-21 19:00:00 0 0   Yoga",
        "2026-10-28 19:00:00 0 0   Yoga",
        // An overridden occurrence: the series is expanded without it, the override stands alone.
        "2026-11-02 10:00:00 0 0   Team",
        "2026-11-06 11:00:00 0 0   Team (verschoben)",
        "2026-11-09 10:00:00 0 0   Team",
        "2026-11-12 10:00:00 0 0   Team",
    };
    // Yoga's UNTIL of 18:00 UTC on 28 October is 19:00 in Berlin after the change to winter time,
    // exactly the last start, so that day is included. Team's UNTIL of 09:00 UTC on 12 November
    // likewise keeps that day's 10:00 start.
    EXPECT_EQ(expected.join('\n').toStdString(), Rows().join('\n').toStdString());
    // The file has eight VEVENTs, with the override counted on its own. Kurs, Yoga and Team are
    // expanded into 3 + 3 + 3 = 9 rows; the override and the three Urlaub days are not counted as
    // expansions.
    EXPECT_EQ(8, result.Events);
    EXPECT_EQ(3, result.ExpandedEvents);
    EXPECT_EQ(9, result.ExpandedTermine);
    EXPECT_TRUE(ImportReportText(result, "Fremd").contains("3 wiederkehrende Ereignisse wurden in 9 einzelne Termine umgewandelt."));

    // The two-day TRIGGER becomes a reminder set two days in advance.
    const TTerminRow laufen = QueryTerminRows(*FDb, "SELECT * FROM tab_termine WHERE Bezeichnung = 'Laufen'", {}).at(0);
    EXPECT_EQ("1", laufen.Erinnerung);
    EXPECT_EQ("2", laufen.Tage);
    EXPECT_EQ("1", laufen.Holidays);
    const TTerminRow urlaub = QueryTerminRows(*FDb, "SELECT * FROM tab_termine WHERE Bezeichnung = 'Urlaub'", {}).at(0);
    // The escaped \n in DESCRIPTION becomes CR LF, the line break the program stores.
    EXPECT_EQ("Erste Zeile\r\nZweite Zeile", urlaub.Beschreibung);
    // Without a VALARM no reminder is set.
    EXPECT_EQ("0", urlaub.Erinnerung);
    // The new group was created and holds everything.
    EXPECT_EQ(2, Count("tab_gruppen"));
    // All sixteen imported rows land in the new group.
    EXPECT_EQ(0, QueryTerminRows(*FDb, "SELECT * FROM tab_termine WHERE Gruppe_ID <> 'GR00000002'", {}).size());
}

TEST_F(IcsImportTest, SecondImportOfTheSameFileAddsNothing)
{
    ASSERT_TRUE(ImportIcs(*FDb, ForeignFile, "Fremd", Region, Today).Ok);
    const QStringList first = Rows();
    // The group name differs only in case, yet no third group appears, so the existing group is
    // found regardless of case.
    const TIcsImport again = ImportIcs(*FDb, ForeignFile, "fremd", Region, Today);
    ASSERT_TRUE(again.Ok);
    EXPECT_EQ(0, again.Termine);
    // All eight events, the override included, are recognised as already imported.
    EXPECT_EQ(8, again.Skipped);
    EXPECT_EQ(first, Rows());
    EXPECT_EQ(2, Count("tab_gruppen"));
}

TEST_F(IcsImportTest, DamagedFileChangesNothingAndNamesTheLine)
{
    const QByteArray good(ForeignFile);
    struct TCase {
        const char* Name;
        QByteArray Data;
        int Line;
    };
    QByteArray noEnd = good;
    noEnd.replace("END:VCALENDAR\r\n", "");
    QByteArray badLine = good;
    badLine.replace("SUMMARY:Nachtflug\r\n", "SUMMARY Nachtflug\r\n");
    QByteArray wrongEnd = good;
    wrongEnd.replace("END:VALARM\r\n", "END:VEVENT\r\n");
    QByteArray badStart = good;
    badStart.replace("DTSTART:20260907T180000\r\n", "DTSTART:2026-09-07 abends\r\n");
    const std::vector<TCase> cases = {
        {"no end of the calendar", noEnd, 81},
        {"line without colon", badLine, 31},
        {"END that does not match", wrongEnd, 80},
        {"start that is no date", badStart, 41}, // the event's first line
        {"not a calendar", "Hallo Welt\r\n", 1},
        {"empty file", "", 1},
    };
    // All cases share one database, so each case also checks that no earlier case left anything
    // behind.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TIcsImport result = ImportIcs(*FDb, c.Data, "Fremd", Region, Today);
        EXPECT_FALSE(result.Ok);
        EXPECT_TRUE(result.Error.startsWith(QString("Zeile %1:").arg(c.Line))) << result.Error.toStdString();
        EXPECT_EQ(0, Count("tab_termine"));
        EXPECT_EQ(1, Count("tab_gruppen"));
        // Not even the table named by IcalLinkTable is created, so a failed import leaves the
        // database as it was.
        EXPECT_FALSE(FDb->TableExists(IcalLinkTable));
    }
}

TEST_F(IcsImportTest, TextsAreCutAndReplacedAsTheDialogWould)
{
    // Four copies of a 20-character phrase make an 80-character title.
    const QString longTitle = QString("Sehr langer Titel ✓ ").repeated(4);
    const QString longText = QString("Zeilen\n").repeated(40);
    // Line breaks in the description are written as the escaped \n, and the long SUMMARY line is
    // left unfolded.
    const QByteArray file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20260101\r\n"
                            "SUMMARY:" + longTitle.toUtf8() + "\r\nDESCRIPTION:" + longText.toUtf8().replace("\n", "\\n") +
                            "\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20260102\r\nSUMMARY:Kosten 5 €\r\n"
                            "COLOR:dodgerblue\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const TIcsImport result = ImportIcs(*FDb, file, "Meine Termine", Region, Today);
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    const std::vector<TTerminRow> rows = QueryTerminRows(*FDb, "SELECT * FROM tab_termine ORDER BY Datum", {});
    ASSERT_EQ(2u, rows.size());
    // The check mark becomes "?" and the title is cut to 50 characters.
    EXPECT_EQ(longTitle.left(50).replace("✓", "?"), rows[0].Bezeichnung);
    // Each imported line is "Zeilen" plus CR LF, 8 characters, so 31 lines fill 248. A cut at 255
    // would end on the CR of the 32nd break; that lone CR is dropped, leaving 248 + 6 = 254.
    EXPECT_EQ(254, rows[0].Beschreibung.size()); // never half a line break
    EXPECT_TRUE(rows[0].Beschreibung.endsWith("\r\nZeilen"));
    EXPECT_EQ("Kosten 5 €", rows[1].Bezeichnung);
    // The named colour is turned into the program's colour string.
    EXPECT_EQ("$00FF901E", rows[1].Farbe);
    // The existing group named Meine Termine is reused.
    EXPECT_EQ("GR00000001", rows[1].Gruppe_ID);
    const QString report = result.Report.join('\n');
    // The report quotes the original title without its trailing space.
    EXPECT_TRUE(report.contains("durch \"?\" ersetzt: " + longTitle.trimmed()));
    EXPECT_TRUE(report.contains("Bezeichnung auf 50 Zeichen gekürzt"));
    EXPECT_TRUE(report.contains("Beschreibung auf 255 Zeichen gekürzt"));
    // "€" is kept, so that title raises no report line.
    EXPECT_FALSE(report.contains("Kosten"));
}
