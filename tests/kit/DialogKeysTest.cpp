/*
 * Checks that a dialog built from the kit's buttons turns Enter into a click on the button marked
 * Default and Escape into a click on the one marked Cancel, and the cases where it must not. The
 * fixture builds the dialog and calls no install function, while the last test installs the key
 * handling by hand on a plain widget. Each test attaches QSignalSpy objects to the buttons'
 * OnClick signals and sends keys with QTest::keyClick to the widget that has the focus. The
 * exceptions covered are a memo, a focused non-default button, an open combo popup, disabled
 * buttons, Ctrl+Enter and a hidden default button.
 */
#include "controls/kit/KitDialogKeys.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/VistaQuadCheckBox.h"
#include "controls/kit/ZelvoDsgMemo.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A dialog as the data dialogs build it: an edit, a memo, a combo box, a check box and the
// three kit buttons, OK as Default and Abbrechen as Cancel.
class DialogKeysFixture : public ::testing::Test {
protected:
    // The dialog is shown and its events processed before any test runs, so geometry and focus are
    // live when keys arrive.
    void SetUp() override
    {
        dialog.resize(400, 300);
        edit = new QLineEdit(&dialog);
        edit->setGeometry(10, 10, 200, 22);
        memo = new TZelvoDsgMemo(&dialog);
        memo->setGeometry(10, 40, 200, 80);
        combo = new QComboBox(&dialog);
        combo->addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
        combo->setGeometry(10, 130, 200, 22);
        check = new TVistaQuadCheckBox(QStringLiteral("Erledigt"), &dialog);
        check->move(10, 160);
        help = new TVistaQuadButton(QStringLiteral("Hilfe"), &dialog);
        help->move(10, 260);
        ok = new TVistaQuadButton(QStringLiteral("OK"), &dialog);
        ok->move(180, 260);
        ok->SetDefault(true);
        cancel = new TVistaQuadButton(QStringLiteral("Abbrechen"), &dialog);
        cancel->move(290, 260);
        cancel->SetCancel(true);
        dialog.show();
        QApplication::processEvents();
    }

    // The dialog is held by value and owns every child made with new below, so the pointer fields
    // do not own anything and are freed with the fixture.
    QDialog dialog;
    QLineEdit* edit = nullptr;
    TZelvoDsgMemo* memo = nullptr;
    QComboBox* combo = nullptr;
    TVistaQuadCheckBox* check = nullptr;
    TVistaQuadButton* help = nullptr;
    TVistaQuadButton* ok = nullptr;
    TVistaQuadButton* cancel = nullptr;
};

TEST_F(DialogKeysFixture, EnterClicksTheDefaultButtonExceptInsideAMemo)
{
    // Each row names the widget that gets the focus, the key sent to it and how many OnClick
    // signals each of the three buttons must emit.
    struct {
        const char* name;
        QWidget* focus;
        Qt::Key key;
        int okClicks, cancelClicks, helpClicks;
    } rows[] = {
        {"edit Enter", edit, Qt::Key_Return, 1, 0, 0},
        {"edit keypad Enter", edit, Qt::Key_Enter, 1, 0, 0},
        {"check box Enter", check, Qt::Key_Return, 1, 0, 0},
        {"closed combo Enter", combo, Qt::Key_Return, 1, 0, 0},
        {"memo Enter", memo, Qt::Key_Return, 0, 0, 0},
        {"focused other button Enter", help, Qt::Key_Return, 0, 0, 1},
        {"edit Escape", edit, Qt::Key_Escape, 0, 1, 0},
        {"memo Escape", memo, Qt::Key_Escape, 0, 1, 0},
    };
    // The spies are created fresh in each pass, so the counts belong to that row alone and earlier
    // rows cannot leak into them.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QSignalSpy okSpy(ok, &TVistaQuadButton::OnClick);
        QSignalSpy cancelSpy(cancel, &TVistaQuadButton::OnClick);
        QSignalSpy helpSpy(help, &TVistaQuadButton::OnClick);
        row.focus->setFocus();
        // Lets the focus change be delivered before the key, so the key reaches the intended
        // widget.
        QApplication::processEvents();
        QTest::keyClick(row.focus, row.key);
        EXPECT_EQ(okSpy.count(), row.okClicks);
        EXPECT_EQ(cancelSpy.count(), row.cancelClicks);
        EXPECT_EQ(helpSpy.count(), row.helpClicks);
    }
    // The memo's Enter row expects no click at all, and this line checks that the memo kept the
    // key and inserted the line break instead.
    EXPECT_TRUE(memo->toPlainText().contains(QLatin1Char('\n'))); // the memo got its line break
}

TEST_F(DialogKeysFixture, OpenComboPopupKeepsEnterAndEscape)
{
    QSignalSpy okSpy(ok, &TVistaQuadButton::OnClick);
    QSignalSpy cancelSpy(cancel, &TVistaQuadButton::OnClick);
    combo->setFocus();
    // The key goes straight to QApplication::activePopupWidget, the open list of the combo, rather
    // than to the combo itself.
    combo->showPopup();
    QApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Escape);
    QApplication::processEvents();
    // Escape only closes the popup; the Cancel button must not see it.
    EXPECT_EQ(cancelSpy.count(), 0);
    combo->showPopup();
    QApplication::processEvents();
    // With the popup open again, Return picks the item inside the popup and must not click OK.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    EXPECT_EQ(okSpy.count(), 0);
}

TEST_F(DialogKeysFixture, DisabledDefaultTakesEnterAndDoesNothing)
{
    QSignalSpy okSpy(ok, &TVistaQuadButton::OnClick);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // With both buttons disabled, Enter and Escape are still consumed: no click, no rejected
    // signal, and the dialog stays visible.
    ok->SetEnabled(false);
    cancel->SetEnabled(false);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(okSpy.count(), 0);
    EXPECT_EQ(rejected.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DialogKeysFixture, ModifiedEnterAndHiddenButtonsAreLeftAlone)
{
    QSignalSpy okSpy(ok, &TVistaQuadButton::OnClick);
    edit->setFocus();
    // Ctrl+Return must not count as Enter for the default button.
    QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(okSpy.count(), 0);
    // Once the default button is hidden, KitDefaultButton finds none and a plain Return clicks
    // nothing, while KitCancelButton still returns the visible Cancel button.
    ok->hide();
    EXPECT_EQ(KitDefaultButton(&dialog), nullptr);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(okSpy.count(), 0);
    EXPECT_EQ(KitCancelButton(&dialog), cancel);
}

TEST(DialogKeys, InstalledByHandForButtonsMadeLater)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    InstallKitDialogKeys(&window);
    // Installing twice must not double the handling: the single Return below is expected to give
    // exactly one click.
    InstallKitDialogKeys(&window); // once is enough; twice does no harm
    window.show();
    // The button is created and marked Default only after installing and showing, and the test
    // still expects Return to click it.
    auto* ok = new TVistaQuadButton(QStringLiteral("OK"), &window);
    ok->SetDefault(true);
    ok->show();
    QSignalSpy okSpy(ok, &TVistaQuadButton::OnClick);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(okSpy.count(), 1);
}

} // namespace
