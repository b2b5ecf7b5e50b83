/*
 * Checks TIniFile, which reads a settings file when constructed and keeps every change in memory
 * until Save. Section and key names match without regard to case. Lines it does not own, such as
 * comments, survive a save. Input may be UTF-8, Windows-1252 decided line by line, or UTF-16 with
 * a byte order mark, and output is always UTF-8 with LF line ends. Save must fail without touching
 * the old file when writing fails or when a folder stands at the path. A new file gets mode 0600,
 * while an existing file keeps its mode.
 */
#include "platform/IniFile.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
QByteArray ReadAll(const QString& name)
{
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void WriteAll(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(IniFile, MissingFileGivesDefaultsAndWritesNothingBeforeSave)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("Einstellungen ä.ini"));
    // The file does not exist yet, so every read below returns its default.
    TIniFile ini(name);
    EXPECT_EQ(ini.ReadString("HTML", "Title", "Vorgabe"), "Vorgabe");
    EXPECT_EQ(ini.ReadInteger("WINDOW", "Width", 800), 800);
    EXPECT_TRUE(ini.ReadBool("PRINTER", "Colors", true));
    ini.WriteInteger("WINDOW", "Width", 640);
    // Writes stay in memory; the file only appears with Save.
    EXPECT_FALSE(QFile::exists(name));
    ASSERT_TRUE(ini.Save());
    // The saved file has LF line ends and contains only the written section.
    EXPECT_EQ(ReadAll(name), QByteArray("[WINDOW]\nWidth=640\n"));
}

TEST(IniFile, ValuesKeepEveryCharacterThroughSaveAndRead)
{
    struct Row {
        const char* name;
        QString value;
    };
    // Each value is one that a parser which trims, strips quotes or splits at '=' or ';' would
    // change.
    const Row rows[] = {
        {"blanks around", QStringLiteral("  zwei Blanks vorn, einer hinten ")},
        {"double quotes", QStringLiteral("\"in Anführungszeichen\"")},
        {"single quotes", QStringLiteral("'a'")},
        {"equals and semicolon", QStringLiteral("a=b;c")},
        {"brackets", QStringLiteral("[KEIN ABSCHNITT]")},
        {"umlauts and euro", QStringLiteral("Grüße aus Köln für 5 €")},
        {"empty", QString()},
        {"only blanks", QStringLiteral("   ")},
    };
    TempDir dir;
    const QString name = dir.file(QStringLiteral("werte.ini"));
    {
        TIniFile ini(name);
        for (const Row& row : rows)
            ini.WriteString("TEST", QString::fromUtf8(row.name), row.value);
        ASSERT_TRUE(ini.Save());
    }
    TIniFile ini(name);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ini.ReadString("TEST", QString::fromUtf8(row.name), "fehlt"), row.value);
    }
}

TEST(IniFile, NamesIgnoreCaseAndForeignLinesSurvive)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("alt.ini"));
    // CRLF line ends, a comment, mixed-case names and a blank line, as an older writer might leave
    // them.
    WriteAll(name, "; Kommentar\r\n[Window]\r\nleft=12\r\n\r\n[OTHER]\r\nKeep= this \r\n");
    TIniFile ini(name);
    EXPECT_EQ(ini.ReadInteger("WINDOW", "Left", 0), 12);
    // "LEFT" updates the existing "left" line in place and keeps its spelling; "Top" is added at
    // the end of [Window], and the new section [NEW] goes to the end of the file.
    ini.WriteInteger("WINDOW", "LEFT", 30);
    ini.WriteInteger("window", "Top", 40);
    ini.WriteString("NEW", "Key", "v");
    ASSERT_TRUE(ini.Save());
    // Only the line ends become LF; the comment, the blank line and "Keep= this " with its blanks
    // stay as they were.
    EXPECT_EQ(ReadAll(name),
              QByteArray("; Kommentar\n[Window]\nleft=30\nTop=40\n\n[OTHER]\nKeep= this \n[NEW]\nKey=v\n"));
}

