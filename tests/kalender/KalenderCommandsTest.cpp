// The main window's appointment commands: pop-up menus, deleting, search, and the keys, driven on
// an in-memory database with "today" pinned to Wednesday 31 January 2024.
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/KalenderTag.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "controls/kit/ZelvoRibbonPopupMenu.h"
#include "kalender/KalenderActions.h"
#include "kalender/KalenderCommands.h"
#include "kalender/KalenderMenus.h"
#include "kalender/Unit_Kalender.h"
#include "kalender/Unit_Var.h"
#include "kalender/dialogs/Unit_DLG_Search.h"
#include "kalender/dialogs/Unit_DLG_Termin.h"
#include "kalender/dialogs/Unit_DLG_Termine_Edit.h"
#include <QToolButton>
#include "platform/CommandBoundary.h"
#include "store/MessageDlg.h"
#include "store/SQLiteException.h"
#include "tests/kalender/KalenderFixture.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `step` on the next modal dialog of type T as soon as it is shown.
template <class T> void OnNextDialog(std::function<void(T&)> step)
{
    // The timer has no parent and polls every 20 ms because the step can only act once the
    // dialog's own modal loop is running. Queued before the command, it fires from inside that
    // loop. It keeps polling until a matching dialog turns up, and then deletes itself through
    // deleteLater.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        // Only the active modal widget is looked at, and it counts only if it casts to T and is
        // visible, so OnNextDialog<QDialog> accepts whichever dialog class opens next.
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
            // Stopping before the step runs keeps a later timeout from running the step a second
            // time on the same dialog while the step is still spinning events, for example during
            // a key click.
            timer->stop();
            timer->deleteLater();
            step(*dialog);
        }
    });
    timer->start();
}

class KalenderCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every message box the window would show comes here instead. Its text is collected in
        // FMessages and FAnswer is returned as the pressed button, so a test sets FAnswer (mrYes
        // unless changed) before it triggers a question.
        FOldHandler = SetMessageHandler([this](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
            FMessages << text;
            return FAnswer;
        });
        // With "now" fixed at 10:00 on 31 January 2024, the F2/F4 targets, the today list and the
        // dates that new entries get are the same on every run.
        SetKalenderNowProvider([] { return QDateTime(QDate(2024, 1, 31), QTime(10, 0)); });
        // SQLiteDB and IniFileName are not fixture members, so the window under test reads this
        // very database and this settings file.
        SQLiteDB = std::make_unique<TSQLiteDatabase>(QStringLiteral(":memory:"));
        CreateTables(*SQLiteDB);
        InsertGruppe(*SQLiteDB, "GR00000001", "Meine Termine");
        InsertGruppe(*SQLiteDB, "GR00000002", "Arbeit");
        IniFileName = FDir.file(QStringLiteral("Dizavove.ini"));
        QFile f(IniFileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The settings file is written before any window opens. The day-delete test relies on
        // group GR00000002 not being ticked with this setting.
        f.write("[GRUPPEN]\nChecked=10\n");
    }
    void TearDown() override
    {
        // The window goes first so it never outlives the database it works on. After that the real
        // clock and the previous message handler are restored for later tests.
        FForm.reset();
        SQLiteDB.reset();
        SetKalenderNowProvider({});
        SetMessageHandler(FOldHandler);
    }

    TForm_Kalender& Open()
    {
        // Each call replaces the previous window, which the unique_ptr destroys, so a row that
        // calls Open again starts from the pinned date and the default view.
        FForm = std::make_unique<TForm_Kalender>();
        FForm->FormCreate();
        FForm->ShowForm();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
        // Messages produced while the window starts are dropped, so tests count only what their
        // own steps cause.
        FMessages.clear();
        return *FForm;
    }

    TKalenderTag* Cell(const QDate& datum) const
    {
        // Entry rectangles come from painting: let a rebuilt calendar paint first.
        QApplication::processEvents();
        // Only cells of the period on screen are searched. A date outside it yields nullptr, which
        // callers assert against.
        for (TKalenderTag* tag : FForm->TerminKalender()->KalenderTage())
            if (tag->Datum().date() == datum) {
                // The forced repaint fills the found cell's entry rectangles before a test clicks
                // on them.
                tag->repaint();
                return tag;
            }
        return nullptr;
    }
    void RightClick(QWidget* widget, QPoint point)
    {
        // The move comes first so the widget sees the cursor at the point before the press
        // arrives.
        QTest::mouseMove(widget, point);
        QTest::mousePress(widget, Qt::RightButton, {}, point);
        QTest::mouseRelease(widget, Qt::RightButton, {}, point);
    }
    // A right-button release on the cell beside its entries.
    void RightClickDay(const QDate& datum)
    {
        TKalenderTag* tag = Cell(datum);
        ASSERT_NE(tag, nullptr);
        // The point 4 px in from the left and bottom edges is used so the click hits the cell
        // itself and not an entry rectangle.
        RightClick(tag, QPoint(4, tag->height() - 4));
    }
    void SelectDay(const QDate& datum)
    {
        TKalenderTag* tag = Cell(datum);
        ASSERT_NE(tag, nullptr);
        // A left click selects the day, which the keyboard commands (Delete, Enter, the menu key)
        // then act on.
        QTest::mouseClick(tag, Qt::LeftButton, {}, QPoint(4, tag->height() - 4));
    }
    // Tests trigger the window's own QAction for a command, so they run exactly what menus and
    // keys run.
    QAction* Action(TKalenderCommand command) const { return FForm->Actions()->Get(command); }
    int Rows(const QString& where) const
    {
        // The condition is pasted into the SQL as it stands, and "1" counts every row of
        // tab_termine.
        return int(SQLiteDB->GetTable("SELECT COUNT(*) FROM tab_termine WHERE " + where).FieldAsInteger(0));
    }

    TempDir FDir;
    std::unique_ptr<TForm_Kalender> FForm;
    QStringList FMessages;
    int FAnswer = mrYes;
    MessageHandler FOldHandler;
};
} // namespace

