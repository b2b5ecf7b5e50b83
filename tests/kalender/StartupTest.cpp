// Runs the real program with HOME and the XDG folders pointed at a scratch folder whose name has a
// blank and an umlaut.
#include "kalender/Startup.h"
#include "platform/IniFile.h"
#include "platform/SingleInstance.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"
#include "tests/kalender/ProgramRun.h"
#include "tests/support/DatabaseDump.h"
#include "tests/support/TempDir.h"

#include <QDateTime>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <grp.h>
#include <unistd.h>
#include <sys/stat.h>

namespace {
// Gives each test a scratch folder whose runtime folder is also set in this process's own
// environment, so LockFileFor and TSingleInstance used here point at the same runtime folder the
// started program gets.
class StartupTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        QDir().mkpath(RuntimeDir());
        // Qt insists on a private runtime folder.
        QFile::setPermissions(RuntimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(FDir.path() + "Heim");
        // The previous value is saved here and restored in TearDown.
        FOldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", RuntimeDir().toUtf8());
    }
    void TearDown() override
    {
        qputenv("XDG_RUNTIME_DIR", FOldRuntime);
        // Removes the lock file that runs on the usual database leave in the runtime folder.
        QFile::remove(TSingleInstance::LockFileFor("Zelvo Vadazovezivura", DataFolder() + "Dizavove.dbs"));
    }

    QString RuntimeDir() const { return FDir.path() + "Lauf zeit"; }
    QString ConfigHome() const { return FDir.path() + "Konfig ü"; }
    QString DocumentsDir() const { return FDir.path() + "Doku mente"; }
    QString ConfigFolder() const { return ConfigHome() + "/Zelvo Vadazovezivura/"; }
    QString DataFolder() const { return DocumentsDir() + "/Zelvo Vadazovezivura/"; }
    QString Screenshot() const { return FDir.path() + "Bild schirm ä.png"; }
    QString IniFile() const { return ConfigFolder() + "Dizavove.ini"; }
    QString Database() const { return DataFolder() + "Dizavove.dbs"; }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", FDir.path() + "Heim");
        env.insert("XDG_CONFIG_HOME", ConfigHome());
        env.insert("XDG_DOCUMENTS_DIR", DocumentsDir());
        env.insert("XDG_RUNTIME_DIR", RuntimeDir());
        // The offscreen platform lets the normal window be created without any display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    void Start(QProcess& process, const QStringList& args) const { Start(process, args, Environment()); }
    static void Start(QProcess& process, const QStringList& args, const QProcessEnvironment& env)
    {
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(DIZAVOVE_BINARY), args);
        // Waits up to 10 seconds for the process to start.
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    RunResult Run(const QStringList& args) const
    {
        QProcess process;
        Start(process, args);
        return FinishRun(process);
    }

    // Screenshot runs end by themselves, so FinishRun collects them without a signal.
    RunResult RunScreenshot() const { return Run({"--screenshot", Screenshot()}); }

    // A started program ended as at logout, once it holds its token: the orderly end of a normal
    // run, which writes the settings.
    static RunResult EndBySigterm(QProcess& process)
    {
        // The signal is only sent once the program holds its token; earlier, SIGTERM could end it
        // before its handlers are in place, without the orderly end. On a timeout the process is
        // killed and an empty RunResult with exit code −1 comes back.
        if (!WaitForToken(process)) {
            ADD_FAILURE() << "Dizavove did not take its token: "
                          << process.readAllStandardError().toStdString();
            process.kill();
            process.waitForFinished();
            return {};
        }
        EXPECT_EQ(::kill(pid_t(process.processId()), SIGTERM), 0);
        return FinishRun(process);
    }

    // A normal start (no option, on the offscreen platform) ended by SIGTERM.
    RunResult RunAndEnd() const { return RunAndEnd(Environment()); }
    static RunResult RunAndEnd(const QProcessEnvironment& env)
    {
        QProcess process;
        Start(process, {}, env);
        return EndBySigterm(process);
    }

