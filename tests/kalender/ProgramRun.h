#pragma once
// What a run of the real program left behind, for the tests that start it as a separate process.
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

struct RunResult {
    int exitCode = -1; // -1 also when it crashed or hung
    QString out;
    QString err;
};

// Waits for a started program and collects its output; one that does not end is killed and fails the test.
inline RunResult FinishRun(QProcess& process)
{
    RunResult r;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "Dizavove did not end";
        return r;
    }
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}
