// The start checks and `Nudora --list`, in-process and as the real program.
#include "platform/SingleInstance.h"
#include "reminder/DLG_Nudora.h"
#include "reminder/NudoraList.h"
#include "reminder/NudoraOptions.h"
#include "reminder/NudoraStart.h"
#include "store/FormatSettings.h"
#include "store/MessageDlg.h"
#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"
#include "tests/reminder/ReminderTestDb.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>

namespace {

// Any existing file is truncated. Because ASSERT_TRUE sits in a void helper, a failed open only
// returns from WriteFile, and the calling test carries on with whatever is at that path.
void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One row of the region table. A null iniText means no file is written at all, and expected is
// what ReadRegion must return.
struct TRegionCase {
    const char* name;
    const char* iniText; // nullptr: no file
    int expected;
};

TEST(NudoraStart, RegionIsReadOnceAndKeptInRange)
{
    // Only the key under [CONFIG] counts: the "bayern" row also has Region=9 under [WINDOW] and
    // still expects 2. The range ends at 17, since 17 is kept while 18 and -1 fall back to 0. A
    // missing file, a missing key and non-numeric text also give 0.
    const TRegionCase cases[] = {
        {"no_file", nullptr, 0},
        {"no_key", "[CONFIG]\nAnders=4\n", 0},
        {"bayern", "[WINDOW]\nRegion=9\n[CONFIG]\nRegion=2\n", 2},
        {"all_states", "[CONFIG]\nRegion=17\n", 17},
        {"above_range", "[CONFIG]\nRegion=18\n", 0},
        {"negative", "[CONFIG]\nRegion=-1\n", 0},
        {"not_a_number", "[CONFIG]\nRegion=Bayern\n", 0},
    };
    for (const TRegionCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row gets its own TempDir, so a file written for an earlier row cannot turn up in
        // the no_file case.
        TempDir dir;
        const QString ini = dir.file(QStringLiteral("Dizavove.ini"));
        if (row.iniText)
            WriteFile(ini, row.iniText);
        EXPECT_EQ(ReadRegion(ini), row.expected);
    }
}

// With no argument the mode is Window. --autostart keeps the Window mode and only sets the flag.
// An unknown option gives the Error mode, and its message names the option as typed.
TEST(NudoraStart, OptionsOfTheCommandLine)
{
    using M = TNudoraOptions::TMode;
    EXPECT_EQ(ParseNudoraOptions({}).Mode, M::Window);
    EXPECT_EQ(ParseNudoraOptions({"--list"}).Mode, M::List);
    EXPECT_EQ(ParseNudoraOptions({"--help"}).Mode, M::Help);
    EXPECT_EQ(ParseNudoraOptions({"--version"}).Mode, M::Version);
    const TNudoraOptions autostart = ParseNudoraOptions({"--autostart"});
    EXPECT_EQ(autostart.Mode, M::Window);
    EXPECT_TRUE(autostart.Autostart);
    const TNudoraOptions bad = ParseNudoraOptions({"--lsit"});
    EXPECT_EQ(bad.Mode, M::Error);
    EXPECT_TRUE(bad.Error.contains(QStringLiteral("--lsit")));
}

// A second start is nothing wrong: it says so in the plain box, without sound, and ends with 0. Only
// a token that cannot be had at all is an error.
TEST(NudoraStart, SecondStartShowsThePlainBoxAndEnds)
{
    // One message box, as caught by the handler installed below.
    struct TBox {
        QString text;
        TMsgDlgType type;
        int sound;
        TMsgDlgButtons buttons;
    };
    // A nullopt exitCode means EndForToken lets the start go on. A nullopt boxType means no box
    // may appear. The second start expects sound -1, while the unusable lock expects msError.
    struct TCase {
        const char* name;
        bool heldByAnother;
        bool lockUnusable;
        std::optional<int> exitCode;
        std::optional<TMsgDlgType> boxType;
        int sound;
        const char* text;
    };
    const TCase cases[] = {
        {"first start", false, false, std::nullopt, std::nullopt, -1, ""},
        {"second start", true, false, 0, TMsgDlgType::mtCustom, -1, "Das Programm wurde bereits gestartet!"},
        {"lock unusable", false, true, 1, TMsgDlgType::mtError, msError, "Die Sperrdatei"},
    };
    const QString token = QString::fromUtf8(NudoraTitle);
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const QString database = dir.file(QStringLiteral("Dizavove.dbs"));
        // The lock path comes from the token together with the database path. Each TempDir
        // therefore gives each row a lock of its own.
        const QString lock = TSingleInstance::LockFileFor(token, database);
        ASSERT_FALSE(lock.isEmpty());
        if (row.lockUnusable) {
            // A directory where the lock file belongs means the lock cannot be used at all, which
            // is the only case expected to end with code 1.
            ASSERT_TRUE(QDir().mkpath(lock));
        }
        QList<TBox> boxes;
        // The handler in place before is kept and put back after the instances are gone, so later
        // tests get it again.
        const MessageHandler previous =
            SetMessageHandler([&](const QString& text, TMsgDlgType type, int sound, TMsgDlgButtons buttons) {
                boxes << TBox{text, type, sound, buttons};
                // The handler answers as if OK had been pressed, so no box ever waits for input.
                return int(mrOK);
            });
        {
            // The earlier holder exists only in the second-start row. The inner block destroys
            // both instances before the lock path is cleaned up.
            std::optional<TSingleInstance> first;
            if (row.heldByAnother) {
                first.emplace(token, database);
                EXPECT_TRUE(first->Acquired());
            }
            const TSingleInstance instance(token, database);
            // For a first start EndForToken gives nullopt. Otherwise it gives the exit code the
            // program is to end with.
            EXPECT_EQ(EndForToken(instance), row.exitCode);
        }
        SetMessageHandler(previous);
        // The lock may be a file or, in the unusable row, a directory, so both removals are tried.
        // The one that does not match simply fails.
        QFile::remove(lock);
        QDir().rmdir(lock);

        if (!row.boxType) {
            EXPECT_TRUE(boxes.isEmpty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].type, *row.boxType);
        EXPECT_EQ(boxes[0].sound, row.sound);
        EXPECT_EQ(boxes[0].buttons, TMsgDlgButtons(mbOK));
        // Only a stable part of the text is checked. On failure the whole text is printed.
        EXPECT_TRUE(boxes[0].text.contains(QString::fromUtf8(row.text))) << boxes[0].text.toStdString();
    }
}

