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
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TCommandLine cmd = ParseCommandLine(row.args);
        EXPECT_EQ(cmd.Mode, row.mode);
        EXPECT_EQ(cmd.ScreenshotFile, row.screenshot);
        EXPECT_EQ(cmd.Mode == M::Invalid, !cmd.Error.isEmpty());
    }
}
