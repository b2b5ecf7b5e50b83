// The iCalendar export read back by an independent parser (Python's icalendar with dateutil's
// recurrence rules): every repetition code must give exactly the program's days.
#include "kalender/ical/IcalExport.h"
#include "rules/Holidays.h"
#include "rules/Serie.h"
#include "rules/TerminRow.h"
#include "tests/kalender/IcsFixture.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Prints "UID yyyy-mm-dd" per occurrence in the range, or "FEHLER ..." for what a calendar would reject.
const char* const CheckScript = R"PY(
import sys, datetime
import icalendar
from dateutil.rrule import rrulestr
data = open(sys.argv[1], 'rb').read()
lo = datetime.date.fromisoformat(sys.argv[2]); hi = datetime.date.fromisoformat(sys.argv[3])
cal = icalendar.Calendar.from_ical(data)
for key in ('VERSION', 'PRODID'):
    if key not in cal: print('FEHLER', key)
zones = set(str(z['TZID']) for z in cal.walk('VTIMEZONE'))
def day(v):
    return v.date() if isinstance(v, datetime.datetime) else v
for ev in cal.walk('VEVENT'):
    for key in ('UID', 'DTSTAMP', 'DTSTART', 'SUMMARY'):
        if key not in ev: print('FEHLER', key)
    start = ev['DTSTART']
    tzid = start.params.get('TZID')
    if tzid is not None and tzid not in zones: print('FEHLER TZID', tzid)
    for alarm in ev.walk('VALARM'):
        for key in ('ACTION', 'TRIGGER', 'DESCRIPTION'):
            if key not in alarm: print('FEHLER VALARM', key)
    uid = str(ev['UID']); d0 = day(start.dt)
    if 'RRULE' not in ev:
        if lo <= d0 <= hi: print(uid, d0.isoformat())
        continue
    ex = set()
    exd = ev.get('EXDATE')
    for e in (exd if isinstance(exd, list) else [exd] if exd is not None else []):
        for d in e.dts: ex.add(day(d.dt))
    rule = rrulestr(ev['RRULE'].to_ical().decode(), dtstart=datetime.datetime.combine(d0, datetime.time()), ignoretz=True)
    for occ in rule.between(datetime.datetime.combine(lo, datetime.time()), datetime.datetime.combine(hi, datetime.time(23, 59)), inc=True):
        if occ.date() not in ex: print(uid, occ.date().isoformat())
)PY";

// ExportIcs and ExpandSerie below both receive this region, so the exported file and the expected
// days are computed under the same regional rules.
constexpr int Region = 2; // Bayern

} // namespace

// Exports the fixture and lets the Python script read the file back as one "UID date" line per
// occurrence from 2023 to 2031. Both lists are then sorted and compared with what ExpandSerie
// gives for the same rows and range.
TEST(IcsExportTest, IndependentParserGivesTheProgramsDaysForEveryCode)
{
    TempDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<TTerminRow> rows;
    QByteArray ics;
    {
        // The database lives only in this block. The export bytes and the rows are copied out, so
        // the database is closed before the file is written and Python runs.
        TSQLiteDatabase db(dir.file("k.dbs"));
        WriteIcsFixture(db);
        // Only GR00000001 is exported, and WriteIcsFixture puts every fixture row into that group.
        const TIcsExport result = ExportIcs(db, {"GR00000001"}, Region, QDate(2026, 12, 12));
        // Every fixture row must come out as one event and none may be skipped, since each
        // repetition code is expected to have an iCalendar form.
        EXPECT_EQ(int(IcsRows().size()), result.Count);
        EXPECT_TRUE(result.Skipped.isEmpty());
        ics = result.Ics;
        // The rows are read back from the table rather than taken from IcsRows, so ExpandSerie
        // sees the same values the exporter read.
        rows = QueryTerminRows(db, "SELECT * FROM tab_termine", {});
    }
    QFile file(dir.file("export.ics"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ics);
    file.close();

    // The script treats both bounds as inclusive and reads up to 23:59 on the last day. The range
    // holds the 2027 end date and several later years of each open series.
    const QDate from(2023, 1, 1), to(2031, 12, 31);
    QProcess python;
    // The script takes the file and the two ISO dates as arguments. It needs python3 at that path
    // with icalendar and dateutil installed; otherwise the exit code check fails and prints
    // Python's error.
    python.start("/usr/bin/python3", {"-c", CheckScript, file.fileName(), from.toString(Qt::ISODate), to.toString(Qt::ISODate)});
    // The 60-second limit turns a hanging interpreter into a failed assertion.
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(0, python.exitCode()) << python.readAllStandardError().toStdString();
    QStringList parsed = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);

    QStringList expected;
    for (const TTerminRow& row : rows) {
        // This suffix must be the one the exporter appends to Termin_ID, or no line would match.
        const QString uid = row.Termin_ID + "@dizavove";
        // Series rows are expanded by the program's own rules over the same range. Single rows add
        // their stored Datum without a range check, which works because every single fixture date
        // lies between 2023 and 2031.
        if (ReadSerie(row))
            ExpandSerie(row, from, to, Region, [&](const QDate& d) { expected << uid + ' ' + d.toString(Qt::ISODate); });
        else
            expected << uid + ' ' + row.Datum;
    }
    // Sorting makes the order of events and occurrences in the file irrelevant.
    parsed.sort();
    expected.sort();
    // This guards the size comparison below, which would also pass if both sides were empty.
    EXPECT_GT(expected.size(), 1000);
    // FEHLER lines are part of the parsed output, so a missing property also shows up here as a
    // size difference.
    EXPECT_EQ(expected.size(), parsed.size());
    for (const QString& line : parsed)
        EXPECT_FALSE(line.startsWith("FEHLER")) << line.toStdString();
    // Compare per appointment so a failure names the code that went wrong.
    for (const TTerminRow& row : rows) {
        SCOPED_TRACE(row.Bezeichnung.toStdString() + " code " + row.Intervall.toStdString());
        // filter is a substring match, and the trailing space keeps TM00000001 from also matching
        // TM00000010 to TM00000013.
        const QString uid = row.Termin_ID + "@dizavove ";
        EXPECT_EQ(expected.filter(uid).join('\n').toStdString(), parsed.filter(uid).join('\n').toStdString());
    }
}

