/*
 * Tests reading the calendar settings from an ini file with a given screen size, writing them
 * back, and the ScrambleText function used for the FTP values. ReadKalenderSettings fills every
 * field, using a default where a key is missing, out of range or not a number, and centres the
 * window on the screen it is given. WriteKalenderSettings followed by Save must give back every
 * value unchanged, and a maximized window keeps the normal placement already stored. ScrambleText
 * keeps the length, changes every character, is its own inverse and keeps printable ASCII out of
 * the control range, so a scrambled value stays on its line of the file.
 */
#include "kalender/ScrambleText.h"
#include "kalender/Settings.h"
#include "platform/IniFile.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QRect>
#include <gtest/gtest.h>

namespace {
// Screen size passed to every read that is not about clamping; the centred defaults below are
// derived from it.
const QSize Screen(1920, 1080);

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray ReadFile(const QString& name)
{
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

TEST(Settings, WithoutAFileEveryKeyHasItsDefault)
{
    TempDir dir;
    const TIniFile ini(dir.file("Dizavove.ini"));
    const TKalenderSettings s = ReadKalenderSettings(ini, Screen);
    EXPECT_FALSE(s.Maximized);
    // Centred: 1920/2 − 800/2 = 560 and 1080/2 − 500/2 = 290.
    EXPECT_EQ(s.Left, 1920 / 2 - 400);
    EXPECT_EQ(s.Top, 1080 / 2 - 250);
    EXPECT_EQ(s.Width, 800);
    EXPECT_EQ(s.Height, 500);
    EXPECT_EQ(s.SplitterDizavove, 180);
    EXPECT_EQ(s.SplitterGruppen, 100);
    EXPECT_EQ(s.Region, 0);
    EXPECT_FALSE(s.SmallFont);
    EXPECT_FALSE(s.DoubleLine);
    EXPECT_FALSE(s.NoSerienHinweis);
    EXPECT_EQ(s.HTMLTitle, "Zelvo Vadazovezivura");
    EXPECT_TRUE(s.HTMLFilename.isEmpty());
    EXPECT_TRUE(s.FTPHost.isEmpty());
    EXPECT_TRUE(s.FTPUsername.isEmpty());
    EXPECT_TRUE(s.BackupPath.isEmpty());
    EXPECT_TRUE(s.BackupDate.isEmpty());
    EXPECT_EQ(s.PrinterIndex, -1);
    EXPECT_TRUE(s.PrintColors);
    EXPECT_EQ(s.GruppenChecked, "1");

    // No printer chosen yet: the print system is asked only when printing.
    EXPECT_TRUE(s.PrinterName.isEmpty());
    // A screen narrower than the window would give a negative edge: it is clamped to 0.
    const TKalenderSettings small = ReadKalenderSettings(ini, QSize(640, 480));
    // On 640x480 the centred left edge would be 320 − 400 = −80 and the top edge 240 − 250 = −10;
    // both are clamped to 0.
    EXPECT_EQ(small.Left, 0);
    EXPECT_EQ(small.Top, 0);
}

TEST(Settings, OutOfRangeAndUnreadableValuesFallBack)
{
    struct Row {
        const char* name;
        QByteArray line;
        int region;
        int left;
    };
    // Valid regions are 0 to 17; 18, −1 or a word fall back to 0; a negative left edge is clamped
    // to 0, and an unreadable one falls back to the centred 560.
    const Row rows[] = {
        {"region 18", "[CONFIG]\nRegion=18\n", 0, 560},
        {"region -1", "[CONFIG]\nRegion=-1\n", 0, 560},
        {"region 17 is the last valid", "[CONFIG]\nRegion=17\n", 17, 560},
        {"region 0", "[CONFIG]\nRegion=0\n", 0, 560},
        {"region no number", "[CONFIG]\nRegion=Bayern\n", 0, 560},
        {"negative left edge", "[WINDOW]\nLeft=-8\n", 0, 0},
        {"unreadable left edge", "[WINDOW]\nLeft=links\n", 0, 560},
    };
    TempDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The same file is overwritten each round, so each read sees only that row's line.
        WriteFile(dir.file("Dizavove.ini"), row.line);
        const TKalenderSettings s = ReadKalenderSettings(TIniFile(dir.file("Dizavove.ini")), Screen);
        EXPECT_EQ(s.Region, row.region);
        EXPECT_EQ(s.Left, row.left);
    }
}

TEST(Settings, EveryValueSurvivesWriteAndRead)
{
    TempDir dir;
    TKalenderSettings out;
    out.Left = 12;
    out.Top = 34;
    out.Width = 1000;
    out.Height = 700;
    out.SplitterDizavove = 250;
    out.SplitterGruppen = 140;
    out.Region = 9;
    out.SmallFont = true;
    out.DoubleLine = true;
    out.NoSerienHinweis = true;
    // The values carry leading and trailing blanks, quotes, ampersands, umlauts and parentheses,
    // which the ini writing and reading must keep exactly.
    out.HTMLTitle = QStringLiteral(" Termine \"Müller\" & Co ");
    out.HTMLFilename = QStringLiteral("/home/jörg/Web Seite/kalender.html");
    out.FTPHost = QStringLiteral("ftp.beispiel-für-mich.de");
    out.FTPUsername = QStringLiteral("  'jörg' \"admin\"  ");
    out.BackupPath = QStringLiteral("/media/USB Stick/Sicherung ä/");
    out.BackupDate = QStringLiteral("01.02.2026 13:45");
    out.PrinterIndex = 2;
    out.PrinterName = QStringLiteral("Büro Laser (2. Stock)");
    out.PrintColors = false;
    out.GruppenChecked = QStringLiteral("0101");
    {
        TIniFile ini(dir.file("Dizavove.ini"));
        WriteKalenderSettings(ini, out);
        ASSERT_TRUE(ini.Save());
    }
    const TKalenderSettings in = ReadKalenderSettings(TIniFile(dir.file("Dizavove.ini")), Screen);
    EXPECT_EQ(in.Maximized, out.Maximized);
    EXPECT_EQ(in.Left, out.Left);
    EXPECT_EQ(in.Top, out.Top);
    EXPECT_EQ(in.Width, out.Width);
    EXPECT_EQ(in.Height, out.Height);
    EXPECT_EQ(in.SplitterDizavove, out.SplitterDizavove);
    EXPECT_EQ(in.SplitterGruppen, out.SplitterGruppen);
    EXPECT_EQ(in.Region, out.Region);
    EXPECT_EQ(in.SmallFont, out.SmallFont);
    EXPECT_EQ(in.DoubleLine, out.DoubleLine);
    EXPECT_EQ(in.NoSerienHinweis, out.NoSerienHinweis);
    EXPECT_EQ(in.HTMLTitle, out.HTMLTitle);
    EXPECT_EQ(in.HTMLFilename, out.HTMLFilename);
    EXPECT_EQ(in.FTPHost, out.FTPHost);
    EXPECT_EQ(in.FTPUsername, out.FTPUsername);
    EXPECT_EQ(in.BackupPath, out.BackupPath);
    EXPECT_EQ(in.BackupDate, out.BackupDate);
    EXPECT_EQ(in.PrinterIndex, out.PrinterIndex);
    EXPECT_EQ(in.PrinterName, out.PrinterName);
    EXPECT_EQ(in.PrintColors, out.PrintColors);
    EXPECT_EQ(in.GruppenChecked, out.GruppenChecked);

    // The FTP texts are not in the file in plain form.
    const QString file = QString::fromUtf8(ReadFile(dir.file("Dizavove.ini")));
    // Neither the FTP host nor parts of the user name appear in the file as written, although the
    // [FTP] section with its Host key is there.
    EXPECT_FALSE(file.contains(out.FTPHost));
    EXPECT_FALSE(file.contains(QStringLiteral("jörg' \"admin")));
    EXPECT_FALSE(file.contains(QStringLiteral("beispiel")));
    EXPECT_TRUE(file.contains(QStringLiteral("[FTP]\nHost=")));
}

TEST(Settings, AMaximizedWindowKeepsTheEdgesOfItsLastNormalPlacement)
{
    TempDir dir;
    WriteFile(dir.file("Dizavove.ini"), "[WINDOW]\nMaximized=0\nLeft=10\nTop=20\nWidth=700\nHeight=450\n");
    TKalenderSettings s;
    // Maximized with a screen-filling geometry; the write keeps the normal edges already in the
    // file, so reading back gives 10,20,700,450 and not 0,0,1920,1050.
    s.Maximized = true;
    s.Left = 0;
    s.Top = 0;
    s.Width = 1920;
    s.Height = 1050;
    {
        TIniFile ini(dir.file("Dizavove.ini"));
        WriteKalenderSettings(ini, s);
        ASSERT_TRUE(ini.Save());
    }
    // The file starts with exactly this block: only Maximized changed.
    EXPECT_TRUE(ReadFile(dir.file("Dizavove.ini")).startsWith("[WINDOW]\nMaximized=1\nLeft=10\nTop=20\nWidth=700\nHeight=450\n"));
    const TKalenderSettings back = ReadKalenderSettings(TIniFile(dir.file("Dizavove.ini")), Screen);
    EXPECT_TRUE(back.Maximized);
    EXPECT_EQ(QRect(back.Left, back.Top, back.Width, back.Height), QRect(10, 20, 700, 450));
}

TEST(ScrambleText, KeepsTheLengthHidesTheTextAndUndoesItself)
{
    // The cases are empty, one character, plain ASCII, umlauts and quotes, an emoji that takes two
    // UTF-16 units, and 200 characters, which run past the point where the key repeats.
    const QString texts[] = {
        QString(), QStringLiteral("a"), QStringLiteral("ftp.example.com"), QStringLiteral("  Jörg \"O'Neil\"  "),
        QStringLiteral("Emoji 😀 und €"), QString(200, QLatin1Char('x')),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString scrambled = ScrambleText(text);
        // The length is compared in UTF-16 units, so the emoji must stay two units long.
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_EQ(ScrambleText(scrambled), text);
        for (qsizetype i = 0; i < text.size(); ++i)
            EXPECT_NE(scrambled.at(i), text.at(i)) << "position " << i + 1;
        // Printable ASCII never becomes a line break or another control character below 0x20,
        // so a value stays on its line of the settings file (it may become DEL, 0x7F).
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).unicode() >= 0x20 && text.at(i).unicode() < 0x7F) {
                EXPECT_GE(scrambled.at(i).unicode(), 0x20) << "position " << i + 1;
                EXPECT_LE(scrambled.at(i).unicode(), 0x7F) << "position " << i + 1;
            }
        }
    }
}

