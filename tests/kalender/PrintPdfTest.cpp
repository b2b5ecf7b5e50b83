// "Dizavove --print-pdf" run as the real program, its PDF read back with poppler's tools; and the start
// that never waits for the print system.
#include "store/SQLiteTable3.h"
#include "tests/kalender/KalenderFixture.h"
#include "tests/kalender/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Listens on a local port and never accepts: a client's connection completes and then waits forever.
class TSilentServer {
public:
    // Binds to port 0 on loopback, so the kernel picks a free port, which getsockname then reads
    // back; if any step fails, FPort stays 0, and the test asserts against that.
    TSilentServer()
    {
        FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        // The checks run left to right and stop at the first failure, so bind, listen and
        // getsockname only run on a socket that was opened.
        if (FSocket < 0 || ::bind(FSocket, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(FSocket, 16) != 0
            || ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        // sin_port is in network byte order; for example, port 40000 reads back correctly only
        // through ntohs.
        FPort = ntohs(addr.sin_port);
    }
    ~TSilentServer()
    {
        if (FSocket >= 0)
            ::close(FSocket);
    }
    // Copying is deleted so that only one object owns the descriptor and closes it once.
    TSilentServer(const TSilentServer&) = delete;
    TSilentServer& operator=(const TSilentServer&) = delete;
    int Port() const { return FPort; }

private:
    int FSocket = -1;
    int FPort = 0;
};

// Runs an external tool and waits up to 30 seconds; a timeout or a nonzero exit adds a test
// failure with the tool's stderr and returns an empty string, so the later text checks fail
// instead of reading stale output.
QString Tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PrintPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        QDir().mkpath(DataFolder());
        QDir().mkpath(ConfigFolder());
        QDir().mkpath(FDir.path() + "Heim");
        QDir().mkpath(RuntimeDir());
        // The runtime folder is made owner-only (0700).
        QFile::setPermissions(RuntimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The folder and file names contain blanks and umlauts, so the paths must survive intact as
    // arguments and as environment values.
    QString ConfigFolder() const { return FDir.path() + "Konfig ü/Zelvo Vadazovezivura/"; }
    QString DataFolder() const { return FDir.path() + "Doku mente/Zelvo Vadazovezivura/"; }
    QString RuntimeDir() const { return FDir.path() + "Lauf"; }
    QString DatabaseFile() const { return DataFolder() + "Dizavove.dbs"; }
    QString IniFile() const { return ConfigFolder() + "Dizavove.ini"; }
    QString Pdf() const { return FDir.path() + "Aus druck ä.pdf"; }

    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static QByteArray ReadFile(const QString& name)
    {
        QFile f(name);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    // Bayern; the second group is not ticked; a red appointment in January 2025.
    void MakeFixture(const QByteArray& ini = "[CONFIG]\nRegion=2\n[GRUPPEN]\nChecked=10\n")
    {
        {
            // The database is opened in its own block, so it is closed before the program under
            // test opens the same file.
            TSQLiteDatabase db(DatabaseFile());
            CreateTables(db);
            InsertGruppe(db, "GR00000001", "Meine Termine");
            InsertGruppe(db, "GR00000002", "Arbeit");
            InsertTermin(db, {"TM00000001", "GR00000001", "2025-01-08", "09:30:00", "Zahnarzt Müller", "0", "0", "0",
                              "0", "$000000FF"});
            // An appointment in the second group, which the default settings of MakeFixture leave
            // unticked; the month print must not show it.
            InsertTermin(db, {"TM00000002", "GR00000002", "2025-01-08", "10:00:00", "Geheim"});
            InsertTermin(db, {"TM00000003", "GR00000001", "2025-01-06", "00:00:00", "Neujahrsempfang", "1"});
        }
        WriteFile(IniFile(), ini);
    }

    QProcessEnvironment Environment() const
    {
        // HOME and the XDG folders point into the scratch folder, so the program reads the fixture
        // and never touches the real user's files.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", FDir.path() + "Heim");
        env.insert("XDG_CONFIG_HOME", FDir.path() + "Konfig ü");
        env.insert("XDG_DOCUMENTS_DIR", FDir.path() + "Doku mente");
        env.insert("XDG_RUNTIME_DIR", RuntimeDir());
        return env;
    }

    RunResult Run(const QStringList& args, QProcessEnvironment env)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(DIZAVOVE_BINARY), args);
        return FinishRun(process);
    }

    RunResult RunWithoutDisplay(const QStringList& args)
    {
        QProcessEnvironment env = Environment();
        // With DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM removed, these runs show that
        // --print-pdf needs no display at all.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        return Run(args, env);
    }

    // Pixels of the entry colour on the page rendered at a low resolution.
    int RedPixels()
    {
        const QString base = FDir.path() + "seite";
        // At 60 dpi the picture stays small; -singlefile makes pdftoppm write base + ".png"
        // without a page number.
        Tool("pdftoppm", {"-png", "-r", "60", "-singlefile", Pdf(), base});
        const QImage image(base + ".png");
        EXPECT_FALSE(image.isNull());
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The comparison yields 0 or 1, so the sum counts the strongly red pixels.
                red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
            }
        return red;
    }

