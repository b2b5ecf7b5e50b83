// The backup and the restore of the database file: nothing of the previous copy or of the current
// data may be lost on any failure.
#include "platform/BackupFiles.h"
#include "platform/Datensicherung.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"
#include "tests/support/DatabaseDump.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// Appended to copy and removal errors; the messages are compared as whole strings.
const QString kCauses = "\n\nMögliche Ursachen:\n- Kein Datenträger vorhanden\n- Datenträger ist schreibgeschützt\n"
                        "- Es fehlen die nötigen Zugriffsrechte";
// Shown when the backup folder resolves to the data folder.
const QString kIdentical = "Backup- und Datenverzeichnis dürfen nicht identisch sein!";
const QString kNoBackup = "Es wurden keine gesicherten Daten gefunden!";

class DatensicherungTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        ASSERT_TRUE(QDir().mkpath(DataPath()));
        // Collects each message text and answers OK. Any box other than an error box fails the
        // test, because every message expected here is an error.
        FPrevious = SetMessageHandler([this](const QString& text, TMsgDlgType type, int, TMsgDlgButtons) {
            Messages << text;
            if (type != TMsgDlgType::mtError)
                ADD_FAILURE() << "not an error box: " << text.toStdString();
            return int(mrOK);
        });
        // The busy timeout of 5000 is checked after a restore, to show the new connection keeps
        // it.
        Connection = std::make_unique<TSQLiteDatabase>(Database());
        Connection->SetBusyTimeout(5000);
        // Fills the database with 40 appointments, which ExpectSameConnectionWorking counts.
        FillDatabase(*Connection, 40);
    }
    void TearDown() override { SetMessageHandler(FPrevious); }

    QString Root() const { return FDir.path(); }
    // The folder names contain a space, and the backup folder a non-ASCII letter, so paths must
    // survive both.
    QString DataPath() const { return FDir.path() + "Doku mente/Zelvo Vadazovezivura/"; }
    QString Database() const { return DataPath() + "Dizavove.dbs"; }
    QString BackupPath() const { return FDir.path() + "Sicherung ä/"; }

    // Names in a folder other than the database file itself: temporary files left behind.
    static QStringList Leftovers(const QString& folder)
    {
        // Hidden names count too, so hidden temporary files are caught.
        QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll("Dizavove.dbs");
        return names;
    }

    // The program's connection is still there, still the same object, and still answers.
    void ExpectSameConnectionWorking(const TSQLiteDatabase* before)
    {
        ASSERT_NE(Connection, nullptr);
        EXPECT_EQ(Connection.get(), before);
        // A query on the kept connection must still return the 40 appointments.
        EXPECT_EQ(GetRecordCount(*Connection, "tab_termine"), 40);
    }

    std::unique_ptr<TSQLiteDatabase> Connection;
    QStringList Messages;

private:
    TempDir FDir;
    MessageHandler FPrevious;
};

struct FolderCase {
    const char* name;
    // The folder is built from the fixture, because every path depends on the temporary directory.
    std::function<QString(const DatensicherungTest&)> folder;
};

class DataFolderRefused : public DatensicherungTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(DataFolderRefused, ByBackupAndRestoreWithTheDatabaseUntouched)
{
    const QString folder = GetParam().folder(*this);
    const QByteArray bytes = FileBytes(Database());
    const TSQLiteDatabase* before = Connection.get();

    // Both backup and restore must refuse, each with the "identical" message, and leave the data
    // and the connection untouched.
    EXPECT_FALSE(BackupData(DataPath(), folder));
    EXPECT_FALSE(RestoreData(Connection, DataPath(), folder));

    EXPECT_EQ(Messages, QStringList({kIdentical, kIdentical}));
    EXPECT_EQ(FileBytes(Database()), bytes);
    EXPECT_EQ(Leftovers(DataPath()), QStringList());
    ExpectSameConnectionWorking(before);
}