    // Every file below the scratch folder with its contents, to show that none changed. (Folders the
    // start created before it failed may be new.)
    QMap<QString, QByteArray> Snapshot() const
    {
        QMap<QString, QByteArray> files;
        // A std::function lets the lambda call itself for each subfolder.
        std::function<void(const QString&)> walk = [&](const QString& dir) {
            for (const QFileInfo& info : QDir(dir).entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)) {
                // The runtime folder is skipped because its lock file may come or go.
                if (info.absoluteFilePath().startsWith(RuntimeDir()))
                    continue; // the lock file
                if (info.isDir()) {
                    walk(info.absoluteFilePath());
                } else if (info.isFile()) { // a FIFO would block the read
                    QFile f(info.absoluteFilePath());
                    f.open(QIODevice::ReadOnly);
                    files.insert(info.absoluteFilePath(), f.readAll());
                }
            }
        };
        // The keys are absolute paths, so two snapshots compare equal only when the same files
        // exist with the same bytes.
        walk(FDir.path());
        return files;
    }

    static void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

protected:
    TempDir FDir;
    QByteArray FOldRuntime;
};
} // namespace

// Mode bits of a path, without following a symbolic link.
static unsigned ModeOf(const QString& path)
{
    struct stat st {};
    // lstat reports the link itself for a symbolic link; a path that does not exist yields 0,
    // which no expected mode equals.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    // Keeps the permission bits and the setuid, setgid and sticky bits; a file created with mode
    // 0600, for example, gives 0600.
    return st.st_mode & 07777;
}

TEST_F(StartupTest, FirstStartCreatesFoldersDatabaseDefaultGroupAndAtTheEndTheSettings)
{
    // The first normal run creates both folders and the database, and writes the settings only at
    // its SIGTERM-driven end.
    const RunResult r = RunAndEnd();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QDir(ConfigFolder()).exists());
    EXPECT_TRUE(QDir(DataFolder()).exists());

    {
        TSQLiteDatabase db(Database());
        TSQLiteTable groups = db.GetTable("SELECT Gruppe_ID,Bezeichnung FROM tab_gruppen");
        ASSERT_EQ(groups.Count(), 1);
        EXPECT_EQ(groups.FieldAsString("Gruppe_ID"), "GR00000001");
        EXPECT_EQ(groups.FieldAsString("Bezeichnung"), "Meine Termine");
        EXPECT_TRUE(db.TableExists("tab_termine"));
        TSQLiteTable columns = db.GetTable("PRAGMA table_info(tab_termine)");
        QStringList names;
        for (; !columns.Eof(); columns.Next())
            names << columns.FieldAsString("name");
        // The appointment table of a new database already has the GanzTag column.
        EXPECT_TRUE(names.contains("GanzTag"));
    }

    const TIniFile ini(IniFile());
    // The new default group is ticked, and the window size and the splitter take their defaults.
    EXPECT_EQ(ini.ReadString("GRUPPEN", "Checked", ""), "1");
    EXPECT_EQ(ini.ReadInteger("WINDOW", "Width", 0), 800);
    EXPECT_EQ(ini.ReadInteger("WINDOW", "Height", 0), 500);
    EXPECT_EQ(ini.ReadString("HTML", "Title", ""), "Zelvo Vadazovezivura");
    EXPECT_EQ(ini.ReadString("SPLITTER", "Dizavove", ""), "180");
    // The settings remember the database path that was used.
    EXPECT_EQ(ini.ReadString("CONFIG", "Database", ""), Database());

    // A second start reuses everything: still one group, the check marks kept.
    {
        TIniFile edit(IniFile());
        edit.WriteString("GRUPPEN", "Checked", "0");
        // Both values are edited by hand; the second run must keep them as they are rather than
        // fall back to defaults.
        edit.WriteString("FTP", "Host", "\x01\x02");
        ASSERT_TRUE(edit.Save());
    }
    const RunResult again = RunAndEnd();
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    TSQLiteDatabase db(Database());
    // The second start adds no further default group to a database that already has one.
    EXPECT_EQ(db.GetTable("SELECT * FROM tab_gruppen").Count(), 1);
    const TIniFile ini2(IniFile());
    EXPECT_EQ(ini2.ReadString("GRUPPEN", "Checked", ""), "0");
    EXPECT_EQ(ini2.ReadString("FTP", "Host", ""), "\x01\x02");
}