    TempDir FDir;
};

TEST_F(PrintPdfTest, OneLandscapePageWithTitleWeekdaysAndEntries)
{
    MakeFixture();
    const QByteArray iniBefore = ReadFile(IniFile());
    // The date picks January 2025 as the month to print.
    const RunResult r = RunWithoutDisplay({"--print-pdf", Pdf(), "--date", "2025-01-08"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();

    const QString info = Tool("pdfinfo", {Pdf()});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // A landscape page has its first reported dimension (the width) larger than its height.
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "not landscape";

    const QString text = Tool("pdftotext", {"-layout", Pdf(), "-"});
    EXPECT_TRUE(text.contains("Monat Januar 2025")) << text.toStdString();
    for (const char* day : {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(day))) << day;
    EXPECT_TRUE(text.contains("09:30 Zahnarzt Müller")) << text.toStdString();
    EXPECT_TRUE(text.contains(": Neujahrsempfang"));
    EXPECT_TRUE(text.contains("KW 2"));
    EXPECT_FALSE(text.contains("Geheim")) << "a group that is not ticked";

    // Nothing but the PDF was written: no settings, no lock.
    EXPECT_EQ(ReadFile(IniFile()), iniBefore);
    // An empty runtime folder means the print run took no single-instance lock.
    EXPECT_TRUE(QDir(RuntimeDir()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(PrintPdfTest, WeekViewOfTheGivenDate)
{
    MakeFixture();
    const RunResult r = RunWithoutDisplay({"--print-pdf", Pdf(), "--week", "--date=2025-01-08"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString text = Tool("pdftotext", {"-layout", Pdf(), "-"});
    // 06.01.2025 is the Monday of the week containing Wednesday 08.01.2025, and 12.01.2025 is its
    // Sunday.
    EXPECT_TRUE(text.contains("Woche vom 06.01.2025 bis 12.01.2025")) << text.toStdString();
    EXPECT_TRUE(text.contains("09:30 Zahnarzt Müller"));
    EXPECT_FALSE(text.contains("Sekt"));
}

TEST_F(PrintPdfTest, ColourFollowsTheSettingsUnlessBlackIsAsked)
{
    struct Row {
        const char* name;
        QByteArray colors;
        bool black;
        bool red;
    } rows[] = {
        {"colours by default", "", false, true},
        {"colours switched off in the settings", "[PRINTER]\nColors=0\n", false, false},
        {"--black overrides the settings", "[PRINTER]\nColors=1\n", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The database is removed each round, so MakeFixture starts from a fresh file instead of
        // adding the same rows to the last round's database.
        QFile::remove(DatabaseFile());
        MakeFixture("[CONFIG]\nRegion=2\n[GRUPPEN]\nChecked=1\n" + row.colors);
        QStringList args = {"--print-pdf", Pdf(), "--date", "2025-01-08"};
        if (row.black)
            args << "--black";
        const RunResult r = RunWithoutDisplay(args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        // Only whether any red pixel exists is compared: the red entry is either printed in colour
        // or not.
        EXPECT_EQ(RedPixels() > 0, row.red);
    }
}

TEST_F(PrintPdfTest, FailuresEndWithAGermanMessageAndExitCodeOne)
{
    // No database: nothing is created, no PDF is left behind.
    RunResult r = RunWithoutDisplay({"--print-pdf", Pdf()});
    // Without a database the run fails with exit code 1 and leaves neither a PDF nor a new
    // database behind.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("nicht gefunden")) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Pdf()));
    EXPECT_FALSE(QFileInfo::exists(DatabaseFile()));

    // A file that cannot be written.
    MakeFixture();
    // The parent folder does not exist, so the PDF cannot be created.
    const QString unwritable = FDir.path() + "gibt es nicht/seite.pdf";
    r = RunWithoutDisplay({"--print-pdf", unwritable});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("konnte nicht geschrieben werden")) << r.err.toStdString();

    // The file name is required.
    r = RunWithoutDisplay({"--print-pdf"});
    // A missing file name only needs a nonzero exit, not specifically 1.
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains("--print-pdf")) << r.err.toStdString();
}

// A print server that accepts the connection and never answers.
TEST_F(PrintPdfTest, TheStartDoesNotWaitForTheSilentPrintServer)
{
    const TSilentServer silent;
    ASSERT_GT(silent.Port(), 0);
    MakeFixture();
    QProcessEnvironment env = Environment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // CUPS_SERVER sends the print system's client to the silent port; a start that waited for its
    // answer would hang until FinishRun kills it after 60 seconds.
    env.insert("CUPS_SERVER", QStringLiteral("127.0.0.1:%1").arg(silent.Port()));
    const QString shot = FDir.path() + "bild.png";
    const RunResult r = Run({"--screenshot", shot}, env);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(shot));
    // Standard error carries no printer-related message.
    EXPECT_FALSE(r.err.contains("Drucker")) << r.err.toStdString();
    // --print-pdf needs no printer either.
    const RunResult pdf = Run({"--print-pdf", Pdf(), "--date", "2025-01-08"}, env);
    EXPECT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
}

} // namespace
