/*
 * Drives the main window's group commands through real key presses, clicks and modal dialogs
 * against an in-memory database. It then checks the group list, the stored rows and how often
 * TermineLoaded was emitted. A dialog is answered by WhenShown, which must be called before the
 * command that opens the dialog, so its zero-delay timer fires inside the dialog's modal loop.
 * Message boxes go to a handler that records each text and returns the fixture's current Answer,
 * so a test sets Answer before the command.
 */
#include "KalenderFixture.h"

#include "controls/calendar/ZelvoMonthCalendar.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgComboBox.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "controls/kit/VistaGradPanel.h"
#include "kalender/Unit_Kalender.h"
#include "kalender/Unit_Var.h"
#include "kalender/dialogs/Unit_DLG_Config.h"
#include "kalender/dialogs/Unit_DLG_Gruppe.h"
#include "kalender/dialogs/Unit_DLG_Info.h"
#include "store/MessageDlg.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Acts on the modal dialog of type D once it runs; `seen` tells whether it came at all.
template <class D> void WhenShown(std::function<void(D&)> act, bool* seen = nullptr)
{
    // act is captured by value because the timer fires after WhenShown has returned, and seen must
    // still be alive at that moment. If the active modal widget is not a D, act is not run.
    QTimer::singleShot(0, [act, seen] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (seen)
            *seen = dialog != nullptr;
        if (dialog)
            act(*dialog);
    });
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A main window on an in-memory database: "Familie" with two appointments, "Arbeit" with one.
class GruppenCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FOldHandler = SetMessageHandler([this](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
            Messages << text;
            return Answer;
        });
        // ":memory:" gives each test a fresh SQLite database of its own, which is gone once the
        // connection is closed.
        SQLiteDB = std::make_unique<TSQLiteDatabase>(QStringLiteral(":memory:"));
        ASSERT_TRUE(CreateTables(*SQLiteDB));
        InsertGruppe(*SQLiteDB, "GR00000001", "Familie");
        InsertGruppe(*SQLiteDB, "GR00000002", "Arbeit");
        InsertTermin(*SQLiteDB, {"TM00000001", "GR00000001", "2024-05-06", "10:00:00", "Zahnarzt"});
        InsertTermin(*SQLiteDB, {"TM00000002", "GR00000001", "2024-05-07", "11:00:00", "Elternabend"});
        InsertTermin(*SQLiteDB, {"TM00000003", "GR00000002", "2024-05-06", "09:00:00", "Sitzung"});
        // The settings file is named inside the scratch folder but is not written.
        IniFileName = FDir.file(QStringLiteral("Dizavove.ini"));
        Form = std::make_unique<TForm_Kalender>();
        Form->FormCreate();
        Form->resize(900, 600);
        Form->ShowForm();
        QApplication::processEvents();
        Messages.clear(); // what the start said (no printer here) is not the commands' business
    }
    void TearDown() override
    {
        Form.reset();
        SQLiteDB.reset();
        SetMessageHandler(FOldHandler);
    }
    TZelvoDsgListBox* List() const { return Form->GruppenList(); }
    QStringList ListTexts() const
    {
        QStringList texts;
        for (int i = 0; i < List()->count(); ++i)
            texts << List()->ItemText(i);
        return texts;
    }
    // Returns the first field of the result, as used for the COUNT(*) queries.
    int Count(const char* sql) { return int(SQLiteDB->GetTable(sql).FieldAsInteger(0)); }

    TempDir FDir;
    std::unique_ptr<TForm_Kalender> Form;
    QStringList Messages;
    int Answer = mrYes;
    MessageHandler FOldHandler;
};