TEST_F(StartupTest, AScreenshotOfAFirstStartCreatesTheCalendarButNoSettingsFile)
{
    // "make run" on a machine without a display: the picture shows the new calendar.
    const RunResult r = RunScreenshot();
    // A screenshot on a first start builds the folders and the database, draws the default 800x500
    // window, and leaves the config folder empty.
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage shot(Screenshot());
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(800, 500));
    TSQLiteDatabase db(Database());
    TSQLiteTable groups = db.GetTable("SELECT Gruppe_ID FROM tab_gruppen");
    ASSERT_EQ(groups.Count(), 1);
    EXPECT_EQ(groups.FieldAsString("Gruppe_ID"), "GR00000001");
    EXPECT_TRUE(QDir(ConfigFolder()).exists());
    EXPECT_FALSE(QFile::exists(IniFile()));
    EXPECT_EQ(QDir(ConfigFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(StartupTest, AScreenshotShowsTheUsersSettingsAndLeavesTheirFileUnchanged)
{
    ASSERT_EQ(RunAndEnd().exitCode, 0);
    {
        TIniFile edit(IniFile());
        edit.WriteInteger("WINDOW", "Width", 720);
        edit.WriteInteger("WINDOW", "Height", 540);
        edit.WriteString("GRUPPEN", "Checked", "0");
        ASSERT_TRUE(edit.Save());
    }
    // Bytes a save would not give back as they are: a comment, an unknown key, CR LF.
    QByteArray own = FileBytes(IniFile());
    own.replace("\n", "\r\n");
    own.prepend("; von Hand\r\n");
    own.append("[EIGENES]\r\nNotiz=nur meins\r\n");
    WriteFile(IniFile(), own);
    // The mode and modification time are recorded to show that the screenshot neither rewrites nor
    // re-permissions the file.
    ASSERT_EQ(::chmod(QFile::encodeName(IniFile()).constData(), 0640), 0);
    const QDateTime modified = QFileInfo(IniFile()).lastModified();

    const RunResult r = RunScreenshot();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage shot(Screenshot());
    ASSERT_FALSE(shot.isNull());
    // The picture has the hand-edited size, so the settings were read even with CR LF line ends
    // and a comment.
    EXPECT_EQ(shot.size(), QSize(720, 540));
    EXPECT_EQ(FileBytes(IniFile()), own);
    EXPECT_EQ(QFileInfo(IniFile()).lastModified(), modified);
    EXPECT_EQ(ModeOf(IniFile()), 0640u);
    EXPECT_EQ(QDir(ConfigFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"Dizavove.ini"}));
}

TEST_F(StartupTest, AScreenshotIsMadeWhileTheProgramRunsAndTakesNoToken)
{
    QProcess first;
    Start(first, {});
    // The first copy holds the token before the screenshot starts, so the screenshot runs beside
    // it.
    ASSERT_TRUE(WaitForToken(first));

    const RunResult r = RunScreenshot();
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("bereits gestartet")) << r.err.toStdString();
    const QImage shot(Screenshot());
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(800, 500));
    EXPECT_FALSE(QFile::exists(IniFile())); // the running copy writes it at its end
    // The screenshot took the first copy's token neither for itself nor away from it.
    EXPECT_TRUE(HoldsToken(first));

    const RunResult end = EndBySigterm(first);
    EXPECT_EQ(end.exitCode, 0) << end.err.toStdString();
    // The settings appear only when the first copy ends, with the default width.
    EXPECT_EQ(TIniFile(IniFile()).ReadInteger("WINDOW", "Width", 0), 800);
}

