#pragma once
// The named single-instance token: an exclusive flock() on a lock file. The kernel drops the lock
// when the process ends in any way, so a crashed or killed copy never blocks the next start.
//
// The token guards the data: its file is named after the token and the database file, so two copies
// of one program on the same database never run at once, whatever their environment, while runs on
// other databases (tests, a second account's files) do not meet. The file lives in a folder that only
// the user can write (the user's runtime folder /run/user/<uid>, else a private folder of the user's
// own in /tmp, else in the home folder), is opened without following a symbolic link, and is refused
// when another user owns it.
#include <QString>
#include <QStringList>

#include <sys/types.h>

class TSingleInstance {
public:
    // Tries to take the token at once; never waits.
    TSingleInstance(const QString& tokenName, const QString& databaseFile);
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // True when this object holds the token; false when another holder has it, or when Failed().
    bool Acquired() const { return FAcquired; }
    // True when no trustworthy lock file could be had (no private folder, something else at its
    // place, a file of another user); Acquired() is then false too and the guard is not in force.
    bool Failed() const { return FFailed; }
    QString LockFileName() const { return FLockFile; }

    // Where the lock file of a token and database lives (empty when there is no private folder);
    // the token's characters that a file name cannot hold become '_'.
    static QString LockFileFor(const QString& tokenName, const QString& databaseFile);

    // The first of the folders that is, or can be made, a private folder of the owner: a real folder
    // (not a link), owned by them, writable by nobody else. Missing ones are created 0700. Empty when
    // none is.
    static QString PrivateFolder(const QStringList& candidates, uid_t owner);

    // German message for a start that could not take the token at all.
    QString FailureMessage() const;

private:
    QString FLockFile;
    int FHandle = -1;
    bool FAcquired = false;
    bool FFailed = false;
};
