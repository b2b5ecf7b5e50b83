#include "platform/SingleInstance.h"

#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

QString TSingleInstance::LockFileFor(const QString& tokenName)
{
    QString name = tokenName;
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c.unicode() < 0x20)
            c = QLatin1Char('_');

    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return IncludeTrailingPathDelimiter(runtime) + name + QStringLiteral(".lock");
    // The temp folder is shared by all users: the user id keeps one user's lock from another's.
    return IncludeTrailingPathDelimiter(QDir::tempPath()) + name + QStringLiteral("-")
         + QString::number(getuid()) + QStringLiteral(".lock");
}

TSingleInstance::TSingleInstance(const QString& tokenName) : FLockFile(LockFileFor(tokenName))
{
    const QByteArray path = QFile::encodeName(FLockFile);
    // O_CLOEXEC: programs started from here must not inherit and keep the token.
    do {
        FHandle = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    } while (FHandle < 0 && errno == EINTR);
    if (FHandle < 0) {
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
