/*
 * Tests the single-instance token. The token is a lock file named after a token text and the
 * canonical database path, kept in a private folder of the user, and only one holder may take it
 * at a time, within this process or across processes. The fixture points XDG_RUNTIME_DIR at a temp
 * folder and creates the database folder in SetUp. TearDown restores the variable and removes both
 * lock paths, whether file or folder. StartHolder forks holder processes that report through a
 * pipe. A lock that cannot be opened, a symbolic link or another user's file counts as failure,
 * which is kept apart from another running copy.
 */
#include "platform/SingleInstance.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved so TearDown can put the variable back.
        FOld = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", FDir.path().toUtf8());
        // Only the folder is made; the database file itself is never created, so the lock name is
        // derived from the path of a missing file.
        FDb = FDir.file("Daten/Dizavove.dbs");
        QDir().mkpath(FDir.file("Daten"));
    }
    void TearDown() override
    {
        qputenv("XDG_RUNTIME_DIR", FOld);
        // Both tokens the tests use are cleaned up. rmdir covers the test that puts a folder at
        // the lock path, and remove covers an ordinary lock file.
        for (const char* token : {"Zelvo Vadazovezivura", "Zelvo Vadazovezivura - Erinnerung"}) {
            const QString lock = TSingleInstance::LockFileFor(token, FDb);
            QFile::remove(lock);
            QDir().rmdir(lock);
        }
    }
    QString Lock() const { return TSingleInstance::LockFileFor("Zelvo Vadazovezivura", FDb); }

    // Starts a child that takes the token and then waits; returns its pid once it holds the token
    // (or -1 when it could not take it).
    pid_t StartHolder(const QString& token)
    {
        // The pipe carries one byte, y or n, written by the child once its constructor has run, so
        // the parent goes on only after the token is really held or refused.
        int fds[2];
        if (pipe(fds) != 0)
            return -1;
        const pid_t pid = fork();
        // The child keeps the token in a local object and pauses forever, so it holds the token
        // until a signal ends it and never returns into the test code.
        if (pid == 0) {
            close(fds[0]);
            TSingleInstance held(token, FDb);
            const char state = held.Acquired() ? 'y' : 'n';
            (void)!write(fds[1], &state, 1);
            for (;;)
                pause();
        }
        close(fds[1]);
        char state = 'n';
        (void)!read(fds[0], &state, 1);
        close(fds[0]);
        if (state != 'y') {
            Stop(pid, SIGKILL);
            return -1;
        }
        return pid;
    }

    // waitpid reaps the child, so no zombie is left and the process is surely gone before the
    // caller tries the token again.
    static void Stop(pid_t pid, int signal)
    {
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
    }

    TempDir FDir;
    QByteArray FOld;
    QString FDb;
};
} // namespace

TEST_F(SingleInstanceTest, LockFileIsNamedAfterTokenAndDatabaseInAPrivateFolderWhateverTheEnvironment)
{
    const QString lock = Lock();
    ASSERT_FALSE(lock.isEmpty());
    EXPECT_TRUE(QFileInfo(lock).fileName().startsWith("Zelvo Vadazovezivura-"));
    EXPECT_TRUE(lock.endsWith(".lock"));
    // The folder holding the lock must be a real directory, since lstat does not follow links. It
    // must be owned by this user and have no write bits for group or others (mask 022).
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(lock).absolutePath()).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, getuid());
    EXPECT_EQ(st.st_mode & 022, 0u);

    // The same database by another spelling of its path gives the same lock; another database not.
    ASSERT_TRUE(QFile::link(FDir.file("Daten"), FDir.file("Verweis")));
    // A path through a symlinked folder and a path with .. both resolve to the same file, so they
    // give the same lock.
    EXPECT_EQ(TSingleInstance::LockFileFor("Zelvo Vadazovezivura", FDir.file("Verweis/Dizavove.dbs")), lock);
    EXPECT_EQ(TSingleInstance::LockFileFor("Zelvo Vadazovezivura", FDir.file("Daten/../Daten/Dizavove.dbs")), lock);
    EXPECT_NE(TSingleInstance::LockFileFor("Zelvo Vadazovezivura", FDir.file("Anders/Dizavove.dbs")), lock);
    // A slash in the token becomes an underscore in the file name, so the token cannot add a
    // folder level.
    EXPECT_TRUE(QFileInfo(TSingleInstance::LockFileFor("a/b", FDb)).fileName().startsWith("a_b-"));

    // Neither the runtime nor the temp folder of the environment moves it.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // Pointing both variables elsewhere, and then unsetting the runtime one, must leave the lock
    // path where it was.
    qputenv("XDG_RUNTIME_DIR", FDir.file("anderswo").toUtf8());
    qputenv("TMPDIR", FDir.file("anderswo").toUtf8());
    EXPECT_EQ(Lock(), lock);
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(Lock(), lock);
    qputenv("TMPDIR", oldTmp);
}