// A settings folder and a data folder as the calendar program leaves them.
class NudoraListTest : public ::testing::Test {
protected:
    // The folders are laid out as the calendar program leaves them. The database file is first
    // written by AddDueToday, so a test that never calls it has only the folders.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        paths = ProductPathsIn(dir.file(QStringLiteral("config/Zelvo Vadazovezivura")),
                               dir.file(QStringLiteral("Dokumente/Zelvo Vadazovezivura")));
        ASSERT_TRUE(QDir().mkpath(paths.ConfigPath));
        ASSERT_TRUE(QDir().mkpath(paths.DataPath));
    }

    // The date is whatever the caller passes, not necessarily today. The table is created on first
    // use. IDs count up per test: the first call gives ++count = 1, padded to "0001", so the ID is
    // "TM00000001". Every entry is at 18:45.
    void AddDueToday(const QDate& today, const QString& title)
    {
        TSQLiteDatabase db(paths.DatabaseFile);
        if (!db.TableExists(QStringLiteral("tab_termine")))
            CreateTerminTable(db);
        TTestTermin t;
        t.Termin_ID = QStringLiteral("TM0000%1").arg(++count, 4, 10, QLatin1Char('0'));
        t.Datum = DateToSQL(today);
        t.Zeit = QStringLiteral("18:45:00");
        t.Bezeichnung = title;
        InsertTermin(db, t);
    }

    // The streams write into output and errors. They are destroyed as Run returns, so both strings
    // are complete when the test reads them.
    int Run(const QDate& today)
    {
        QTextStream out(&output);
        QTextStream err(&errors);
        return RunNudoraList(paths, today, out, err);
    }

    TempDir dir;
    TProductPaths paths;
    QString output;
    QString errors;
    int count = 0;
};

