/*
 * Tests the date picker edit: first the pure drop-down placement function, then, through a fixture
 * with a real framed window, the edit's look and how its drop-down opens, closes, is freed and
 * writes a date. The fixture pins the clock and German format settings and records message texts
 * instead of showing dialogs. Clicks go through the window handle so pop-up closing behaves as it
 * does for a user. Settle also runs deferred deletes, so QPointer checks can see a freed
 * drop-down.
 */
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/ZelvoCalendarForm.h"
#include "controls/calendar/ZelvoDatePickerEdit.h"
#include "controls/calendar/ZelvoMonthCalendar.h"
#include "controls/calendar/ZelvoMonthCalendarButton.h"
#include "controls/calendar/ZelvoMonthCalendarItem.h"
#include "controls/calendar/ZelvoMonthCalendarTodayLink.h"
#include "controls/calendar/ZelvoPickerButton.h"
#include "controls/kit/ColorConv.h"
#include "store/FormatSettings.h"
#include "store/MessageDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QHBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(DatePickerPlacement, BelowWhenItFitsAboveOtherwiseInsideTheScreenEdges)
{
    const QRect screen(0, 0, 800, 600);
    const QSize drop(180, 180);
    // Screen 800x600, drop-down 180x180; the edit bottom is y + 21, so a drop-down below starts at
    // 121 unless y + 21 + 180 passes 600.
    const struct {
        const char* name;
        QRect edit;
        TCalenderAlign align;
        QPoint expected;
    } rows[] = {
        {"right aligned below", QRect(300, 100, 120, 21), TCalenderAlign::caRIGHT, {240, 121}},
        {"left aligned below", QRect(300, 100, 120, 21), TCalenderAlign::caLEFT, {300, 121}},
        {"left screen edge", QRect(0, 100, 100, 21), TCalenderAlign::caRIGHT, {0, 121}},
        {"right screen edge", QRect(700, 100, 100, 21), TCalenderAlign::caLEFT, {620, 121}},
        {"fits exactly below", QRect(300, 399, 120, 21), TCalenderAlign::caRIGHT, {240, 420}},
        {"one pixel too low: above", QRect(300, 400, 120, 21), TCalenderAlign::caRIGHT, {240, 220}},
        {"near the bottom", QRect(300, 570, 120, 21), TCalenderAlign::caRIGHT, {240, 390}},
    };
    // Traces: right aligned takes the edit's right edge minus 180 (420 - 180 = 240). At the left
    // edge, 100 - 180 = -80 is clamped to 0. At the right edge, 700 + 180 passes 800, giving 620.
    // At y 399, 420 + 180 = 600 just fits; at y 400 it goes above (400 - 180 = 220).
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CalendarDropPosition(row.edit, drop, screen, row.align), row.expected);
    }
    // A second screen to the right: its own edges count, not those of the first one.
    EXPECT_EQ(CalendarDropPosition(QRect(800, 100, 100, 21), drop, QRect(800, 0, 1024, 768), TCalenderAlign::caRIGHT),
              QPoint(800, 121));
}