// Every spelling names the data folder: exact text, upper case, no trailing slash, a doubled
// slash, a ".." detour, a link to the folder, and a link to its parent.
INSTANTIATE_TEST_SUITE_P(
    Spellings, DataFolderRefused,
    ::testing::Values(
        FolderCase{"SameText", [](const DatensicherungTest& t) { return t.DataPath(); }},
        FolderCase{"OtherCase", [](const DatensicherungTest& t) { return t.DataPath().toUpper(); }},
        FolderCase{"WithoutTrailingSlash", [](const DatensicherungTest& t) { return t.DataPath().chopped(1); }},
        FolderCase{"DoubledSlashes", [](const DatensicherungTest& t) { return t.DataPath() + "/"; }},
        FolderCase{"DotDot", [](const DatensicherungTest& t) { return t.DataPath() + "../Zelvo Vadazovezivura"; }},
        FolderCase{"SymbolicLink",
                   [](const DatensicherungTest& t) {
                       const QString link = t.Root() + "Verknüpfung";
                       // The link is created while the parameter is read, inside the running
                       // test's temporary directory.
                       QFile::link(t.DataPath(), link);
                       return link;
                   }},
        FolderCase{"SymbolicLinkToAParent",
                   [](const DatensicherungTest& t) {
                       const QString link = t.Root() + "Dokumente-Verweis";
                       QFile::link(t.Root() + "Doku mente", link);
                       return link + "/Zelvo Vadazovezivura/";
                   }}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST_F(DatensicherungTest, BackupIntoANewNestedFolderCreatesItAndHoldsTheSameData)
{
    const QString folder = Root() + "neu/tief er/ö";
    // Missing folders along the path are created.
    ASSERT_TRUE(BackupData(DataPath(), folder));
    EXPECT_EQ(Messages, QStringList());
    EXPECT_EQ(BackupFileIn(folder), folder + "/Dizavove.dbs");
    EXPECT_EQ(DumpDatabaseFile(BackupFileIn(folder)), DumpDatabase(*Connection));
    EXPECT_EQ(Leftovers(folder), QStringList());
    // Only the user may read the copy of the calendar.
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(BackupFileIn(folder)).constData(), &info), 0);
    // Only the owner may read and write the backup copy: mode 0600.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(DatensicherungTest, ASecondBackupReplacesTheFirst)
{
    ASSERT_TRUE(BackupData(DataPath(), BackupPath()));
    // Both changes must appear in the second copy, proving that it replaced the first.
    Connection->ExecSQL("DELETE FROM tab_termine WHERE Gruppe_ID = 'GR00000002'");
    Connection->ExecSQL("UPDATE tab_gruppen SET Bezeichnung = 'Geändert'");
    ASSERT_TRUE(BackupData(DataPath(), BackupPath()));

    EXPECT_EQ(Messages, QStringList());
    const QStringList copy = DumpDatabaseFile(BackupFileIn(BackupPath()));
    EXPECT_EQ(copy, DumpDatabase(*Connection));
    EXPECT_TRUE(copy.contains("tab_gruppen: 'GR00000002'|'Geändert'|NULL"));
    // The replacement leaves no temporary files behind.
    EXPECT_EQ(Leftovers(BackupPath()), QStringList());
}

TEST_F(DatensicherungTest, TheBackupTakesTheCommittedStateWhileAnotherProgramWrites)
{
    TSQLiteDatabase writer(Database());
    // Another connection deletes every appointment in a transaction it never commits.
    writer.BeginTransaction();
    writer.ExecSQL("DELETE FROM tab_termine");
    const QStringList committed = DumpDatabase(*Connection);

    // The backup succeeds despite the open write transaction, and holds the committed rows.
    EXPECT_TRUE(BackupData(DataPath(), BackupPath()));
    writer.Rollback();
    EXPECT_EQ(DumpDatabaseFile(BackupFileIn(BackupPath())), committed);
}

// Makes every write to a file beyond the limit fail, as a full disk would, so a backup breaks off
// halfway. (The tests run as root, for whom a read-only folder is no obstacle.)
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Ignoring SIGXFSZ makes writes past the limit fail with an error instead of ending the
        // process.
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit limited = FOld;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }
    // Not copyable, so the saved limit is restored exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = nullptr;
};

// Every file below a folder with its bytes.
QMap<QString, QByteArray> FolderSnapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Walks subfolders too and keys each file by its full path.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        files.insert(name, FileBytes(name));
    }
    return files;
}

TEST_F(DatensicherungTest, ABackupFailingHalfwayKeepsTheOldCopyAndReportsNoSuccess)
{
    struct Row {
        const char* name;
        std::function<void(DatensicherungTest&)> prepare;
        bool limitWrites;
        QString message;
    } rows[] = {
        {"the disk fills up while the copy is written",
         [](DatensicherungTest& t) { ASSERT_TRUE(BackupData(t.DataPath(), t.BackupPath())); }, true,
         "Fehler beim Kopieren der Sicherungsdaten!" + kCauses},
        {"the old copy cannot be replaced",
         [](DatensicherungTest& t) {
             QDir().mkpath(BackupFileIn(t.BackupPath()) + "/Inhalt");
             QFile f(BackupFileIn(t.BackupPath()) + "/Inhalt/Brief.txt");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("bleibt");
         },
         false, "Fehler beim Entfernen alter Sicherungsdaten!" + kCauses},
    };
    // Larger than the limit below, so the copy cannot be complete.
    Connection->BeginTransaction();
    // 500 rows of 200 characters each, about 100 KB, far above the 16 KB limit used below.
    for (int i = 100; i < 600; ++i)
        Connection->ExecSQL("INSERT INTO tab_termine (Termin_ID, Beschreibung) VALUES (?, ?)",
                            {FormatID("TM", QString::number(i)), QString(200, QChar('x'))});
    Connection->Commit();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a fresh backup folder.
        QDir(BackupPath()).removeRecursively();
        // The first row makes a complete backup to be overwritten. The second makes a folder with
        // the backup file's name, holding a file, so the old copy cannot be removed as a file.
        row.prepare(*this);
        const QMap<QString, QByteArray> before = FolderSnapshot(BackupPath());
        // There must be an old copy to protect.
        ASSERT_FALSE(before.isEmpty());
        Messages.clear();
        bool done = true;
        {
            std::unique_ptr<FileSizeLimit> limit;
            // The limit covers only the BackupData call and is lifted when the block ends.
            if (row.limitWrites)
                limit = std::make_unique<FileSizeLimit>(16 * 1024);
            done = BackupData(DataPath(), BackupPath());
        }
        EXPECT_FALSE(done);
        EXPECT_EQ(Messages, QStringList({row.message}));
        // Every file in the backup folder must keep its exact bytes.
        EXPECT_EQ(FolderSnapshot(BackupPath()), before);
    }
}

