/*
 * Checks ParseCommandLine against the program's own options and against a two-mode table handed
 * in, then checks that UsageText and CommandModes agree. Each row is parsed on its own. A result
 * is wrong if its mode, screenshot file, batch name or error differs from the row, and Error must
 * be set exactly when the mode is Invalid. Qt's own options such as -platform, -style and -session
 * are skipped together with their values, but they never hide an unknown option beside them.
 */
#include "kalender/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, OptionsAndMistakes)
{
    using M = TCommandLine::TMode;
    struct Row {
        const char* name;
        QStringList args;
        M mode;
        QString screenshot;
        QString batch; // the chosen mode without a window
    };
    // Only ISO dates of real days pass: 2023-02-29 does not exist, and 29.02.2024 is not ISO.
    // Flags such as --agenda and --week refuse a value after an equals sign, and a word without
    // dashes is an error. When two choices clash, the screenshot file is still recorded, as the
    // agenda-and-screenshot row shows.
    const Row rows[] = {
        {"no option", {}, M::Run, "", ""},
        {"help", {"--help"}, M::Help, "", ""},
        {"version", {"--version"}, M::Version, "", ""},
        {"screenshot with blank and umlaut", {"--screenshot", "/tmp/Bild ä.png"}, M::Run, "/tmp/Bild ä.png", ""},
        {"screenshot with equals", {"--screenshot=/tmp/b.png"}, M::Run, "/tmp/b.png", ""},
        {"screenshot without file", {"--screenshot"}, M::Invalid, "", ""},
        {"screenshot with empty file", {"--screenshot="}, M::Invalid, "", ""},
        {"unknown option", {"--drucken"}, M::Invalid, "", ""},
        {"a word without dashes", {"agenda"}, M::Invalid, "", ""},
        {"agenda", {"--agenda"}, M::Batch, "", "agenda"},
        {"agenda with date and week", {"--week", "--agenda", "--date", "2024-02-29"}, M::Batch, "", "agenda"},
        {"date without agenda", {"--date", "2024-02-29"}, M::Invalid, "", ""},
        {"agenda with a day that does not exist", {"--agenda", "--date", "2023-02-29"}, M::Invalid, "", ""},
        {"agenda with a German date", {"--agenda", "--date", "29.02.2024"}, M::Invalid, "", ""},
        {"agenda without the date", {"--agenda", "--date"}, M::Invalid, "", ""},
        {"agenda with a value of its own", {"--agenda=2024"}, M::Invalid, "", ""},
        {"week with a value", {"--agenda", "--week=1"}, M::Invalid, "", ""},
        {"agenda and screenshot", {"--agenda", "--screenshot", "/tmp/b.png"}, M::Invalid, "/tmp/b.png", ""},
        {"restart by the session manager", {"-session", "10abc_123"}, M::Run, "", ""},
        {"Qt options with values", {"-platform", "xcb", "--style=fusion", "-stylesheet", "a.qss"}, M::Run, "", ""},
        {"Qt flag before screenshot", {"-reverse", "--screenshot", "/tmp/b.png"}, M::Run, "/tmp/b.png", ""},
        {"Qt option does not hide a mistake", {"-style", "fusion", "--drucken"}, M::Invalid, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TCommandLine cmd = ParseCommandLine(row.args);
        EXPECT_EQ(cmd.Mode, row.mode);
        EXPECT_EQ(cmd.ScreenshotFile, row.screenshot);
        // Error is non-empty exactly when the mode is Invalid, so no invalid line goes without a
        // message.
        EXPECT_EQ(cmd.Mode == M::Invalid, !cmd.Error.isEmpty());
        EXPECT_EQ(cmd.Batch ? cmd.Batch->Name : QString(), row.batch);
    }
    // Options may come in any order, and --date may be given with an equals sign.
    const TCommandLine week = ParseCommandLine({"--agenda", "--date=2024-02-29", "--week"});
    EXPECT_EQ(week.Date("date"), QDate(2024, 2, 29));
    EXPECT_TRUE(week.Has("week"));
    const TCommandLine today = ParseCommandLine({"--agenda"});
    // Without --date, Date returns an invalid QDate rather than today's date.
    EXPECT_FALSE(today.Date("date").isValid());
    EXPECT_FALSE(today.Has("week"));
}

// A table of its own shows the rules every mode shares: a mode with a value, required and repeated
// options, two modes at once, and an option that belongs to another mode.
TEST(CommandLine, ModeTable)
{
    using K = TModeOption::TKind;
    // Backup takes a value named ORDNER. Export has a repeatable group option and a required
    // server option. The expected error texts quote these value names, ORDNER and HOST.
    const std::vector<TCommandMode> modes = {
        {"backup", "ORDNER", {}, "", nullptr},
        {"export", "", {{"group", K::TextList, "NAME", false}, {"server", K::Text, "HOST", true}}, "", nullptr},
    };
    struct Row {
        const char* name;
        QStringList args;
        QString error; // empty: valid
    };
    const Row rows[] = {
        {"mode with its value", {"--backup", "/tmp/Sicherung ä"}, ""},
        {"mode with its value after equals", {"--backup=/tmp/x"}, ""},
        {"mode without its value", {"--backup"}, "Nach --backup fehlt ORDNER."},
        {"required option missing", {"--export"}, "--export braucht --server HOST."},
        {"repeated option", {"--export", "--server", "h", "--group", "A", "--group", "B c"}, ""},
        {"option of another mode", {"--backup", "/tmp", "--server", "h"}, "--server gilt nur zusammen mit --export."},
        {"two modes", {"--backup", "/tmp", "--export"}, "--backup und --export können nicht zusammen angegeben werden."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TCommandLine cmd = ParseCommandLine(row.args, modes);
        // An empty expected error marks a line that must parse without complaint.
        EXPECT_EQ(cmd.Error, row.error);
    }
    const TCommandLine backup = ParseCommandLine({"--backup", "/tmp/Sicherung ä"}, modes);
    EXPECT_TRUE(backup.IsBatch("backup"));
    EXPECT_EQ(backup.BatchValue, "/tmp/Sicherung ä");
    // Repeated --group values are collected in their order and keep inner blanks, and --server=h
    // is read like --server h.
    const TCommandLine groups = ParseCommandLine({"--export", "--group", "A", "--server=h", "--group", "B c"}, modes);
    EXPECT_EQ(groups.Values("group"), QStringList({"A", "B c"}));
    EXPECT_EQ(groups.Value("server"), "h");
}

TEST(CommandLine, UsageListsEveryMode)
{
    const QString usage = UsageText();
    // Every mode of the program must appear as --name in the usage text and have a Run function.
    for (const TCommandMode& mode : CommandModes()) {
        SCOPED_TRACE(mode.Name.toStdString());
        EXPECT_TRUE(usage.contains("--" + mode.Name)) << usage.toStdString();
        EXPECT_TRUE(bool(mode.Run));
    }
}
