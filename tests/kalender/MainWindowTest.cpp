// The main window on an in-memory database, with "today" pinned and the settings file in a scratch
// folder; driven by clicks and keys.
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/KalenderTag.h"
#include "controls/calendar/ZelvoMonthCalendar.h"
#include "controls/calendar/ZelvoMonthCalendarItem.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/VistaGradPanel.h"
#include "controls/kit/VistaQuadCheckBox.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "controls/kit/ZelvoSnapLine.h"
#include "kalender/KalenderLoad.h"
#include "kalender/KalenderNavigation.h"
#include "kalender/Unit_Kalender.h"
#include "kalender/Unit_Var.h"
#include "kalender/dialogs/Unit_DLG_Preview.h"
#include "kalender/dialogs/Unit_DLG_HTML.h"
#include "kalender/dialogs/Unit_DLG_Termin.h"
#include "platform/HelpWindow.h"
#include "platform/IniFile.h"
#include "store/MessageDlg.h"
#include "tests/kalender/KalenderFixture.h"
#include "tests/kalender/ModalDialogs.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The pinned "today" for most tests is Wednesday 31 January 2024 at 10:00. The status bar test
// expects "(5. KW)" and "10:00 Uhr" from this value.
const QDateTime DefaultNow(QDate(2024, 1, 31), QTime(10, 0));

// Each test gets a fresh in-memory database with two groups and three entries, a pinned clock, a
// settings file in its own scratch folder, and a message handler that records texts instead of
// showing boxes.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every message text is collected in FMessages and answered with mrOK, so no message box
        // blocks a test. The handler that was in place before is kept so TearDown can put it back.
        FOldHandler = SetMessageHandler([this](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
            FMessages << text;
            return int(mrOK);
        });
        // The clock is pinned before anything reads "today", so the first window opens on 31
        // January 2024.
        PinNow(DefaultNow);
        // The database exists only in memory and is reset in TearDown after the form, so nothing
        // carries over between tests.
        SQLiteDB = std::make_unique<TSQLiteDatabase>(QStringLiteral(":memory:"));
        CreateTables(*SQLiteDB);
        InsertGruppe(*SQLiteDB, "GR00000001", "Meine Termine");
        InsertGruppe(*SQLiteDB, "GR00000002", "Arbeit");
        // Today is Wednesday 31 January 2024.
        InsertTermin(*SQLiteDB, {"TM00000001", "GR00000001", "2024-01-31", "09:00:00", "Zahnarzt"});
        // Messe lies in the second group, Arbeit, and carries an extra "1" field. The opening test
        // expects it in the today list as ": Messe", without a time and ahead of the timed
        // entries.
        InsertTermin(*SQLiteDB, {"TM00000002", "GR00000002", "2024-01-31", "00:00:00", "Messe", "1"});
        // Training starts on Wednesday 3 January at 18:00. The opening test counts it on all five
        // January Wednesdays (3, 10, 17, 24, 31), so these extra fields make it recur weekly.
        InsertTermin(*SQLiteDB, {"TM00000003", "GR00000001", "2024-01-03", "18:00:00", "Training", "0", "2"});
        // The settings file lives in this test's own TempDir, so values a test writes cannot reach
        // another test.
        IniFileName = FDir.file(QStringLiteral("Dizavove.ini"));
        // "Checked" holds one character per group row in list order. The tests show unchecking row
        // 1 gives "10" and then row 0 gives "00". Region=2 is shown as "Region: Bayern" in the
        // status panel.
        WriteIni("[GRUPPEN]\nChecked=11\n[CONFIG]\nRegion=2\n");
    }
    void TearDown() override
    {
        // The form is destroyed while the database still exists. The clock and the message handler
        // are restored only afterwards, so the form's teardown still uses the test's versions.
        FForm.reset();
        SQLiteDB.reset();
        // This clears the pinned clock, so nothing from this test's PinNow outlives it.
        SetKalenderNowProvider({});
        SetMessageHandler(FOldHandler);
    }

    static void PinNow(const QDateTime& now)
    {
        // The time is captured by value, so "now" stays fixed until PinNow is called again. The
        // status bar test relies on an open window noticing such a change by itself.
        SetKalenderNowProvider([now] { return now; });
    }

    void WriteIni(const QByteArray& bytes)
    {
        QFile f(IniFileName);
        // WriteOnly truncates the file, so each call replaces the whole settings file. A failed
        // ASSERT here returns only from WriteIni, not from the calling test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Creates and shows the window as the start does.
    TForm_Kalender& Open()
    {
        // FormCreate followed by ShowForm is the start sequence. The opening test checks that
        // these two steps load entries exactly once.
        FForm = std::make_unique<TForm_Kalender>();
        FForm->FormCreate();
        FForm->ShowForm();
        // Waiting for exposure makes sure the clicks and keys that follow reach visible widgets.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
        // Messages raised while opening are dropped. Each test therefore counts only the messages
        // its own actions cause, as the faulty-time test does after its explicit reload.
        FMessages.clear();
        return *FForm;
    }

    // Ends the window as the program end does and opens a new one on the same files.
    TForm_Kalender& Restart()
    {
        // FormDestroy reports whether the window may end. It is also where the settings are
        // written, as the restart and splitter tests read them from the file afterwards.
        EXPECT_TRUE(FForm->FormDestroy());
        FForm.reset();
        return Open();
    }

    // This counts the entries the appointment calendar holds for its shown range, with each
    // occurrence of a series counted separately.
    int EntryCount() const { return int(FForm->TerminKalender()->Termine().size()); }
    QDate Datum() const { return FForm->TerminKalender()->Datum().date(); }
    // Keys go to the group list, so the window's function keys must be handled while focus is
    // there and not only inside the calendar.
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(FForm->GruppenList(), Qt::Key(key), modifiers); }
    // This returns the vertical centre of a group row in viewport coordinates. Paired with an x of
    // 3 to 14, it hits the check glyph; at 15 it only selects the row.
    int GroupRowY(int row) const
    {
        TZelvoDsgListBox* list = FForm->GruppenList();
        return list->visualRect(list->model()->index(row, 0)).center().y();
    }

    // FDir is declared before FForm, so even without TearDown the form would be destroyed before
    // the scratch folder.
    TempDir FDir;
    std::unique_ptr<TForm_Kalender> FForm;
    QStringList FMessages;
    MessageHandler FOldHandler;
};
} // namespace