TEST_F(GruppenCommandsTest, NewGroupIsAppendedCheckedAndSelectedWithoutReload)
{
    // The spy counts appointment reloads, and adding a group must cause none.
    QSignalSpy reloads(Form.get(), &TForm_Kalender::TermineLoaded);
    WhenShown<TDLG_Gruppe>([](TDLG_Gruppe& dialog) {
        // The name is typed with surrounding blanks, so the expected "Sport" shows that they are
        // trimmed.
        QTest::keyClicks(dialog.NameEdit(), QStringLiteral("  Sport  "));
        Click(dialog.SaveButton());
    });
    Form->ToolButton("TB_Gruppe_Add")->click();
    EXPECT_EQ(ListTexts(), (QStringList{"Familie", "Arbeit", "Sport"}));
    const auto* data = List()->ItemObjectAs<TGruppeData>(2);
    ASSERT_NE(data, nullptr);
    // The new ID follows the two existing ones.
    EXPECT_EQ(data->Gruppe_ID, QStringLiteral("GR00000003"));
    EXPECT_TRUE(data->Checked);
    EXPECT_EQ(List()->ItemIndex(), 2);
    EXPECT_EQ(reloads.count(), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_gruppen WHERE Bezeichnung = 'Sport'"), 1);
}

TEST_F(GruppenCommandsTest, AFailedSaveLeavesTheListWithoutANewItem)
{
    // The trigger makes every insert into tab_gruppen fail, so the save cannot succeed.
    SQLiteDB->ExecSQL("CREATE TRIGGER voll BEFORE INSERT ON tab_gruppen BEGIN SELECT RAISE(ABORT, 'voll'); END");
    bool stayedOpen = false;
    WhenShown<TDLG_Gruppe>([&](TDLG_Gruppe& dialog) {
        QTest::keyClicks(dialog.NameEdit(), QStringLiteral("Sport"));
        Click(dialog.SaveButton());
        stayedOpen = dialog.isVisible();
        // Cancel closes the dialog that the failed save left open, which lets the toolbar click
        // return.
        Click(dialog.CancelButton());
    });
    Form->ToolButton("TB_Gruppe_Add")->click();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Messages.size(), 1);
    EXPECT_EQ(ListTexts(), (QStringList{"Familie", "Arbeit"}));
}

TEST_F(GruppenCommandsTest, EnterAndDoubleClickRenameTheSelectedGroupInPlace)
{
    List()->setFocus();
    List()->SetItemIndex(1);
    const bool checkedBefore = List()->ItemObjectAs<TGruppeData>(1)->Checked;
    WhenShown<TDLG_Gruppe>([](TDLG_Gruppe& dialog) {
        EXPECT_EQ(dialog.NameEdit()->text(), QStringLiteral("Arbeit"));
        // A name with double quotes checks that it is stored and shown exactly as typed.
        dialog.NameEdit()->setText(QStringLiteral("Büro \"Nord\""));
        Click(dialog.SaveButton());
    });
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_EQ(ListTexts(), (QStringList{"Familie", "Büro \"Nord\""}));
    EXPECT_EQ(List()->ItemObjectAs<TGruppeData>(1)->Gruppe_ID, QStringLiteral("GR00000002"));
    // Renaming keeps the group's ID, its check state and the selection.
    EXPECT_EQ(List()->ItemObjectAs<TGruppeData>(1)->Checked, checkedBefore);
    EXPECT_EQ(List()->ItemIndex(), 1);

    bool seen = false;
    WhenShown<TDLG_Gruppe>([](TDLG_Gruppe& dialog) { Click(dialog.CancelButton()); }, &seen);
    const QRect item = List()->visualRect(List()->model()->index(0, 0));
    List()->SetItemIndex(0);
    // The double-click lands on row 0 at x = 80, and cancelling the dialog it opens leaves both
    // names unchanged.
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, QPoint(80, item.center().y()));
    EXPECT_TRUE(seen);
    EXPECT_EQ(ListTexts(), (QStringList{"Familie", "Büro \"Nord\""}));
}

TEST_F(GruppenCommandsTest, DeleteRemovesTheGroupWithItsAppointmentsAndReloads)
{
    QSignalSpy reloads(Form.get(), &TForm_Kalender::TermineLoaded);
    List()->setFocus();
    List()->SetItemIndex(0);
    // Delete on the focused list asks exactly once, and the handler answers Yes.
    QTest::keyClick(List(), Qt::Key_Delete);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages.first(),
              QStringLiteral("Sind Sie sicher, dass die Gruppe \"Familie\" und alle zugehörenden Termine gelöscht werden sollen?"));
    EXPECT_EQ(ListTexts(), QStringList{"Arbeit"});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_termine WHERE Gruppe_ID = 'GR00000001'"), 0);
    // Of the three appointments, only Arbeit's Sitzung is left.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_termine"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_gruppen"), 1);
    EXPECT_GE(reloads.count(), 1);
}

