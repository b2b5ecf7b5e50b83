/*
 * Classifies a path with stat(), which follows symbolic links, and builds two checks on that.
 * CreatePrivateFile creates a 0600 file only where nothing exists, then asks PathKindOf whether a
 * regular file lies there. DatabasePlaceProblem turns the kind into a German message.
 */
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TPathKind PathKindOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TPathKind::Missing : TPathKind::Other;
    if (S_ISREG(st.st_mode))
        return TPathKind::File;
    return S_ISDIR(st.st_mode) ? TPathKind::Folder : TPathKind::Other;
}

bool CreatePrivateFile(const QString& fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    int fd;
    do {
        // O_EXCL fails when anything exists, and O_NOFOLLOW refuses a final link. An existing
        // regular file still makes the check below give true.
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0)
        ::close(fd);
    return PathKindOf(fileName) == TPathKind::File;
}

QString DatabasePlaceProblem(const QString& fileName)
{
    switch (PathKindOf(fileName)) {
    case TPathKind::Missing:
    case TPathKind::File:
        return {};
    case TPathKind::Folder:
        return QStringLiteral("An der Stelle der Datenbank \"%1\" liegt ein Verzeichnis, keine Datei.")
            .arg(QDir::toNativeSeparators(fileName));
    case TPathKind::Other:
        break;
    }
    return QStringLiteral("An der Stelle der Datenbank \"%1\" liegt keine gewöhnliche Datei (z.B. eine Pipe oder "
                          "ein Gerät), oder sie ist nicht zugänglich.")
        .arg(QDir::toNativeSeparators(fileName));
}
