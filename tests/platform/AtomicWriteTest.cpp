/*
 * Tests WriteFileAtomic, which returns an empty string on success and an error text on failure. A
 * successful write must replace the whole file. A failed one must keep the old contents, and
 * neither may leave extra files in the folder. A missing folder, a path below a plain file and a
 * target that is a folder must each be reported. FileSizeLimit lowers the process's file-size
 * limit so that writes fail partway, as on a full disk.
 */
#include "platform/AtomicWrite.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {
QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    // A missing file reads as "<missing>", so comparisons with expected contents fail visibly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& fileName, const QByteArray& data)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Lets writes beyond `bytes` fail as on a full disk (root ignores folder permissions, not this).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Saves the current limit and signal handler so the destructor can restore them.
        getrlimit(RLIMIT_FSIZE, &FOld);
        // Ignoring SIGXFSZ makes a write past the limit return an error instead of ending the
        // process.
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FOld;
        limit.rlim_cur = bytes;
        // Active() reports whether the lower limit took effect; tests stop if it did not.
        FActive = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }
    bool Active() const { return FActive; }

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = nullptr;
    bool FActive = false;
};
} // namespace

TEST(AtomicWrite, ReplacesTheWholeFile)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("Seite ü.html"));
    Write(name, QByteArray(5000, 'a'));
    // The 5000-byte file is replaced by four bytes, with nothing of the old contents left.
    EXPECT_EQ(WriteFileAtomic(name, "kurz"), QString());
    EXPECT_EQ(ReadAll(name), QByteArray("kurz"));
    // Listing hidden files too catches any temporary file left beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Seite ü.html")});
}

TEST(AtomicWrite, FailedWriteKeepsTheOldPage)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("kalender.html"));
    const QByteArray old("<html>alt</html>\r\n");
    Write(name, old);
    QString error;
    {
        // The limit lasts only for this scope, so the file is read back without it.
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.Active());
        error = WriteFileAtomic(name, QByteArray(100000, 'x'));
    }
    // The error text starts with the file's name, and anything after it is free.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden!").arg(name)))
        << qPrintable(error);
    EXPECT_EQ(ReadAll(name), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kalender.html")});
}

TEST(AtomicWrite, UnwritablePlacesReportAndCreateNothing)
{
    TempDir dir;
    Write(dir.file(QStringLiteral("datei")), "x");
    QDir(dir.path()).mkdir(QStringLiteral("ordner"));
    // The three cases are a missing folder, a path below the plain file "datei", and the existing
    // folder "ordner" as the target.
    const QString rows[] = {dir.file(QStringLiteral("fehlt/kalender.html")), dir.file(QStringLiteral("datei/kalender.html")),
                            dir.file(QStringLiteral("ordner"))};
    for (const QString& name : rows) {
        SCOPED_TRACE(qPrintable(name));
        EXPECT_FALSE(WriteFileAtomic(name, "x").isEmpty());
    }
    EXPECT_EQ(ReadAll(dir.file(QStringLiteral("datei"))), QByteArray("x"));
    // Only "datei" and "ordner" remain, so nothing was created.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
}
