// "Dizavove --export-html" and "--upload" run as the real program on scratch folders.
#include "controls/calendar/KalenderHTMLSeite.h"
#include "kalender/CommandLine.h"
#include "store/SQLiteTable3.h"
#include "store/Win1252.h"
#include "tests/kalender/KalenderFixture.h"
#include "tests/kalender/ProgramRun.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/TempDir.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be read gives the marker "<missing>" instead of empty bytes, so a missing
    // file never matches expected content by accident.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class HTMLCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The data, configuration, home and output folders must exist before a test writes the
        // database, the settings file or a page into them.
        QDir().mkpath(DataFolder());
        QDir().mkpath(ConfigFolder());
        QDir().mkpath(FDir.path() + "Heim");
        QDir().mkpath(FDir.path() + "Ausgabe");
        // The child process inherits this environment in Run, so proxy variables are removed to
        // keep FTP connections going straight to the local test server.
        for (const char* name : {"ftp_proxy", "FTP_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(name);
    }

    // Both folder paths hold spaces and the configuration path holds an umlaut, so the program is
    // tested with such paths.
    QString ConfigFolder() const { return FDir.path() + "Konfig ü/Zelvo Vadazovezivura/"; }
    QString DataFolder() const { return FDir.path() + "Doku mente/Zelvo Vadazovezivura/"; }
    QString IniFile() const { return ConfigFolder() + "Dizavove.ini"; }
    QString Output(const QString& name) const { return FDir.path() + "Ausgabe/" + name; }

    // Bayern, small font; the second group is not ticked.
    void MakeFixture()
    {
        {
            // The database lives in a block so it is closed before the program opens the same
            // file.
            TSQLiteDatabase db(DataFolder() + "Dizavove.dbs");
            CreateTables(db);
            InsertGruppe(db, "GR00000001", "Meine Termine");
            InsertGruppe(db, "GR00000002", "Arbeit");
            InsertTermin(db, {"TM00000001", "GR00000001", "2024-12-30", "07:00:00", "Zeitung & <b>Post</b>", "0", "2", "1"});
            InsertTermin(db, {"TM00000002", "GR00000001", "2025-01-06", "00:00:00", "Neujahrsempfang €", "1"});
            InsertTermin(db, {"TM00000003", "GR00000002", "2025-01-08", "10:00:00", "Geheim"});
            InsertTermin(db, {"TM00000004", "GR00000001", "2025-01-08", "09:30:00", "Zahnarzt Müller"});
        }
        // The title has leading and trailing spaces and an ampersand; the export trims it and
        // escapes the ampersand, as the first expectation on the page shows.
        WriteFile(IniFile(), "[CONFIG]\nRegion=2\nSmallFont=1\n[HTML]\nTitle=  Unser Plan & mehr  \n"
                             "[GRUPPEN]\nChecked=10\n");
    }

    RunResult Run(const QStringList& args, const QByteArray& input = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // HOME and the XDG locations point at the scratch folder, matching ConfigFolder and
        // DataFolder, so the program finds the fixture files and no real user files.
        env.insert("HOME", FDir.path() + "Heim");
        env.insert("XDG_CONFIG_HOME", FDir.path() + "Konfig ü");
        env.insert("XDG_DOCUMENTS_DIR", FDir.path() + "Doku mente");
        env.insert("XDG_RUNTIME_DIR", FDir.path() + "Lauf");
        env.insert("LC_ALL", "de_DE.UTF-8"); // German month names in the sub-title
        // With no display variables and no platform override, the program has to do its work
        // without a windowing system.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(DIZAVOVE_BINARY), args);
        if (process.waitForStarted(10000)) {
            // The input goes to standard input, and the write channel is closed afterwards so the
            // program sees end of input after it; if the start fails, no input is sent and
            // FinishRun still collects the result.
            process.write(input);
            process.closeWriteChannel();
        }
        return FinishRun(process);
    }

    QStringList ConfigFiles() const { return QDir(ConfigFolder()).entryList(QDir::Files | QDir::Hidden); }

    TempDir FDir;
};

QByteArrayList Lines(const QByteArray& page)
{
    // The page uses CRLF line ends; splitting on '\n' and dropping the last byte strips each '\r'.
    // An empty piece after the final line end stays empty.
    QByteArrayList lines = page.split('\n');
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

} // namespace

