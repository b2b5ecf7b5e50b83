// Export, then import into an empty database, through the real program: every month of the
// range shows the same agenda, and the command-line modes report failures as they should.
#include "kalender/Agenda.h"
#include "tests/kalender/IcsFixture.h"
#include "tests/kalender/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// One user's folders: settings (Bayern, first group ticked) and program data.
struct THome {
    // Root must end with a slash, since every path is appended to it directly. The space in the
    // documents folder name checks that paths with blanks work.
    QString Root;
    QString Config() const { return Root + "Konfig/Zelvo Vadazovezivura/"; }
    QString Data() const { return Root + "Doku mente/Zelvo Vadazovezivura/"; }
    QString Database() const { return Data() + "Dizavove.dbs"; }
    QString Ini() const { return Config() + "Dizavove.ini"; }

    // ASSERT_TRUE here returns only from Make, not from the test that calls it.
    void Make() const
    {
        QDir().mkpath(Config());
        QDir().mkpath(Data());
        QDir().mkpath(Root + "Heim");
        QFile ini(Ini());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Region 2 matches the region the other tests pass directly.
        ini.write("[CONFIG]\nRegion=2\n[GRUPPEN]\nChecked=1\n");
    }

    // HOME and the XDG folders point into Root, so the program finds this home's ini and database.
    // The display variables are removed so nothing points the program at a screen.
    RunResult Run(const QStringList& args) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", Root + "Heim");
        env.insert("XDG_CONFIG_HOME", Root + "Konfig");
        env.insert("XDG_DOCUMENTS_DIR", Root + "Doku mente");
        env.insert("XDG_RUNTIME_DIR", Root + "Lauf");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        QProcess process;
        process.setProcessEnvironment(env);
        // The build must define DIZAVOVE_BINARY as the program's path.
        process.start(QStringLiteral(DIZAVOVE_BINARY), args);
        return FinishRun(process);
    }
};

class IcsRoundTripTest : public ::testing::Test {
protected:
    // The source home gets the fixture and the target only the empty schema. Each database is
    // closed at the end of its block, before any program run opens the same file.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FSource = {FDir.path() + "Quelle/"};
        FTarget = {FDir.path() + "Ziel/"};
        FSource.Make();
        FTarget.Make();
        {
            TSQLiteDatabase db(FSource.Database());
            WriteIcsFixture(db);
        }
        {
            TSQLiteDatabase db(FTarget.Database());
            CreateTables(db);
        }
    }

    TempDir FDir;
    THome FSource, FTarget;
};

} // namespace

TEST_F(IcsRoundTripTest, EveryMonthShowsTheSameAgendaAfterExportAndImport)
{
    // The ü and the space in the name check that such paths pass through the command line.
    const QString file = FDir.file("Kalender ü.ics");
    const RunResult exported = FSource.Run({"--export-ics", file});
    ASSERT_EQ(0, exported.exitCode) << exported.err.toStdString();
    // The export's report starts with the number of exported appointments.
    EXPECT_TRUE(exported.out.startsWith(QString("%1 Termine").arg(IcsRows().size())));
    const RunResult imported = FTarget.Run({"--import-ics", file, "--group", "Übernommen"});
    ASSERT_EQ(0, imported.exitCode) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.contains("Die Gruppe \"Übernommen\" wurde angelegt.")) << imported.out.toStdString();
    // That word appears in the import report only when recurring events were turned into single
    // appointments.
    EXPECT_FALSE(imported.out.contains("umgewandelt")) << "every code must come back as a series";

    int compared = 0;
    // January 2023 to December 2031 is 9 × 12 = 108 months, the count checked after the loop.
    for (QDate month(2023, 1, 1); month <= QDate(2031, 12, 1); month = month.addMonths(1)) {
        SCOPED_TRACE(month.toString(Qt::ISODate).toStdString());
        // In the target the imported group is the only one, so the same ini setting ticks it.
        const TAgendaResult before = BuildAgenda(FSource.Database(), FSource.Ini(), month, TermKal::kmMonat);
        const TAgendaResult after = BuildAgenda(FTarget.Database(), FTarget.Ini(), month, TermKal::kmMonat);
        ASSERT_EQ(0, after.ExitCode) << after.Err.toStdString();
        EXPECT_EQ(before.Out.toStdString(), after.Out.toStdString());
        ++compared;
    }
    EXPECT_EQ(108, compared);
    // The real program's --agenda agrees too, umlauts and "€" included.
    const RunResult agendaBefore = FSource.Run({"--agenda", "--date", "2025-12-01"});
    const RunResult agendaAfter = FTarget.Run({"--agenda", "--date", "2025-12-01"});
    EXPECT_EQ(agendaBefore.out.toStdString(), agendaAfter.out.toStdString());
    EXPECT_TRUE(agendaAfter.out.contains("Heiligabend ß"));
    EXPECT_TRUE(agendaAfter.out.contains("Müll €"));

    // A second import adds nothing.
    const RunResult again = FTarget.Run({"--import-ics", file, "--group", "Übernommen"});
    ASSERT_EQ(0, again.exitCode);
    // A repeated import reports zero events as zero appointments.
    EXPECT_TRUE(again.out.startsWith("0 Ereignisse wurden als 0 Termine")) << again.out.toStdString();
    TSQLiteDatabase db(FTarget.Database());
    // The table still holds exactly one row per fixture entry.
    EXPECT_EQ(int(IcsRows().size()), GetRecordCount(db, "tab_termine"));
}

TEST_F(IcsRoundTripTest, FailuresGoToStandardErrorAndChangeNothing)
{
    QFile damaged(FDir.file("kaputt.ics"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:20260101\r\n");
    damaged.close();
    struct TCase {
        const char* Name;
        const THome* Home;
        QStringList Args;
        QString Err;
        int Exit = 1; // a call the parser refuses is a usage error
    };
    // Imports run in the target home and exports in the source, which has only GR00000001. The
    // folder fehlt does not exist, so the last export cannot be written.
    const std::vector<TCase> cases = {
        {"damaged file", &FTarget, {"--import-ics", damaged.fileName(), "--group", "X"}, "Zeile 4: Die Datei endet vor END:VEVENT."},
        {"missing file", &FTarget, {"--import-ics", FDir.file("fehlt.ics"), "--group", "X"}, "konnte nicht gelesen werden"},
        {"no group", &FTarget, {"--import-ics", damaged.fileName()}, "--import-ics braucht --group NAME.", 2},
        {"unknown group", &FSource, {"--export-ics", FDir.file("a.ics"), "--group", "Gibtsnicht"}, "Die Gruppe \"Gibtsnicht\" gibt es nicht."},
        {"unwritable target", &FSource, {"--export-ics", FDir.file("fehlt/a.ics")}, "konnte nicht geschrieben werden"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const RunResult r = c.Home->Run(c.Args);
        EXPECT_EQ(c.Exit, r.exitCode);
        // Failures print nothing to standard output.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(c.Err)) << r.err.toStdString();
    }
    TSQLiteDatabase db(FTarget.Database());
    // CreateTables left the target without groups, so still having none means no failed import
    // created its group.
    EXPECT_EQ(0, GetRecordCount(db, "tab_gruppen"));
    // The refused export for an unknown group wrote no file.
    EXPECT_FALSE(QFile::exists(FDir.file("a.ics")));
}