TEST_F(StartupTest, NewFilesArePrivateInPrivateFoldersAndExistingOnesKeepTheirMode)
{
    struct Row {
        const char* name;
        bool picture; // --screenshot, else a normal run ended by SIGTERM
    } rows[] = {{"normal run", false}, {"screenshot", true}};
    // Selects the screenshot run or a normal run ended by SIGTERM for each row.
    const auto run = [this](bool picture) { return picture ? RunScreenshot() : RunAndEnd(); };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both folder trees are removed each round, so each run creates every folder and file
        // fresh.
        ASSERT_TRUE(QDir(ConfigHome()).removeRecursively());
        ASSERT_TRUE(QDir(DocumentsDir()).removeRecursively());
        const RunResult r = run(row.picture);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        for (const QString& folder : {ConfigHome(), ConfigFolder(), DocumentsDir(), DataFolder()}) {
            SCOPED_TRACE(folder.toStdString());
            // Every folder the run created is 0700, and below the new database is 0600; the
            // settings file is 0600 only for the normal run, since the screenshot writes none.
            EXPECT_EQ(ModeOf(folder), 0700u);
        }
        EXPECT_EQ(ModeOf(Database()), 0600u);
        if (row.picture) {
            EXPECT_FALSE(QFile::exists(IniFile()));
        } else {
            EXPECT_EQ(ModeOf(IniFile()), 0600u);
        }
    }

    // Modes the user chose are left alone, by either run; only the normal run rewrites the settings.
    ASSERT_EQ(RunAndEnd().exitCode, 0);
    ASSERT_EQ(::chmod(QFile::encodeName(DataFolder()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Database()).constData(), 0640), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(IniFile()).constData(), 0644), 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RunResult again = run(row.picture);
        ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
        EXPECT_EQ(ModeOf(DataFolder()), 0755u);
        EXPECT_EQ(ModeOf(Database()), 0640u);
        EXPECT_EQ(ModeOf(IniFile()), 0644u);
    }
}

TEST_F(StartupTest, ASettingsFileThatCannotBeReadSurvivesARunUnchanged)
{
    // Root reads every file; the runs then go as an ordinary user, for whom write-only means it.
    const bool asNobody = ::getuid() == 0;
    ASSERT_TRUE(QDir().mkpath(ConfigFolder()));
    const QByteArray own = "[CONFIG]\nRegion=9\n[EIGENES]\nNotiz=nur meins\n";
    WriteFile(IniFile(), own);
    ASSERT_EQ(::chmod(QFile::encodeName(IniFile()).constData(), 0200), 0);
    if (asNobody) {
        // The scratch folder is handed to that uid and gid, so the lowered runs can still create
        // and write what they need.
        ASSERT_EQ(std::system(("chown -R 65534:65534 '" + FDir.path().toStdString() + "'").c_str()), 0);
    }
    const auto prepare = [asNobody](QProcess& process) {
        if (asNobody)
            process.setChildProcessModifier([] {
                // Supplementary groups and the gid are dropped before the uid, because once the
                // uid is no longer root the other calls would fail; any failure ends the child
                // with code 99, which the exit-code checks then report.
                if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(99);
            });
    };

    // The picture tells on standard error; the normal run shows its box, and its end (at logout,
    // which also closes that box) must not overwrite the file either.
    QProcess picture;
    prepare(picture);
    Start(picture, {"--screenshot", Screenshot()});
    const RunResult r = FinishRun(picture);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The screenshot reports the unreadable file exactly once on standard error and still ends
    // with exit code 0.
    EXPECT_EQ(r.err.count("konnte nicht gelesen werden"), 1) << r.err.toStdString();

    QProcess normal;
    prepare(normal);
    Start(normal, {});
    const RunResult ended = EndBySigterm(normal);
    EXPECT_EQ(ended.exitCode, 0) << ended.err.toStdString();

    QFile f(IniFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)); // as root, or after making it readable
    EXPECT_EQ(f.readAll(), own);
    // The file keeps both its content and its write-only mode.
    EXPECT_EQ(ModeOf(IniFile()), 0200u);
}

