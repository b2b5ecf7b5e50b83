#pragma once
// The named single-instance token: an exclusive flock() on a lock file named after the token in the
// user's runtime folder (XDG_RUNTIME_DIR, else the temp folder). The kernel drops the lock when the
// process ends in any way, so a crashed or killed copy never blocks the next start.
#include <QString>

class TSingleInstance {
public:
    // Tries to take the token at once; never waits.
    explicit TSingleInstance(const QString& tokenName);
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // True when this object holds the token; false when another holder has it (or the lock file
    // could not be opened at all).
    bool Acquired() const { return FAcquired; }
    // True when the lock file could not even be opened; Acquired() is then false too.
    bool Failed() const { return FFailed; }
    QString LockFileName() const { return FLockFile; }

    // Where the lock file of a token lives; the token's characters that a file name cannot hold
    // become '_'.
    static QString LockFileFor(const QString& tokenName);

private:
    QString FLockFile;
    int FHandle = -1;
    bool FAcquired = false;
    bool FFailed = false;
};