// A probe form is built outside Open with the spy attached before FormCreate, so a load from
// either set-up step is counted.
TEST_F(MainWindowTest, OpensOnTodaysMonthWithTheCheckedGroupsEntriesAndTheTodayList)
{
    {
        // The show-time set-up loads once, however many settings it hands on.
        TForm_Kalender probe;
        QSignalSpy loads(&probe, &TForm_Kalender::TermineLoaded);
        probe.FormCreate();
        probe.ShowForm();
        EXPECT_EQ(loads.count(), 1);
    }
    TForm_Kalender& form = Open();
    // The window opens in month view on today. The grid starts on 1 January 2024, which is a
    // Monday and the first of the month.
    EXPECT_EQ(form.TerminKalender()->KalenderMode(), TermKal::kmMonat);
    EXPECT_EQ(Datum(), QDate(2024, 1, 31));
    EXPECT_EQ(form.TerminKalender()->GetFirstDate(), QDate(2024, 1, 1));
    EXPECT_EQ(form.MonthCalendar()->CalDate(), QDate(2024, 1, 31));
    // Zahnarzt, Messe and the five Wednesdays of the weekly series.
    EXPECT_EQ(EntryCount(), 7);
    // The today list holds only 31 January: the untimed Messe first, then Zahnarzt at 09:00, then
    // that day's Training occurrence at 18:00.
    ASSERT_EQ(form.HeuteList()->count(), 3);
    EXPECT_EQ(form.HeuteList()->ItemText(0), ": Messe");
    EXPECT_EQ(form.HeuteList()->ItemText(1), "09:00  Zahnarzt");
    EXPECT_EQ(form.HeuteList()->ItemText(2), "18:00  Training");
    // Region=2 from the settings appears as the status panel caption.
    EXPECT_EQ(form.StatusPanel()->Caption(), "Region: Bayern");
    EXPECT_TRUE(FMessages.isEmpty());
}

TEST_F(MainWindowTest, UncheckingEveryGroupEmptiesTheCalendarAndTheTodayList)
{
    TForm_Kalender& form = Open();
    QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
    QWidget* viewport = form.GruppenList()->viewport();
    // The glyph of row 1 (Arbeit) at x 8 unchecks it: "11" becomes "10", and Messe leaves both the
    // calendar (7 to 6 entries) and the today list (3 to 2 rows).
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(8, GroupRowY(1)));
    EXPECT_EQ(form.GetGruppenChecked(), "10");
    EXPECT_EQ(EntryCount(), 6);
    EXPECT_EQ(form.HeuteList()->count(), 2);
    // The row-0 glyph at x 3 clears the last check, leaving "00" and no entries at all.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(3, GroupRowY(0)));
    EXPECT_EQ(form.GetGruppenChecked(), "00");
    EXPECT_EQ(EntryCount(), 0);
    EXPECT_EQ(form.HeuteList()->count(), 0);
    // Cell 30 is 31 January, because the grid begins on 1 January. The cell itself must be empty
    // too, not just the entry list.
    EXPECT_TRUE(form.TerminKalender()->KalenderTage().at(30)->Termine().empty());
    // Each of the two toggles reloads exactly once.
    EXPECT_EQ(loads.count(), 2);
}

TEST_F(MainWindowTest, AClickBesideTheGlyphOnlySelects)
{
    TForm_Kalender& form = Open();
    QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
    // At x 15 the click lands just past the glyph: row 1 becomes the selected group, but its
    // check, the entries and the load count stay as they were.
    QTest::mouseClick(form.GruppenList()->viewport(), Qt::LeftButton, {}, QPoint(15, GroupRowY(1)));
    EXPECT_EQ(form.GetGruppenChecked(), "11");
    EXPECT_EQ(form.GetSelectedGruppeID(), "GR00000002");
    EXPECT_EQ(loads.count(), 0);
    EXPECT_EQ(EntryCount(), 7);
}

TEST_F(MainWindowTest, AGroupCheckedWithSpaceIsStillCheckedAfterARestart)
{
    // Only the first group is checked at start, so Messe is missing and 6 entries show.
    WriteIni("[GRUPPEN]\nChecked=10\n");
    TForm_Kalender& form = Open();
    EXPECT_EQ(EntryCount(), 6);
    form.GruppenList()->setFocus();
    // The row is selected with focus on the list, so Space toggles Arbeit and the load adds Messe
    // back (7 entries).
    form.GruppenList()->SetItemIndex(1);
    QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
    Key(Qt::Key_Space);
    EXPECT_EQ(loads.count(), 1);
    EXPECT_EQ(EntryCount(), 7);
    // Restart passes through FormDestroy, so the new "11" must reach the ini file and be read back
    // by the new window.
    TForm_Kalender& again = Restart();
    EXPECT_EQ(again.GetGruppenChecked(), "11");
    EXPECT_EQ(TIniFile(IniFileName).ReadString("GRUPPEN", "Checked", ""), "11");
    EXPECT_EQ(EntryCount(), 7);
}