TEST_F(KalenderCommandsTest, F2AndF4FromJanuary31stReloadOncePerStep)
{
    struct Row {
        const char* name;
        int viewKey;
        int key;
        QDate expected;
    };
    // With F6 for month view, 31 January plus one month clamps to 29 February in the leap year
    // 2024 and minus one month gives 31 December. With F5 for week view the date moves by seven
    // days.
    const Row rows[] = {
        {"month on", Qt::Key_F6, Qt::Key_F4, {2024, 2, 29}},
        {"month back", Qt::Key_F6, Qt::Key_F2, {2023, 12, 31}},
        {"week on", Qt::Key_F5, Qt::Key_F4, {2024, 2, 7}},
        {"week back", Qt::Key_F5, Qt::Key_F2, {2024, 1, 24}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row opens a fresh window, so each step starts from 31 January.
        TForm_Kalender& form = Open();
        QTest::keyClick(form.TerminKalender(), Qt::Key(row.viewKey));
        // The spy is created after the view key, so only the load caused by the F2/F4 step is
        // counted, and it must be exactly one, like the rebuild.
        QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
        const int rebuilds = form.TerminKalender()->RebuildCount();
        QTest::keyClick(form.TerminKalender(), Qt::Key(row.key));
        EXPECT_EQ(form.TerminKalender()->Datum().date(), row.expected);
        EXPECT_EQ(loads.count(), 1);
        EXPECT_EQ(form.TerminKalender()->RebuildCount(), rebuilds + 1);
    }
}

TEST_F(KalenderCommandsTest, CtrlCombinationsDoNothingOnTheWindowsControls)
{
    InsertTermin(*SQLiteDB, {"TM00000001", "GR00000001", "2024-01-31", "09:00:00", "Zahnarzt"});
    TForm_Kalender& form = Open();
    SelectDay(QDate(2024, 1, 31));
    QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
    // An entry in the today list is selected, so Ctrl+Delete there would have something to delete
    // if the combination were acted on.
    form.HeuteList()->SetItemIndex(0);
    for (QWidget* target : {static_cast<QWidget*>(form.TerminKalender()), static_cast<QWidget*>(form.HeuteList()),
                            static_cast<QWidget*>(form.GruppenList())}) {
        QTest::keyClick(target, Qt::Key_F2, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Delete, Qt::ControlModifier);
    }
    EXPECT_EQ(loads.count(), 0);
    EXPECT_EQ(form.TerminKalender()->Datum().date(), QDate(2024, 1, 31));
    // The one inserted row is still there, and no question was asked.
    EXPECT_EQ(Rows("1"), 1);
    EXPECT_TRUE(FMessages.isEmpty());
}

TEST_F(KalenderCommandsTest, DoubleClickOnADayThenSavingShowsTheNewEntry)
{
    TForm_Kalender& form = Open();
    TKalenderTag* tag = Cell(QDate(2024, 1, 17));
    ASSERT_NE(tag, nullptr);
    // The step is queued before the clicks. It names the entry and saves, which makes the window
    // reload.
    OnNextDialog<TDLG_Termin>([](TDLG_Termin& dialog) {
        dialog.BezeichnungEdit()->setText("Friseur");
        QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton, {}, dialog.SaveButton()->rect().center());
    });
    QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
    const QPoint point(5, tag->height() - 5);
    // Press, release, double click, release: the double click's handler rebuilds this very cell.
    const std::pair<QEvent::Type, Qt::MouseButtons> sequence[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton},
        {QEvent::MouseButtonRelease, Qt::NoButton},
        {QEvent::MouseButtonDblClick, Qt::LeftButton},
        {QEvent::MouseButtonRelease, Qt::NoButton},
    };
    // The save's reload rebuilds the calendar and destroys this cell. The QPointer then turns null
    // and the loop stops instead of sending the last release to a deleted widget.
    QPointer<TKalenderTag> cell(tag);
    for (const auto& [type, held] : sequence) {
        if (!cell)
            break;
        // The button that caused the event is always the left one. `held` is the button state
        // after the event, none on a release.
        QMouseEvent event(type, point, cell->mapToGlobal(point), Qt::LeftButton, held, {});
        QApplication::sendEvent(cell, &event);
    }
    QApplication::processEvents();
    // Any collected messages are shown on failure to explain a missing load.
    EXPECT_EQ(loads.count(), 1) << FMessages.join('|').toStdString();
    EXPECT_EQ(Rows("Bezeichnung='Friseur' AND Datum='2024-01-17'"), 1);
    // The cell is looked up again because the reload replaced the original widget.
    TKalenderTag* rebuilt = Cell(QDate(2024, 1, 17));
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetTermineCount(), 1);
}