TEST_F(StartupTest, AScreenshotOfACalendarThatFailedToLoadEndsWithExitCode1)
{
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    int rootPage = 0;
    {
        TSQLiteDatabase db(DataFolder() + "Dizavove.dbs");
        ASSERT_TRUE(CreateTables(db));
        db.ExecSQL("INSERT INTO tab_gruppen (Gruppe_ID,Bezeichnung,Symbol) VALUES ('GR00000001','Meine Termine',0)");
        // rootpage is the number of the page that holds tab_termine's data.
        rootPage = db.GetTable("SELECT rootpage FROM sqlite_master WHERE name='tab_termine'").FieldAsString("rootpage").toInt();
    }
    ASSERT_GT(rootPage, 1);
    // The appointments' page is overwritten; header, schema and groups stay whole, so the start
    // succeeds and only the loading of the month fails ("database disk image is malformed").
    QFile file(DataFolder() + "Dizavove.dbs");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The page size is taken to be 4096 bytes, and page n starts at (n − 1) × 4096; root page 3,
    // for example, starts at byte 8192.
    ASSERT_TRUE(file.seek(qint64(rootPage - 1) * 4096));
    // The whole page is filled with one filler byte.
    file.write(QByteArray(4096, '\xA5'));
    file.close();

    const RunResult r = RunScreenshot();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("malformed")) << r.err.toStdString();
}

TEST_F(StartupTest, ARenamedDocumentsFolderKeepsTheDatabaseOfTheLastRun)
{
    const RunResult first = RunAndEnd();
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QString oldDatabase = Database();
    // After the first run, the settings remember the database in the original documents folder.
    EXPECT_EQ(TIniFile(IniFile()).ReadString("CONFIG", "Database", ""), oldDatabase);
    const QByteArray settings = FileBytes(IniFile());
    {
        TSQLiteDatabase db(oldDatabase);
        // A second group is added, so the count of 2 below shows that the old file was read.
        db.ExecSQL("INSERT INTO tab_gruppen (Gruppe_ID,Bezeichnung,Symbol) VALUES ('GR00000002','Arbeit',0)");
    }

    // The desktop's documents folder is now another one; the old one still holds the calendar.
    const QString renamed = FDir.path() + "Eigene Dateien";
    QProcessEnvironment env = Environment();
    env.insert("XDG_DOCUMENTS_DIR", renamed);
    const QString newDatabase = renamed + "/Zelvo Vadazovezivura/Dizavove.dbs";
    {
        // The picture takes neither the usual database's token nor the remembered one's.
        const TSingleInstance usualToken(KalenderTitle, newDatabase);
        const TSingleInstance rememberedToken(KalenderTitle, oldDatabase);
        ASSERT_TRUE(usualToken.Acquired());
        ASSERT_TRUE(rememberedToken.Acquired());
        QProcess second;
        Start(second, {"--screenshot", Screenshot()}, env);
        const RunResult r = FinishRun(second);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // Standard error names the change of the documents folder and the old path; the settings
        // file stays byte for byte as it was.
        EXPECT_TRUE(r.err.contains("Ihr Dokumente-Ordner hat sich geändert")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(oldDatabase)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("bereits gestartet")) << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(newDatabase)); // no new, empty calendar
    EXPECT_EQ(FileBytes(IniFile()), settings);
    TSQLiteDatabase db(oldDatabase);
    EXPECT_EQ(db.GetTable("SELECT * FROM tab_gruppen").Count(), 2);
    EXPECT_FALSE(QImage(Screenshot()).isNull());
    // The lock file for the unused new path was created by this process's token and is removed
    // here.
    QFile::remove(TSingleInstance::LockFileFor(KalenderTitle, newDatabase));

    // The readers follow the same database.
    QProcess agenda;
    agenda.setProcessEnvironment(env);
    // --agenda also reads the remembered database and creates nothing at the new path.
    agenda.start(QStringLiteral(DIZAVOVE_BINARY), {"--agenda"});
    ASSERT_TRUE(agenda.waitForStarted(10000));
    const RunResult a = FinishRun(agenda);
    EXPECT_EQ(a.exitCode, 0) << a.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(newDatabase));
}