TEST_F(MainWindowTest, HintsFollowTheViewMode)
{
    TForm_Kalender& form = Open();
    QToolButton* back = form.ToolButton("TB_Back");
    QToolButton* now = form.ToolButton("TB_Now");
    QToolButton* next = form.ToolButton("TB_Next");
    EXPECT_EQ(back->toolTip(), "Einen Monat zurück (F2)");
    // F5 switches to week view. The three navigation hints change from month to week wording, and
    // the two view buttons behave as an exclusive pair.
    Key(Qt::Key_F5);
    EXPECT_EQ(form.TerminKalender()->KalenderMode(), TermKal::kmWoche);
    EXPECT_EQ(back->toolTip(), "Eine Woche zurück (F2)");
    EXPECT_EQ(now->toolTip(), "Aktuelle Woche (F3)");
    EXPECT_EQ(next->toolTip(), "Eine Woche vor (F4)");
    EXPECT_TRUE(form.ToolButton("TB_Woche")->isChecked());
    EXPECT_FALSE(form.ToolButton("TB_Monat")->isChecked());
    // The week of 31 January holds Zahnarzt, Messe and one Training occurrence; the other
    // Wednesdays lie outside it.
    EXPECT_EQ(EntryCount(), 3); // Monday 29 January to Sunday 4 February
    QTest::mouseClick(form.ToolButton("TB_Monat"), Qt::LeftButton);
    EXPECT_EQ(back->toolTip(), "Einen Monat zurück (F2)");
    EXPECT_EQ(now->toolTip(), "Aktueller Monat (F3)");
    EXPECT_EQ(next->toolTip(), "Einen Monat vor (F4)");
    EXPECT_TRUE(form.ToolButton("TB_Monat")->isChecked());
    EXPECT_FALSE(form.ToolButton("TB_Woche")->isChecked());
}

TEST_F(MainWindowTest, TheMonthCalendarMovesAndReloadsTheOtherDirectionOnlyFollows)
{
    TForm_Kalender& form = Open();
    QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
    TZelvoMonthCalendar* mc = form.MonthCalendar();
    // The test expects CalendarItem(10) to stand for 10 January. Clicking it moves and reloads
    // once, and selects that day's cell in the appointment calendar.
    QTest::mouseClick(mc->CalendarItem(10), Qt::LeftButton);
    EXPECT_EQ(loads.count(), 1);
    EXPECT_EQ(Datum(), QDate(2024, 1, 10));
    ASSERT_NE(form.TerminKalender()->GetSelectedTag(), nullptr);
    EXPECT_EQ(form.TerminKalender()->GetSelectedTag()->Datum().date(), QDate(2024, 1, 10));

    // The month calendar's own arrow: a new month, one reload.
    mc->StepMonth(1);
    EXPECT_EQ(loads.count(), 2);
    EXPECT_EQ(Datum(), QDate(2024, 2, 10));

    // The appointment calendar's selection moves the month calendar without a reload.
    loads.clear();
    form.TerminKalender()->setFocus();
    // With focus in the appointment calendar, Down moves the selection one week on, from 10 to 17
    // February. Two Ups then give 3 February and five Lefts give Monday 29 January, none of them
    // reloading.
    QTest::keyClick(form.TerminKalender(), Qt::Key_Down);
    EXPECT_EQ(mc->CalDate(), QDate(2024, 2, 17));
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(form.TerminKalender(), Qt::Key_Up);
    EXPECT_EQ(mc->CalDate(), QDate(2024, 2, 3));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(form.TerminKalender(), Qt::Key_Left);
    EXPECT_EQ(mc->CalDate(), QDate(2024, 1, 29)); // a leading day of the month view
    EXPECT_EQ(loads.count(), 0);
    // Moving the appointment calendar reloads once, from its own command only.
    Key(Qt::Key_F2);
    EXPECT_EQ(loads.count(), 1);
    EXPECT_EQ(mc->CalDate(), QDate(2024, 1, 10));
}

TEST_F(MainWindowTest, AFaultyTimeStopsTheLoadingAndIsReportedOncePerReload)
{
    // "9:30" sorts after every well-formed time, so the rows before it are all shown. 1 February
    // lies in the month views of January and February.
    InsertTermin(*SQLiteDB, {"TM00000009", "GR00000001", "2024-02-01", "9:30", "Kaputt"});
    InsertTermin(*SQLiteDB, {"TM00000010", "GR00000001", "2024-02-01", "xx:yy:00", "Unlesbar"});
    TModalAnswer cancel; // the faulty appointment opens for correction; cancelled here
    TForm_Kalender& form = Open();
    // The count matches the seven good entries, so the faulty rows never add entries.
    EXPECT_EQ(EntryCount(), 7);
    // Open already cleared the message from the first load, so this single message comes from this
    // explicit reload, however many rows are faulty.
    form.LoadTermine();
    ASSERT_EQ(FMessages.size(), 1);
    EXPECT_EQ(FMessages.at(0), FaultyTerminMessage);
    // F4 moves to February, whose range also contains 1 February, so the fault is reported again.
    Key(Qt::Key_F4);
    EXPECT_EQ(FMessages.size(), 2); // February has the series, the faulty rows come with every range
    // With "9:30" gone, "xx:yy:00" alone still stops the load and is reported.
    SQLiteDB->ExecSQL("DELETE FROM tab_termine WHERE Termin_ID = 'TM00000009'");
    form.LoadTermine();
    EXPECT_EQ(FMessages.size(), 3); // a time that is no clock time is faulty too
    SQLiteDB->ExecSQL("DELETE FROM tab_termine WHERE Termin_ID = 'TM00000010'");
    // With both rows gone, the reload adds no further message.
    form.LoadTermine();
    EXPECT_EQ(FMessages.size(), 3);
}

