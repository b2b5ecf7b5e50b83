// The reminder window driven with real key and mouse input on the offscreen platform.
#include "controls/kit/ColorConv.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "controls/kit/ZelvoDsgMemo.h"
#include "reminder/DLG_Nudora.h"
#include "controls/kit/ZelvoLinkLabel.h"
#include "reminder/ReminderDetails.h"
#include "reminder/ReminderItemPainter.h"
#include "reminder/ScreenImage.h"
#include "store/FormatSettings.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"
#include "tests/reminder/ReminderTestDb.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

// Each test gets a database with one appointment on 2025-05-05 and one on the day after. Message
// boxes are recorded instead of shown. The window is loaded for 2025-05-05 and waited on until it
// is exposed.
class NudoraWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // German format settings are needed for long dates such as "Montag, 05. Mai 2025".
        // TearDown resets them.
        SetFormatSettings(GermanFormatSettings(QLocale(QLocale::German, QLocale::Germany)));
        db = std::make_unique<TSQLiteDatabase>(dir.file(QStringLiteral("Dizavove.dbs")));
        CreateTerminTable(*db);
        AddTermin("TM00000001", "2025-05-05", "14:30:00", "Zahnarzt", "Kontrolle\nmit Röntgen");
        AddTermin("TM00000002", "2025-05-06", "09:00:00", "Werkstatt & Reifen", "");
        // Texts are collected in messages and each box is answered with OK, so an error box never
        // blocks a test.
        previous = SetMessageHandler([this](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
            messages << text;
            return int(mrOK);
        });
        window = std::make_unique<TDLG_Nudora>(db.get());
        ASSERT_TRUE(window->LoadReminders(QDate(2025, 5, 5), 0));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        // The window is destroyed while the recording handler is still installed. Only then is the
        // earlier handler put back.
        window.reset();
        SetMessageHandler(previous);
        SetFormatSettings();
    }

    void AddTermin(const char* id, const char* datum, const char* zeit, const char* title, const char* text)
    {
        TTestTermin t;
        t.Termin_ID = QString::fromUtf8(id);
        t.Datum = QString::fromUtf8(datum);
        t.Zeit = QString::fromUtf8(zeit);
        t.Bezeichnung = QString::fromUtf8(title);
        t.Beschreibung = QString::fromUtf8(text);
        // This colour shows up again as the title colour QColor(0, 0x80, 0) in the detail view.
        t.Farbe = QStringLiteral("$00008000");
        t.Tage = QStringLiteral("3");
        InsertTermin(*db, t);
    }

    TZelvoDsgListBox* List() const { return window->ListBox_Erinnerung(); }
    bool ListVisible() const { return !List()->isHidden(); }

    // Focus is set before selecting because key handling and the bar colour depend on it. The
    // assertion makes sure the row really is selected.
    void Select(int row)
    {
        List()->setFocus();
        List()->SetItemIndex(row);
        ASSERT_TRUE(List()->item(row)->isSelected());
    }

    TempDir dir;
    std::unique_ptr<TSQLiteDatabase> db;
    std::unique_ptr<TDLG_Nudora> window;
    MessageHandler previous;
    QStringList messages;
};

TEST_F(NudoraWindowTest, LayoutOfTheForm)
{
    EXPECT_EQ(window->size(), QSize(420, 300));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvo Vadazovezivura - Erinnerung"));
    // The list and the detail panel share one rectangle. DetailsVisible and ListVisible show which
    // of the two is in front.
    EXPECT_EQ(List()->geometry(), QRect(20, 88, 380, 153));
    EXPECT_EQ(window->Panel_TerminInfo()->geometry(), QRect(20, 88, 380, 153));
    EXPECT_EQ(window->Button_Close()->geometry(), QRect(160, 257, 100, 24));
    EXPECT_EQ(window->Button_Close()->Caption(), QStringLiteral("OK"));
    EXPECT_EQ(window->Button_Close()->Style(), TVistaButtonStyle::sBLUE);
    EXPECT_FALSE(window->Button_Close()->ShowFrame());
    EXPECT_FALSE(window->Button_Close()->RoundEdge());
    EXPECT_EQ(window->LinkLabel_CloseInfo()->text(), QStringLiteral("Zurück zur Übersicht"));
    EXPECT_TRUE(ListVisible());
    EXPECT_FALSE(window->DetailsVisible());
    ASSERT_EQ(List()->count(), 2);
    EXPECT_EQ(List()->ItemText(0), QStringLiteral("05.05.2025 14:30"));
}

