// "--backup" and "--restore" run the real program with HOME and the XDG folders pointed at a scratch
// folder.
#include "tests/kalender/ProgramRun.h"
#include "tests/support/DatabaseDump.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {
// Each test gets a database filled by FillDatabase and a runtime folder whose name contains a
// blank. The test process itself also uses that runtime folder, and TearDown puts the old value
// back.
class BackupModeTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        QDir().mkpath(RuntimeDir());
        // Qt expects a runtime folder to be accessible only by its owner.
        QFile::setPermissions(RuntimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(FDir.path() + "Heim");
        QDir().mkpath(DataFolder());
        FOldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", RuntimeDir().toUtf8());
        // The connection ends with SetUp, before any child process opens the file.
        TSQLiteDatabase db(Database());
        FillDatabase(db, 30);
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", FOldRuntime); }

    QString Root() const { return FDir.path(); }
    QString RuntimeDir() const { return FDir.path() + "Lauf zeit"; }
    QString ConfigFolder() const { return FDir.path() + "Konfig ü/Zelvo Vadazovezivura/"; }
    QString DataFolder() const { return FDir.path() + "Doku mente/Zelvo Vadazovezivura/"; }
    QString Database() const { return DataFolder() + "Dizavove.dbs"; }

    void Start(QProcess& process, const QStringList& args) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", FDir.path() + "Heim");
        env.insert("XDG_CONFIG_HOME", FDir.path() + "Konfig ü");
        env.insert("XDG_DOCUMENTS_DIR", FDir.path() + "Doku mente");
        env.insert("XDG_RUNTIME_DIR", RuntimeDir());
        // offscreen lets a run without a mode open its window without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        // Relative folder arguments resolve against Root.
        process.setWorkingDirectory(Root());
        process.start(QStringLiteral(DIZAVOVE_BINARY), args);
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    RunResult Run(const QStringList& args) const
    {
        QProcess process;
        Start(process, args);
        return FinishRun(process);
    }

private:
    TempDir FDir;
    QByteArray FOldRuntime;
};

TEST_F(BackupModeTest, BackupWritesTheCopyPrintsItsPathAndWritesNoSettings)
{
    // The dump of the source database is the reference that every backup copy must equal.
    const QStringList data = DumpDatabaseFile(Database());
    struct Row {
        const char* name;
        QString argument;
        QString written; // relative to the root
    } rows[] = {
        {"an absolute folder that does not exist yet", Root() + "Siche rung ä/neu", "Siche rung ä/neu/Dizavove.dbs"},
        {"a folder relative to the working folder", "relativ/ö/", "relativ/ö/Dizavove.dbs"},
    };
    // "relativ/ö/" resolves below Root because Start sets the working folder, and its trailing
    // slash gives no doubled slash in the printed path. Neither folder exists before its run.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RunResult r = Run({"--backup", row.argument});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // Standard output holds the absolute path of the written copy, even for a relative
        // argument.
        EXPECT_EQ(r.out, Root() + row.written + "\n");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(DumpDatabaseFile(Root() + row.written), data);
    }
    // The backup runs leave no settings file behind.
    EXPECT_FALSE(QFile::exists(ConfigFolder() + "Dizavove.ini"));
}

TEST_F(BackupModeTest, FailuresEndWithTheDialogsMessageOnStandardErrorAndExitCode1)
{
    const QByteArray bytes = FileBytes(Database());
    QDir().mkpath(Root() + "leer");
    // An upper-cased data folder and one without its trailing slash still count as the data
    // folder. A folder text of blanks is treated like a folder without a backup.
    struct Row {
        const char* name;
        QStringList args;
        QString message;
    } rows[] = {
        {"backup into the data folder", {"--backup", DataFolder().toUpper()},
         "Backup- und Datenverzeichnis dürfen nicht identisch sein!"},
        {"restore from the data folder", {"--restore", DataFolder().chopped(1)},
         "Backup- und Datenverzeichnis dürfen nicht identisch sein!"},
        {"restore from a folder without a backup", {"--restore", Root() + "leer"},
         "Es wurden keine gesicherten Daten gefunden!"},
        {"restore from a blank folder text", {"--restore", "  "}, "Es wurden keine gesicherten Daten gefunden!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RunResult r = Run(row.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.contains(row.message)) << r.err.toStdString();
        // No failing row may change a byte of the database.
        EXPECT_EQ(FileBytes(Database()), bytes);
    }
}

TEST_F(BackupModeTest, RestoreIsRefusedWhileTheProgramRunsAndWorksAfterwards)
{
    const QString folder = Root() + "Sicherung";
    ASSERT_EQ(Run({"--backup", folder}).exitCode, 0);
    // The reference is taken before the appointments are deleted, so a successful restore must
    // bring them back.
    const QStringList saved = DumpDatabaseFile(Database());
    {
        TSQLiteDatabase db(Database());
        db.ExecSQL("DELETE FROM tab_termine");
    }

    QProcess running;
    // With no arguments, this child starts the windowed program, and the test goes on only once
    // WaitForToken returns true.
    Start(running, {});
    ASSERT_TRUE(WaitForToken(running));
    // A backup may run beside the program, a restore may not.
    const RunResult backup = Run({"--backup", Root() + "neben"});
    EXPECT_EQ(backup.exitCode, 0) << backup.err.toStdString();
    // The database bytes after the side backup are the ones the refused restore must keep.
    const QByteArray bytes = FileBytes(Database());
    const RunResult refused = Run({"--restore", folder});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("Zelvo Vadazovezivura wurde bereits gestartet!")) << refused.err.toStdString();
    EXPECT_EQ(FileBytes(Database()), bytes);
    // The refused restore must leave the running program running.
    EXPECT_EQ(running.state(), QProcess::Running);

    // Once the running program is killed, the same restore succeeds and prints the database path.
    running.kill();
    running.waitForFinished(10000);
    const RunResult restored = Run({"--restore", folder});
    EXPECT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    EXPECT_EQ(restored.out, Database() + "\n");
    EXPECT_EQ(DumpDatabaseFile(Database()), saved);
}
} // namespace
