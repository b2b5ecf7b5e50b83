/*
 * Checks that a TTerminationSignals object catches SIGTERM, SIGINT and SIGHUP. It passes each one
 * to the event loop once, as TerminationRequested with its number, and then puts back the default
 * action so a repeated signal would end the process.
 */
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <csignal>

namespace {
// A null new action makes sigaction only report the installed handler without changing it.
void (*currentHandler(int signalNumber))(int)
{
    struct sigaction action = {};
    sigaction(signalNumber, nullptr, &action);
    return action.sa_handler;
}

// Runs the event loop until the signal has come through the pipe.
void WaitFor(const TTerminationSignals& watcher)
{
    // Polls the event loop for at most ten seconds, so a lost signal fails the test instead of
    // hanging it.
    QDeadlineTimer deadline(10000);
    while (!watcher.Requested() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}
} // namespace

TEST(TerminationSignals, EachSignalReachesTheEventLoopOnceAndTheNextOneWouldKill)
{
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        TTerminationSignals watcher;
        // A second object takes nothing away from the first.
        { TTerminationSignals second; }
        QList<int> seen;
        QObject::connect(&watcher, &TTerminationSignals::TerminationRequested, [&seen](int n) { seen << n; });
        EXPECT_NE(currentHandler(signalNumber), SIG_DFL);
        ASSERT_EQ(std::raise(signalNumber), 0);
        WaitFor(watcher);
        EXPECT_TRUE(watcher.Requested());
        EXPECT_EQ(seen, QList<int>{signalNumber});
        EXPECT_EQ(currentHandler(signalNumber), SIG_DFL);
    }
    EXPECT_EQ(currentHandler(SIGTERM), SIG_DFL);
}