TEST_F(MainWindowTest, OpensInMonthViewOnTodayWhateverViewWasUsedLast)
{
    Open();
    // Leaving the window in week view one week later sets up a last view and date that the restart
    // must not reuse.
    Key(Qt::Key_F5);
    Key(Qt::Key_F4);
    EXPECT_EQ(FForm->TerminKalender()->KalenderMode(), TermKal::kmWoche);
    // The new "today" is 15 March 2024. The reopened window must open in month view on that date,
    // with month wording in its hints.
    PinNow(QDateTime(QDate(2024, 3, 15), QTime(8, 0)));
    TForm_Kalender& again = Restart();
    EXPECT_EQ(again.TerminKalender()->KalenderMode(), TermKal::kmMonat);
    EXPECT_EQ(again.TerminKalender()->Datum(), QDate(2024, 3, 15).startOfDay());
    EXPECT_EQ(again.MonthCalendar()->CalDate(), QDate(2024, 3, 15));
    EXPECT_EQ(again.ToolButton("TB_Back")->toolTip(), "Einen Monat zurück (F2)");
}

TEST_F(MainWindowTest, FunctionKeysStepWeeksAndMonthsWithClampedDays)
{
    struct Row {
        const char* name;
        QDate today;
        int modeKey;
        int key;
        QDate expected;
    };
    // Month steps keep the day unless the target month is shorter, where they clamp to its last
    // day: 31 January becomes 29 February 2024 but 28 February 2023. Steps past 31 December 9999
    // or before year 1 leave the date unchanged.
    const Row rows[] = {
        {"31 Jan + 1 month in a leap year", {2024, 1, 31}, Qt::Key_F6, Qt::Key_F4, {2024, 2, 29}},
        {"31 Jan + 1 month", {2023, 1, 31}, Qt::Key_F6, Qt::Key_F4, {2023, 2, 28}},
        {"31 Mar - 1 month", {2023, 3, 31}, Qt::Key_F6, Qt::Key_F2, {2023, 2, 28}},
        {"31 Dec + 1 month", {2023, 12, 31}, Qt::Key_F6, Qt::Key_F4, {2024, 1, 31}},
        {"week back", {2024, 1, 3}, Qt::Key_F5, Qt::Key_F2, {2023, 12, 27}},
        {"week on", {2024, 1, 31}, Qt::Key_F5, Qt::Key_F4, {2024, 2, 7}},
        {"past December 9999 stays", {9999, 12, 31}, Qt::Key_F6, Qt::Key_F4, {9999, 12, 31}},
        {"week past 9999 stays", {9999, 12, 28}, Qt::Key_F5, Qt::Key_F4, {9999, 12, 28}},
        {"before January of year 1 stays", {1, 1, 20}, Qt::Key_F6, Qt::Key_F2, {1, 1, 20}},
        {"week before year 1 stays", {1, 1, 3}, Qt::Key_F5, Qt::Key_F2, {1, 1, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row pins its own "today" at 01:00 on that day.
        PinNow(row.today.startOfDay().addSecs(3600));
        // The old window is dropped before Open, so each row starts fresh from its pinned date.
        FForm.reset();
        Open();
        Key(row.modeKey);
        Key(row.key);
        EXPECT_EQ(Datum(), row.expected);
        EXPECT_EQ(FForm->MonthCalendar()->CalDate(), row.expected);
        // F3 returns to the pinned today whatever step came before.
        Key(Qt::Key_F3);
        EXPECT_EQ(Datum(), row.today);
    }
    // Backwards steps clamp too: 31 March 2024 minus one month gives 29 February.
    EXPECT_EQ(StepKalenderDatum(QDateTime(QDate(2024, 3, 31), QTime()), TermKal::kmMonat, -1).date(),
              QDate(2024, 2, 29));
}

TEST_F(MainWindowTest, CtrlCombinationsAreDiscarded)
{
    TForm_Kalender& form = Open();
    QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
    // Ctrl with F4, F2, F5 and F12 is sent both to the group list and to the appointment calendar,
    // and Ctrl+Space is sent on a selected group.
    for (int key : {Qt::Key_F4, Qt::Key_F2, Qt::Key_F5, Qt::Key_F12}) {
        Key(key, Qt::ControlModifier);
        QTest::keyClick(form.TerminKalender(), Qt::Key(key), Qt::ControlModifier);
    }
    form.GruppenList()->SetItemIndex(0);
    Key(Qt::Key_Space, Qt::ControlModifier);
    // None of these combinations reloads, moves the date, switches the view, toggles a group or
    // collapses the month calendar.
    EXPECT_EQ(loads.count(), 0);
    EXPECT_EQ(Datum(), QDate(2024, 1, 31));
    EXPECT_EQ(form.TerminKalender()->KalenderMode(), TermKal::kmMonat);
    EXPECT_EQ(form.GetGruppenChecked(), "11");
    EXPECT_FALSE(form.SnapLine()->Collapsed());
    // A plain F4 still reloads, so the keys themselves remain active without Ctrl.
    Key(Qt::Key_F4);
    EXPECT_EQ(loads.count(), 1);
}

TEST_F(MainWindowTest, ToolBarButtonsInOrderWithHintsAndOnlyWorkingOnesEnabled)
{
    TForm_Kalender& form = Open();
    struct Row {
        const char* name;
        const char* hint;
        bool enabled;
    };
    // The rows are listed left to right. Each button must carry its hint, be enabled, have a
    // non-null 24x24 icon, and sit to the right of the one before.
    const Row rows[] = {
        {"TB_Gruppe_Add", "Neue Gruppe hinzufügen", true},
        {"TB_Gruppe_Edit", "Gewählte Gruppe bearbeiten", true},
        {"TB_Gruppe_Delete", "Gewählte Gruppe entfernen", true},
        {"TB_Termin_New", "Neuen Termin hinzufügen", true},
        {"TB_Back", "Einen Monat zurück (F2)", true},
        {"TB_Now", "Aktueller Monat (F3)", true},
        {"TB_Next", "Einen Monat vor (F4)", true},
        {"TB_Woche", "Wochenansicht (F5)", true},
        {"TB_Monat", "Monatsansicht (F6)", true},
        {"TB_Search", "Termine suchen (F7)", true},
        {"TB_Print", "Dizavove drucken (F8)", true},
        {"TB_HTML", "Webseite erstellen", true},
        {"TB_Config", "Einstellungen (F9)", true},
        {"TB_Backup", "Datensicherung (F10)", true},
        {"TB_Help", "Hilfe (F1)", true},
        {"TB_Info", "Information (F11)", true},
        {"TB_Close", "Programm beenden", true},
    };
    // A group must be selected before its edit and delete commands can be enabled.
    form.GruppenList()->SetItemIndex(0);
    // The 300 ms timer enables the commands of the selected group; a busy machine may delay it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ToolButton("TB_Gruppe_Edit")->isEnabled(); }, 5000));
    int lastX = -1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QToolButton* button = form.ToolButton(row.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.hint));
        EXPECT_EQ(button->isEnabled(), row.enabled);
        EXPECT_EQ(button->iconSize(), QSize(24, 24));
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_GT(button->x(), lastX);
        lastX = button->x();
    }
    // F1 opens the main window's help topic.
    Key(Qt::Key_F1);
    THelpWindow* help = CurrentHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // Only the last path part of help page 1000's URL is compared with the browser's source.
    EXPECT_TRUE(help->Browser()->source().toString().contains(HelpPageUrl(1000).section('/', -1)))
        << help->Browser()->source().toString().toStdString();
    help->close();
    // The short wait lets the help window's close be processed before the next click.
    QTest::qWait(10);

    // TB_Close hides the window, and the settings file exists afterwards.
    QTest::mouseClick(form.ToolButton("TB_Close"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(QFile::exists(IniFileName));
}

TEST_F(MainWindowTest, F8AndThePrintButtonOpenThePreviewOfTheShownCalendar)
{
    // Colors=0 under PRINTER must open the preview with its palette box unchecked and leave the
    // calendar printing in monochrome.
    WriteIni("[GRUPPEN]\nChecked=11\n[CONFIG]\nRegion=2\n[PRINTER]\nColors=0\n");
    TForm_Kalender& form = Open();
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "F8" : "TB_Print");
        QString title;
        bool colours = true;
        bool reached = false;
        // The preview is modal, so the check is queued before opening and runs inside the dialog's
        // own event loop. It records the title and palette state, then sends Escape so the key or
        // click returns. If no preview appears, reached stays false.
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<TDLG_Preview*>(QApplication::activeModalWidget());
            if (!preview)
                return;
            reached = true;
            title = preview->windowTitle();
            colours = preview->PaletteBox()->Checked();
            QTest::keyClick(preview, Qt::Key_Escape);
        });
        if (byKey)
            Key(Qt::Key_F8);
        else
            QTest::mouseClick(form.ToolButton("TB_Print"), Qt::LeftButton);
        ASSERT_TRUE(reached) << "no preview opened";
        EXPECT_EQ(title, QStringLiteral("Dizavove drucken"));
        EXPECT_FALSE(colours);
        EXPECT_EQ(form.TerminKalender()->PrintPalette(), TermKal::ppMonochrome);
    }
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join('\n').toStdString();
}