// Today is pinned to Tuesday 14 November 2023; the edit sits in a window with a second edit to
// take the focus.
class DatePickerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Today is fixed, so fallbacks to today and the today link have a known result.
        SetKalenderNowProvider([] { return QDateTime(QDate(2023, 11, 14), QTime(10, 0)); });
        SetFormatSettings(GermanFormatSettings(QLocale(QLocale::German, QLocale::Germany)));
        // Records the text and answers OK, so no dialog blocks; tests can then require that no
        // message appeared.
        SetMessageHandler([this](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
            messages << text;
            return mrOK;
        });
        window = std::make_unique<QWidget>();
        window->setWindowFlags(Qt::FramelessWindowHint);
        auto* layout = new QHBoxLayout(window.get()); // the other edit lies beside, never under the drop-down
        layout->setContentsMargins(0, 0, 0, 0);
        edit = new TZelvoDatePickerEdit(window.get());
        // The 100x21 size underlies the button and drop-down geometry expected below.
        edit->setFixedSize(100, 21);
        edit->SetShowError(false);
        other = new QLineEdit(window.get());
        layout->addWidget(edit);
        layout->addWidget(other);
        Place(QPoint(200, 100));
    }
    // The window and its pending events go first, while the pinned clock and the handler still
    // apply; only then are both cleared.
    void TearDown() override
    {
        window.reset();
        QApplication::processEvents();
        SetMessageHandler({});
        SetKalenderNowProvider({});
    }
    // Shows, activates and focuses the edit so that key clicks and F4 reach it.
    void Place(QPoint topLeft)
    {
        window->move(topLeft);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        edit->setFocus();
        QApplication::processEvents();
    }
    // Clicks through the window system, as a user would: while the drop-down is open the press
    // goes to the pop-up first, which closes and hands the press on.
    void ClickAt(QWidget* target)
    {
        // mouseClick on the window handle takes a point in window coordinates.
        const QPoint at = target->mapTo(window.get(), target->rect().center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
    void ClickButton() { ClickAt(edit->Button()); }
    // Runs what was posted, deferred deletes included (processEvents alone leaves those).
    static void Settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The date the drop-down's calendar shows when it opened.
    QDate OpenedAt() const { return edit->CalendarForm()->Calendar()->CalDate(); }

    std::unique_ptr<QWidget> window;
    TZelvoDatePickerEdit* edit = nullptr;
    QLineEdit* other = nullptr;
    QStringList messages;
};

TEST_F(DatePickerFixture, EditLooksAsTheFormsExpect)
{
    EXPECT_EQ(edit->EditMask(), QStringLiteral("##.##.####"));
    EXPECT_EQ(edit->CalenderAlign(), TCalenderAlign::caRIGHT);
    EXPECT_EQ(edit->Button()->toolTip(), QStringLiteral("Datum wählen..."));
    // 18 px button, 1 px from the right edge of the 100 px edit (x 81) and 2 px from the top.
    EXPECT_EQ(edit->Button()->geometry(), QRect(100 - 18 - 1, 2, 18, 18));
    // The right text margin keeps typed text off the button: its width plus 3.
    EXPECT_EQ(edit->textMargins().right(), 18 + 3);
    EXPECT_EQ(edit->textMargins().left(), 2);
    // The points symbol: black squares below the centre; the normal look's outline at the edge.
    const QImage image = edit->Button()->grab().toImage();
    // Pixels relative to the button centre (9, 9) of the 18 px square.
    EXPECT_EQ(image.pixelColor(9 - 5, 9 + 2), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(9 + 3 + 1, 9 + 3), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(9, 0), ToQColor(0xB2A79A));
}

TEST_F(DatePickerFixture, DropDownOpensBelowAndAtTheLeftScreenEdge)
{
    // Right aligned at x 0 would start at -80, so the drop-down is clamped to the left edge.
    Place(QPoint(0, 100));
    QTest::keyClick(edit, Qt::Key_F4);
    ASSERT_NE(edit->CalendarForm(), nullptr);
    EXPECT_TRUE(edit->CalendarForm()->isVisible());
    const QPoint p = edit->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(edit->CalendarForm()->geometry(), QRect(0, p.y() + 21, 180, 180));
}

TEST_F(DatePickerFixture, DropDownOpensAboveNearTheBottomOfTheScreen)
{
    const QRect available = edit->screen()->availableGeometry();
    // 60 px above the available bottom leaves no room for 21 + 180 below, so it opens above, right
    // aligned.
    Place(QPoint(300, available.bottom() - 60));
    ClickButton();
    ASSERT_NE(edit->CalendarForm(), nullptr);
    const QPoint p = edit->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(edit->CalendarForm()->geometry(), QRect(p.x() + 100 - 180, p.y() - 180, 180, 180));
}

TEST_F(DatePickerFixture, OpensAtTheTypedDateOrTodayWhenTheTextIsNoDate)
{
    const struct {
        const char* text;
        QDate expected;
    } rows[] = {
        {"24.12.2024", QDate(2024, 12, 24)},
        {"31.02.2023", QDate(2023, 11, 14)},
        {"", QDate(2023, 11, 14)},
        {"12.0", QDate(2023, 11, 14)},
    };
    // 31.02.2023 is no real date and "" and "12.0" are incomplete; each falls back to the pinned
    // 14.11.2023.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        edit->setText(QString::fromLatin1(row.text));
        edit->ShowCalendar();
        ASSERT_NE(edit->CalendarForm(), nullptr);
        EXPECT_EQ(OpenedAt(), row.expected);
        // Closed between rows so each ShowCalendar opens a fresh drop-down.
        edit->HideCalendar();
        QApplication::processEvents();
    }
}

TEST_F(DatePickerFixture, ButtonOpensClosesAndOpensAgain)
{
    QSignalSpy clicks(edit, &TZelvoDatePickerEdit::OnClickBtn);
    ClickButton();
    QPointer<TCalendarForm> first = edit->CalendarForm();
    ASSERT_NE(first, nullptr);

    // The press is taken by the open pop-up, which closes; the following release and click must
    // not open it again.
    ClickButton(); // the press closes it; the click must not reopen it
    EXPECT_EQ(edit->CalendarForm(), nullptr);
    Settle();
    EXPECT_TRUE(first.isNull()) << "the closed drop-down is freed";
    // The close-click state is reset once that click is over.
    EXPECT_FALSE(edit->CloseClick());

    ClickButton();
    EXPECT_NE(edit->CalendarForm(), nullptr);
    ClickButton();
    EXPECT_EQ(edit->CalendarForm(), nullptr);
    // Every click that reached the button was reported; whether the closing press reaches it as
    // well depends on the window system.
    EXPECT_GE(clicks.count(), 2);

    // A press elsewhere closes it too, and the next button click opens it.
    ClickButton();
    ASSERT_NE(edit->CalendarForm(), nullptr);
    // A press on the other edit closes the drop-down as well.
    ClickAt(other);
    EXPECT_EQ(edit->CalendarForm(), nullptr);
    ClickButton();
    EXPECT_NE(edit->CalendarForm(), nullptr);
}