TEST_F(HTMLCommandsTest, ExportWritesThePeriodTheWindowWouldShow)
{
    MakeFixture();
    const QByteArray iniBefore = ReadAll(IniFile());
    const QString page = Output("Woche ü.html");
    // A large old file at the target shows that the new page replaces it whole, with no old bytes
    // left at the end.
    WriteFile(page, QByteArray(20000, 'x')); // replaced as a whole, not overwritten in place

    const RunResult r = Run({"--export-html", page, "--week", "--date", "2025-01-08"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QByteArray bytes = ReadAll(page);
    ASSERT_TRUE(bytes.startsWith("<!DOCTYPE html PUBLIC")) << bytes.left(100).toStdString();
    // The page ends with a CRLF line end.
    EXPECT_TRUE(bytes.endsWith("</html>\r\n"));
    const QByteArrayList lines = Lines(bytes);
    EXPECT_TRUE(lines.contains("<p style=\"font-size: 16px;text-align: center;\">Unser Plan &amp; mehr</p>"));
    // 8 January 2025 is a Wednesday, so its week runs from Monday the 6th to Sunday the 12th.
    EXPECT_TRUE(lines.contains("<p style=\"font-size: 12px;text-align: center;\">Woche vom 06.01.2025 bis 12.01.2025</p>"));
    EXPECT_TRUE(lines.contains("    <td bgcolor=\"#ADD0EC\" style=\"font-size:10px;\">2</td>"));
    EXPECT_TRUE(lines.contains(
        "    <td style=\"font-size:10px;\"><div style=\"background-color:#DFEDF7\">6 Heilige 3 K\xF6nige</div>"));
    EXPECT_TRUE(lines.contains(": Neujahrsempfang \x80<br />"));
    // The weekly series is marked to go on on holidays; the unticked group stays off the page.
    EXPECT_TRUE(lines.contains("07:00 Zeitung &amp; &lt;b&gt;Post&lt;/b&gt;<br />"));
    EXPECT_TRUE(lines.contains("09:30 Zahnarzt M\xFCller<br />"));
    EXPECT_FALSE(bytes.contains("Geheim"));
    EXPECT_TRUE(lines.contains("<p style=\"font-size: 10px;text-align:center;\">"
                               + ToWin1252(TermKal::HTMLSeiteFooter()) + "</p>"));
    // A week export has exactly one row of days.
    EXPECT_EQ(lines.count("  <tr align=\"left\" valign=\"top\">"), 1);

    // Exporting neither rewrites the settings file nor leaves any extra file in the configuration
    // or output folder.
    EXPECT_EQ(ReadAll(IniFile()), iniBefore);
    EXPECT_EQ(ConfigFiles(), QStringList{"Dizavove.ini"});
    EXPECT_EQ(QDir(FDir.path() + "Ausgabe").entryList(QDir::Files | QDir::Hidden), QStringList{"Woche ü.html"});
}

TEST_F(HTMLCommandsTest, ExportMonthSeries)
{
    MakeFixture();
    const QString page = Output("monat.html");
    // The options also take their values after '=', and without --week the period is the month of
    // the given date.
    const RunResult r = Run({"--export-html=" + page, "--date=2024-12-31"});
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArrayList lines = Lines(ReadAll(page));
    EXPECT_TRUE(lines.contains("<p style=\"font-size: 12px;text-align: center;\">Monat Dezember 2024</p>"));
    EXPECT_EQ(lines.count("  <tr align=\"left\" valign=\"top\">"), 6); // 25 Nov 2024 .. 5 Jan 2025
    EXPECT_EQ(lines.count("07:00 Zeitung &amp; &lt;b&gt;Post&lt;/b&gt;<br />"), 1); // 30 Dec; 6 Jan is past the period
}

TEST_F(HTMLCommandsTest, ExportFailuresLeaveTheOldPage)
{
    MakeFixture();
    const QString page = Output("alt.html");
    WriteFile(page, "alt");
    QDir().mkpath(Output("ordner.html"));
    struct Row {
        const char* name;
        QString file;
        QString error;
    };
    const Row rows[] = {
        {"MissingFolder", Output("fehlt/seite.html"), "konnte nicht geschrieben werden"},
        {"TargetIsAFolder", Output("ordner.html"), "konnte nicht geschrieben werden"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RunResult r = Run({"--export-html", row.file, "--date", "2025-01-08"});
        // Both write failures exit with code 1, print the reason on standard error and nothing on
        // standard output.
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(row.error)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }

    // Without a database nothing is written, the old page included.
    QFile::remove(DataFolder() + "Dizavove.dbs");
    // With the database file removed, the run fails before writing, so the old page keeps its
    // content "alt".
    const RunResult r = Run({"--export-html", page});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("wurde nicht gefunden")) << r.err.toStdString();
    EXPECT_EQ(ReadAll(page), QByteArray("alt"));
    // The failed run has not created an empty database in its place.
    EXPECT_FALSE(QFileInfo::exists(DataFolder() + "Dizavove.dbs"));
    // Only files are listed, so the folder "ordner.html" does not show; the page remains the only
    // file.
    EXPECT_EQ(QDir(FDir.path() + "Ausgabe").entryList(QDir::Files | QDir::Hidden), QStringList{"alt.html"});
}

TEST_F(HTMLCommandsTest, UploadAsTheDialogDoes)
{
    TempDir remote;
    FtpTestServer server;
    // The server accepts user "web" with the password "geheim ü", the same password that is fed on
    // standard input below.
    ASSERT_TRUE(server.Start(remote.path(), "web", "geheim ü", "elradfmw")) << qPrintable(server.Error());
    // The page name holds a space, a '#' and an umlaut, so the uploaded file name must come
    // through unchanged.
    const QString page = Output("Kalender #1 ü.html");
    WriteFile(page, "<html>\r\n\xFC\r\n</html>\r\n");
    const QString port = QString::number(server.Port());

    const RunResult ok = Run({"--upload", page, "--server", "127.0.0.1", "--port", port, "--user", "web",
                              "--password-stdin"},
                             "geheim \xC3\xBC\n");
    EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    EXPECT_EQ(ok.out.toStdString(), "Die HTML-Datei wurde erfolgreich hochgeladen!\n");
    // The uploaded bytes on the server equal the local page.
    EXPECT_EQ(ReadAll(remote.file("Kalender #1 ü.html")), ReadAll(page));

    struct Row {
        const char* name;
        QStringList args;
        QByteArray input;
        QString err;
    };
    const QStringList to = {"--server", "127.0.0.1", "--port", port, "--user", "web"};
    const Row rows[] = {
        {"WrongPassword", QStringList{"--upload", page} + to + QStringList{"--password-stdin"}, "falsch\r\n",
         "Die Anmeldung ist fehlgeschlagen! Bitte überprüfen Sie die Angaben.\n"},
        {"EmptyPassword", QStringList{"--upload", page} + to + QStringList{"--password-stdin"}, "\n",
         "Folgende Angaben fehlen oder sind unvollständig:\n\nEs wurde kein Passwort angegeben!\n"},
        {"BlankServerAndUser",
         {"--upload", page, "--server", " ", "--user", "", "--password-stdin"}, "x\n",
         ""}, // refused while parsing: an empty value is no value
        {"MissingFile", QStringList{"--upload", Output("fehlt.html")} + to + QStringList{"--password-stdin"}, "x\n",
         "Die Datei wurde nicht gefunden!\n"},
        {"PasswordOnlyFromStandardInput", QStringList{"--upload", page} + to, "geheim \xC3\xBC\n",
         "--upload braucht --password-stdin"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RunResult r = Run(row.args, row.input);
        // Every refused upload exits with a nonzero code, prints nothing on standard output and
        // never echoes the password on standard error.
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        // An empty expected text matches any output, so for the blank-value row only the exit code
        // and the missing password are checked.
        EXPECT_TRUE(r.err.startsWith(row.err)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("geheim"));
    }
    // None of the failed runs added a file on the server.
    EXPECT_EQ(QDir(remote.path()).entryList(QDir::Files), QStringList{"Kalender #1 ü.html"});
    // An upload writes no settings file into the configuration folder.
    EXPECT_TRUE(ConfigFiles().isEmpty());
}

TEST(HTMLCommandLine, ModesAndTheirOptions)
{
    struct Row {
        const char* name;
        QStringList args;
        QString error; // empty: valid
    };
    const Row rows[] = {
        {"ExportWithDateAndWeek", {"--export-html", "a.html", "--date", "2025-01-08", "--week"}, ""},
        {"ExportWithoutFile", {"--export-html"}, "Nach --export-html fehlt DATEI."},
        {"UploadComplete", {"--upload", "a.html", "--server", "h", "--port", "x", "--user", "u", "--password-stdin"}, ""},
        {"UploadWithoutServer", {"--upload", "a.html", "--user", "u", "--password-stdin"},
         "--upload braucht --server SERVER."},
        {"UploadWithoutUser", {"--upload", "a.html", "--server", "h", "--password-stdin"},
         "--upload braucht --user BENUTZER."},
        {"NoPasswordOption", {"--upload", "a.html", "--server", "h", "--user", "u", "--password", "x"},
         "Unbekannte Angabe: \"--password\""},
        {"WeekOnlyWithItsModes", {"--upload", "a.html", "--server", "h", "--user", "u", "--week"},
         "--week gilt nur zusammen mit --agenda, --print-pdf, --export-html."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // ParseCommandLine only validates the arguments; an empty Error means they are accepted.
        EXPECT_EQ(ParseCommandLine(row.args).Error, row.error);
    }
    const TCommandLine cmd = ParseCommandLine({"--upload", "a b.html", "--server", "h", "--user", "u", "--password-stdin"});
    EXPECT_TRUE(cmd.IsBatch("upload"));
    // A value containing a space stays one value, and the mode is reported through IsBatch and
    // Has.
    EXPECT_EQ(cmd.BatchValue, "a b.html");
    EXPECT_TRUE(cmd.Has("password-stdin"));
}