TEST_F(MainWindowTest, F12CollapsesAndRestoresTheMonthCalendar)
{
    TForm_Kalender& form = Open();
    // The panel is 179 pixels high when open and 8 when collapsed; F12 switches between the two
    // and the snap line's hint follows.
    EXPECT_EQ(form.MonthCalendarPanel()->height(), 179);
    EXPECT_EQ(form.SnapLine()->toolTip(), "Monatskalender ausblenden (F12)");
    Key(Qt::Key_F12);
    EXPECT_EQ(form.MonthCalendarPanel()->height(), 8);
    EXPECT_EQ(form.SnapLine()->toolTip(), "Monatskalender einblenden (F12)");
    Key(Qt::Key_F12);
    EXPECT_EQ(form.MonthCalendarPanel()->height(), 179);
    // Centred below the bar: (180 - 180) / 2 in the narrowest column.
    EXPECT_EQ(form.MonthCalendar()->geometry().topLeft(),
              QPoint(MonthCalendarLeft(form.MonthCalendarPanel()->width(), form.MonthCalendar()->width()), 5));
    // The calendar is centred in its panel: (250 - 180) / 2 = 35. A panel narrower than the
    // calendar gives 0, not a negative offset.
    EXPECT_EQ(MonthCalendarLeft(250, 180), 35);
    EXPECT_EQ(MonthCalendarLeft(170, 180), 0);
}

