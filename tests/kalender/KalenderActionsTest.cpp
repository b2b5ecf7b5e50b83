// The main window's commands are actions: the tool button, the key and the action's enabled state
// are one thing.
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/VistaGradPanel.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "controls/kit/ZelvoHintManager.h"
#include "controls/kit/ZelvoHintWindow.h"
#include "controls/kit/ZelvoToolBar.h"
#include "kalender/KalenderActions.h"
#include "kalender/Unit_Kalender.h"
#include "kalender/Unit_Var.h"
#include "store/FormatSettings.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each test builds the real main form on an in-memory database, with a fixed clock, German formats
// and a message handler that always answers OK. TearDown undoes these in reverse.
class KalenderActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every message dialog returns OK at once, so no modal box can block the test; the
        // previous handler is restored in TearDown.
        FOldHandler = SetMessageHandler([](const QString&, TMsgDlgType, int, TMsgDlgButtons) { return int(mrOK); });
        // The fixed time, Monday 5 May 2025 at 14:30, makes the status bar text predictable.
        SetKalenderNowProvider([] { return QDateTime(QDate(2025, 5, 5), QTime(14, 30)); });
        SetFormatSettings(GermanFormatSettings(QLocale(QLocale::German, QLocale::Germany)));
        // SQLiteDB and IniFileName are not fixture members but are read by the form, so they must
        // be set before FormCreate.
        SQLiteDB = std::make_unique<TSQLiteDatabase>(QStringLiteral(":memory:"));
        CreateTables(*SQLiteDB);
        IniFileName = FDir.file(QStringLiteral("Dizavove.ini"));
        FForm = std::make_unique<TForm_Kalender>();
        FForm->FormCreate();
        FForm->ShowForm();
        // Key clicks and tooltip events need a window that is actually on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
    }
    void TearDown() override
    {
        // The form goes first, since it may still use the database and settings that are reset
        // below.
        FForm.reset();
        SQLiteDB.reset();
        SetKalenderNowProvider({});
        SetFormatSettings();
        SetMessageHandler(FOldHandler);
    }
    QAction* Action(TKalenderCommand command) const { return FForm->Actions()->Get(command); }
    // Keys are sent to the group list, a child widget, so the commands must work while focus is
    // away from the calendar.
    void Key(int key) { QTest::keyClick(FForm->GruppenList(), Qt::Key(key)); }
    QDate Datum() const { return FForm->TerminKalender()->Datum().date(); }

    TempDir FDir;
    MessageHandler FOldHandler;
    std::unique_ptr<TForm_Kalender> FForm;
};

TEST_F(KalenderActionsTest, ButtonAndKeyTriggerTheSameActionAndFollowItsEnabledState)
{
    const struct {
        const char* button;
        TKalenderCommand command;
        int key;
    } rows[] = {
        {"TB_Back", TKalenderCommand::Back, Qt::Key_F2},
        {"TB_Now", TKalenderCommand::Now, Qt::Key_F3},
        {"TB_Next", TKalenderCommand::Next, Qt::Key_F4},
        {"TB_Woche", TKalenderCommand::Woche, Qt::Key_F5},
        {"TB_Monat", TKalenderCommand::Monat, Qt::Key_F6},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        QAction* action = Action(row.command);
        QToolButton* button = FForm->ToolButton(QString::fromLatin1(row.button));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->defaultAction(), action);
        EXPECT_EQ(FForm->Actions()->ForKey(row.key), action);
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::mouseClick(button, Qt::LeftButton);
        Key(row.key);
        // The click and the key each trigger the action once.
        EXPECT_EQ(triggered.count(), 2);

        // Disabled, neither the button nor the key reach the command, and the key goes nowhere else.
        action->setEnabled(false);
        // The button follows the action's enabled state by itself.
        EXPECT_FALSE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        Key(row.key);
        // The count is still 2, so neither the click nor the key triggered the disabled action.
        EXPECT_EQ(triggered.count(), 2);
        action->setEnabled(true);
        EXPECT_TRUE(button->isEnabled());
    }
}

TEST_F(KalenderActionsTest, ViewActionsAreCheckedByTheViewAndF12TogglesTheMonthCalendar)
{
    // F5 switches to the week view. Back's tooltip then follows the view and shows its key, and
    // the button copies that tooltip.
    Key(Qt::Key_F5);
    EXPECT_TRUE(Action(TKalenderCommand::Woche)->isChecked());
    EXPECT_FALSE(Action(TKalenderCommand::Monat)->isChecked());
    EXPECT_EQ(Action(TKalenderCommand::Back)->toolTip(), QStringLiteral("Eine Woche zurück (F2)"));
    EXPECT_EQ(FForm->ToolButton(QStringLiteral("TB_Back"))->toolTip(), QStringLiteral("Eine Woche zurück (F2)"));
    // The checked view shows the pressed face.
    EXPECT_EQ(TZelvoToolBar::FaceOf(*FForm->ToolButton(QStringLiteral("TB_Woche"))), TToolButtonFace::Down);
    EXPECT_EQ(TZelvoToolBar::FaceOf(*FForm->ToolButton(QStringLiteral("TB_Monat"))), TToolButtonFace::Normal);

    QSignalSpy toggles(Action(TKalenderCommand::MonthCalendar), &QAction::triggered);
    // F12 collapses the panel to 8 pixels, and the second press restores the height it had before.
    const int shown = FForm->MonthCalendarPanel()->height();
    Key(Qt::Key_F12);
    EXPECT_EQ(FForm->MonthCalendarPanel()->height(), 8);
    Key(Qt::Key_F12);
    EXPECT_EQ(FForm->MonthCalendarPanel()->height(), shown);
    EXPECT_EQ(toggles.count(), 2);
}

TEST_F(KalenderActionsTest, ToolButtonHintsShowInTheKitHintWindow)
{
    TZelvoHintManager* manager = InstallZelvoHintWindow();
    QToolButton* button = FForm->ToolButton(QStringLiteral("TB_Help"));
    // Sending the ToolTip event directly avoids waiting for a hover delay.
    QHelpEvent event(QEvent::ToolTip, QPoint(3, 3), button->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(button, &event);
    EXPECT_TRUE(manager->HintWindow()->isVisible());
    EXPECT_EQ(manager->HintWindow()->Caption(), QStringLiteral("Hilfe (F1)"));
    // The hint is hidden again so the hint window does not carry over into later tests.
    manager->HideHint();
}

TEST_F(KalenderActionsTest, StatusBarShowsTheProgramClock)
{
    // 5 May 2025 is a Monday in ISO week 19. Two spaces separate the date from the week and the
    // week from the time.
    EXPECT_EQ(FForm->StatusPanel()->StatusText(), QStringLiteral("Montag, 05. Mai 2025  (19. KW)  14:30 Uhr"));
}

} // namespace
