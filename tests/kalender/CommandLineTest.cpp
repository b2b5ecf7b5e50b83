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
    };
    const Row rows[] = {
        {"no option", {}, M::Run, ""},
        {"help", {"--help"}, M::Help, ""},
        {"version", {"--version"}, M::Version, ""},
        {"screenshot with blank and umlaut", {"--screenshot", "/tmp/Bild ä.png"}, M::Run, "/tmp/Bild ä.png"},
        {"screenshot with equals", {"--screenshot=/tmp/b.png"}, M::Run, "/tmp/b.png"},
        {"screenshot without file", {"--screenshot"}, M::Invalid, ""},
        {"screenshot with empty file", {"--screenshot="}, M::Invalid, ""},
        {"unknown option", {"--drucken"}, M::Invalid, ""},
        {"agenda", {"--agenda"}, M::Agenda, ""},
        {"agenda with date and week", {"--week", "--agenda", "--date", "2024-02-29"}, M::Agenda, ""},
        {"date without agenda", {"--date", "2024-02-29"}, M::Invalid, ""},
        {"agenda with a day that does not exist", {"--agenda", "--date", "2023-02-29"}, M::Invalid, ""},
        {"agenda with a German date", {"--agenda", "--date", "29.02.2024"}, M::Invalid, ""},
        {"agenda without the date", {"--agenda", "--date"}, M::Invalid, ""},
        {"agenda and screenshot", {"--agenda", "--screenshot", "/tmp/b.png"}, M::Invalid, "/tmp/b.png"},
        {"restart by the session manager", {"-session", "10abc_123"}, M::Run, ""},
        {"Qt options with values", {"-platform", "xcb", "--style=fusion", "-stylesheet", "a.qss"}, M::Run, ""},
        {"Qt flag before screenshot", {"-reverse", "--screenshot", "/tmp/b.png"}, M::Run, "/tmp/b.png"},
        {"Qt option does not hide a mistake", {"-style", "fusion", "--drucken"}, M::Invalid, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TCommandLine cmd = ParseCommandLine(row.args);
        EXPECT_EQ(cmd.Mode, row.mode);
        EXPECT_EQ(cmd.ScreenshotFile, row.screenshot);
        EXPECT_EQ(cmd.Mode == M::Invalid, !cmd.Error.isEmpty());
    }
    const TCommandLine week = ParseCommandLine({"--agenda", "--date=2024-02-29", "--week"});
    EXPECT_EQ(week.AgendaDate, QDate(2024, 2, 29));
    EXPECT_TRUE(week.AgendaWeek);
    const TCommandLine today = ParseCommandLine({"--agenda"});
    EXPECT_FALSE(today.AgendaDate.isValid());
    EXPECT_FALSE(today.AgendaWeek);
}