TEST(IcsExportTest, TextsColourReminderAndDoneAreWritten)
{
    // Holds TZ at Europe/Berlin for the whole test, so timed rows are written with the Berlin
    // wall-clock times checked below, whatever zone the machine has.
    const TBerlinZone berlin;
    TempDir dir;
    ASSERT_TRUE(dir.isValid());
    TSQLiteDatabase db(dir.file("k.dbs"));
    WriteIcsFixture(db);
    const QString ics = QString::fromUtf8(ExportIcs(db, {"GR00000001"}, Region, QDate(2026, 12, 12)).Ics);
    QString unfolded = ics;
    // iCalendar folds long lines as CR LF plus one space; removing that sequence rejoins them so
    // whole properties can be matched.
    unfolded.replace("\r\n ", "");
    EXPECT_TRUE(unfolded.contains("SUMMARY:Müll €\r\n"));
    // The CR LF stored in the fixture's description is written as the escaped \n.
    EXPECT_TRUE(unfolded.contains("DESCRIPTION:Noten\\nmitbringen\r\n"));
    EXPECT_TRUE(unfolded.contains("CATEGORIES:Meine Termine\r\n"));
    // The named colour is followed directly by an extra property that holds the stored colour
    // string unchanged.
    EXPECT_TRUE(unfolded.contains("COLOR:firebrick\r\nX-DIZAVOVE-FARBE:$003728B8\r\n"));
    EXPECT_TRUE(unfolded.contains("TRIGGER:-P3D\r\n"));
    // A 14-day reminder may be written in weeks or in days, and either form passes.
    EXPECT_TRUE(unfolded.contains("TRIGGER:-P2W\r\n") || unfolded.contains("TRIGGER:-P14D\r\n"));
    // Exactly two fixture rows have Status 1.
    EXPECT_EQ(2, unfolded.count("X-DIZAVOVE-ERLEDIGT:1\r\n"));
    // An all-day row is written as a bare date without a time.
    EXPECT_TRUE(unfolded.contains("DTSTART;VALUE=DATE:20251224\r\n"));
    // A timed row carries its zone, and the value after it is Berlin local time.
    EXPECT_TRUE(unfolded.contains("Europe/Berlin:20250108T093000\r\n"));
    // The Tuesday start of the weekday series is no occurrence: the event begins on Wednesday.
    EXPECT_TRUE(unfolded.contains("Europe/Berlin:20240103T071500\r\nSUMMARY:Gymnastik"));
}

// With an empty group list nothing is exported, yet the calendar frame with CR LF line ends is
// still written.
TEST(IcsExportTest, NoGroupsGiveAnEmptyButValidCalendar)
{
    TempDir dir;
    ASSERT_TRUE(dir.isValid());
    TSQLiteDatabase db(dir.file("k.dbs"));
    WriteIcsFixture(db);
    const TIcsExport result = ExportIcs(db, {}, Region, QDate(2026, 12, 12));
    EXPECT_EQ(0, result.Count);
    EXPECT_TRUE(result.Ics.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(result.Ics.endsWith("END:VCALENDAR\r\n"));
}