TEST_F(KalenderCommandsTest, DayMenuEnablesItsItemsByEntriesAndGroups)
{
    InsertTermin(*SQLiteDB, {"TM00000001", "GR00000001", "2024-01-10", "09:00:00", "Zahnarzt"});
    struct Row {
        const char* name;
        bool withGroups;
        QDate day;
        bool newEnabled;
        bool entriesEnabled;
    };
    const Row rows[] = {
        {"empty day", true, {2024, 1, 11}, true, false},
        {"day with an entry", true, {2024, 1, 10}, true, true},
        {"no groups", false, {2024, 1, 11}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The groups stay deleted in the shared database, which is why this row comes last.
        if (!row.withGroups)
            SQLiteDB->ExecSQL("DELETE FROM tab_gruppen");
        TForm_Kalender& form = Open();
        RightClickDay(row.day);
        TZelvoRibbonPopupMenu* menu = form.Menus()->DayMenu();
        EXPECT_TRUE(menu->isVisible());
        // The menu remembers the day it was opened for. The day commands act on PopupDatum, not on
        // the selection.
        EXPECT_EQ(form.Menus()->PopupDatum(), row.day);
        EXPECT_EQ(Action(TKalenderCommand::Tag_Termin_New)->isEnabled(), row.newEnabled);
        EXPECT_EQ(Action(TKalenderCommand::Tag_Termine_Edit)->isEnabled(), row.entriesEnabled);
        EXPECT_EQ(Action(TKalenderCommand::Tag_Termine_Delete)->isEnabled(), row.entriesEnabled);
        menu->close();
    }
    // The state function is also checked directly: TerminNew is off for (0, 3) and TermineDelete
    // is off for (2, 0).
    EXPECT_EQ(DayMenuState(0, 3).TerminNew, false);
    EXPECT_EQ(DayMenuState(2, 0).TermineDelete, false);
}

TEST_F(KalenderCommandsTest, MenuKeyAndShiftF10OpenTheSelectedDaysMenu)
{
    TForm_Kalender& form = Open();
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        // The day is selected again before each key, and each key must open the day menu for that
        // same date.
        SelectDay(QDate(2024, 1, 12));
        QTest::keyClick(form.TerminKalender(), key, modifiers);
        EXPECT_TRUE(form.Menus()->DayMenu()->isVisible());
        EXPECT_EQ(form.Menus()->PopupDatum(), QDate(2024, 1, 12));
        form.Menus()->DayMenu()->close();
    }
}