TEST_F(SingleInstanceTest, SecondHolderInTheSameProcessIsRefusedUntilTheFirstIsGone)
{
    // unique_ptr lets the first holder be released at a chosen moment with reset.
    auto first = std::make_unique<TSingleInstance>("Zelvo Vadazovezivura", FDb);
    ASSERT_TRUE(first->Acquired());
    {
        TSingleInstance second("Zelvo Vadazovezivura", FDb);
        EXPECT_FALSE(second.Acquired());
        // Refused but not failed: another holder has it, which is kept apart from an error opening
        // the lock.
        EXPECT_FALSE(second.Failed());
        // Another token is independent: the reminder program runs beside the calendar.
        TSingleInstance other("Zelvo Vadazovezivura - Erinnerung", FDb);
        EXPECT_TRUE(other.Acquired());
        // So is another database.
        TSingleInstance elsewhere("Zelvo Vadazovezivura", FDir.file("Anders/Dizavove.dbs"));
        EXPECT_TRUE(elsewhere.Acquired());
        // TearDown does not cover the lock of this other database, so it is removed here.
        QFile::remove(elsewhere.LockFileName());
    }
    // Destroying the holder frees the token for a new holder in the same process.
    first.reset();
    TSingleInstance third("Zelvo Vadazovezivura", FDb);
    EXPECT_TRUE(third.Acquired());
}

TEST_F(SingleInstanceTest, TokenOfAnotherProcessIsFreedWhenItEndsOrIsKilled)
{
    // Both an orderly end and a kill must free the token; a killed process runs no code, so the
    // release must follow from the process ending.
    for (int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal == SIGKILL ? "killed" : "ended");
        const pid_t holder = StartHolder("Zelvo Vadazovezivura");
        ASSERT_GT(holder, 0);
        // A temporary object tries once and is destroyed at the end of the statement.
        EXPECT_FALSE(TSingleInstance("Zelvo Vadazovezivura", FDb).Acquired());
        Stop(holder, signal);
        EXPECT_TRUE(TSingleInstance("Zelvo Vadazovezivura", FDb).Acquired());
    }
}

TEST_F(SingleInstanceTest, ALockFileThatCannotBeOpenedIsReportedAsFailureNotAsARunningCopy)
{
    // A directory at the lock path cannot be opened as a file.
    ASSERT_TRUE(QDir().mkpath(Lock()));
    TSingleInstance token("Zelvo Vadazovezivura", FDb);
    EXPECT_FALSE(token.Acquired());
    EXPECT_TRUE(token.Failed());
    // The message names the lock path that could not be used.
    EXPECT_TRUE(token.FailureMessage().contains(Lock()));
}

TEST_F(SingleInstanceTest, ASymbolicLinkAtTheLockPathIsNotFollowed)
{
    const QString target = FDir.file("woanders angelegt");
    // The link points at a path that does not exist yet, so an open that followed it would create
    // the target.
    ASSERT_TRUE(QFile::link(target, Lock()));
    TSingleInstance token("Zelvo Vadazovezivura", FDb);
    EXPECT_TRUE(token.Failed());
    EXPECT_FALSE(QFileInfo::exists(target)); // nothing was created through the link
}

TEST_F(SingleInstanceTest, ALockFileOfAnotherUserIsRefused)
{
    // Only root can give a file to another user with chown; otherwise the test is skipped.
    if (getuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    QFile planted(Lock());
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.close();
    // 65534 is used only as an owner id other than root, the user running this test.
    ASSERT_EQ(::chown(QFile::encodeName(Lock()).constData(), 65534, 65534), 0);
    TSingleInstance token("Zelvo Vadazovezivura", FDb);
    EXPECT_FALSE(token.Acquired());
    EXPECT_TRUE(token.Failed());
}

TEST_F(SingleInstanceTest, OnlyAPrivateFolderOfTheUserHoldsTheLock)
{
    // Candidates are tried in order: a world-writable folder, a link to a private folder, a
    // private folder of another user (only when running as root), and last a folder that does not
    // exist yet.
    const QString open = FDir.file("offen");
    const QString linked = FDir.file("verweis");
    const QString fresh = FDir.file("neu");
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0); // as the shared temp folder
    ASSERT_TRUE(QDir().mkpath(FDir.file("privat")));
    ASSERT_EQ(::chmod(QFile::encodeName(FDir.file("privat")).constData(), 0700), 0);
    ASSERT_TRUE(QFile::link(FDir.file("privat"), linked));
    QStringList candidates{open, linked};
    if (getuid() == 0) {
        const QString foreign = FDir.file("fremd");
        ASSERT_TRUE(QDir().mkpath(foreign));
        ASSERT_EQ(::chmod(QFile::encodeName(foreign).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        candidates << foreign;
    }
    candidates << fresh;
    // Every unfit candidate is passed over; the missing one is created and returned with a
    // trailing slash.
    EXPECT_EQ(TSingleInstance::PrivateFolder(candidates, getuid()), fresh + "/");
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // With no fit candidate, the result is an empty string.
    EXPECT_EQ(TSingleInstance::PrivateFolder({open, linked}, getuid()), QString());
}
