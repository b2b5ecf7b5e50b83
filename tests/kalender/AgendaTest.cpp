// "Dizavove --agenda" run as the real program on a small database in scratch folders.
#include "store/SQLiteTable3.h"
#include "tests/kalender/KalenderFixture.h"
#include "tests/kalender/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {
// Runs the program as a child process against a scratch folder tree. ConfigFolder and DataFolder
// lie below the folders that Run passes as XDG_CONFIG_HOME and XDG_DOCUMENTS_DIR, so the settings
// and database a test writes here are the ones the program reads. The folder names contain blanks
// and an umlaut, so every run also uses paths with non-ASCII characters.
class AgendaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp skips the test body, so no test runs without its scratch
        // folder.
        ASSERT_TRUE(FDir.isValid());
        QDir().mkpath(DataFolder());
        QDir().mkpath(ConfigFolder());
        // The runtime folder Lauf is not made here, because a test checks afterwards that an
        // agenda run did not create it.
        QDir().mkpath(FDir.path() + "Heim");
    }

    QString ConfigFolder() const { return FDir.path() + "Konfig ü/Zelvo Vadazovezivura/"; }
    QString DataFolder() const { return FDir.path() + "Doku mente/Zelvo Vadazovezivura/"; }
    QString DatabaseFile() const { return DataFolder() + "Dizavove.dbs"; }
    QString IniFile() const { return ConfigFolder() + "Dizavove.ini"; }

    // A failed ASSERT returns only from this helper, not from the calling test. The number of
    // bytes written is not checked, and the file is closed when f goes out of scope.
    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Bayern; the second group is not ticked.
    void MakeFixture()
    {
        {
            // The inner block ends the connection's lifetime before the settings are written and
            // before any run opens the same file.
            TSQLiteDatabase db(DatabaseFile());
            CreateTables(db);
            InsertGruppe(db, "GR00000001", "Meine Termine");
            InsertGruppe(db, "GR00000002", "Arbeit");
            // Mondays from 30 December 2024; 6 January is a holiday in Bayern.
            InsertTermin(db, {"TM00000001", "GR00000001", "2024-12-30", "18:00:00", "Training", "0", "2", "0"});
            // Training and Zeitung differ in time and in their last field. The expected outputs
            // show Training left out on the holiday 6 January, while Zeitung still appears that
            // day.
            InsertTermin(db, {"TM00000002", "GR00000001", "2024-12-30", "07:00:00", "Zeitung", "0", "2", "1"});
            // Neujahrsempfang is printed without a time: as "  : Neujahrsempfang" in the agenda
            // and with 00:00 in the day list.
            InsertTermin(db, {"TM00000003", "GR00000001", "2025-01-06", "00:00:00", "Neujahrsempfang", "1"});
            // Geheim belongs to the group that the settings leave unticked, so no expected output
            // contains it.
            InsertTermin(db, {"TM00000004", "GR00000002", "2025-01-08", "10:00:00", "Geheim"});
            InsertTermin(db, {"TM00000005", "GR00000001", "2025-01-08", "09:30:00", "Zahnarzt Müller"});
            InsertTermin(db, {"TM00000006", "GR00000001", "2025-01-01", "00:10:00", "Sekt"});
        }
        // Checked holds one flag per group, so "10" ticks only GR00000001.
        WriteFile(IniFile(), "[CONFIG]\nRegion=2\n[GRUPPEN]\nChecked=10\n");
    }

    // Every child gets HOME and its XDG folders inside the scratch folder, so the config and
    // documents folders the program uses are the fixture's own.
    RunResult Run(const QStringList& args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", FDir.path() + "Heim");
        env.insert("XDG_CONFIG_HOME", FDir.path() + "Konfig ü");
        env.insert("XDG_DOCUMENTS_DIR", FDir.path() + "Doku mente");
        // This names a folder that does not exist, and one test checks that it is still absent
        // after a run.
        env.insert("XDG_RUNTIME_DIR", FDir.path() + "Lauf");
        // No display is needed, and none may be used.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        QProcess process;
        process.setProcessEnvironment(env);
        // QStringLiteral accepts only a string literal, so DIZAVOVE_BINARY must expand to one: the
        // path of the built program.
        process.start(QStringLiteral(DIZAVOVE_BINARY), args);
        return FinishRun(process);
    }

    TempDir FDir;
};
} // namespace