TEST_F(KalenderCommandsTest, DeletingAnOccurrenceOfAWeeklySeriesAsksAndRemovesTheSeries)
{
    // Weekly from Wednesday 3 January.
    InsertTermin(*SQLiteDB, {"TM00000003", "GR00000001", "2024-01-03", "18:00:00", "Training", "0", "2"});
    // 24 January is three weeks after Wednesday 3 January, so that cell shows one occurrence of
    // the series, carrying the series row's ID. 5 January holds only the single entry.
    InsertTermin(*SQLiteDB, {"TM00000004", "GR00000001", "2024-01-05", "08:00:00", "Einzeln"});
    TForm_Kalender& form = Open();
    struct Row {
        QDate day;
        QString id;
        const char* question;
    };
    const Row rows[] = {
        {{2024, 1, 24}, "TM00000003",
         "Sie löschen einen Wiederholungstermin! Alle Termine dieses Intervalls sind dann nicht mehr "
         "verfügbar.\n\nSoll der Termin wirklich gelöscht werden?"},
        {{2024, 1, 5}, "TM00000004", "Soll der Termin wirklich gelöscht werden?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id.toStdString());
        TKalenderTag* tag = Cell(row.day);
        ASSERT_NE(tag, nullptr);
        // Exactly one entry rectangle is required, so index 0 is the entry to click.
        ASSERT_EQ(tag->TerminRects().size(), 1u);
        RightClick(tag, tag->TerminRects()[0].center());
        ASSERT_TRUE(form.Menus()->TerminMenu()->isVisible());
        EXPECT_EQ(form.Menus()->PopupID(), row.id);
        // The menu is closed without choosing an item. PopupID stays set, and the triggered action
        // deletes that remembered ID.
        form.Menus()->TerminMenu()->close();
        QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
        FMessages.clear();
        Action(TKalenderCommand::KalenderTermin_Delete)->trigger();
        // FAnswer is still mrYes, so exactly one question is asked. The series gets the longer
        // warning, and its whole row disappears, not just the 24 January occurrence.
        EXPECT_EQ(FMessages, QStringList{QString::fromUtf8(row.question)});
        EXPECT_EQ(Rows("Termin_ID='" + row.id + "'"), 0);
        EXPECT_EQ(loads.count(), 1);
    }
    // With both rows gone, the reloaded calendar holds no entries at all.
    EXPECT_TRUE(form.TerminKalender()->Termine().empty());
}

TEST_F(KalenderCommandsTest, SayingNoKeepsTheAppointment)
{
    InsertTermin(*SQLiteDB, {"TM00000004", "GR00000001", "2024-01-05", "08:00:00", "Einzeln"});
    TForm_Kalender& form = Open();
    TKalenderTag* tag = Cell(QDate(2024, 1, 5));
    RightClick(tag, tag->TerminRects()[0].center());
    form.Menus()->TerminMenu()->close();
    // Answering no must leave the row in place and skip the reload.
    FAnswer = mrNo;
    QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
    Action(TKalenderCommand::KalenderTermin_Delete)->trigger();
    EXPECT_EQ(Rows("1"), 1);
    EXPECT_EQ(loads.count(), 0);
}

TEST_F(KalenderCommandsTest, DeleteOnADayDeletesOnlyWhatItsCellShows)
{
    // Group 2 is not ticked: its appointments on that day are hidden and stay.
    InsertTermin(*SQLiteDB, {"TM00000001", "GR00000001", "2024-01-10", "09:00:00", "Sichtbar"});
    InsertTermin(*SQLiteDB, {"TM00000002", "GR00000002", "2024-01-10", "10:00:00", "Verborgen"});
    InsertTermin(*SQLiteDB, {"TM00000003", "GR00000001", "2024-01-03", "18:00:00", "Training", "0", "2"});
    TForm_Kalender& form = Open();
    struct Row {
        const char* name;
        QDate day;
        const char* kept;
    };
    const Row rows[] = {
        {"only series occurrences: nothing deleted, still reloaded", {2024, 1, 17}, "TM00000001,TM00000002,TM00000003"},
        {"hidden group kept", {2024, 1, 10}, "TM00000002,TM00000003"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SelectDay(row.day);
        QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
        FMessages.clear();
        // Delete on the calendar acts on the day selected just before.
        QTest::keyClick(form.TerminKalender(), Qt::Key_Delete);
        ASSERT_EQ(FMessages.size(), 1);
        // The question names the day as dd.MM.yyyy, for example "10.01.2024".
        EXPECT_TRUE(FMessages[0].startsWith("Sollen die Termine für den " + row.day.toString("dd.MM.yyyy")));
        EXPECT_EQ(loads.count(), 1);
        QStringList ids;
        // IDs are read in sorted order so the joined string can be compared as it stands.
        for (TSQLiteTable t = SQLiteDB->GetTable("SELECT Termin_ID FROM tab_termine ORDER BY Termin_ID"); !t.Eof();
             t.Next())
            ids << t.FieldAsString(0);
        EXPECT_EQ(ids.join(','), row.kept);
    }
    // The day menu's delete does the same for the day it was opened on.
    InsertTermin(*SQLiteDB, {"TM00000005", "GR00000001", "2024-01-12", "09:00:00", "Noch einer"});
    // The row was inserted behind the window's back, so a reload is needed before the cell shows
    // it and the day menu enables delete.
    form.LoadTermine();
    RightClickDay(QDate(2024, 1, 12));
    // Closing the menu keeps PopupDatum at 12 January for the action triggered next.
    form.Menus()->DayMenu()->close();
    Action(TKalenderCommand::Tag_Termine_Delete)->trigger();
    EXPECT_EQ(Rows("Termin_ID='TM00000005'"), 0);
}

TEST_F(KalenderCommandsTest, ADatabaseErrorInACommandIsShownAndStopsIt)
{
    InsertTermin(*SQLiteDB, {"TM00000004", "GR00000001", "2024-01-05", "08:00:00", "Einzeln"});
    TForm_Kalender& form = Open();
    TKalenderTag* tag = Cell(QDate(2024, 1, 5));
    RightClick(tag, tag->TerminRects()[0].center());
    form.Menus()->TerminMenu()->close();
    // A trigger that refuses deletes: the engine raises an error inside the command.
    SQLiteDB->ExecSQL("CREATE TRIGGER no_delete BEFORE DELETE ON tab_termine BEGIN SELECT RAISE(ABORT,'gesperrt'); END");
    QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
    FMessages.clear();
    Action(TKalenderCommand::KalenderTermin_Delete)->trigger();
    // Two messages: first the delete question, then the error, which carries the engine's text.
    // The command stops there, so there is no reload and the row survives.
    ASSERT_EQ(FMessages.size(), 2);
    EXPECT_TRUE(FMessages[1].contains("gesperrt")) << FMessages[1].toStdString();
    EXPECT_EQ(loads.count(), 0);
    EXPECT_EQ(Rows("1"), 1);
    // RunCommand catches an ESQLiteException thrown by the command, shows its text and returns
    // false.
    EXPECT_FALSE(RunCommand([] { throw ESQLiteException("kaputt"); }));
    EXPECT_TRUE(FMessages.last().contains("kaputt"));
}

TEST_F(KalenderCommandsTest, SearchResultMovesTheCalendarOrReloads)
{
    // Rows outcome of the dialog -> what the window does.
    EXPECT_EQ(SearchOutcome(true, QDate(2024, 5, 6), false).GotoDatum, QDate(2024, 5, 6));
    EXPECT_FALSE(SearchOutcome(true, QDate(), false).Reload);
    EXPECT_TRUE(SearchOutcome(true, QDate(), true).Reload);
    EXPECT_TRUE(SearchOutcome(false, QDate(2024, 5, 6), true).Reload);
    EXPECT_FALSE(SearchOutcome(false, QDate(2024, 5, 6), true).GotoDatum.isValid());

    InsertTermin(*SQLiteDB, {"TM00000001", "GR00000001", "2024-05-06", "09:00:00", "Arzttermin"});
    // Both undated rows have an empty Datum and contain "ohne", so the second search lists two
    // hits.
    InsertTermin(*SQLiteDB, {"TM00000002", "GR00000001", "", "09:00:00", "Arzt ohne Datum"});
    InsertTermin(*SQLiteDB, {"TM00000003", "GR00000001", "", "10:00:00", "Arzt auch ohne"});
    TForm_Kalender& form = Open();

    // OK on a dated hit: the calendar goes there.
    OnNextDialog<TDLG_Search>([](TDLG_Search& dialog) {
        // The lower-case word must still find "Arzttermin", the only hit. CheckEnabling is called
        // after the selection so OK is enabled before the click.
        dialog.WordEdit()->setText("arzttermin");
        dialog.List()->SetItemIndex(0);
        dialog.CheckEnabling();
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton, {}, dialog.OkButton()->rect().center());
    });
    QTest::keyClick(form.TerminKalender(), Qt::Key_F7);
    EXPECT_EQ(form.TerminKalender()->Datum().date(), QDate(2024, 5, 6));

    // Delete a hit, then OK on a hit without a date: no move, but a reload.
    OnNextDialog<TDLG_Search>([](TDLG_Search& dialog) {
        dialog.WordEdit()->setText("ohne");
        ASSERT_EQ(dialog.List()->count(), 2);
        dialog.List()->SetItemIndex(0);
        // Delete in the result list removes the hit from the database as well, which is why one
        // undated row remains and the window reloads.
        QTest::keyClick(dialog.List(), Qt::Key_Delete);
        ASSERT_EQ(dialog.List()->count(), 1);
        dialog.List()->SetItemIndex(0);
        dialog.CheckEnabling();
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton, {}, dialog.OkButton()->rect().center());
    });
    QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
    QTest::keyClick(form.TerminKalender(), Qt::Key_F7);
    EXPECT_EQ(loads.count(), 1);
    // A hit without a date leaves the calendar on 6 May from the first search.
    EXPECT_EQ(form.TerminKalender()->Datum().date(), QDate(2024, 5, 6));
    EXPECT_EQ(Rows("Datum=''"), 1);
}