// The entry dated yesterday must not appear. The line format is date dd.MM.yyyy, two blanks, time
// HH:mm, two blanks, then the title.
TEST_F(NudoraListTest, PrintsOneLinePerDueEntry)
{
    const QDate today(2025, 5, 5);
    AddDueToday(today, QStringLiteral("Übergabe"));
    AddDueToday(today.addDays(-1), QStringLiteral("gestern"));
    EXPECT_EQ(Run(today), 0);
    EXPECT_EQ(output, QStringLiteral("05.05.2025  18:45  Übergabe\n"));
    EXPECT_TRUE(errors.isEmpty());
}

// Nothing due means exit code 0 and nothing printed at all, on either stream.
TEST_F(NudoraListTest, NothingDueIsSilentSuccess)
{
    AddDueToday(QDate(2025, 5, 4), QStringLiteral("gestern"));
    EXPECT_EQ(Run(QDate(2025, 5, 5)), 0);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

// Every failure gives exit code 1, an empty standard output and the message on standard error.
TEST_F(NudoraListTest, FailuresAreReportedInGermanWithExitCode1)
{
    struct TCase {
        const char* name;
        std::function<void(const TProductPaths&)> prepare;
        QString message;
    };
    const TCase cases[] = {
        {"no_database_file", [](const TProductPaths&) {}, QStringLiteral("wurde nicht gefunden")},
        {"not_a_database",
         [](const TProductPaths& p) { WriteFile(p.DatabaseFile, QByteArray(4096, 'x')); },
         QStringLiteral("konnte nicht geöffnet werden")},
        {"no_data_folder", [](const TProductPaths& p) { QDir(p.DataPath).removeRecursively(); },
         QStringLiteral("Das Verzeichnis für die Programmdaten wurde nicht gefunden!")},
        {"no_settings_folder", [](const TProductPaths& p) { QDir(p.ConfigPath).removeRecursively(); },
         QStringLiteral("Das Verzeichnis für die Einstellungen wurde nicht gefunden!")},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Earlier rows delete whole folders, so the fixture's folders are built again for each
        // row.
        SetUp();
        output.clear();
        errors.clear();
        // The row's prepare step alone decides what lies at the database path.
        QFile::remove(paths.DatabaseFile);
        row.prepare(paths);
        EXPECT_EQ(Run(QDate(2025, 5, 5)), 1);
        EXPECT_TRUE(output.isEmpty());
        EXPECT_TRUE(errors.contains(row.message)) << errors.toStdString();
    }
    // The reminder never creates what the calendar program owns.
    EXPECT_FALSE(QFileInfo::exists(paths.DatabaseFile));
}

TEST_F(NudoraListTest, ControlCharactersOfATitleBecomeBlanksSoOneReminderStaysOneLine)
{
    const QDate today(2025, 5, 5);
    // ESC becomes one blank. BEL and CR become two. The newline and NUL become two more. This
    // yields exactly the expected line, still ending in a single "\n".
    AddDueToday(today, QStringLiteral("Zahnarzt\x1b]0;gehackt\x07\rZweite Zeile\n") + QChar(0) + QStringLiteral("Ende"));
    EXPECT_EQ(Run(today), 0);
    EXPECT_EQ(output, QStringLiteral("05.05.2025  18:45  Zahnarzt ]0;gehackt  Zweite Zeile  Ende\n"));
}

// An empty file, a SQLite file without tab_termine, and a directory are each reported with their
// own message and exit code 1, never as an empty list.
TEST_F(NudoraListTest, AFileThatIsNoCalendarIsReportedNotListedAsEmpty)
{
    struct TCase {
        const char* name;
        std::function<void(const QString&)> prepare;
        QString message;
    };
    const TCase cases[] = {
        {"empty_file", [](const QString& file) { WriteFile(file, {}); }, QStringLiteral("ist keine Dizavove-Datenbank")},
        {"other_database",
         [](const QString& file) {
             TSQLiteDatabase db(file);
             db.ExecSQL(QStringLiteral("CREATE TABLE lesezeichen (url TEXT)"));
         },
         QStringLiteral("ist keine Dizavove-Datenbank")},
        {"folder", [](const QString& file) { QDir().mkpath(file); }, QStringLiteral("liegt ein Verzeichnis, keine Datei")},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.name);
        output.clear();
        errors.clear();
        // Whatever the previous row left, a file or a directory, is removed first.
        QFile::remove(paths.DatabaseFile);
        QDir().rmdir(paths.DatabaseFile);
        row.prepare(paths.DatabaseFile);
        EXPECT_EQ(Run(QDate(2025, 5, 5)), 1);
        EXPECT_TRUE(output.isEmpty());
        EXPECT_TRUE(errors.contains(row.message)) << errors.toStdString();
    }
}