TEST_F(GruppenCommandsTest, DeleteAnsweredNoOrFailingChangesNothing)
{
    List()->SetItemIndex(0);
    QTest::qWait(350); // the timer enables the button for the selection
    ASSERT_TRUE(Form->ToolButton("TB_Gruppe_Delete")->isEnabled());
    // With the answer No, the command ends before anything is deleted.
    Answer = mrNo;
    Form->ToolButton("TB_Gruppe_Delete")->click();
    EXPECT_EQ(ListTexts(), (QStringList{"Familie", "Arbeit"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_termine"), 3);

    // The group row refuses to go after its appointments went: all or nothing.
    Answer = mrYes;
    Messages.clear();
    // The trigger blocks the group delete, which comes after the appointment delete. Three
    // appointments still being there shows that both deletes are undone together.
    SQLiteDB->ExecSQL("CREATE TRIGGER halt BEFORE DELETE ON tab_gruppen BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    Form->ToolButton("TB_Gruppe_Delete")->click();
    ASSERT_FALSE(Messages.isEmpty());
    EXPECT_EQ(Messages.last(), QStringLiteral("Die Gruppe konnte nicht gelöscht werden!"));
    EXPECT_EQ(ListTexts(), (QStringList{"Familie", "Arbeit"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_termine"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_gruppen"), 2);
}

TEST_F(GruppenCommandsTest, EditAndDeleteFollowTheSelectionWithinATimerTick)
{
    QToolButton* edit = Form->ToolButton("TB_Gruppe_Edit");
    QToolButton* remove = Form->ToolButton("TB_Gruppe_Delete");
    EXPECT_TRUE(Form->ToolButton("TB_Gruppe_Add")->isEnabled());
    // With no selection, edit and delete are disabled once the timer has ticked; selecting a row
    // enables them again.
    List()->SetItemIndex(-1);
    QTest::qWait(350);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    List()->SetItemIndex(1);
    QTest::qWait(350);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(remove->isEnabled());
}

TEST_F(GruppenCommandsTest, SettingsWithANewRegionUpdateTheStatusAndReloadTheShownPeriod)
{
    QSignalSpy reloads(Form.get(), &TForm_Kalender::TermineLoaded);
    WhenShown<TDLG_Config>([](TDLG_Config& dialog) {
        // Index 17 becomes region 17: the status text reads "Region: Alle Bundesländer", both
        // calendars take it over, and the shown period is reloaded once.
        dialog.RegionBox()->setCurrentIndex(17);
        Click(dialog.OKButton());
    });
    QTest::keyClick(Form.get(), Qt::Key_F9);
    EXPECT_EQ(Form->Settings().Region, 17);
    EXPECT_EQ(Form->StatusPanel()->Caption(), QStringLiteral("Region: Alle Bundesländer"));
    EXPECT_EQ(Form->TerminKalender()->Region(), 17);
    EXPECT_EQ(Form->MonthCalendar()->Region(), 17);
    EXPECT_EQ(reloads.count(), 1);

    reloads.clear();
    WhenShown<TDLG_Config>([](TDLG_Config& dialog) {
        dialog.RegionBox()->setCurrentIndex(3);
        // Cancel keeps region 17, although the box showed 3, and nothing is reloaded.
        Click(dialog.CancelButton());
    });
    Form->ToolButton("TB_Config")->click();
    EXPECT_EQ(Form->Settings().Region, 17);
    EXPECT_EQ(Form->StatusPanel()->Caption(), QStringLiteral("Region: Alle Bundesländer"));
    EXPECT_EQ(reloads.count(), 0);
}

TEST_F(GruppenCommandsTest, F11OpensTheInformationWindow)
{
    bool seen = false;
    // Closing the dialog with done lets the F11 key press return.
    WhenShown<TDLG_Info>([](TDLG_Info& dialog) { dialog.done(QDialog::Accepted); }, &seen);
    QTest::keyClick(Form.get(), Qt::Key_F11);
    EXPECT_TRUE(seen);
}

} // namespace
