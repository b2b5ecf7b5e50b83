#pragma once
// What a run of the real program left behind, for the tests that start it as a separate process.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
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

// True when the started program holds a single-instance token: one of its lock files is open there
// with the kernel's lock on it. Read from /proc, so looking never takes the token itself, as a probe
// with TSingleInstance would for a moment (a copy starting just then would be refused).
inline bool HoldsToken(const QProcess& process)
{
    static const QRegularExpression held(QStringLiteral("\\bFLOCK\\s+ADVISORY\\s+WRITE\\b"));
    const QString proc = QStringLiteral("/proc/%1/").arg(process.processId());
    for (const QString& fd : QDir(proc + QStringLiteral("fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString name = QFileInfo(QFile::symLinkTarget(proc + QStringLiteral("fd/") + fd)).fileName();
        if (!name.startsWith(QStringLiteral("Zelvo Vadazovezivura-")) || !name.endsWith(QStringLiteral(".lock")))
            continue;
        QFile info(proc + QStringLiteral("fdinfo/") + fd);
        if (info.open(QIODevice::ReadOnly) && held.match(QString::fromLatin1(info.readAll())).hasMatch())
            return true;
    }
    return false;
}

// Waits until the started program holds its token (and so has its signal handlers); false when it
// ended or did not get there in time.
inline bool WaitForToken(QProcess& process)
{
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (HoldsToken(process))
            return true;
        if (process.state() == QProcess::NotRunning || process.waitForFinished(20))
            return false;
    }
    return false;
}
