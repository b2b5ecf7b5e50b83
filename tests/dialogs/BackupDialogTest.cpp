// The dialog "Datensicherung" driven through its buttons; the backup and restore themselves are
// tested in tests/platform/DatensicherungTest.cpp.
#include "controls/calendar/KalenderClock.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/Unit_DLG_Backup.h"
#include "platform/Datensicherung.h"
#include "platform/HelpWindow.h"
#include "store/MessageDlg.h"
#include "tests/support/DatabaseDump.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// One record per call to the message handler, kept in call order so tests can check the question
// before the result.
struct Message {
    QString text;
    TMsgDlgType type;
    int sound;
    TMsgDlgButtons buttons;
};

// Each test gets a fresh temporary folder with a "Daten/" subfolder holding a database filled by
// FillDatabase(*Connection, 12), and a handler that records messages instead of showing them.
class BackupDialogTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        QDir().mkpath(DataPath());
        // The dialog takes this unique_ptr, and the restore test expects a different object in it
        // afterwards.
        Connection = std::make_unique<TSQLiteDatabase>(DataPath() + "Dizavove.dbs");
        FillDatabase(*Connection, 12);
        // Messages with only OK, such as errors and success notes, are answered mrOK. Questions
        // get Answer, so a test can cancel them. The previous handler is kept so TearDown can put
        // it back.
        FPrevious = SetMessageHandler([this](const QString& text, TMsgDlgType type, int sound, TMsgDlgButtons buttons) {
            Messages.push_back({text, type, sound, buttons});
            if (buttons == mbOK)
                return int(mrOK);
            return int(Answer);
        });
        // The seconds of this fixed time are dropped in the recorded backup date, which becomes
        // "07.03.2026 09:05".
        SetKalenderNowProvider([] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 42)); });
    }
    void TearDown() override
    {
        SetMessageHandler(FPrevious);
        SetKalenderNowProvider({});
    }

    QString Root() const { return FDir.path(); }
    QString DataPath() const { return FDir.path() + "Daten/"; }

    QStringList Texts() const
    {
        QStringList texts;
        for (const Message& m : Messages)
            texts << m.text;
        return texts;
    }

    std::unique_ptr<TSQLiteDatabase> Connection;
    TKalenderSettings Settings;
    std::vector<Message> Messages;
    // By default every question is confirmed.
    TModalResult Answer = mrOK;

private:
    TempDir FDir;
    MessageHandler FPrevious;
};