TEST_F(StartupTest, ADatabaseLockedByAnotherProgramIsNamedAsInUse)
{
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    TSQLiteDatabase other(DataFolder() + "Dizavove.dbs");
    other.ExecSQL("CREATE TABLE x (a)");
    // The exclusive transaction holds the database locked for the whole screenshot run and is
    // committed only afterwards.
    other.ExecSQL("BEGIN EXCLUSIVE");
    const RunResult r = RunScreenshot();
    other.ExecSQL("COMMIT");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Fehler beim Öffnen der Datenbank!")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("wird gerade von einem anderen Programm benutzt")) << r.err.toStdString();
}

TEST_F(StartupTest, AnOlderDatabaseGainsTheAllDayColumnAndKeepsItsRows)
{
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    {
        TSQLiteDatabase db(DataFolder() + "Dizavove.dbs");
        db.ExecSQL("CREATE TABLE tab_gruppen (Gruppe_ID VARCHAR(10) PRIMARY KEY, Bezeichnung VARCHAR(50), Symbol TINYINT)");
        db.ExecSQL("INSERT INTO tab_gruppen (Gruppe_ID,Bezeichnung) VALUES ('GR00000004','Büro')");
        // The table of the older version: every column but GanzTag.
        QString older = CreateTableTermineSQL();
        // CreateTableTermineSQL's column list includes this exact text with CR LF; removing it
        // gives the older table, and the assertion checks that the removal matched.
        older.remove(",GanzTag TINYINT\r\n");
        ASSERT_FALSE(older.contains("GanzTag"));
        db.ExecSQL(older);
        db.ExecSQL("INSERT INTO tab_termine (Termin_ID,Gruppe_ID,Datum,Zeit) VALUES ('TM00000001','GR00000004','2026-01-05','09:30:00')");
    }
    const RunResult r = RunScreenshot();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    TSQLiteDatabase db(DataFolder() + "Dizavove.dbs");
    TSQLiteTable rows = db.GetTable("SELECT Termin_ID, GanzTag FROM tab_termine");
    ASSERT_EQ(rows.Count(), 1);
    // The existing row gets an empty GanzTag when the column is added.
    EXPECT_EQ(rows.FieldAsString("GanzTag"), "");
    TSQLiteTable groups = db.GetTable("SELECT Gruppe_ID FROM tab_gruppen");
    ASSERT_EQ(groups.Count(), 1); // a database with groups gets no default group
    EXPECT_EQ(groups.FieldAsString("Gruppe_ID"), "GR00000004");
}

// One failing start: prepare sets up the scratch folder so that the run must fail, and message is
// expected on standard error.
struct FatalCase {
    const char* name;
    void (*prepare)(const StartupTest& t);
    const char* message;
};

class FatalStartTest : public StartupTest, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FatalStartTest, EndsWithItsMessageAndExitCode1AndTouchesNothing)
{
    GetParam().prepare(*this);
    // The snapshots before and after must be equal, so the failing start changed no file; only new
    // folders would go unseen.
    const auto before = Snapshot();
    const RunResult r = RunScreenshot();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(GetParam().message))) << r.err.toStdString();
    EXPECT_EQ(Snapshot(), before);
    // A failed start leaves no picture.
    EXPECT_FALSE(QFile::exists(Screenshot()));
}