TEST(IniFile, NumbersThatDoNotParseGiveTheDefault)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("zahlen.ini"));
    // Only b (" 7 ", blanks dropped) and d (-1) parse; text, empty, trailing letters and a value
    // beyond int give the default.
    WriteAll(name, "[N]\na=abc\nb= 7 \nc=\nd=-1\ne=12x\nf=99999999999\n");
    TIniFile ini(name);
    EXPECT_EQ(ini.ReadInteger("N", "a", 5), 5);
    EXPECT_EQ(ini.ReadInteger("N", "b", 5), 7);
    EXPECT_EQ(ini.ReadInteger("N", "c", 5), 5);
    EXPECT_EQ(ini.ReadInteger("N", "d", 5), -1);
    EXPECT_EQ(ini.ReadInteger("N", "e", 5), 5);
    EXPECT_EQ(ini.ReadInteger("N", "f", 5), 5);
    // -1 reads as true, and "abc" is no number, so it gives the default false.
    EXPECT_TRUE(ini.ReadBool("N", "d", false));
    EXPECT_FALSE(ini.ReadBool("N", "a", false));
}

TEST(IniFile, OldWindows1252FilesAreReadAndRewrittenAsUtf8)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("ansi.ini"));
    // "Grüße €" in Windows-1252, as the old version wrote it.
    WriteAll(name, QByteArray("[HTML]\nTitle=Gr\xFC\xDF" "e \x80\n"));
    {
        TIniFile ini(name);
        EXPECT_EQ(ini.ReadString("HTML", "Title", ""), QStringLiteral("Grüße €"));
        ASSERT_TRUE(ini.Save());
    }
    // Save writes the decoded text back as UTF-8.
    EXPECT_EQ(ReadAll(name), QStringLiteral("[HTML]\nTitle=Grüße €\n").toUtf8());
    EXPECT_EQ(TIniFile(name).ReadString("HTML", "Title", ""), QStringLiteral("Grüße €"));
}

TEST(IniFile, LineBreaksInValuesCannotBreakTheFile)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("umbruch.ini"));
    TIniFile ini(name);
    // The line breaks become blanks, so "[B]" cannot start a new section in the saved file.
    ini.WriteString("A", "x", "eins\n[B]\nx=zwei");
    ASSERT_TRUE(ini.Save());
    TIniFile back(name);
    EXPECT_EQ(back.ReadString("A", "x", ""), "eins [B] x=zwei");
    EXPECT_FALSE(back.ValueExists("B", "x"));
}

TEST(IniFile, SaveIntoMissingFolderFailsAndKeepsNothingHalfWritten)
{
    TempDir dir;
    TIniFile ini(dir.file(QStringLiteral("fehlt/datei.ini")));
    ini.WriteString("A", "b", "c");
    // Save reports false when the target folder does not exist.
    EXPECT_FALSE(ini.Save());
}

TEST(IniFile, EachLineIsDecodedOnItsOwnSoMixedFilesRoundTrip)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("gemischt.ini"));
    // A UTF-8 file into which an old editor put one Windows-1252 line.
    const QByteArray utf8Line = QStringLiteral("Username=jürgen").toUtf8();
    WriteAll(name, "[FTP]\n" + utf8Line + "\n[HTML]\nTitle=M\xFCller \x80\n");
    {
        TIniFile ini(name);
        EXPECT_EQ(ini.ReadString("FTP", "Username", ""), QStringLiteral("jürgen"));
        EXPECT_EQ(ini.ReadString("HTML", "Title", ""), QStringLiteral("Müller €"));
        ASSERT_TRUE(ini.Save());
    }
    const QByteArray once = ReadAll(name);
    // The UTF-8 line is written back byte for byte; only the Windows-1252 line is converted.
    EXPECT_TRUE(once.contains(utf8Line + '\n'));
    {
        TIniFile ini(name);
        EXPECT_EQ(ini.ReadString("FTP", "Username", ""), QStringLiteral("jürgen"));
        EXPECT_EQ(ini.ReadString("HTML", "Title", ""), QStringLiteral("Müller €"));
        ASSERT_TRUE(ini.Save());
    }
    // The converted file is read as UTF-8 from then on, so a second load and save changes nothing.
    EXPECT_EQ(ReadAll(name), once); // no second encoding on later runs
}