TEST_F(KalenderCommandsTest, EveryWayToAnAppointmentOpensItsDialog)
{
    InsertTermin(*SQLiteDB, {"TM00000001", "GR00000001", "2024-01-31", "09:00:00", "Zahnarzt"});
    TForm_Kalender& form = Open();
    // A group is selected first. The tool-bar row clicks TB_Termin_New, which is only enabled
    // after the wait.
    form.GruppenList()->SetItemIndex(0);
    QTest::qWait(400); // the enabling timer turns "Neuer Termin" on
    struct Row {
        const char* name;
        std::function<void()> trigger;
        const char* dialogClass;
        const char* terminID;
    };
    const Row rows[] = {
        {"tool bar", [&] { QTest::mouseClick(form.ToolButton("TB_Termin_New"), Qt::LeftButton); }, "TDLG_Termin", ""},
        {"Enter on a day",
         [&] {
             SelectDay(QDate(2024, 1, 12));
             QTest::keyClick(form.TerminKalender(), Qt::Key_Return);
         },
         "TDLG_Termin", ""},
        {"click on an entry",
         [&] {
             TKalenderTag* tag = Cell(QDate(2024, 1, 31));
             QTest::mouseClick(tag, Qt::LeftButton, {}, tag->TerminRects()[0].center());
         },
         "TDLG_Termin", "TM00000001"},
        {"Enter in the today list",
         [&] {
             form.HeuteList()->SetItemIndex(0);
             QTest::keyClick(form.HeuteList(), Qt::Key_Return);
         },
         "TDLG_Termin", "TM00000001"},
        {"entry menu",
         [&] {
             TKalenderTag* tag = Cell(QDate(2024, 1, 31));
             RightClick(tag, tag->TerminRects()[0].center());
             form.Menus()->TerminMenu()->close();
             Action(TKalenderCommand::KalenderTermin_Edit)->trigger();
         },
         "TDLG_Termin", "TM00000001"},
        {"day menu",
         [&] {
             RightClickDay(QDate(2024, 1, 31));
             form.Menus()->DayMenu()->close();
             Action(TKalenderCommand::Tag_Termine_Edit)->trigger();
         },
         "TDLG_Termine_Edit", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QString opened;
        QString terminID;
        // The step accepts any dialog class, records it, and reads an ID only from TDLG_Termin. A
        // new entry has an empty ID.
        OnNextDialog<QDialog>([&](QDialog& dialog) {
            opened = QString::fromLatin1(dialog.metaObject()->className());
            if (auto* termin = qobject_cast<TDLG_Termin*>(&dialog))
                terminID = termin->GetTerminID();
            // Rejecting ends the modal loop without saving, so no reload may follow.
            dialog.reject();
        });
        QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
        row.trigger();
        // Commands from a day cell's own events open their dialog once the event is over.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 5000));
        EXPECT_EQ(opened, row.dialogClass);
        EXPECT_EQ(terminID, row.terminID);
        EXPECT_EQ(loads.count(), 0) << "cancelled: nothing to reload";
    }
}

TEST_F(KalenderCommandsTest, DialogsOpenedFromTheWindowKeepTheirCtrlS)
{
    TForm_Kalender& form = Open();
    SelectDay(QDate(2024, 1, 12));
    OnNextDialog<TDLG_Termin>([](TDLG_Termin& dialog) {
        dialog.BezeichnungEdit()->setText("Sport");
        // Ctrl+S must reach the dialog's own save even though the window below it has Ctrl
        // shortcuts. The dialog is rejected only if Ctrl+S left it open.
        QTest::keyClick(dialog.BezeichnungEdit(), Qt::Key_S, Qt::ControlModifier);
        if (dialog.isVisible())
            dialog.reject();
    });
    QSignalSpy loads(&form, &TForm_Kalender::TermineLoaded);
    // Key_Enter (the keypad key) on the selected day opens the new-entry dialog, like Return does.
    QTest::keyClick(form.TerminKalender(), Qt::Key_Enter);
    EXPECT_TRUE(QTest::qWaitFor([&] { return loads.count() > 0; }, 5000));
    EXPECT_EQ(Rows("Bezeichnung='Sport' AND Datum='2024-01-12'"), 1);
    // Saving reloads exactly once, and the 12 January cell then shows the new entry.
    EXPECT_EQ(loads.count(), 1);
    EXPECT_EQ(Cell(QDate(2024, 1, 12))->GetTermineCount(), 1);
}

TEST_F(KalenderCommandsTest, BothMenusHoldTheWindowsActionsWithCaptionsAndHints)
{
    TForm_Kalender& form = Open();
    struct Item {
        const char* caption; // nullptr: separator
        const char* hint;
    };
    const std::pair<QMenu*, std::vector<Item>> menus[] = {
        {form.Menus()->DayMenu(),
         {{"&Neuer Termin", "Neuen Termin für diesen Tag erstellen"},
          {nullptr, nullptr},
          {"Termine b&earbeiten", "Termine für diesen Tag bearbeiten"},
          {nullptr, nullptr},
          {"Termine &löschen", "Termine für diesen Tag entfernen"}}},
        {form.Menus()->TerminMenu(),
         {{"&Bearbeiten", "Termindaten ändern"}, {nullptr, nullptr}, {"&Löschen", "Gewählten Termin entfernen"}}},
    };
    for (const auto& [menu, items] : menus) {
        SCOPED_TRACE(menu->objectName().toStdString());
        const QList<QAction*> actions = menu->actions();
        // The count includes separators, so positions in the menu are checked, not only the set of
        // items.
        ASSERT_EQ(actions.size(), qsizetype(items.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i].caption) {
                EXPECT_TRUE(actions[i]->isSeparator());
                continue;
            }
            EXPECT_EQ(actions[i]->text(), QString::fromUtf8(items[i].caption));
            EXPECT_EQ(TZelvoRibbonPopupMenu::ItemHint(actions[i]), QString::fromUtf8(items[i].hint));
            // The same action the window's command table holds, not a copy.
            EXPECT_EQ(form.Actions()->Named(actions[i]->objectName()), actions[i]);
        }
    }
}