INSTANTIATE_TEST_SUITE_P(
    Start, FatalStartTest,
    ::testing::Values(
        FatalCase{"SettingsFolderBlockedByAFile",
                  [](const StartupTest& t) { StartupTest::WriteFile(t.ConfigHome(), "kein Ordner"); },
                  "Verzeichnis für die Einstellungen konnte nicht angelegt werden!"},
        FatalCase{"DataFolderBlockedByAFile",
                  [](const StartupTest& t) {
                      QDir().mkpath(t.DocumentsDir());
                      // DataFolder ends in a slash; chopped(1) turns the folder's path into a
                      // plain file that blocks it.
                      StartupTest::WriteFile(t.DataFolder().chopped(1), "kein Ordner");
                  },
                  "Verzeichnis für die Programmdaten konnte nicht angelegt werden!"},
        FatalCase{"GarbageDatabaseFile",
                  [](const StartupTest& t) {
                      QDir().mkpath(t.DataFolder());
                      QByteArray garbage = "Das ist keine Datenbank, sondern ein Einkaufszettel.\n";
                      // The text is followed by 5000 filler bytes.
                      garbage += QByteArray(5000, '\x7f');
                      StartupTest::WriteFile(t.DataFolder() + "Dizavove.dbs", garbage);
                  },
                  "Fehler beim Öffnen der Datenbank! Das Programm wird beendet."},
        FatalCase{"DatabaseNameTakenByAFolder",
                  [](const StartupTest& t) { QDir().mkpath(t.DataFolder() + "Dizavove.dbs"); },
                  "Fehler beim Öffnen der Datenbank! Das Programm wird beendet."},
        FatalCase{"DatabaseNameTakenByAFolderIsNamedAsSuch",
                  [](const StartupTest& t) { QDir().mkpath(t.DataFolder() + "Dizavove.dbs"); },
                  "liegt ein Verzeichnis, keine Datei."},
        FatalCase{"DatabaseNameTakenByAFifoDoesNotHang",
                  [](const StartupTest& t) {
                      QDir().mkpath(t.DataFolder());
                      ::mkfifo(QFile::encodeName(t.DataFolder() + "Dizavove.dbs").constData(), 0600);
                  },
                  "liegt keine gewöhnliche Datei"}),
    [](const ::testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

// The second copy is "--restore", which takes the token like a normal start: a normal start that
// is refused tells so in a box, which nobody can read or close on the offscreen platform.
TEST_F(StartupTest, ASecondCopyIsRefusedWhileTheFirstRunsAndAllowedAfterItWasKilled)
{
    QProcess first;
    Start(first, {});
    ASSERT_TRUE(WaitForToken(first));
    const QString backup = FDir.path() + "Siche rung";
    // --backup succeeds while the first copy holds the token.
    ASSERT_EQ(Run({"--backup", backup}).exitCode, 0);

    const QByteArray bytes = FileBytes(Database());
    const RunResult second = Run({"--restore", backup});
    // The refused --restore writes nothing to standard output, exits with 1 and leaves the
    // database bytes as they were.
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.out, "");
    EXPECT_TRUE(second.err.contains("Zelvo Vadazovezivura wurde bereits gestartet!")) << second.err.toStdString();
    EXPECT_EQ(FileBytes(Database()), bytes);
    EXPECT_EQ(first.state(), QProcess::Running); // the first copy is left alone
    EXPECT_TRUE(HoldsToken(first));

    // A killed copy leaves no token behind: a new start takes it.
    first.kill();
    first.waitForFinished(10000);
    QProcess third;
    Start(third, {});
    const RunResult ended = EndBySigterm(third);
    EXPECT_EQ(ended.exitCode, 0) << ended.err.toStdString();
    const RunResult restored = Run({"--restore", backup});
    EXPECT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    // A successful restore prints the database path followed by a newline.
    EXPECT_EQ(restored.out, Database() + "\n");
}

TEST_F(StartupTest, ASecondCopyWithAnotherRuntimeFolderOnTheSameDatabaseIsRefused)
{
    QProcess first;
    Start(first, {});
    ASSERT_TRUE(WaitForToken(first));
    const QString backup = FDir.path() + "Siche rung";
    ASSERT_EQ(Run({"--backup", backup}).exitCode, 0);

    const QString otherRuntime = FDir.path() + "anderer Lauf";
    QDir().mkpath(otherRuntime);
    QFile::setPermissions(otherRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = Environment();
    // With another runtime folder and another TMPDIR the second copy is still refused, so the
    // refusal does not depend on sharing those folders with the first copy.
    env.insert("XDG_RUNTIME_DIR", otherRuntime);
    env.insert("TMPDIR", otherRuntime);
    const QByteArray bytes = FileBytes(Database());
    QProcess second;
    Start(second, {"--restore", backup}, env);
    const RunResult r = FinishRun(second);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Zelvo Vadazovezivura wurde bereits gestartet!")) << r.err.toStdString();
    EXPECT_EQ(FileBytes(Database()), bytes);
    EXPECT_TRUE(HoldsToken(first));
    first.kill();
    first.waitForFinished(10000);
}

TEST_F(StartupTest, TermIntAndHupEndTheRunOrderlyWithTheSettingsWrittenAndANewStartWorks)
{
    struct Row {
        const char* name;
        int signalNumber;
    } rows[] = {{"SIGTERM as at logout", SIGTERM}, {"SIGINT as Ctrl+C", SIGINT},
                {"SIGHUP as the terminal closes", SIGHUP}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The settings file is removed each round, so the checks see only what this round's ended
        // copy wrote.
        QFile::remove(IniFile());
        QProcess first;
        Start(first, {});
        ASSERT_TRUE(WaitForToken(first));
        ASSERT_EQ(::kill(pid_t(first.processId()), row.signalNumber), 0);
        ASSERT_TRUE(first.waitForFinished(30000));
        // A normal exit with code 0 shows the signal was handled and not fatal.
        EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();

        const TIniFile ini(IniFile());
        EXPECT_EQ(ini.ReadInteger("WINDOW", "Width", 0), 800);
        EXPECT_EQ(ini.ReadString("GRUPPEN", "Checked", ""), "1");

        // The next start takes the token the ended one gave back, and works on the files it left.
        QProcess next;
        Start(next, {});
        const RunResult ended = EndBySigterm(next);
        EXPECT_EQ(ended.exitCode, 0) << ended.err.toStdString();
        // The next start reads the file the ended copy left and keeps its check marks.
        EXPECT_EQ(TIniFile(IniFile()).ReadString("GRUPPEN", "Checked", ""), "1");
    }
}

TEST_F(StartupTest, HelpAndVersionNeedNoDisplayAndTouchNothing)
{
    const RunResult help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--screenshot"));
    EXPECT_TRUE(help.out.simplified().contains("schreibt aber keine Einstellungen")) << help.out.toStdString();
    const RunResult version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("Dizavove"));
    const RunResult wrong = Run({"--gibtsnicht"});
    // An unknown option ends with exit code 2, and none of the three runs creates the settings or
    // documents folders.
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.err.contains("--gibtsnicht"));
    EXPECT_FALSE(QDir(ConfigHome()).exists());
    EXPECT_FALSE(QDir(DocumentsDir()).exists());
}

