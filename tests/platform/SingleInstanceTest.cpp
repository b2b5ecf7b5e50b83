#include "platform/SingleInstance.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FOld = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", FDir.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", FOld); }

    // Starts a child that takes the token and then waits; returns its pid once it holds the token
    // (or -1 when it could not take it).
    pid_t StartHolder(const QString& token)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return -1;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            TSingleInstance held(token);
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

    static void Stop(pid_t pid, int signal)
    {
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
    }

    TempDir FDir;
    QByteArray FOld;
};
} // namespace

TEST_F(SingleInstanceTest, LockFileLivesInTheRuntimeFolderUnderTheTokenName)
{
    EXPECT_EQ(TSingleInstance::LockFileFor("Zelvo Vadazovezivura"), FDir.path() + "Zelvo Vadazovezivura.lock");
    EXPECT_EQ(TSingleInstance::LockFileFor("a/b"), FDir.path() + "a_b.lock");
}

TEST_F(SingleInstanceTest, SecondHolderInTheSameProcessIsRefusedUntilTheFirstIsGone)
{
    auto first = std::make_unique<TSingleInstance>("Zelvo Vadazovezivura");
    ASSERT_TRUE(first->Acquired());
    {
        TSingleInstance second("Zelvo Vadazovezivura");
        EXPECT_FALSE(second.Acquired());
        EXPECT_FALSE(second.Failed());
        // Another token is independent: the reminder program runs beside the calendar.
        TSingleInstance other("Zelvo Vadazovezivura - Erinnerung");
        EXPECT_TRUE(other.Acquired());
    }
    first.reset();
    TSingleInstance third("Zelvo Vadazovezivura");
    EXPECT_TRUE(third.Acquired());
}

TEST_F(SingleInstanceTest, TokenOfAnotherProcessIsFreedWhenItEndsOrIsKilled)
{
    for (int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal == SIGKILL ? "killed" : "ended");
        const pid_t holder = StartHolder("Zelvo Vadazovezivura");
        ASSERT_GT(holder, 0);
        EXPECT_FALSE(TSingleInstance("Zelvo Vadazovezivura").Acquired());
        Stop(holder, signal);
        EXPECT_TRUE(TSingleInstance("Zelvo Vadazovezivura").Acquired());
    }
}

TEST_F(SingleInstanceTest, ALockFileThatCannotBeOpenedIsReportedAsFailureNotAsARunningCopy)
{
    ASSERT_TRUE(QDir().mkpath(FDir.path() + "Zelvo Vadazovezivura.lock"));
    TSingleInstance token("Zelvo Vadazovezivura");
    EXPECT_FALSE(token.Acquired());
    EXPECT_TRUE(token.Failed());
}

TEST_F(SingleInstanceTest, UnusableRuntimeFolderFallsBackToTheTempFolder)
{
    qputenv("XDG_RUNTIME_DIR", QByteArray("/gibt/es/nicht"));
    const QString file = TSingleInstance::LockFileFor("Zelvo Vadazovezivura");
    EXPECT_TRUE(file.startsWith(QDir::tempPath()));
    EXPECT_TRUE(file.endsWith(QStringLiteral("-%1.lock").arg(getuid())));
}