TEST_F(DatensicherungTest, ADamagedOrMissingDatabaseIsNotBackedUpAndTheOldCopyStays)
{
    ASSERT_TRUE(BackupData(DataPath(), BackupPath()));
    const QByteArray oldCopy = FileBytes(BackupFileIn(BackupPath()));
    // Closes the program's connection so the database file can be replaced below.
    Connection.reset();
    const QByteArray good = FileBytes(Database());

    struct Row {
        const char* name;
        std::function<void(QByteArray&)> spoil; // null: no database file at all
        QString messageStart;
    } rows[] = {
        {"a page in the middle overwritten",
         [](QByteArray& bytes) {
             // Overwrites bytes 8192 to 16383, the third and fourth 4096-byte pages, but never
             // past the file's end.
             for (qsizetype i = 4096 * 2; i < 4096 * 4 && i < bytes.size(); ++i)
                 bytes[i] = char(0x5A ^ (i & 0xFF));
         },
         "Die Datenbank ist beschädigt und wurde nicht gesichert!"},
        {"no database at all", [](QByteArray& bytes) { bytes.fill('x'); },
         "Die Datenbank konnte nicht gelesen werden und wurde nicht gesichert!"},
        {"the file is missing", nullptr, "Die Datenbank wurde nicht gefunden!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from no database file; the last row leaves it that way.
        QFile::remove(Database());
        if (row.spoil) {
            QByteArray bytes = good;
            row.spoil(bytes);
            QFile f(Database());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        Messages.clear();
        EXPECT_FALSE(BackupData(DataPath(), BackupPath()));
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages.first().startsWith(row.messageStart)) << Messages.first().toStdString();
        // The old copy keeps its bytes, and no temporary file is left.
        EXPECT_EQ(FileBytes(BackupFileIn(BackupPath())), oldCopy);
        EXPECT_EQ(Leftovers(BackupPath()), QStringList());
    }
}

TEST_F(DatensicherungTest, AFailedRestoreLeavesTheCurrentDataAndTheConnectionAlone)
{
    const QByteArray current = FileBytes(Database());
    const QStringList dump = DumpDatabase(*Connection);
    TSQLiteDatabase* before = Connection.get();
    // A real backup to spoil.
    const QString source = Root() + "gut/";
    ASSERT_TRUE(BackupData(DataPath(), source));
    const QByteArray backup = FileBytes(BackupFileIn(source));
    const QString broken = "Die gesicherten Daten sind beschädigt oder stammen nicht aus diesem Programm!\n"
                           "Die aktuellen Daten bleiben unverändert.";

    struct Row {
        const char* name;
        QString folder; // relative to the root; empty text: no folder chosen
        // A null array means no file is written, while QByteArray("") is empty but not null and
        // writes a zero-length file.
        QByteArray bytes; // written as the folder's Dizavove.dbs unless null
        QString message;
    } rows[] = {
        {"a folder without a backup", "leer/", QByteArray(), kNoBackup},
        {"an empty folder text", "", QByteArray(), kNoBackup},
        {"random bytes", "zufall/", QByteArray(5000, '\x7f') + "SQLite format 3", broken},
        {"a truncated backup", "kurz/", backup.left(backup.size() / 2), broken},
        {"an empty file", "null/", QByteArray(""), broken},
    };
    // A sound database of another program: no appointments table.
    {
        // The scope closes the database, so its file is complete before it is read.
        TSQLiteDatabase other(Root() + "fremd.dbs");
        other.ExecSQL("CREATE TABLE notizen (text VARCHAR(50))");
    }
    const QByteArray foreign = FileBytes(Root() + "fremd.dbs");

    for (Row row : rows) {
        SCOPED_TRACE(row.name);
        // An empty folder text is passed as a null string.
        const QString folder = row.folder.isEmpty() ? QString() : Root() + row.folder;
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            if (!row.bytes.isNull()) {
                QFile f(BackupFileIn(folder));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(row.bytes);
            }
        }
        Messages.clear();
        // Every case must fail with one message and leave the data file's bytes, the data folder
        // and the connection unchanged.
        EXPECT_FALSE(RestoreData(Connection, DataPath(), folder));
        EXPECT_EQ(Messages, QStringList({row.message}));
        EXPECT_EQ(FileBytes(Database()), current);
        EXPECT_EQ(Leftovers(DataPath()), QStringList());
        ExpectSameConnectionWorking(before);
    }
    {
        SCOPED_TRACE("a database of another program");
        QDir().mkpath(Root() + "fremd/");
        QFile::copy(Root() + "fremd.dbs", BackupFileIn(Root() + "fremd/"));
        Messages.clear();
        // A sound SQLite file without the appointments table is refused as foreign.
        EXPECT_FALSE(RestoreData(Connection, DataPath(), Root() + "fremd/"));
        EXPECT_EQ(Messages, QStringList({broken}));
        EXPECT_EQ(DumpDatabase(*Connection), dump);
        // The rejected backup is not altered.
        EXPECT_EQ(FileBytes(BackupFileIn(Root() + "fremd/")), foreign);
        ExpectSameConnectionWorking(before);
    }
}