TEST_F(NudoraWindowTest, EnterOnSelectedItemShowsDetailsFromTheDatabaseNow)
{
    // Changed after the list was filled: the detail view reads the row as it is now.
    db->ExecSQL(QStringLiteral("UPDATE tab_termine SET Bezeichnung = ? WHERE Termin_ID = ?"),
                {QStringLiteral("Zahnarzt Dr. Ölmann"), QStringLiteral("TM00000001")});
    Select(0);
    QTest::keyClick(List(), Qt::Key_Return);
    ASSERT_TRUE(window->DetailsVisible());
    EXPECT_FALSE(ListVisible());
    EXPECT_EQ(window->Label_Datum()->text(), QStringLiteral("Montag, 05. Mai 2025  14:30 Uhr"));
    EXPECT_EQ(window->Label_Bezeichnung()->text(), QStringLiteral("Zahnarzt Dr. Ölmann"));
    EXPECT_EQ(window->Memo_Beschreibung()->toPlainText(), QStringLiteral("Kontrolle\nmit Röntgen"));
    EXPECT_EQ(window->Label_Bezeichnung()->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
}

TEST_F(NudoraWindowTest, EscapeInDetailsReturnsThenEscapeInListCloses)
{
    Select(1);
    QTest::keyClick(List(), Qt::Key_Enter);
    ASSERT_TRUE(window->DetailsVisible());
    // The key reaches the window first, wherever the focus is.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->DetailsVisible());
    EXPECT_TRUE(ListVisible());
    // Coming back keeps the row that was selected.
    EXPECT_EQ(List()->ItemIndex(), 1);
    EXPECT_TRUE(window->isVisible());
    // Escape in the list hides the window.
    QTest::keyClick(List(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(NudoraWindowTest, EnterOrDoubleClickWithoutSelectionDoesNothing)
{
    List()->setFocus();
    List()->clearSelection();
    // With no current row, Enter has nothing to open.
    List()->setCurrentRow(-1);
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_FALSE(window->DetailsVisible());
    // Below the last item.
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, QPoint(50, 140));
    EXPECT_FALSE(window->DetailsVisible());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(NudoraWindowTest, DoubleClickOnItemShowsDetails)
{
    const QPoint centre = List()->visualItemRect(List()->item(1)).center();
    // The single click selects the item before the double-click opens it.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, centre);
    ASSERT_TRUE(window->DetailsVisible());
    EXPECT_EQ(window->Label_Bezeichnung()->text(), QStringLiteral("Werkstatt & Reifen"));
}

TEST_F(NudoraWindowTest, DetailsOfDeletedAppointment)
{
    // Something from an earlier detail view must not linger.
    Select(1);
    // Opening and closing details for row 1 first checks that nothing from that view survives into
    // the next one.
    window->ShowDetails();
    QTest::mouseClick(window->LinkLabel_CloseInfo(), Qt::LeftButton);
    ASSERT_FALSE(window->DetailsVisible());
    EXPECT_EQ(List()->ItemIndex(), 1);

    // Row 0 is deleted after the list was loaded. Its details then keep the list's date and show
    // an empty title and description, without any message box.
    db->ExecSQL(QStringLiteral("DELETE FROM tab_termine WHERE Termin_ID = 'TM00000001'"));
    Select(0);
    QTest::keyClick(List(), Qt::Key_Return);
    ASSERT_TRUE(window->DetailsVisible());
    EXPECT_EQ(window->Label_Datum()->text(), QStringLiteral("Montag, 05. Mai 2025  14:30 Uhr"));
    EXPECT_TRUE(window->Label_Bezeichnung()->text().isEmpty());
    EXPECT_TRUE(window->Memo_Beschreibung()->toPlainText().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(NudoraWindowTest, DatabaseErrorInDetailsIsShownAndViewKept)
{
    // The writer thread takes an exclusive lock and signals through the promise only once it holds
    // it. The key press therefore always meets a locked database.
    const QString file = db->FileName();
    std::promise<void> locked;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        TSQLiteDatabase other(file);
        other.ExecSQL(QStringLiteral("BEGIN EXCLUSIVE"));
        locked.set_value();
        while (!done.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        other.ExecSQL(QStringLiteral("COMMIT"));
    });
    locked.get_future().wait();
    // A busy timeout of 0 makes the read fail at once instead of waiting for the lock.
    db->SetBusyTimeout(0);
    Select(0);
    QTest::keyClick(List(), Qt::Key_Return);
    // The key press was handled before this line, so the lock can now be released and the thread
    // joined.
    done = true;
    writer.join();
    // Exactly one message is shown, and the window stays on the list.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(window->DetailsVisible());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(NudoraWindowTest, OkClosesTheWindow)
{
    QTest::mouseClick(window->Button_Close(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(NudoraWindowTest, EnterOnFocusedOkCloses)
{
    window->Button_Close()->setFocus();
    QTest::keyClick(window->Button_Close(), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(NudoraWindowTest, DraggingTheBackgroundMovesTheWindow)
{
    window->move(100, 100);
    const QPoint start = window->pos();
    TScreenImage* image = window->Image_Screen();
    // The list does not drag.
    QTest::mousePress(List()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(List()->viewport(), QPoint(40, 30));
    QTest::mouseRelease(List()->viewport(), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(window->pos(), start);

    // The point (10, 270) lies below the list, which ends at y = 241, so it hits the background
    // image. Moving by (30, 20) moves the window by the same amount.
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 270));
    QTest::mouseMove(image, QPoint(40, 290));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(40, 290));
    EXPECT_EQ(window->pos(), start + QPoint(30, 20));
}

TEST_F(NudoraWindowTest, SelectedBarIsBlueWithFocusAndGreyWithout)
{
    Select(0);
    const QRect itemRect = List()->visualItemRect(List()->item(0));
    // The bar's top row carries the gradient's top colour; the right end has no text.
    const QPoint probe(itemRect.right() - 3, itemRect.top());
    const auto barColour = [&] { return List()->viewport()->grab().toImage().pixelColor(probe); };
    EXPECT_EQ(barColour(), ToQColor(0xFBF3E5));
    // Moving focus to the button turns the bar grey but keeps the selection.
    window->Button_Close()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(barColour(), ToQColor(0xEBEBEB));
    EXPECT_EQ(List()->ItemIndex(), 0);
}

TEST(NudoraWindowDrag, DraggedPositionFollowsTheMouse)
{
    // The result is the window position plus the mouse's move since the press. For example, 100 +
    // (140 − 110) = 130 and 100 + (390 − 370) = 120. Negative moves work the same way: 100 + (50 −
    // 110) = 40.
    EXPECT_EQ(DraggedWindowPos(QPoint(100, 100), QPoint(110, 370), QPoint(140, 390)), QPoint(130, 120));
    EXPECT_EQ(DraggedWindowPos(QPoint(100, 100), QPoint(110, 370), QPoint(50, 300)), QPoint(40, 30));
}

TEST(NudoraDetailDateLine, LongDateWithTimeOrTheStoredText)
{
    SetFormatSettings(GermanFormatSettings(QLocale(QLocale::German, QLocale::Germany)));
    struct TCase {
        const char* name;
        const char* datum;
        const char* zeit;
        const char* expected;
    };
    // A date that does not exist is shown as stored. An empty time leaves three blanks before
    // "Uhr".
    const TCase cases[] = {
        {"monday_in_may", "05.05.2025", "14:30", "Montag, 05. Mai 2025  14:30 Uhr"},
        {"umlaut_month", "03.03.2025", "08:05", "Montag, 03. März 2025  08:05 Uhr"},
        {"no_such_day_shown_as_stored", "30.02.2025", "10:00", "30.02.2025  10:00 Uhr"},
        {"empty_time", "06.05.2025", "", "Dienstag, 06. Mai 2025   Uhr"},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.name);
        TRemData entry;
        entry.Datum = QString::fromUtf8(row.datum);
        entry.Zeit = QString::fromUtf8(row.zeit);
        EXPECT_EQ(RemDetailDateLine(entry), QString::fromUtf8(row.expected));
    }
    SetFormatSettings();
}

TEST(NudoraItemText, EntryOrPlaceholder)
{
    TRemData entry;
    entry.Datum = QStringLiteral("05.05.2025");
    entry.Zeit = QStringLiteral("14:30");
    entry.Bezeichnung = QStringLiteral("A & B");
    EXPECT_EQ(ReminderItemDisplayText(&entry), QStringLiteral("05.05.2025  14:30  A & B"));
    // A null entry gives the placeholder text instead of failing.
    EXPECT_EQ(ReminderItemDisplayText(nullptr), QStringLiteral("00.00.0000  00:00  "));
}

// Pictures of the window for a person to look at: written only when asked for.
TEST_F(NudoraWindowTest, ScreenshotsWhenAsked)
{
    const QString folder = qEnvironmentVariable("NUDORA_SCREENSHOT_DIR");
    // The pictures are written only when NUDORA_SCREENSHOT_DIR names a folder; otherwise the test
    // is skipped.
    if (folder.isEmpty())
        GTEST_SKIP() << "NUDORA_SCREENSHOT_DIR not set";
    // The long title shows how a line that does not fit is drawn. The list is reloaded so that it
    // includes this row.
    AddTermin("TM00000003", "2025-05-07", "18:00:00",
              "Ein sehr langer Titel, der nicht mehr in die Zeile der Liste passt", "");
    ASSERT_TRUE(window->LoadReminders(QDate(2025, 5, 5), 0));
    Select(0);
    EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QStringLiteral("nudora-list.png"))));
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QStringLiteral("nudora-details.png"))));
}

} // namespace