TEST_F(MainWindowTest, SplitterSizesComeFromTheSettingsAndGoBackToThem)
{
    // The settings give the groups column 230 pixels and the today panel 120.
    WriteIni("[GRUPPEN]\nChecked=11\n[SPLITTER]\nDizavove=230\nGruppen=120\n[WINDOW]\nWidth=900\nHeight=600\n");
    TForm_Kalender& form = Open();
    EXPECT_EQ(form.GroupsColumnWidth(), 230);
    EXPECT_EQ(form.TodayPanelHeight(), 120);
    auto* splitter = form.findChild<QSplitter*>("Splitter_Kalender");
    ASSERT_NE(splitter, nullptr);
    // The handle is 5 pixels wide, which the sizes below take into account.
    EXPECT_EQ(splitter->handleWidth(), 5);
    // The calendar pane gets 900 - 260 - 5 = 635 pixels.
    splitter->setSizes({260, 900 - 260 - 5});
    // FormDestroy writes the dragged 260 back, while the untouched today panel height stays at
    // 120.
    ASSERT_TRUE(form.FormDestroy());
    TIniFile ini(IniFileName);
    EXPECT_EQ(ini.ReadInteger("SPLITTER", "Dizavove", 0), 260);
    EXPECT_EQ(ini.ReadInteger("SPLITTER", "Gruppen", 0), 120);
}

TEST_F(MainWindowTest, TheStatusBarKeepsDateTimeAndWeekCurrentByItself)
{
    TForm_Kalender& form = Open();
    // For the pinned 31 January at 10:00, the text shows the day, week 5 and "10:00 Uhr".
    const QString first = form.StatusPanel()->StatusText();
    EXPECT_TRUE(first.contains("31.")) << first.toStdString();
    EXPECT_TRUE(first.contains("  (5. KW)  10:00 Uhr")) << first.toStdString();
    // Monday 5 February 2024 starts week 6, so at 00:01 the text must end with "(6. KW)  00:01
    // Uhr".
    PinNow(QDateTime(QDate(2024, 2, 5), QTime(0, 1)));
    // The panel's own one-second check picks the change up; nothing else is called.
    // The check below reports a timeout with the text that stood there.
    (void)QTest::qWaitFor([&] { return form.StatusPanel()->StatusText().endsWith("  (6. KW)  00:01 Uhr"); }, 10000);
    EXPECT_TRUE(form.StatusPanel()->StatusText().endsWith("  (6. KW)  00:01 Uhr"))
        << form.StatusPanel()->StatusText().toStdString();
}

TEST_F(MainWindowTest, LayoutSizesAndTheSmallestWindow)
{
    TForm_Kalender& form = Open();
    // 600x400 is accepted as it is.
    form.resize(600, 400);
    QTest::qWait(20);
    EXPECT_EQ(form.size(), QSize(600, 400));
    // 500x300 is refused and the window stays at 600x400.
    form.resize(500, 300);
    QTest::qWait(20);
    EXPECT_EQ(form.size(), QSize(600, 400));
    // The toolbar is 30 pixels high and the status panel 21, flush with the window's bottom edge.
    EXPECT_EQ(form.findChild<QWidget*>("ZelvoToolBar_Kalender")->height(), 30);
    EXPECT_EQ(form.StatusPanel()->height(), 21);
    EXPECT_EQ(form.StatusPanel()->geometry().bottom(), form.height() - 1);
    // The 180x174 month calendar sits in its 179-pixel panel. The groups column is never narrower
    // than the calendar, and the today panel never lower than 100.
    EXPECT_EQ(form.MonthCalendar()->size(), QSize(180, 174));
    EXPECT_EQ(form.MonthCalendarPanel()->height(), 179);
    EXPECT_GE(form.GroupsColumnWidth(), 180);
    EXPECT_GE(form.TodayPanelHeight(), 100);
    EXPECT_EQ(form.GruppenList()->ItemHeight(), 20);
    // Only the first 29 characters of the title are compared.
    EXPECT_EQ(form.windowTitle().left(29), "Zelvo Vadazovezivura (64-bit)");
}

TEST_F(MainWindowTest, TodayListPaintsDoneEntriesGreyAndOthersInTheirColour)
{
    // Farbe is stored with red in its lowest byte, so $000000C0 is painted as qRgb(0xC0, 0, 0).
    SQLiteDB->ExecSQL("UPDATE tab_termine SET Farbe = '$000000C0' WHERE Termin_ID = 'TM00000001'");
    // Messe gets a colour of its own but also Status = 1, so the grey must replace that colour.
    SQLiteDB->ExecSQL("UPDATE tab_termine SET Farbe = '$00C00000', Status = 1 WHERE Termin_ID = 'TM00000002'");
    TForm_Kalender& form = Open();
    TZelvoDsgListBox* list = form.HeuteList();
    // With no selection, the highlight cannot cover the entry colours in the grab.
    list->SetItemIndex(-1);
    const QImage image = list->viewport()->grab().toImage();
    // This helper looks for an exact pixel colour inside one row's rectangle of the grabbed
    // viewport.
    auto hasColour = [&](int row, QRgb colour) {
        const QRect r = list->visualRect(list->model()->index(row, 0));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixel(x, y) == colour)
                    return true;
        return false;
    };
    ASSERT_EQ(list->ItemText(0), ": Messe");
    EXPECT_TRUE(hasColour(0, qRgb(0xAF, 0xB9, 0xC3))); // done: $C3B9AF whatever its colour
    EXPECT_FALSE(hasColour(0, qRgb(0x00, 0x00, 0xC0)));
    EXPECT_TRUE(hasColour(1, qRgb(0xC0, 0x00, 0x00))); // $000000C0 is red
}

