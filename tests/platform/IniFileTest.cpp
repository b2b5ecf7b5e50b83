#include "platform/IniFile.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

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
    TIniFile ini(name);
    EXPECT_EQ(ini.ReadString("HTML", "Title", "Vorgabe"), "Vorgabe");
    EXPECT_EQ(ini.ReadInteger("WINDOW", "Width", 800), 800);
    EXPECT_TRUE(ini.ReadBool("PRINTER", "Colors", true));
    ini.WriteInteger("WINDOW", "Width", 640);
    EXPECT_FALSE(QFile::exists(name));
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadAll(name), QByteArray("[WINDOW]\nWidth=640\n"));
}

TEST(IniFile, ValuesKeepEveryCharacterThroughSaveAndRead)
{
    struct Row {
        const char* name;
        QString value;
    };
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
    WriteAll(name, "; Kommentar\r\n[Window]\r\nleft=12\r\n\r\n[OTHER]\r\nKeep= this \r\n");
    TIniFile ini(name);
    EXPECT_EQ(ini.ReadInteger("WINDOW", "Left", 0), 12);
    ini.WriteInteger("WINDOW", "LEFT", 30);
    ini.WriteInteger("window", "Top", 40);
    ini.WriteString("NEW", "Key", "v");
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadAll(name),
              QByteArray("; Kommentar\n[Window]\nleft=30\nTop=40\n\n[OTHER]\nKeep= this \n[NEW]\nKey=v\n"));
}

TEST(IniFile, NumbersThatDoNotParseGiveTheDefault)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("zahlen.ini"));
    WriteAll(name, "[N]\na=abc\nb= 7 \nc=\nd=-1\ne=12x\nf=99999999999\n");
    TIniFile ini(name);
    EXPECT_EQ(ini.ReadInteger("N", "a", 5), 5);
    EXPECT_EQ(ini.ReadInteger("N", "b", 5), 7);
    EXPECT_EQ(ini.ReadInteger("N", "c", 5), 5);
    EXPECT_EQ(ini.ReadInteger("N", "d", 5), -1);
    EXPECT_EQ(ini.ReadInteger("N", "e", 5), 5);
    EXPECT_EQ(ini.ReadInteger("N", "f", 5), 5);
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
    EXPECT_EQ(ReadAll(name), QStringLiteral("[HTML]\nTitle=Grüße €\n").toUtf8());
    EXPECT_EQ(TIniFile(name).ReadString("HTML", "Title", ""), QStringLiteral("Grüße €"));
}

TEST(IniFile, LineBreaksInValuesCannotBreakTheFile)
{
    TempDir dir;
    const QString name = dir.file(QStringLiteral("umbruch.ini"));
    TIniFile ini(name);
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
    EXPECT_FALSE(ini.Save());
}
