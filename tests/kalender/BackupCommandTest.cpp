// The main window's backup command: after a restore the window shows the restored data with every
// group unchecked.
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "kalender/Unit_Kalender.h"
#include "kalender/Unit_Var.h"
#include "kalender/dialogs/Unit_DLG_Backup.h"
#include "platform/Datensicherung.h"
#include "store/MessageDlg.h"
#include "tests/kalender/KalenderFixture.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Builds an on-disk database in a scratch Daten folder, since a backup copies files, with both
// groups ticked by Checked=11. The clock is fixed at 31 January 2024 10:00, and a message handler
// records every text and answers OK.
class BackupCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FOldHandler = SetMessageHandler([this](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
            Messages << text;
            return int(mrOK);
        });
        // The fixed clock makes Zahnarzt on 2024-01-31 a today entry and makes the stored
        // BackupDate predictable.
        SetKalenderNowProvider([] { return QDateTime(QDate(2024, 1, 31), QTime(10, 0)); });
        DataPath = FDir.path() + "Daten/";
        QDir().mkpath(DataPath);
        DatabaseFile = DataPath + "Dizavove.dbs";
        SQLiteDB = std::make_unique<TSQLiteDatabase>(DatabaseFile);
        CreateTables(*SQLiteDB);
        AddMissingColumn(*SQLiteDB, "tab_termine", "GanzTag", "TINYINT");
        InsertGruppe(*SQLiteDB, "GR00000001", "Meine Termine");
        InsertGruppe(*SQLiteDB, "GR00000002", "Arbeit");
        InsertTermin(*SQLiteDB, {"TM00000001", "GR00000001", "2024-01-31", "09:00:00", "Zahnarzt"});
        InsertTermin(*SQLiteDB, {"TM00000002", "GR00000002", "2024-01-12", "10:00:00", "Messe"});
        IniFileName = FDir.file("Dizavove.ini");
        QFile ini(IniFileName);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[GRUPPEN]\nChecked=11\n");
    }
    void TearDown() override
    {
        // The form is destroyed before the database it reads, and the clock and message handler
        // are restored last.
        Form.reset();
        SQLiteDB.reset();
        SetKalenderNowProvider({});
        SetMessageHandler(FOldHandler);
    }

    TForm_Kalender& Open()
    {
        Form = std::make_unique<TForm_Kalender>();
        Form->FormCreate();
        Form->ShowForm();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        // Messages from the start are dropped, so tests see only those caused by their own
        // commands.
        Messages.clear();
        return *Form;
    }

    // Presses F10 and, in the dialog it opens, the button `pick` chooses.
    void BackupDialogWith(const std::function<TVistaQuadButton*(TDLG_Backup&)>& pick)
    {
        bool seen = false;
        // The zero-delay timer is queued before F10 and fires inside the dialog's modal loop. If
        // no backup dialog is active, the assertion leaves the lambda and seen stays false.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TDLG_Backup*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            TVistaQuadButton* button = pick(*dialog);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            // A failed restore leaves the dialog open: the user cancels then.
            if (dialog->isVisible())
                dialog->reject();
        });
        QTest::keyClick(Form->GruppenList(), Qt::Key_F10);
        EXPECT_TRUE(seen);
    }

    int EntryCount() const { return int(Form->TerminKalender()->Termine().size()); }

    std::unique_ptr<TForm_Kalender> Form;
    QStringList Messages;

private:
    TempDir FDir;
    MessageHandler FOldHandler;
};

TEST_F(BackupCommandTest, AfterARestoreEveryGroupIsUncheckedTheCalendarEmptyAndTheUserTold)
{
    const QString folder = DataPath + "../Sicherung";
    ASSERT_TRUE(BackupData(DataPath, folder));
    // The group added and the appointments deleted after the backup make a restore visible: two
    // groups instead of three, and the appointments back.
    InsertGruppe(*SQLiteDB, "GR00000003", "Nach der Sicherung");
    SQLiteDB->ExecSQL("DELETE FROM tab_termine");
    TForm_Kalender& form = Open();
    form.Settings().BackupPath = folder;
    ASSERT_EQ(form.GruppenList()->count(), 3);
    // The third group is not covered by Checked=11, so it starts unchecked.
    ASSERT_EQ(form.GetGruppenChecked(), "110");

    BackupDialogWith([](TDLG_Backup& d) { return d.Button_Restore; });

    EXPECT_EQ(Messages.last(), "Beim Wiederherstellen der Daten wurde auch die Gruppenliste wieder hergestellt, so "
                               "dass die Gruppen neu gewählt werden müssen!");
    ASSERT_NE(SQLiteDB, nullptr);
    EXPECT_EQ(form.GruppenList()->count(), 2);
    EXPECT_EQ(form.GetGruppenChecked(), "00");
    EXPECT_EQ(EntryCount(), 0);
    EXPECT_EQ(form.HeuteList()->count(), 0);

    // The restored appointments are there as soon as their group is checked again.
    form.ToggleGruppe(0);
    EXPECT_EQ(EntryCount(), 1);
    EXPECT_EQ(form.HeuteList()->count(), 1);
}

TEST_F(BackupCommandTest, ABackupOrAFailedRestoreReloadsNothing)
{
    TForm_Kalender& form = Open();
    form.Settings().BackupPath = DataPath + "../leer";
    QDir().mkpath(form.Settings().BackupPath);
    const int entries = EntryCount();
    // This row is added behind the form's back, so EntryCount would change if either command
    // reloaded.
    InsertTermin(*SQLiteDB, {"TM00000009", "GR00000001", "2024-01-30", "09:00:00", "Ungeladen"});

    BackupDialogWith([](TDLG_Backup& d) { return d.Button_Restore; });
    EXPECT_EQ(Messages.last(), "Es wurden keine gesicherten Daten gefunden!");
    BackupDialogWith([](TDLG_Backup& d) { return d.Button_Backup; });
    EXPECT_EQ(Messages.last(), "Die Datensicherung wurde erfolgreich abgeschlossen.");
    // This value comes from the fixed clock set in SetUp.
    EXPECT_EQ(form.Settings().BackupDate, "31.01.2024 10:00");

    EXPECT_EQ(form.GetGruppenChecked(), "11");
    EXPECT_EQ(EntryCount(), entries);
}
} // namespace