TEST(DeliverShowingErrors, AnErrorNoHandlerCaughtIsShownAndTheProgramGoesOn)
{
    struct Row {
        const char* name;
        std::function<bool()> deliver;
        bool result;
        QStringList messages;
    };
    // DeliverShowingErrors returns the delivered result when nothing is thrown; an
    // ESQLiteException or a std::runtime_error shows its message, anything else shows "Unbekannter
    // Fehler", always in an error box and with a false result.
    const Row rows[] = {
        {"no error", [] { return true; }, true, {}},
        {"database error", [] () -> bool { throw ESQLiteException("Could not retrieve data"); }, false,
         {"Could not retrieve data"}},
        {"other error", [] () -> bool { throw std::runtime_error("kaputt"); }, false, {"kaputt"}},
        {"anything else", [] () -> bool { throw 42; }, false, {"Unbekannter Fehler"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QStringList shown;
        // The handler replaces the message box, records the text and answers OK; the old handler
        // is restored after each row.
        const MessageHandler old = SetMessageHandler([&shown](const QString& text, TMsgDlgType type, int, TMsgDlgButtons) {
            EXPECT_EQ(type, TMsgDlgType::mtError);
            shown << text;
            return int(mrOK);
        });
        EXPECT_EQ(DeliverShowingErrors(row.deliver), row.result);
        SetMessageHandler(old);
        EXPECT_EQ(shown, row.messages);
    }
}
