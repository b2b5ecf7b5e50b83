/*
 * Runs FtpUploadFile against local FtpTestServer instances and checks the status, the German text
 * from FtpResultMessage and the exact bytes that reach the server folder. The fixture creates two
 * temporary folders before each test, one as the local side and one as the server root. It also
 * writes the test page into the local folder, so every test starts from the same content. A table
 * of failing servers shows which stages map to AnmeldungFehler and which to HochladenFehler.
 * FtpPort's parsing of the port text is checked on its own.
 */
#include "platform/FtpUpload.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Used both as the login the test servers accept and as the user sent by Zugang.
const QString User = QStringLiteral("web@zelvo");
// Characters that would break a URL if the password were put into one.
const QString Password = QStringLiteral("p@ss:w/rd#?ü");

QByteArray AllBytes()
{
    // Every byte value, bare LF and CR LF: an ASCII-mode transfer would change some of them.
    QByteArray data;
    // The 256 byte values plus the 15-byte line-ending sample give 271 bytes; repeated 40 times
    // that is 10840 bytes.
    for (int i = 0; i < 256; ++i)
        data.append(char(i));
    data.append("line\nline\r\nend\r");
    return data.repeated(40);
}

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    // A marker instead of an empty array, so a missing file can never equal an expected empty
    // content and shows plainly in a failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class FtpUploadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The servers are local: a proxy from the environment must not stand in between.
        for (const char* name : {"ftp_proxy", "FTP_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(name);
        ASSERT_TRUE(FLocal.isValid());
        ASSERT_TRUE(FRemote.isValid());
        // Blank, '#' and umlaut in the name check that the name reaches the server unchanged.
        FFile = FLocal.file(QStringLiteral("Kalender #1 ü.html"));
        QFile file(FFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AllBytes());
    }

    // Host, port as text, user and password; only the password has a default, so a row can change
    // just that.
    TFtpZugang Zugang(int port, const QString& password = Password) const
    {
        return {QStringLiteral("127.0.0.1"), QString::number(port), User, password};
    }

    TempDir FLocal;
    TempDir FRemote;
    QString FFile;
    // Short time-outs keep the failing cases quick; the program uses the default of 30 seconds.
    const TFtpTimeouts FShort{2000, 2000};
};

} // namespace