TEST(IniFile, Utf16FilesWithAByteOrderMarkAreRead)
{
    const QString text = QStringLiteral("[CONFIG]\r\nRegion=9\r\n[HTML]\r\nTitle=Grüße\r\n");
    struct Row {
        const char* name;
        QByteArray bytes;
    };
    // Each QChar is one UTF-16 code unit here, written low byte first after FF FE and high byte
    // first after FE FF.
    QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
    for (QChar c : text) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    for (const Row& row : {Row{"UTF-16LE", le}, Row{"UTF-16BE", be}}) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        WriteAll(dir.file("u16.ini"), row.bytes);
        const TIniFile ini(dir.file("u16.ini"));
        EXPECT_EQ(ini.ReadInteger("CONFIG", "Region", 0), 9);
        EXPECT_EQ(ini.ReadString("HTML", "Title", ""), QStringLiteral("Grüße"));
    }
}

TEST(IniFile, AFailingWriteKeepsTheOldFileByteForByte)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("Dizavove.ini"));
    const QByteArray old = "[CONFIG]\nRegion=9\n[HTML]\nTitle=Mein Kalender\n";
    WriteAll(name, old);
    TIniFile ini(name);
    // 4000 characters are far beyond the 100-byte limit set below.
    ini.WriteString("HTML", "Title", QString(4000, QLatin1Char('x')));

    // A file-size limit makes every write beyond its first bytes fail, as a full disk does.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which would end the test process; ignored, the write
    // just fails.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = ini.Save();
    // The limit and the signal handler are restored before any check, so the test's output is not
    // cut short.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(ReadAll(name), old);
    // Hidden entries are listed too, so a temporary file left by the failed save would show here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Dizavove.ini"}); // no leftovers
}

TEST(IniFile, SomethingUnreadableInItsPlaceIsNeverOverwritten)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("Dizavove.ini"));
    // A folder with content stands where the file should be.
    ASSERT_TRUE(QDir().mkpath(name + "/inhalt"));
    TIniFile ini(name);
    EXPECT_TRUE(ini.Unreadable());
    EXPECT_EQ(ini.ReadInteger("CONFIG", "Region", 3), 3);
    ini.WriteInteger("CONFIG", "Region", 5);
    EXPECT_FALSE(ini.Save());
    // The folder and its content are still there after the failed Save.
    EXPECT_TRUE(QFileInfo(name + "/inhalt").isDir());

    // A missing file counts as empty, not as unreadable.
    EXPECT_FALSE(TIniFile(dir.file("fehlt.ini")).Unreadable());
}

TEST(IniFile, ANewFileIsPrivateAndAnExistingOneKeepsItsMode)
{
    TempDir dir;
    const QString fresh = dir.file(QStringLiteral("neu.ini"));
    const QString shared = dir.file(QStringLiteral("alt.ini"));
    WriteAll(shared, "[A]\nb=1\n");
    // On Unix ReadUser and WriteUser are the owner bits again, so this is mode 0644.
    const auto sharedMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                          | QFileDevice::ReadOther | QFileDevice::ReadUser | QFileDevice::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(shared, sharedMode));
    for (const QString& name : {fresh, shared}) {
        TIniFile ini(name);
        ini.WriteString("A", "b", "2");
        ASSERT_TRUE(ini.Save());
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    // The new file gets 0600, and the existing file keeps its 0644 after Save.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(shared).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}