TEST_F(DatePickerFixture, AClosingPressHandedOnToTheButtonDoesNotReopen)
{
    // Window systems that replay the press which closed a pop-up deliver it to the button right
    // after the drop-down saw it; the click that follows must not open a new drop-down.
    ClickButton();
    QPointer<TCalendarForm> form = edit->CalendarForm();
    ASSERT_NE(form, nullptr);
    const QPoint onButton = edit->Button()->mapToGlobal(edit->Button()->rect().center());
    // Emitting Deactivated with a point on the button imitates the pop-up seeing the press, which
    // sets CloseClick.
    emit form->Deactivated(onButton);
    EXPECT_TRUE(edit->CloseClick());
    QTest::mousePress(edit->Button(), Qt::LeftButton, {}, edit->Button()->rect().center());
    Settle(); // the posted close runs
    EXPECT_EQ(edit->CalendarForm(), nullptr);
    // The release after the replayed press leaves it closed and clears CloseClick, so the next
    // real click opens again.
    QTest::mouseRelease(edit->Button(), Qt::LeftButton, {}, edit->Button()->rect().center());
    EXPECT_EQ(edit->CalendarForm(), nullptr);
    EXPECT_FALSE(edit->CloseClick());
    ClickButton();
    EXPECT_NE(edit->CalendarForm(), nullptr);
}

TEST_F(DatePickerFixture, ChoosingADayOrTodayWritesTheEditAndFreesTheDropDownOnce)
{
    edit->setText(QStringLiteral("10.01.2024"));
    ClickButton();
    QPointer<TCalendarForm> form = edit->CalendarForm();
    ASSERT_NE(form, nullptr);
    TZelvoMonthCalendar* calendar = form->Calendar();
    // Two pages forward from January 2024 show March 2024.
    QTest::mouseClick(calendar->NextButton(), Qt::LeftButton, {}, calendar->NextButton()->rect().center());
    QTest::mouseClick(calendar->NextButton(), Qt::LeftButton, {}, calendar->NextButton()->rect().center());
    EXPECT_EQ(edit->text(), QStringLiteral("10.01.2024")) << "paging leaves the edit alone";
    // The click on item 29 writes 29.03.2024 and closes the drop-down.
    QTest::mouseClick(calendar->CalendarItem(29), Qt::LeftButton, {}, calendar->CalendarItem(29)->rect().center());
    EXPECT_EQ(edit->text(), QStringLiteral("29.03.2024"));
    EXPECT_EQ(edit->CalendarForm(), nullptr);
    Settle();
    EXPECT_TRUE(form.isNull());

    ClickButton();
    form = edit->CalendarForm();
    ASSERT_NE(form, nullptr);
    QWidget* link = form->Calendar()->TodayLink();
    // The today link writes the pinned date.
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    EXPECT_EQ(edit->text(), QStringLiteral("14.11.2023"));
    Settle();
    EXPECT_TRUE(form.isNull());
}

TEST_F(DatePickerFixture, KeysCloseTheDropDownWithoutChangingTheEdit)
{
    // F4 opens from the edit and, sent to the calendar, closes again; every key leaves the text as
    // it was.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab, Qt::Key_F4}) {
        SCOPED_TRACE(int(key));
        edit->setText(QStringLiteral("05.06.2024"));
        QTest::keyClick(edit, Qt::Key_F4);
        QPointer<TCalendarForm> form = edit->CalendarForm();
        ASSERT_NE(form, nullptr);
        QTest::keyClick(form->Calendar(), key);
        Settle();
        EXPECT_TRUE(form.isNull());
        EXPECT_EQ(edit->CalendarForm(), nullptr);
        EXPECT_EQ(edit->text(), QStringLiteral("05.06.2024"));
    }
}

TEST_F(DatePickerFixture, DeleteEmptiesAndAHalfTypedDateIsClearedSilentlyOnTab)
{
    edit->setText(QStringLiteral("05.06.2024"));
    edit->setCursorPosition(3);
    // Delete in the middle empties the whole date, leaving only the mask's dots.
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QStringLiteral(".."));

    edit->setCursorPosition(0);
    QTest::keyClicks(edit, QStringLiteral("120"));
    EXPECT_TRUE(edit->IsIncomplete());
    // "120" is a half-typed date: Tab moves on, clears it and shows no message.
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(edit->text(), QStringLiteral(".."));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DatePickerFixture, DestroyingTheEditWithAnOpenDropDownFreesItWithTheEdit)
{
    ClickButton();
    QPointer<TCalendarForm> form = edit->CalendarForm();
    ASSERT_NE(form, nullptr);
    // Destroying the window frees the open drop-down right away, before any event processing.
    window.reset();
    EXPECT_TRUE(form.isNull());
    QApplication::processEvents();
}

} // namespace