TEST_F(NudoraListTest, ADatabaseHeldByAnotherProgramIsReportedToTheUser)
{
    AddDueToday(QDate(2025, 5, 5), QStringLiteral("Termin"));
    TSQLiteDatabase other(paths.DatabaseFile);
    // The exclusive transaction on a second connection keeps OpenNudoraDatabase from reading. It
    // must return nullptr and set tellUser, so the window program shows the message.
    other.ExecSQL(QStringLiteral("BEGIN EXCLUSIVE"));
    QString error;
    bool tellUser = false;
    EXPECT_EQ(OpenNudoraDatabase(paths.DatabaseFile, &error, &tellUser), nullptr);
    // The lock is released before the next check, which needs the file to be usable again.
    other.ExecSQL(QStringLiteral("COMMIT"));
    EXPECT_TRUE(tellUser);
    EXPECT_TRUE(error.contains(QStringLiteral("von einem anderen Programm benutzt"))) << error.toStdString();

    // A missing file still ends the window program silently.
    EXPECT_EQ(OpenNudoraDatabase(paths.DatabaseFile + QStringLiteral(".fehlt"), &error, &tellUser), nullptr);
    EXPECT_FALSE(tellUser);
}

// The file's bytes are compared before and after, and no "-journal" file may be left behind.
// Listing therefore writes nothing to the database.
TEST_F(NudoraListTest, DatabaseIsLeftUnchanged)
{
    const QDate today(2025, 5, 5);
    AddDueToday(today, QStringLiteral("Termin"));
    QFile before(paths.DatabaseFile);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    EXPECT_EQ(Run(today), 0);
    QFile after(paths.DatabaseFile);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
    EXPECT_FALSE(QFileInfo::exists(paths.DatabaseFile + QStringLiteral("-journal")));
}

// The real program: no display is needed, output is UTF-8, exit codes as documented.
class NudoraProgramTest : public NudoraListTest {
protected:
    // `platform` empty: no display at all; otherwise the Qt platform the program may use.
    int RunProgram(const QStringList& args, QByteArray* out, QByteArray* err, const QString& platform = {})
    {
        // Runs the built program (NUDORA_EXE) with its XDG roots inside the test folder and every
        // display variable removed. Without a platform argument it has no display to reach. The
        // result is the exit code, or -1 when the process did not end normally.
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These roots hold the config and Dokumente folders that SetUp created, so the program
        // reads the database the test filled.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), dir.file(QStringLiteral("Dokumente")));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!platform.isEmpty()) {
            // A private runtime folder, so the single-instance token is this test's own.
            const QString runtime = dir.file(QStringLiteral("run"));
            QDir().mkpath(runtime);
            // The runtime folder is readable, writable and enterable only by its owner.
            QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        }
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(NUDORA_EXE), args);
        // The wait gives up after 30 seconds; the test then reads whatever output there is.
        EXPECT_TRUE(process.waitForFinished(30000));
        *out = process.readAllStandardOutput();
        *err = process.readAllStandardError();
        // A crash or kill yields -1, which no expected exit code in these tests matches.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
};

TEST_F(NudoraProgramTest, ListPrintsUtf8WithoutDisplay)
{
    // Both sides use the current date, so the expected line matches the program's own "today". The
    // byte comparison also checks that the umlauts arrive as UTF-8.
    AddDueToday(QDate::currentDate(), QStringLiteral("Größe prüfen"));
    QByteArray out, err;
    EXPECT_EQ(RunProgram({"--list"}, &out, &err), 0) << err.toStdString();
    const QByteArray expected =
        (QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("  18:45  Größe prüfen\n"))
            .toUtf8();
    EXPECT_EQ(out, expected);
}

// Standard output goes to /dev/full, where every write fails. The program must notice this, exit
// with 1 and say so on standard error. RunProgram is not used because it cannot redirect output to
// a file.
TEST_F(NudoraProgramTest, ListThatCannotBeWrittenEndsWithExitCode1)
{
    AddDueToday(QDate::currentDate(), QStringLiteral("Größe prüfen"));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), dir.file(QStringLiteral("Dokumente")));
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(NUDORA_EXE), {"--list"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(QStringLiteral("nicht vollständig ausgegeben")));
}

