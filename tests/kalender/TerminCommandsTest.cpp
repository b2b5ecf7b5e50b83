// The main window opens the appointment dialogs from its days, entries, today list and tool bar,
// with the right preset, and reloads after a save.
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/KalenderTag.h"
#include "controls/calendar/ZelvoCalendarForm.h"
#include "controls/calendar/ZelvoDatePickerEdit.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgComboBox.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "controls/kit/ZelvoDsgMaskEdit.h"
#include "kalender/KalenderActions.h"
#include "kalender/KalenderLoad.h"
#include "kalender/TerminCommands.h"
#include "kalender/Unit_Kalender.h"
#include "kalender/Unit_Var.h"
#include "kalender/dialogs/Unit_DLG_Termin.h"
#include "kalender/dialogs/Unit_DLG_Termine_Edit.h"
#include "platform/IniFile.h"
#include "store/MessageDlg.h"
#include "tests/kalender/KalenderFixture.h"
#include "tests/kalender/ModalDialogs.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Holds what the appointment dialog showed when it opened, filled by Answer before any text is
// typed.
struct TSeen {
    QString Title;
    QString Datum;
    QString Gruppe;
    QString Bezeichnung;
};

class TerminCommandsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // Every message box is recorded instead of shown and answered with OK, so tests can assert
        // which messages appeared without blocking on a modal box.
        FOldHandler = SetMessageHandler([this](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
            FMessages << text;
            return int(mrOK);
        });
        // Pins "now" to 31 Jan 2024 10:00, the day of the Zahnarzt entry, so the tool bar's new
        // appointment presets 31.01.2024 and the today list holds that entry.
        SetKalenderNowProvider([] { return QDateTime(QDate(2024, 1, 31), QTime(10, 0)); });
        SQLiteDB = std::make_unique<TSQLiteDatabase>(QStringLiteral(":memory:"));
        CreateTables(*SQLiteDB);
        InsertGruppe(*SQLiteDB, "GR00000001", "Meine Termine");
        InsertGruppe(*SQLiteDB, "GR00000002", "Arbeit");
        InsertTermin(*SQLiteDB, {"TM00000001", "GR00000001", "2024-01-31", "09:00:00", "Zahnarzt"});
        // The ini file is written before the form is created, so the form starts with these group
        // settings.
        IniFileName = FDir.file(QStringLiteral("Dizavove.ini"));
        QFile f(IniFileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[GRUPPEN]\nChecked=11\n");
        f.close();
        FForm = std::make_unique<TForm_Kalender>();
        FForm->FormCreate();
        FForm->ShowForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
        // New appointments are expected to preset the selected group, so each new-appointment case
        // checks for "Arbeit".
        FForm->GruppenList()->SetItemIndex(1); // "Arbeit"
        // Drops any messages raised while the form loaded, so each test sees only its own.
        FMessages.clear();
    }
    void TearDown() override
    {
        // The form is destroyed before the database, then the clock and message handler are
        // restored so later tests start clean.
        FForm.reset();
        SQLiteDB.reset();
        SetKalenderNowProvider({});
        SetMessageHandler(FOldHandler);
    }
    // Answers the appointment dialog: notes what it shows, then types `title` and saves, or
    // cancels when `title` is empty.
    std::function<void(QDialog&)> Answer(const QString& title)
    {
        return [this, title](QDialog& d) {
            auto* dialog = qobject_cast<TDLG_Termin*>(&d);
            ASSERT_NE(dialog, nullptr);
            // Recorded before the title is typed, so FSeen keeps the dialog's preset values rather
            // than the answer.
            FSeen = {dialog->windowTitle(), dialog->DatumEdit()->text(), dialog->GruppeBox()->currentText(),
                     dialog->BezeichnungEdit()->text()};
            if (title.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->BezeichnungEdit()->setText(title);
            dialog->SaveButton()->Click();
        };
    }
    // Returns the calendar cell showing `day`, or nullptr when that day is not among the shown
    // cells.
    TKalenderTag* Cell(const QDate& day) const
    {
        for (TKalenderTag* tag : FForm->TerminKalender()->KalenderTage())
            if (tag->Datum().date() == day)
                return tag;
        return nullptr;
    }
    // Counts the entries the calendar currently holds, which changes only when the period is
    // reloaded.
    int Entries() const { return int(FForm->TerminKalender()->Termine().size()); }
    // Waits 20 times 10 ms so queued events, the modal answer and any reload finish before the
    // checks run.
    void Settle()
    {
        for (int i = 0; i < 20; ++i)
            QTest::qWait(10);
    }

    TempDir FDir;
    std::unique_ptr<TForm_Kalender> FForm;
    QStringList FMessages;
    MessageHandler FOldHandler;
    TSeen FSeen;
};

