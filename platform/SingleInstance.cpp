#include "platform/SingleInstance.h"

#include "platform/UserFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool IsPrivateFolder(const QByteArray& path, uid_t owner)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == owner
        && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The same database reached by another spelling of its path (a link to its folder, "..") gives the
// same key; the file itself need not exist yet.
QString DatabaseKey(const QString& databaseFile)
{
    const QFileInfo info(QDir::cleanPath(QDir().absoluteFilePath(databaseFile)));
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString path = folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QString HomeOf(uid_t uid)
{
    // From the password database, not $HOME: the place must not depend on the environment.
    const passwd* entry = ::getpwuid(uid);
    return entry && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QString();
}
} // namespace

QString TSingleInstance::PrivateFolder(const QStringList& candidates, uid_t owner)
{
    for (const QString& folder : candidates) {
        if (folder.isEmpty())
            continue;
        const QByteArray path = QFile::encodeName(folder);
        ::mkdir(path.constData(), 0700); // fails harmlessly when it exists; checked below either way
        if (IsPrivateFolder(path, owner))
            return IncludeTrailingPathDelimiter(folder);
    }
    return {};
}

QString TSingleInstance::LockFileFor(const QString& tokenName, const QString& databaseFile)
{
    QString name = tokenName;
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c.unicode() < 0x20)
            c = QLatin1Char('_');

    const uid_t uid = ::getuid();
    const QString id = QString::number(uid);
    const QString home = HomeOf(uid);
    // The runtime folder is the system's to make; the others are made here when missing.
    const QString runtime = QStringLiteral("/run/user/") + id;
    const QString folder = IsPrivateFolder(QFile::encodeName(runtime), uid)
                               ? runtime + QLatin1Char('/')
                               : PrivateFolder({QStringLiteral("/tmp/zelvo-vadazovezivura-") + id,
                                                home.isEmpty() ? QString() : home + QStringLiteral("/.zelvo-vadazovezivura")},
                                               uid);
    if (folder.isEmpty())
        return {};
    return folder + name + QLatin1Char('-') + DatabaseKey(databaseFile) + QStringLiteral(".lock");
}

TSingleInstance::TSingleInstance(const QString& tokenName, const QString& databaseFile)
    : FLockFile(LockFileFor(tokenName, databaseFile))
{
    if (FLockFile.isEmpty()) {
        FFailed = true;
        return;
    }
    const QByteArray path = QFile::encodeName(FLockFile);
    // O_NOFOLLOW: a link planted at the name must not make us create or lock a file elsewhere.
    // O_CLOEXEC: programs started from here must not inherit and keep the token.
    do {
        FHandle = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (FHandle < 0 && errno == EINTR);
    if (FHandle < 0) {
        FFailed = true;
        return;
    }
    struct stat st {};
    if (::fstat(FHandle, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
        // Someone else's file would let them hold our token; it is not used.
        ::close(FHandle);
        FHandle = -1;
        FFailed = true;
        return;
    }
    int rc;
    do {
        rc = ::flock(FHandle, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    FAcquired = rc == 0;
}

TSingleInstance::~TSingleInstance()
{
    // The file stays: removing it would let a third copy lock a fresh file while a second still
    // waits on the old one.
    if (FHandle >= 0)
        ::close(FHandle);
}

QString TSingleInstance::FailureMessage() const
{
    return QStringLiteral("Die Sperrdatei, die einen zweiten gleichzeitigen Start verhindert, konnte nicht sicher "
                          "angelegt werden:\n%1\n\nBitte prüfen Sie, ob dort eine Datei oder ein Verweis eines anderen "
                          "Benutzers liegt.")
        .arg(FLockFile.isEmpty() ? QStringLiteral("(kein privates Verzeichnis verfügbar)") : FLockFile);
}