TEST_F(DatensicherungTest, ARestoreReplacesTheDataAndOpensANewConnectionLikeTheOld)
{
    ASSERT_TRUE(BackupData(DataPath(), BackupPath()));
    const QStringList saved = DumpDatabase(*Connection);
    Connection->ExecSQL("DELETE FROM tab_termine");
    Connection->ExecSQL("INSERT INTO tab_gruppen (Gruppe_ID, Bezeichnung) VALUES ('GR00000009', 'Neu')");

    // Restoring replaces the connection with a new one on the same file.
    ASSERT_TRUE(RestoreData(Connection, DataPath(), BackupPath()));
    EXPECT_EQ(Messages, QStringList());
    ASSERT_NE(Connection, nullptr);
    EXPECT_EQ(Connection->FileName(), Database());
    EXPECT_EQ(DumpDatabase(*Connection), saved);
    // The new connection keeps the busy timeout of the old one.
    EXPECT_EQ(Connection->GetTable("PRAGMA busy_timeout").FieldAsInteger(0), 5000);
    EXPECT_EQ(Leftovers(DataPath()), QStringList());
    // The backup stays as it was, ready for the next time.
    EXPECT_EQ(DumpDatabaseFile(BackupFileIn(BackupPath())), saved);
}

TEST_F(DatensicherungTest, ARestoredBackupOfAnOlderVersionGainsTheAllDayColumnButNoDefaultGroup)
{
    QDir().mkpath(BackupPath());
    {
        TSQLiteDatabase old(BackupFileIn(BackupPath()));
        // An older schema: tab_termine without the last column, and no groups table.
        old.ExecSQL("CREATE TABLE tab_termine (Termin_ID VARCHAR(10) PRIMARY KEY, Gruppe_ID VARCHAR(10),"
                    " Datum DATE, Zeit TIME, Bezeichnung VARCHAR(50))");
        old.ExecSQL("INSERT INTO tab_termine VALUES ('TM00000001', 'GR00000001', '2020-02-29', '08:15:00', 'Alt')");
    }
    ASSERT_TRUE(RestoreData(Connection, DataPath(), BackupPath()));
    EXPECT_EQ(Messages, QStringList());
    ASSERT_NE(Connection, nullptr);
    const QStringList dump = DumpDatabase(*Connection);
    // The restored row gains a trailing NULL for the added column.
    EXPECT_TRUE(dump.contains("tab_termine: 'TM00000001'|'GR00000001'|'2020-02-29'|'08:15:00'|'Alt'|NULL"))
        << dump.join('\n').toStdString();
    EXPECT_TRUE(Connection->TableExists("tab_gruppen"));
    // The groups table is created but left empty.
    EXPECT_EQ(GetRecordCount(*Connection, "tab_gruppen"), 0);
}

TEST_F(DatensicherungTest, ARestoreWithoutAnOpenConnectionLeavesNoneOpen)
{
    ASSERT_TRUE(BackupData(DataPath(), BackupPath()));
    const QStringList saved = DumpDatabase(*Connection);
    // With no connection open and the data file removed, the restore still writes the data.
    Connection.reset();
    QFile::remove(Database());
    ASSERT_TRUE(RestoreData(Connection, DataPath(), BackupPath()));
    // No connection is opened when none was open before.
    EXPECT_EQ(Connection, nullptr);
    EXPECT_EQ(DumpDatabaseFile(Database()), saved);
}
} // namespace