TEST(ScrambleText, EveryPrintableCharacterAtEveryPositionSurvivesTheSettingsFile)
{
    // The key repeats after 31 positions: 31 copies of all printable characters meet every key,
    // "t" among them where it turns into DEL.
    QString text;
    // This makes 31 × 95 = 2945 characters; 95 leaves a remainder of 2 when divided by 31, and 2
    // and 31 share no factor, so across the rounds each character lands on each of the 31 key
    // positions.
    for (int round = 0; round < 31; ++round)
        for (char16_t c = 0x20; c < 0x7F; ++c)
            text.append(QChar(c));
    const QString scrambled = ScrambleText(text);
    // At least one character must become DEL, so the round trip through the file below really
    // carries it.
    EXPECT_TRUE(scrambled.contains(QChar(0x7F)));
    for (QChar c : scrambled)
        ASSERT_GE(c.unicode(), 0x20);
    TempDir dir;
    {
        TIniFile ini(dir.file("Dizavove.ini"));
        // The scrambled text goes through the ini file and back, which shows that DEL and every
        // other result survive Save and a fresh read.
        ini.WriteString(QStringLiteral("FTP"), QStringLiteral("Password"), scrambled);
        ASSERT_TRUE(ini.Save());
    }
    const TIniFile back(dir.file("Dizavove.ini"));
    EXPECT_EQ(ScrambleText(back.ReadString(QStringLiteral("FTP"), QStringLiteral("Password"), QString())), text);
}