TEST_F(AgendaTest, WeekWithAHolidayThatTheSeriesSkips)
{
    MakeFixture();
    // For Wednesday 8 January 2025, the week runs from Monday 6 January to Sunday 12 January.
    const RunResult r = Run({"--agenda", "--week", "--date", "2025-01-08"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Within a day, the holiday name stays on the date line and the entry without a time comes
    // first, followed by timed entries in time order. Training at 18:00 is missing because its
    // series skips the holiday.
    EXPECT_EQ(r.out.toStdString(), "06.01.2025 Heilige 3 Könige\n"
                     "  : Neujahrsempfang\n"
                     "  07:00 Zeitung\n"
                     "07.01.2025\n"
                     "08.01.2025\n"
                     "  09:30 Zahnarzt Müller\n"
                     "09.01.2025\n"
                     "10.01.2025\n"
                     "11.01.2025\n"
                     "12.01.2025\n");
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
}

TEST_F(AgendaTest, MonthInWholeWeeksAndTheFaultyRowRule)
{
    MakeFixture();
    {
        // The faulty row is added after MakeFixture, in the ticked group and inside the shown
        // month, so only its malformed time "9:30" keeps it out of the output.
        TSQLiteDatabase db(DatabaseFile());
        // Sorts after every well-formed time, so only it is missing.
        InsertTermin(db, {"TM00000007", "GR00000001", "2025-01-15", "9:30", "Kaputt"});
    }
    // The settings bytes are saved before the run, so the test can show that the agenda run left
    // the file untouched.
    const QByteArray iniBefore = [&] {
        QFile f(IniFile());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // For Friday 31 January 2025, the month is widened to whole weeks: Monday 30.12.2024 to Sunday
    // 02.02.2025, 35 days.
    const RunResult r = Run({"--agenda", "--date=2025-01-31"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QString expected;
    // Each day's conditions are checked in output order: holiday name, entry without a time, then
    // 00:10, 07:00, 09:30 and 18:00. For example, 06.01 yields "06.01.2025 Heilige 3 Könige", "  :
    // Neujahrsempfang" and "  07:00 Zeitung".
    for (QDate d(2024, 12, 30); d <= QDate(2025, 2, 2); d = d.addDays(1)) {
        expected += d.toString("dd.MM.yyyy");
        if (d == QDate(2025, 1, 1))
            expected += " Neujahr";
        if (d == QDate(2025, 1, 6))
            expected += " Heilige 3 Könige\n  : Neujahrsempfang";
        // Sekt is added apart from the holiday name, so on 1 January the name stays on the date
        // line and Sekt follows on its own line.
        if (d == QDate(2025, 1, 1))
            expected += "\n  00:10 Sekt";
        if (d.dayOfWeek() == 1)
            expected += "\n  07:00 Zeitung";
        if (d == QDate(2025, 1, 8))
            expected += "\n  09:30 Zahnarzt Müller";
        if (d.dayOfWeek() == 1 && d != QDate(2025, 1, 6))
            expected += "\n  18:00 Training";
        expected += "\n";
    }
    EXPECT_EQ(r.out.toStdString(), expected.toStdString());
    // The run still exits with 0 and prints every other entry; the faulty row is reported only on
    // standard error.
    EXPECT_TRUE(r.err.startsWith("Es wurde ein fehlerhafter Termin gefunden! Bitte korrigieren Sie die Zeitangabe."))
        << r.err.toStdString();
    // Nothing is written: no settings, no lock, no folder.
    QFile f(IniFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), iniBefore);
    // SetUp never creates Lauf, so its presence here would mean the run created its runtime
    // folder.
    EXPECT_FALSE(QFileInfo::exists(FDir.path() + "Lauf"));
}

TEST_F(AgendaTest, ADatabaseThatCannotBeReadEndsWithAMessageAndExitCode1)
{
    struct Row {
        const char* name;
        QByteArray contents; // empty: no file at all
    };
    // The garbage row is a 43-byte sentence repeated 50 times: 2150 bytes of text that are not a
    // database.
    const Row rows[] = {
        {"missing database", {}},
        {"garbage database", QByteArray("Das ist keine Datenbank, sondern nur Text. ").repeated(50)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts with no database file, and the row with empty contents leaves it that
        // way.
        QFile::remove(DatabaseFile());
        if (!row.contents.isEmpty())
            WriteFile(DatabaseFile(), row.contents);
        const RunResult r = Run({"--agenda"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("Die Datenbank")) << r.err.toStdString();
        // A failed run must not create a missing database, and it must leave a garbage file
        // exactly as it was, byte for byte.
        EXPECT_EQ(QFileInfo::exists(DatabaseFile()), !row.contents.isEmpty());
        if (!row.contents.isEmpty()) {
            QFile f(DatabaseFile());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), row.contents);
        }
    }
}

TEST_F(AgendaTest, WithoutADateTheMonthOfTodayIsPrinted)
{
    MakeFixture();
    // The run may pass midnight; either day's month counts.
    const QDate before = QDate::currentDate();
    const RunResult r = Run({"--agenda"});
    const QDate after = QDate::currentDate();
    EXPECT_EQ(r.exitCode, 0);
    auto firstLine = [](const QDate& today) {
        const QDate first(today.year(), today.month(), 1);
        // The first printed day is the Monday on or before the 1st. In January 2025 the 1st is a
        // Wednesday (dayOfWeek 3), so 1 - 3 = -2 days gives 30.12.2024.
        return first.addDays(1 - first.dayOfWeek()).toString("dd.MM.yyyy");
    };
    // Only the first 10 characters are compared, since a holiday name may follow the date.
    const QString head = r.out.section('\n', 0, 0).left(10);
    EXPECT_TRUE(head == firstLine(before) || head == firstLine(after)) << head.toStdString();
    // Date lines are counted by their leading "dd." pattern; entry lines start with two blanks and
    // do not match.
    const int days = int(r.out.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^\\d\\d\\.")).size());
    // Whole weeks give a multiple of 7 between 28 (a 28-day February starting on a Monday) and 42
    // (a 31-day month starting on a Sunday).
    EXPECT_TRUE(days % 7 == 0 && days >= 28 && days <= 42) << days;
}

TEST_F(AgendaTest, OutputThatCannotBeWrittenEndsWithExitCode1)
{
    MakeFixture();
    // Run cannot be used here because standard output must go to a file, so this test builds the
    // child's environment itself.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", FDir.path() + "Heim");
    env.insert("XDG_CONFIG_HOME", FDir.path() + "Konfig ü");
    env.insert("XDG_DOCUMENTS_DIR", FDir.path() + "Doku mente");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile("/dev/full"); // every write: no space left on device
    process.start(QStringLiteral(DIZAVOVE_BINARY), {"--agenda", "--date", "2025-01-08"});
    const RunResult r = FinishRun(process);
    EXPECT_EQ(r.exitCode, 1);
    // Every write to /dev/full fails, and the run must report that and end with 1 instead of 0.
    EXPECT_TRUE(r.err.contains("Die Ausgabe konnte nicht vollständig geschrieben werden.")) << r.err.toStdString();
}

TEST_F(AgendaTest, ControlCharactersOfATitleReachTheTerminalAsBlanks)
{
    MakeFixture();
    {
        TSQLiteDatabase db(DatabaseFile());
        // The NUL is appended as QChar(0) because inside the literal it would end the C string.
        InsertTermin(db, {"TM00000009", "GR00000001", "2025-01-09", "08:00:00",
                          QString("Farbe\x1b]0;gehackt\x07 und\x1b[2J neu\rzweite\nZeile") + QChar(0) + "x"});
    }
    const RunResult r = Run({"--agenda", "--week", "--date", "2025-01-09"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Each control character becomes one blank: the ESCs, the BEL, the CR, the LF and the NUL.
    // That is why "gehackt" and "und" end up two blanks apart, the BEL's blank plus the literal
    // one.
    EXPECT_TRUE(r.out.contains("  08:00 Farbe ]0;gehackt  und [2J neu zweite Zeile x\n")) << r.out.toStdString();
    // Every character of the whole output, not only the title, must be a line end or a non-control
    // character.
    for (QChar c : r.out)
        EXPECT_TRUE(c == '\n' || c.category() != QChar::Other_Control) << "U+" << std::hex << int(c.unicode());
}

TEST_F(AgendaTest, AFileThatIsNoCalendarIsNamedAsSuch)
{
    struct Row {
        const char* name;
        std::function<void()> prepare;
        const char* message;
    };
    const Row rows[] = {
        {"empty file", [this] { WriteFile(DatabaseFile(), {}); }, "ist keine Dizavove-Datenbank"},
        {"another program's database",
         [this] {
             TSQLiteDatabase db(DatabaseFile());
             // This gives a readable SQLite file that lacks the calendar's tables.
             db.ExecSQL("CREATE TABLE lesezeichen (url TEXT)");
         },
         "ist keine Dizavove-Datenbank"},
        {"a folder", [this] { QDir().mkpath(DatabaseFile()); }, "liegt ein Verzeichnis, keine Datei"},
        {"a FIFO", [this] { ::mkfifo(QFile::encodeName(DatabaseFile()).constData(), 0600); },
         "liegt keine gewöhnliche Datei"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Leftovers from the previous row are removed first. QFile::remove deletes a file or FIFO,
        // and rmdir deletes the empty folder made by the folder row; each call simply fails when
        // its kind of entry is absent.
        QFile::remove(DatabaseFile());
        QDir().rmdir(DatabaseFile());
        row.prepare();
        const RunResult r = Run({"--agenda"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        // No row may print to standard output, and each message names the kind of thing found at
        // the database path.
        EXPECT_TRUE(r.err.contains(row.message)) << r.err.toStdString();
    }
}

// "--day" lists a day as the day appointments dialog does, and its entries are the calendar's
// entries of that day: the same groups, occurrences and holiday rule as "--agenda".
TEST_F(AgendaTest, DayListAgreesWithTheAgenda)
{
    MakeFixture();
    // 15 January 2025 gives the same span, 30.12.2024 to 02.02.2025, that the loop below walks.
    const RunResult month = Run({"--agenda", "--date=2025-01-15"});
    ASSERT_EQ(month.exitCode, 0) << month.err.toStdString();
    // Titles per day as the agenda shows them: "  HH:MM Titel" or "  : Titel".
    QMap<QString, QStringList> agenda;
    QString day;
    // A line without two leading blanks is a date line, and only its first 10 characters are kept,
    // dropping any holiday name. From an entry line, everything after its first blank is kept, so
    // "  09:30 Zahnarzt Müller" yields "Zahnarzt Müller".
    for (const QString& line : month.out.split('\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith("  "))
            day = line.left(10);
        else
            agenda[day] << line.mid(2).section(' ', 1);
    }

    for (QDate d(2024, 12, 30); d <= QDate(2025, 2, 2); d = d.addDays(1)) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        // One child run per day, 35 runs in all.
        const RunResult r = Run({"--day", d.toString(Qt::ISODate)});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        QStringList lines = r.out.split('\n');
        // The output ends with a newline, so split leaves one empty last element. Removing it
        // first keeps it out of the titles.
        ASSERT_EQ(lines.takeLast(), "");
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.takeFirst(), "Termine am " + QLocale(QLocale::German).toString(d, "dddd, 'dem' dd. MMMM yyyy"));
        QStringList titles;
        for (const QString& line : lines)
            titles << line.section("  ", 1);
        // For a day without entries, the empty list is compared with agenda.value's default empty
        // list.
        EXPECT_EQ(titles, agenda.value(d.toString("dd.MM.yyyy")));
    }
    const RunResult holiday = Run({"--day", "2025-01-06"});
    // On the holiday, the day list shows the time-less entry with 00:00 and keeps Zeitung, and
    // like the agenda it leaves out Training.
    EXPECT_EQ(holiday.out.toStdString(), "Termine am Montag, dem 06. Januar 2025\n"
                                         "00:00  Neujahrsempfang\n"
                                         "07:00  Zeitung\n");
}

// "--search" prints the count and the hits as the search dialog lists them.
TEST_F(AgendaTest, SearchPrintsTheDialogsHits)
{
    {
        // This test builds its own database and writes no settings file.
        TSQLiteDatabase db(DatabaseFile());
        CreateTables(db);
        InsertGruppe(db, "GR00000001", "Meine Termine");
        InsertTermin(db, {"TM00000001", "GR00000001", "2025-01-08", "09:30:00", "Zahnarzt"});
        // The series row counts as one hit and is listed at its first date.
        InsertTermin(db, {"TM00000002", "GR00000001", "2024-12-30", "18:00:00", "Arzttermin \"dringend\"", "0", "2"});
        InsertTermin(db, {"TM00000003", "GR00000001", "2025-02-01", "10:00:00", "Ärger: 50% weg"});
    }
    struct Row {
        const char* name;
        QStringList args;
        QString out;
    };
    // "arzt" also finds "Arzt", but "ä" finds no "Ä". A "%" in the search text matches any run of
    // characters, a text of blanks finds nothing, and hits are listed by date.
    const Row rows[] = {
        {"two hits by date", {"--search", "arzt"},
         "Gefundene Termine: 2\n30.12.2024 18:00  Arzttermin \"dringend\"\n08.01.2025 09:30  Zahnarzt\n"},
        {"a-umlaut does not find A-umlaut", {"--search", "ä"}, "Gefundene Termine: 0\n"},
        {"a double quote", {"--search", "n \"d"}, "Gefundene Termine: 1\n30.12.2024 18:00  Arzttermin \"dringend\"\n"},
        {"blanks only", {"--search", "   "}, "Gefundene Termine: 0\n"},
        {"percent as a wildcard", {"--search", "r%w"}, "Gefundene Termine: 1\n01.02.2025 10:00  Ärger: 50% weg\n"},
        {"the description", {"--search", "arzt", "--in", "Beschreibung"}, "Gefundene Termine: 0\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RunResult r = Run(row.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.toStdString(), row.out.toStdString());
    }
    QFile::remove(DatabaseFile());
    // Without a database, the search fails the same way the agenda does.
    const RunResult missing = Run({"--search", "arzt"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith("Die Datenbank")) << missing.err.toStdString();
}
