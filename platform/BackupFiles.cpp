/*
 * POSIX file helpers for writing a copy beside a target and swapping it in durably.
 * CreateTempFileIn makes a hidden, uniquely named file. CopyFileContents fills it and fsyncs the
 * data. ReplaceFile renames it over the target. SyncFolder fsyncs the directory so the rename
 * itself survives a crash.
 */
#include "platform/BackupFiles.h"

#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Retries an open cut short by a signal; O_CLOEXEC keeps the descriptor out of exec'd children.
int openRetrying(const QByteArray& path, int flags)
{
    int fd;
    do {
        fd = ::open(path.constData(), flags | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool syncPath(const QString& path, int flags)
{
    const int fd = openRetrying(encoded(path), flags);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // Close runs even after a failed fsync, so the descriptor is never left open.
    return ::close(fd) == 0 && synced;
}

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        // A short write advances the pointer: 65536 asked, 40000 written, next call writes 25536.
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}
} // namespace

bool SameFolder(const QString& a, const QString& b)
{
    // Paths differing only by a trailing delimiter or letter case match without touching the disk.
    if (IncludeTrailingPathDelimiter(a).compare(IncludeTrailingPathDelimiter(b), Qt::CaseInsensitive) == 0)
        return true;
    // Device and inode decide, whatever path led there.
    struct stat sa {};
    struct stat sb {};
    // A path that cannot be stat'ed, such as a missing one, makes the folders count as different.
    if (::stat(encoded(a).constData(), &sa) != 0 || ::stat(encoded(b).constData(), &sb) != 0)
        return false;
    return S_ISDIR(sa.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QString CreateTempFileIn(const QString& folder, const QString& baseName)
{
    QByteArray pattern = encoded(IncludeTrailingPathDelimiter(folder) + QLatin1Char('.') + baseName
                                 + QStringLiteral(".XXXXXX"));
    // mkstemp creates the file with mode 0600.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return QString();
    ::close(fd);
    return QFile::decodeName(pattern);
}

bool CopyFileContents(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // There is no O_CREAT, so the target must already exist; it is truncated first.
    const int fd = openRetrying(encoded(target), O_WRONLY | O_TRUNC);
    if (fd < 0)
        return false;
    bool ok = true;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0) {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        if (!writeAll(fd, buffer.constData(), got)) {
            ok = false;
            break;
        }
    }
    // fsync runs only when every chunk was written.
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool SyncFile(const QString& fileName)
{
    return syncPath(fileName, O_RDONLY);
}

bool SyncFolder(const QString& folder)
{
    return syncPath(folder, O_RDONLY | O_DIRECTORY);
}

bool ReplaceFile(const QString& source, const QString& target)
{
    return ::rename(encoded(source).constData(), encoded(target).constData()) == 0;
}

bool DeleteFileSilent(const QString& fileName)
{
    const QByteArray path = encoded(fileName);
    if (::unlink(path.constData()) == 0)
        return true;
    // A file already missing counts as deleted.
    return errno == ENOENT;
}

void RemoveTempDatabase(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    DeleteFileSilent(fileName);
    // The companion file with "-journal" appended goes too.
    DeleteFileSilent(fileName + QStringLiteral("-journal"));
}