TEST_F(MainWindowTest, ADatabaseErrorWhileLoadingIsShownAndTheCursorComesBack)
{
    TForm_Kalender& form = Open();
    EXPECT_EQ(EntryCount(), 7);
    // The entries table is replaced by one with only an ID column, so the load query fails.
    SQLiteDB->ExecSQL("DROP TABLE tab_termine");
    SQLiteDB->ExecSQL("CREATE TABLE tab_termine (Termin_ID VARCHAR(10))");
    QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
    form.LoadTermine();
    // Even the failing load emits TermineLoaded once. It reports one message, restores the
    // override cursor and leaves the calendar empty.
    EXPECT_EQ(loads.count(), 1);
    ASSERT_EQ(FMessages.size(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(EntryCount(), 0);

    // Without the table the calendar stays empty and nothing is reported.
    FMessages.clear();
    // When the table is missing entirely, the load stays silent and both the calendar and the
    // today list stay empty.
    SQLiteDB->ExecSQL("DROP TABLE tab_termine");
    form.LoadTermine();
    EXPECT_TRUE(FMessages.isEmpty());
    EXPECT_EQ(EntryCount(), 0);
    EXPECT_EQ(form.HeuteList()->count(), 0);
    EXPECT_TRUE(form.TerminKalender()->KalenderTage().at(30)->Termine().empty());
}

TEST_F(MainWindowTest, EveryActionReloadsExactlyAsOftenAsItShould)
{
    struct Row {
        const char* name;
        std::function<void(TForm_Kalender&)> act;
        int reloads;
    };
    // This builds one action per function key, sent through the fixture's Key to the group list.
    auto key = [this](int k) { return [this, k](TForm_Kalender&) { Key(k); }; };
    // Each row opens a fresh window and counts loads after a single action. F12 and a click on a
    // day cell do not reload, while F5 followed by F6 reloads twice.
    const Row rows[] = {
        {"F2", key(Qt::Key_F2), 1},
        {"F3", key(Qt::Key_F3), 1},
        {"F4", key(Qt::Key_F4), 1},
        {"F5 to week view", key(Qt::Key_F5), 1},
        {"F6 in month view", key(Qt::Key_F6), 1},
        {"F12", key(Qt::Key_F12), 0},
        {"F5 then F6", [this](TForm_Kalender&) { Key(Qt::Key_F5); Key(Qt::Key_F6); }, 2},
        {"TB_Next clicked",
         [](TForm_Kalender& f) { QTest::mouseClick(f.ToolButton("TB_Next"), Qt::LeftButton); }, 1},
        {"TB_Woche clicked",
         [](TForm_Kalender& f) { QTest::mouseClick(f.ToolButton("TB_Woche"), Qt::LeftButton); }, 1},
        {"day in the month calendar",
         [](TForm_Kalender& f) {
             QTest::mouseClick(f.MonthCalendar()->CalendarItem(20), Qt::LeftButton);
         },
         1},
        {"month calendar's next month",
         [](TForm_Kalender& f) { f.MonthCalendar()->StepMonth(1); }, 1},
        {"click on a day cell",
         [](TForm_Kalender& f) {
             TKalenderTag* tag = f.TerminKalender()->KalenderTage().at(10);
             QTest::mouseClick(tag, Qt::LeftButton, {}, QPoint(tag->width() / 2, 2));
         },
         0},
        {"glyph click",
         [this](TForm_Kalender& f) {
             QTest::mouseClick(f.GruppenList()->viewport(), Qt::LeftButton, {}, QPoint(14, GroupRowY(0)));
         },
         1},
        {"right-button release on the glyph",
         [this](TForm_Kalender& f) {
             // A right-button click at x 3 on row 1 also toggles that group and reloads once.
             QTest::mouseClick(f.GruppenList()->viewport(), Qt::RightButton, {}, QPoint(3, GroupRowY(1)));
         },
         1},
        {"glyph column below the last group",
         [](TForm_Kalender& f) {
             // Three pixels above the viewport's bottom edge lies below both group rows, so there
             // is no group to toggle.
             QTest::mouseClick(f.GruppenList()->viewport(), Qt::LeftButton, {},
                               QPoint(8, f.GruppenList()->viewport()->height() - 3));
         },
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FForm.reset();
        TForm_Kalender& form = Open();
        QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
        row.act(form);
        EXPECT_EQ(loads.count(), row.reloads);
    }
}

TEST_F(MainWindowTest, ANavigationStepLaysOutTheCellsOnce)
{
    struct Row {
        const char* name;
        std::function<void(TForm_Kalender&)> act;
        int rebuilds;
    };
    auto key = [this](int k) { return [this, k](TForm_Kalender&) { Key(k); }; };
    const Row rows[] = {
        {"F2", key(Qt::Key_F2), 1},
        {"F4", key(Qt::Key_F4), 1},
        {"F3 on today", key(Qt::Key_F3), 1},
        {"F5 to week view", key(Qt::Key_F5), 1},
        {"TB_Next clicked",
         [](TForm_Kalender& f) { QTest::mouseClick(f.ToolButton("TB_Next"), Qt::LeftButton); }, 1},
        {"day in the month calendar",
         [](TForm_Kalender& f) { QTest::mouseClick(f.MonthCalendar()->CalendarItem(20), Qt::LeftButton); }, 1},
        {"month calendar's next month", [](TForm_Kalender& f) { f.MonthCalendar()->StepMonth(1); }, 1},
        {"glyph click",
         [this](TForm_Kalender& f) {
             QTest::mouseClick(f.GruppenList()->viewport(), Qt::LeftButton, {}, QPoint(14, GroupRowY(0)));
         },
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FForm.reset();
        TForm_Kalender& form = Open();
        // Pending events are processed before the first count and after the action, so deferred
        // layouts fall on the right side of the difference.
        QCoreApplication::processEvents();
        const int before = form.TerminKalender()->RebuildCount();
        row.act(form);
        QCoreApplication::processEvents();
        // Each action must rebuild the cells exactly once.
        EXPECT_EQ(form.TerminKalender()->RebuildCount() - before, row.rebuilds);
        // The one rebuild shows the new period with its entries.
        const auto& tage = form.TerminKalender()->KalenderTage();
        ASSERT_FALSE(tage.empty());
        // The rebuilt cells run from the calendar's first date to its last date.
        EXPECT_EQ(tage.front()->Datum().date(), form.TerminKalender()->GetFirstDate());
        EXPECT_EQ(tage.back()->Datum().date(), form.TerminKalender()->GetLastDate());
    }
}

TEST_F(MainWindowTest, AReloadThatFailsStillShowsTheNewPeriod)
{
    TForm_Kalender& form = Open();
    // The table is replaced by one without the expected columns, so the next load fails.
    SQLiteDB->ExecSQL(QStringLiteral("DROP TABLE tab_termine"));
    SQLiteDB->ExecSQL(QStringLiteral("CREATE TABLE tab_termine (Termin_ID VARCHAR(10))"));
    Key(Qt::Key_F4);
    EXPECT_EQ(FMessages.size(), 1);
    // F4 still moves from 31 January to 29 February and reports one message.
    EXPECT_EQ(Datum(), QDate(2024, 2, 29));
    const auto& tage = form.TerminKalender()->KalenderTage();
    ASSERT_FALSE(tage.empty());
    // The February grid runs from Monday 29 January to Sunday 3 March.
    EXPECT_EQ(tage.front()->Datum().date(), QDate(2024, 1, 29));
    EXPECT_EQ(tage.back()->Datum().date(), QDate(2024, 3, 3));
}

TEST_F(MainWindowTest, TheStatusTextSitsOneRowAboveTheCaption)
{
    // The expected points fit right alignment with 4 pixels spare and vertical centring raised one
    // row. Width: 800 - 300 - 4 = 496 and 600 - 300 - 4 = 296. Height: (21 - 16) / 2 - 1 = 1 and
    // (21 - 15) / 2 - 1 = 2.
    EXPECT_EQ(StatusTextTopLeft(QSize(800, 21), 300, 16), QPoint(496, 1));
    EXPECT_EQ(StatusTextTopLeft(QSize(600, 21), 300, 15), QPoint(296, 2));

    TVistaGradPanel panel;
    panel.SetCaption(QStringLiteral("Region: Bayern"));
    panel.SetGradStyle(TGradStyle::gsDEFAULT);
    // An all-white gradient makes any pixel with gray below 128 text ink.
    panel.SetColors(0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
    panel.SetFont(KitFont(10));
    // The panel gets its own time source, the fixed DefaultNow, so the date, week and time texts
    // are drawn.
    panel.SetNowProvider([] { return DefaultNow; });
    panel.SetShowDate(true);
    panel.SetShowKW(true);
    panel.SetShowTime(true);
    panel.resize(800, 21);
    const QImage image = panel.grab().toImage();
    auto topInk = [&](int fromX, int toX) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = fromX; x < toX; ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return y;
        return -1;
    };
    // Both texts begin with a capital letter ("Region", the weekday): their tops show the offset.
    const int caption = topInk(0, 200);
    // The caption is searched in the left part of the panel and the status text in the right part.
    const int status = topInk(400, 800);
    ASSERT_GE(caption, 0);
    EXPECT_EQ(status, caption - 1);
}

TEST_F(MainWindowTest, TheWebPageButtonOpensItsDialogOnTheShownPeriod)
{
    TForm_Kalender& form = Open();
    // The web page title preset comes from the form's settings. The dialog must show it, along
    // with the calendar's current title as the subtitle.
    form.Settings().HTMLTitle = QStringLiteral("Unser Plan");
    QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
    QString title;
    QString subTitle;
    // The dialog is modal: look at it and close it from inside its own event loop, for five seconds at most.
    int tries = 0;
    // A std::function lets the lambda reschedule itself until the modal dialog is active.
    std::function<void()> look = [&] {
        auto* dialog = qobject_cast<TDLG_HTML*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (++tries < 100)
                QTimer::singleShot(50, look);
            return;
        }
        title = dialog->findChild<QLineEdit*>(QStringLiteral("Edit_Title"))->text();
        subTitle = dialog->findChild<QLineEdit*>(QStringLiteral("Edit_SubTitle"))->text();
        // Escape closes the dialog, which lets mouseClick return.
        QTest::keyClick(dialog, Qt::Key_Escape);
    };
    QTimer::singleShot(0, look);
    QTest::mouseClick(form.ToolButton(QStringLiteral("TB_HTML")), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Unser Plan"));
    EXPECT_EQ(subTitle, form.TerminKalender()->GetKalenderTitle());
    // After closing there is no modal dialog left, no reload and no message.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(loads.count(), 0);
    EXPECT_TRUE(FMessages.isEmpty());
}