TEST_F(FtpUploadTest, FileArrivesByteIdenticalUnderItsName)
{
    FtpTestServer server;
    ASSERT_TRUE(server.Start(FRemote.path(), User, Password, QStringLiteral("elradfmw"))) << qPrintable(server.Error());

    const TFtpResult result = FtpUploadFile(FFile, Zugang(server.Port()), FShort);
    EXPECT_EQ(result.Status, TFtpStatus::Hochgeladen) << qPrintable(result.Detail);
    EXPECT_EQ(FtpResultMessage(result, QStringLiteral("x")), QStringLiteral("Die HTML-Datei wurde erfolgreich hochgeladen!"));
    // Without the FTP library the message says why.
    EXPECT_EQ(FtpResultMessage({TFtpStatus::KeinInternet, QStringLiteral("Bibliothek fehlt")}, QStringLiteral("x")),
              QStringLiteral("Für das Hochladen ist eine Internet-Verbindung erforderlich!\r\nBibliothek fehlt"));
    EXPECT_EQ(QDir(FRemote.path()).entryList(QDir::Files), QStringList{QStringLiteral("Kalender #1 ü.html")});
    // Compared with == so a mismatch does not print two 10840-byte arrays.
    EXPECT_TRUE(ReadAll(FRemote.file(QStringLiteral("Kalender #1 ü.html"))) == AllBytes());

    // A second upload replaces the page on the server.
    QFile file(FFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("neu");
    file.close();
    // The new content is only 3 bytes, so any remains of the longer first upload would show in the
    // read-back.
    EXPECT_EQ(FtpUploadFile(FFile, Zugang(server.Port()), FShort).Status, TFtpStatus::Hochgeladen);
    EXPECT_EQ(ReadAll(FRemote.file(QStringLiteral("Kalender #1 ü.html"))), QByteArray("neu"));
}

TEST_F(FtpUploadTest, FailuresGiveTheirMessages)
{
    FtpTestServer writable;
    ASSERT_TRUE(writable.Start(FRemote.path(), User, Password, QStringLiteral("elradfmw"))) << qPrintable(writable.Error());
    TempDir readOnlyRoot;
    FtpTestServer readOnly;
    // Same login but a narrower permission string, so the login succeeds and only the store is
    // refused.
    ASSERT_TRUE(readOnly.Start(readOnlyRoot.path(), User, Password, QStringLiteral("elr"))) << qPrintable(readOnly.Error());
    const SilentTcpServer silent;
    ASSERT_GT(silent.Port(), 0);

    const QString login = QStringLiteral("Die Anmeldung ist fehlgeschlagen! Bitte überprüfen Sie die Angaben.");
    const QString upload = QStringLiteral("Fehler beim Hochladen der Datei \"Kalender #1 ü.html\"!\r\n");
    struct Row {
        const char* name;
        TFtpZugang zugang;
        TFtpStatus status;
    };
    // Every failure up to and including the login gives AnmeldungFehler, and only the refused
    // store gives HochladenFehler.
    const Row rows[] = {
        {"WrongPassword", Zugang(writable.Port(), QStringLiteral("falsch")), TFtpStatus::AnmeldungFehler},
        {"WrongUser", {QStringLiteral("127.0.0.1"), QString::number(writable.Port()), QStringLiteral("niemand"), Password},
         TFtpStatus::AnmeldungFehler},
        {"ConnectionRefused", Zugang(UnusedLocalPort()), TFtpStatus::AnmeldungFehler},
        {"NameNotResolved", {QStringLiteral("kein-server.invalid"), QStringLiteral("21"), User, Password},
         TFtpStatus::AnmeldungFehler},
        {"ServerNeverAnswers", Zugang(silent.Port()), TFtpStatus::AnmeldungFehler},
        {"StoreRefused", Zugang(readOnly.Port()), TFtpStatus::HochladenFehler},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int waits = 0;
        QElapsedTimer clock;
        clock.start();
        // The callback counts how often the upload hands control back while it waits.
        const TFtpResult result = FtpUploadFile(FFile, row.zugang, FShort, [&waits] { ++waits; });
        EXPECT_EQ(result.Status, row.status) << qPrintable(result.Detail);
        const QString message = FtpResultMessage(result, QStringLiteral("Kalender #1 ü.html"));
        if (row.status == TFtpStatus::AnmeldungFehler) {
            EXPECT_EQ(message, login);
        } else {
            EXPECT_TRUE(message.startsWith(upload)) << qPrintable(message);
            EXPECT_GT(message.size(), upload.size()); // curl's text follows
        }
        // Not a timing of the code: an upload that outlives its time-outs several times over hangs.
        EXPECT_LT(clock.elapsed(), 4 * (FShort.Connect + FShort.Stall));
        if (std::string(row.name) == "ServerNeverAnswers") {
            EXPECT_GT(waits, 5); // the window was given time to repaint while it waited
        }
    }
    // No failing row may leave a file behind on either server.
    EXPECT_TRUE(QDir(readOnlyRoot.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(FRemote.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(FtpUploadTest, MissingLocalFileIsAnUploadError)
{
    // An unused port gives AnmeldungFehler elsewhere in these tests, so here the missing local
    // file decides the status before the connection does.
    const TFtpResult result = FtpUploadFile(FLocal.file(QStringLiteral("fehlt.html")), Zugang(UnusedLocalPort()), FShort);
    EXPECT_EQ(result.Status, TFtpStatus::HochladenFehler);
    EXPECT_TRUE(FtpResultMessage(result, QStringLiteral("fehlt.html"))
                    .startsWith(QStringLiteral("Fehler beim Hochladen der Datei \"fehlt.html\"!\r\n")));
}

TEST(FtpPort, NumbersFromOneTo65535ElseTwentyOne)
{
    struct Row {
        const char* text;
        int port;
    };
    // Blanks around the number are ignored; only whole numbers from 1 to 65535 count, and partial
    // numbers, decimals, negatives, empty text and overflow give 21.
    const Row rows[] = {{"21", 21},     {"2121", 2121}, {" 990 ", 990}, {"1", 1},     {"65535", 65535},
                        {"0", 21},      {"65536", 21},  {"-5", 21},     {"", 21},     {"abc", 21},
                        {"21abc", 21},  {"2.5", 21},    {"99999999999", 21}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FtpPort(QString::fromLatin1(row.text)), row.port);
    }
}