// The window program runs on the offscreen platform with TMPDIR set to an empty folder. After each
// signal that folder must still be empty.
TEST_F(NudoraProgramTest, EndedBySignalTheAlarmLeavesNoFileInTheTempFolder)
{
    AddDueToday(QDate::currentDate(), QStringLiteral("Wecker"));
    const QString temp = dir.file(QStringLiteral("tmp"));
    const QString runtime = dir.file(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(temp));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), dir.file(QStringLiteral("Dokumente")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("TMPDIR"), temp);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(NUDORA_EXE), {});
        ASSERT_TRUE(process.waitForStarted(10000));
        // The alarm is under way once the program holds its copy of the sound open.
        const QString fds = QStringLiteral("/proc/%1/fd").arg(process.processId());
        bool playing = false;
        // The check polls /proc for the process's open files: up to 200 rounds of 50 ms, so about
        // 10 seconds.
        for (int i = 0; i < 200 && !playing; ++i) {
            for (const QFileInfo& fd : QDir(fds).entryInfoList(QDir::Files | QDir::System))
                playing = playing || fd.symLinkTarget().contains(QStringLiteral("dizavove-sound"));
            if (!playing)
                QThread::msleep(50);
        }
        EXPECT_TRUE(playing);
        ::kill(pid_t(process.processId()), signal);
        EXPECT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
}

TEST_F(NudoraProgramTest, ListWithUnopenableDatabaseFails)
{
    // 4096 bytes of 'x' make a file that exists but cannot be opened as a database.
    WriteFile(paths.DatabaseFile, QByteArray(4096, 'x'));
    QByteArray out, err;
    EXPECT_EQ(RunProgram({"--list"}, &out, &err), 1);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(err).contains(QStringLiteral("Termindatenbank"))) << err.toStdString();
}

// Without anything due the window program ends at once: no window stays open, nothing is
// printed, and the exit code is 0. A window would keep the process running until the wait ends.
TEST_F(NudoraProgramTest, WindowProgramEndsSilentlyWhenNothingIsDue)
{
    // These are three ways for nothing to be due: only a past entry, a database file without the
    // table, and --autostart with no settings folder.
    struct TCase {
        const char* name;
        std::function<void()> prepare;
        QStringList args;
    };
    const TCase cases[] = {
        {"nothing_due", [this] { AddDueToday(QDate::currentDate().addDays(-1), QStringLiteral("gestern")); }, {}},
        {"no_table", [this] { TSQLiteDatabase db(paths.DatabaseFile); }, {}},
        {"autostart_before_first_calendar_start", [this] { QDir(paths.ConfigPath).removeRecursively(); },
         {"--autostart"}},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row starts without the database file and with a fresh, empty settings folder.
        QDir(paths.ConfigPath).removeRecursively();
        QFile::remove(paths.DatabaseFile);
        ASSERT_TRUE(QDir().mkpath(paths.ConfigPath));
        row.prepare();
        QByteArray out, err;
        // With the offscreen platform the window program could open a window. It must still end by
        // itself with 0 within the wait.
        EXPECT_EQ(RunProgram(row.args, &out, &err, QStringLiteral("offscreen")), 0) << err.toStdString();
        EXPECT_TRUE(out.isEmpty());
    }
}

TEST_F(NudoraProgramTest, HelpVersionAndUnknownOption)
{
    QByteArray out, err;
    // The same buffers are reused for each call; RunProgram overwrites them every time. An unknown
    // option ends with 2, unlike the 1 used for failures.
    EXPECT_EQ(RunProgram({"--help"}, &out, &err), 0);
    EXPECT_TRUE(QString::fromUtf8(out).contains(QStringLiteral("--list")));
    EXPECT_EQ(RunProgram({"--version"}, &out, &err), 0);
    EXPECT_TRUE(out.startsWith("Nudora "));
    EXPECT_EQ(RunProgram({"--gibtsnicht"}, &out, &err), 2);
    EXPECT_TRUE(QString::fromUtf8(err).contains(QStringLiteral("Unbekannte Option")));
}

} // namespace