TEST_F(TerminCommandsTest, NewAppointmentFromEveryPlaceWithItsDateAndTheSelectedGroup)
{
    struct Case {
        const char* name;
        std::function<void(TerminCommandsTest&)> open;
        const char* datum;
    };
    const Case cases[] = {
        {"TB_Termin_New", [](TerminCommandsTest& t) { t.FForm->Actions()->Get(TKalenderCommand::Termin_New)->trigger(); },
         "31.01.2024"},
        {"double-click on a day", [](TerminCommandsTest& t) {
             TKalenderTag* cell = t.Cell(QDate(2024, 1, 17));
             ASSERT_NE(cell, nullptr);
             // Double-clicks centred horizontally, 5 pixels above the cell's bottom edge.
             QTest::mouseDClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() - 5));
         }, "17.01.2024"},
        {"Enter on a day", [](TerminCommandsTest& t) {
             TKalenderTag* cell = t.Cell(QDate(2024, 1, 10));
             ASSERT_NE(cell, nullptr);
             // The click selects the day first, so the following Return on the calendar acts on 10
             // Jan.
             QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() - 5));
             QTest::keyClick(t.FForm->TerminKalender(), Qt::Key_Return);
         }, "10.01.2024"},
    };
    // Each case must add exactly one entry; the count is carried forward so the cases can run one
    // after another.
    int entries = Entries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FSeen = {};
        // The title carries the running count, so each case saves a distinct appointment.
        const QString title = QStringLiteral("Neu %1").arg(entries);
        // The answer is in place before the dialog opens and ends with the loop iteration; its
        // Titles must list exactly one dialog per case.
        TModalAnswer answer(Answer(title));
        c.open(*this);
        Settle();
        EXPECT_EQ(answer.Titles, QStringList{"Neuer Termin..."});
        EXPECT_EQ(FSeen.Datum, c.datum);
        EXPECT_EQ(FSeen.Gruppe, "Arbeit");
        EXPECT_EQ(Entries(), entries + 1) << "the period reloads after OK";
        entries = Entries();
    }
    // None of the three ways of opening may raise a message box.
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join('|').toStdString();
}

TEST_F(TerminCommandsTest, EditFromAnEntryAndTheTodayList)
{
    struct Case {
        const char* name;
        std::function<void(TerminCommandsTest&)> open;
    };
    const Case cases[] = {
        {"entry click", [](TerminCommandsTest& t) {
             // Emits the calendar's entry-click signal directly with the 31 Jan cell and the
             // entry's id.
             emit t.FForm->TerminKalender()->TerminClick(t.Cell(QDate(2024, 1, 31)), "TM00000001");
         }},
        {"today list double-click", [](TerminCommandsTest& t) {
             TZelvoDsgListBox* list = t.FForm->HeuteList();
             ASSERT_EQ(list->count(), 1);
             list->SetItemIndex(0);
             // A single click precedes the double-click, as a user's would.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
         }},
        {"today list Enter", [](TerminCommandsTest& t) {
             t.FForm->HeuteList()->SetItemIndex(0);
             QTest::keyClick(t.FForm->HeuteList(), Qt::Key_Return);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FSeen = {};
        // An empty title cancels, so nothing is saved and each case still sees the unchanged
        // "Zahnarzt".
        TModalAnswer answer(Answer(QString()));
        c.open(*this);
        Settle();
        EXPECT_EQ(answer.Titles, QStringList{"Termin bearbeiten..."});
        EXPECT_EQ(FSeen.Bezeichnung, "Zahnarzt");
        EXPECT_EQ(FSeen.Gruppe, "Meine Termine");
    }
    // A saved edit shows at once.
    TModalAnswer answer(Answer("Zahnarzt 2"));
    emit FForm->TerminKalender()->TerminClick(Cell(QDate(2024, 1, 31)), "TM00000001");
    Settle();
    // The today list shows time and title separated by two spaces, here "09:00  Zahnarzt 2".
    EXPECT_EQ(FForm->HeuteList()->ItemText(0), "09:00  Zahnarzt 2");
}

TEST_F(TerminCommandsTest, AFaultyAppointmentOpensForCorrectionAndReloadsAfterOK)
{
    // The time "9:30" lacks the "HH:MM:SS" form of the other rows, which makes this entry the
    // faulty one.
    InsertTermin(*SQLiteDB, {"TM00000009", "GR00000001", "2024-01-20", "9:30", "Kaputt"});
    TModalAnswer answer([this](QDialog& d) {
        auto* dialog = qobject_cast<TDLG_Termin*>(&d);
        ASSERT_NE(dialog, nullptr);
        FSeen.Bezeichnung = dialog->BezeichnungEdit()->text();
        // Typing "09:30" corrects the time; the check below expects it stored as "09:30:00".
        dialog->ZeitEdit()->setText("09:30");
        dialog->SaveButton()->Click();
    });
    // Loading finds the faulty entry, raises FaultyTerminMessage and opens the edit dialog for it.
    FForm->LoadTermine();
    Settle();
    EXPECT_EQ(FMessages, QStringList{FaultyTerminMessage});
    EXPECT_EQ(answer.Titles, QStringList{"Termin bearbeiten..."});
    EXPECT_EQ(FSeen.Bezeichnung, "Kaputt");
    TSQLiteTable t = SQLiteDB->GetTable("SELECT Zeit FROM tab_termine WHERE Termin_ID='TM00000009'");
    EXPECT_EQ(t.FieldAsString(0), "09:30:00") << FMessages.join("|").toStdString();
    // Still one message: the reload after saving found no faulty entry left.
    EXPECT_EQ(FMessages.size(), 1) << "the reload after OK finds nothing faulty";
}

TEST_F(TerminCommandsTest, DayDialogListsTheDayOfTheTickedGroups)
{
    // A second entry on the same day in the other group, so the day dialog must list both groups.
    InsertTermin(*SQLiteDB, {"TM00000002", "GR00000002", "2024-01-31", "11:00:00", "Besprechung"});
    FForm->LoadTermine();
    QStringList shown;
    {
        // Reads every line the day dialog lists, then cancels it.
        TModalAnswer answer([&](QDialog& d) {
            auto* dialog = qobject_cast<TDLG_Termine_Edit*>(&d);
            ASSERT_NE(dialog, nullptr);
            for (int i = 0; i < dialog->List()->count(); ++i)
                shown << dialog->List()->ItemText(i);
            dialog->reject();
        });
        // The inner block ends the answer before the check, so no later dialog is handled by it.
        TermineTagEdit(*FForm, QDate(2024, 1, 31));
    }
    // Both groups' entries appear, sorted by time.
    EXPECT_EQ(shown, (QStringList{"09:00  Zahnarzt", "11:00  Besprechung"}));
}

} // namespace