void Click(TVistaQuadButton* button)
{
    // The click lands at the button's centre, inside its clickable area.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

TEST_F(BackupDialogTest, ShowsTheSettingsAndEnablesTheBackupOnlyWithAFolder)
{
    Settings.BackupDate = "01.02.2026 18:30";
    TDLG_Backup dialog(nullptr, Connection, Settings, DataPath());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Datensicherung");
    EXPECT_EQ(dialog.size(), QSize(465, 321));
    EXPECT_EQ(dialog.Edit_BackupPath->text(), "");
    EXPECT_TRUE(dialog.Edit_BackupPath->isReadOnly());
    // The path field cannot be reached with Tab, and only the chooser fills it.
    EXPECT_FALSE(dialog.Edit_BackupPath->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(dialog.Label_BackupDate->text(), "01.02.2026 18:30");
    EXPECT_FALSE(dialog.RestoreLoaded());
    EXPECT_EQ(dialog.Button_Backup->Caption(), "Datenbank sichern");
    EXPECT_EQ(dialog.Button_Backup->toolTip(), "Datensicherung starten");
    EXPECT_EQ(dialog.Button_Restore->Caption(), "Wiederherstellen");
    EXPECT_EQ(dialog.Button_Restore->toolTip(), "Gesicherte Daten ins Programm übernehmen");
    EXPECT_EQ(dialog.Button_BackupPath->Caption(), "Verzeichnis wählen...");
    EXPECT_EQ(dialog.Button_Cancel->Caption(), "Abbrechen");

    // Without a folder nothing can be backed up: the click does nothing at all.
    EXPECT_FALSE(dialog.Button_Backup->Enabled());
    EXPECT_TRUE(dialog.Button_Restore->Enabled());
    // The disabled button ignores the click: no question appears, and the dialog stays open.
    Click(dialog.Button_Backup);
    EXPECT_TRUE(Messages.empty());
    EXPECT_TRUE(dialog.isVisible());

    // A chosen folder enables it at the timer's next round.
    const QString folder = Root() + "Siche rung ä";
    QDir().mkpath(folder);
    bool chooserSeen = false;
    // Click blocks inside the chooser's modal loop, so this zero timer fires while the chooser is
    // open and drives it from there.
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        chooserSeen = true;
        EXPECT_EQ(chooser->windowTitle(), "Verzeichnis wählen...");
        EXPECT_EQ(chooser->fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(chooser->testOption(QFileDialog::ShowDirsOnly));
        // With no backup path set, the chooser opens in the home folder.
        EXPECT_EQ(QDir(chooser->directory()).canonicalPath(), QDir::home().canonicalPath());
        chooser->setDirectory(Root());
        chooser->selectFile(folder);
        static_cast<QDialog*>(chooser)->accept(); // QFileDialog::accept, as its Choose button
    });
    Click(dialog.Button_BackupPath);
    EXPECT_TRUE(chooserSeen);
    EXPECT_EQ(dialog.Edit_BackupPath->text(), folder);
    EXPECT_EQ(dialog.Edit_BackupPath->toolTip(), folder);
    // qWaitFor polls for up to 1000 ms until the timer has enabled the button.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.Button_Backup->Enabled(); }, 1000));
    EXPECT_TRUE(Settings.BackupPath.isEmpty()); // taken only when an operation starts

    // Escape presses Abbrechen.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(BackupDialogTest, ABackupAsksFirstThenCopiesNotesTheTimeAndCloses)
{
    // This nested folder does not exist beforehand, yet the backup file later read from it must
    // exist.
    const QString folder = Root() + "Sicherung/neu";
    Settings.BackupPath = folder;
    {
        SCOPED_TRACE("the question answered with Abbrechen");
        // The first dialog lives in its own block, so it is destroyed before the second one is
        // built.
        Answer = mrCancel;
        TDLG_Backup dialog(nullptr, Connection, Settings, DataPath());
        dialog.show();
        Click(dialog.Button_Backup);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(QFile::exists(BackupFileIn(folder)));
        EXPECT_EQ(Settings.BackupDate, "");
    }
    Messages.clear();
    Answer = mrOK;
    TDLG_Backup dialog(nullptr, Connection, Settings, DataPath());
    dialog.show();
    Click(dialog.Button_Backup);
    // Exactly two messages appear: the confirmation question, then the success note.
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[0].text, "Soll die Datensicherung jetzt durchgeführt werden?");
    EXPECT_EQ(Messages[0].type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(Messages[0].sound, msQuestion);
    EXPECT_EQ(Messages[0].buttons, mbOK | mbCancel);
    EXPECT_EQ(Messages[1].text, "Die Datensicherung wurde erfolgreich abgeschlossen.");
    EXPECT_EQ(Messages[1].type, TMsgDlgType::mtInformation);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.RestoreLoaded());
    // The backup file must hold exactly the same tables and rows as the live database.
    EXPECT_EQ(DumpDatabaseFile(BackupFileIn(folder)), DumpDatabase(*Connection));
    EXPECT_EQ(Settings.BackupDate, "07.03.2026 09:05");

    // The next time the dialog shows that time.
    TDLG_Backup next(nullptr, Connection, Settings, DataPath());
    EXPECT_EQ(next.Label_BackupDate->text(), "07.03.2026 09:05");
    EXPECT_EQ(next.Edit_BackupPath->text(), folder);
}

TEST_F(BackupDialogTest, AFailedOperationKeepsTheDialogOpenAndTheBackupTime)
{
    Settings.BackupDate = "01.02.2026 18:30";
    struct Row {
        const char* name;
        QString folder;
        bool restore;
        QString message;
    } rows[] = {
        {"backup into the data folder", DataPath().toUpper(), false,
         "Backup- und Datenverzeichnis dürfen nicht identisch sein!"},
        {"restore from a folder without a backup", Root(), true, "Es wurden keine gesicherten Daten gefunden!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Settings.BackupPath = row.folder;
        TDLG_Backup dialog(nullptr, Connection, Settings, DataPath());
        dialog.show();
        // A failed operation must not replace the connection, so its address is kept for
        // comparison.
        TSQLiteDatabase* before = Connection.get();
        Messages.clear();
        Click(row.restore ? dialog.Button_Restore : dialog.Button_Backup);
        ASSERT_EQ(Messages.size(), 2u);
        // Messages[0] is the confirmation, answered OK. The error follows it.
        EXPECT_EQ(Messages[1].text, row.message);
        EXPECT_EQ(Messages[1].type, TMsgDlgType::mtError);
        EXPECT_EQ(Messages[1].sound, msError);
        EXPECT_EQ(Messages[1].buttons, mbOK);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.RestoreLoaded());
        EXPECT_EQ(Settings.BackupDate, "01.02.2026 18:30");
        EXPECT_EQ(Settings.BackupPath, row.folder);
        EXPECT_EQ(Connection.get(), before);
    }
}

TEST_F(BackupDialogTest, ARestoreWarnsFirstThenReplacesTheDataAndReportsIt)
{
    const QString folder = Root() + "Sicherung";
    // The backup is made directly, then the entries are deleted, so a successful restore visibly
    // brings them back.
    ASSERT_TRUE(BackupData(DataPath(), folder));
    const QStringList saved = DumpDatabase(*Connection);
    Connection->ExecSQL("DELETE FROM tab_termine");
    Settings.BackupPath = folder;
    Settings.BackupDate = "01.02.2026 18:30";
    {
        SCOPED_TRACE("the warning answered with Abbrechen");
        Answer = mrCancel;
        TDLG_Backup dialog(nullptr, Connection, Settings, DataPath());
        dialog.show();
        Click(dialog.Button_Restore);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.RestoreLoaded());
        EXPECT_EQ(GetRecordCount(*Connection, "tab_termine"), 0);
    }
    Messages.clear();
    Answer = mrOK;
    TDLG_Backup dialog(nullptr, Connection, Settings, DataPath());
    dialog.show();
    TSQLiteDatabase* before = Connection.get();
    Click(dialog.Button_Restore);
    // Only the warning appears; a restore reports no separate success message.
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].text, "Beim Wiederherstellen werden die aktuellen Daten überschrieben!");
    EXPECT_EQ(Messages[0].type, TMsgDlgType::mtInformation);
    EXPECT_EQ(Messages[0].sound, msInformation);
    EXPECT_EQ(Messages[0].buttons, mbOK | mbCancel);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.RestoreLoaded());
    ASSERT_NE(Connection, nullptr);
    // The restore replaces the connection object with one that holds the saved data.
    EXPECT_NE(Connection.get(), before);
    EXPECT_EQ(DumpDatabase(*Connection), saved);
    EXPECT_EQ(Settings.BackupDate, "01.02.2026 18:30"); // a restore is no backup
}

TEST_F(BackupDialogTest, TheHelpButtonOpensTheBackupTopic)
{
    TDLG_Backup dialog(nullptr, Connection, Settings, DataPath());
    dialog.show();
    // The help button shows a picture and no caption.
    EXPECT_EQ(dialog.Button_Help->Caption(), "");
    EXPECT_FALSE(dialog.Button_Help->PicIdle().isNull());
    Click(dialog.Button_Help);
    THelpWindow* help = CurrentHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Browser()->source().toString(), HelpPageUrl(1008));
    // Closing the window stops it from staying open into later tests.
    help->close();
}
} // namespace
