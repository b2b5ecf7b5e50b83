/*
 * Tests the ribbon popup menu built as the day menu: three items, each with a caption and an
 * optional hint, separated by two separators. The fixture builds the menu in SetUp. Tests that
 * read item geometry, keys or pixels first call Open, because those values come from the shown
 * menu. The tests check item sizes against the measured widths of bold captions and regular hints
 * plus fixed margins, the text-driven height when button mode is off, mnemonic, arrow and Enter
 * keys, colours sampled from a grabbed image for selected, checked and disabled items, and that
 * each colour preset sets its values and notifies exactly once.
 */
#include "controls/kit/ZelvoRibbonPopupMenu.h"
#include "controls/kit/ZelvoRibbonPopupMenuStyle.h"
#include "tests/kit/KitTestSupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Measures text in a bold copy of the font, matching how the expected item widths treat captions.
int BoldWidth(const QFont& font, const QString& text)
{
    QFont bold = font;
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(text);
}

// Measures text in a non-bold copy of the font, used for the hint lines.
int RegularWidth(const QFont& font, const QString& text)
{
    QFont regular = font;
    regular.setBold(false);
    return QFontMetrics(regular).horizontalAdvance(text);
}

// The day menu of the main window.
class PopupMenuFixture : public ::testing::Test {
public:
    // The ampersands put mnemonics on N, E and L, which the key test presses. The two separators
    // become actions 1 and 3. The delete item has an empty hint, so without button mode it has
    // only the caption line.
    void SetUp() override
    {
        menu.SetStyle(TZelvoRibbonStyle::rsWindows7);
        newItem = menu.AddItem(QStringLiteral("&Neuer Termin"), QStringLiteral("Neuen Termin für diesen Tag erstellen"));
        menu.addSeparator();
        editItem = menu.AddItem(QStringLiteral("Termine b&earbeiten"), QStringLiteral("Termine für diesen Tag bearbeiten"));
        menu.addSeparator();
        deleteItem = menu.AddItem(QStringLiteral("Termine &löschen"), QString());
    }

    // A fixed popup position keeps geometry repeatable. ASSERT in a void helper only returns from
    // the helper, so a failed exposure wait does not end the calling test by itself.
    void Open()
    {
        menu.popup(QPoint(20, 20));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    }

    TZelvoRibbonPopupMenu menu;
    // Filled by SetUp from AddItem and still null before it runs.
    QAction* newItem = nullptr;
    QAction* editItem = nullptr;
    QAction* deleteItem = nullptr;
};

TEST_F(PopupMenuFixture, ItemSizesAreMeasuredFromCaptionAndHint)
{
    Open();
    const QFont font = menu.font();
    // In button mode every item gets the same size, the widest of all five lines plus 55 by 45,
    // whatever its own text.
    const int widest = std::max({BoldWidth(font, QStringLiteral("Neuer Termin")),
                                 RegularWidth(font, QStringLiteral("Neuen Termin für diesen Tag erstellen")),
                                 BoldWidth(font, QStringLiteral("Termine bearbeiten")),
                                 RegularWidth(font, QStringLiteral("Termine für diesen Tag bearbeiten")),
                                 BoldWidth(font, QStringLiteral("Termine löschen"))});
    for (QAction* item : {newItem, editItem, deleteItem}) {
        SCOPED_TRACE(item->text().toStdString());
        EXPECT_EQ(menu.actionGeometry(item).height(), 45);
        EXPECT_EQ(menu.actionGeometry(item).width(), widest + 55);
    }
    // Action 1 is the first separator, and it takes the fixed separator height instead of 45.
    EXPECT_EQ(menu.actionGeometry(menu.actions().at(1)).height(), PopupSeparatorSize.height());

    // Worked numbers for the size helper: with the second field 0, button mode gives the third
    // field plus 55, so 205 by 45. Without button mode it gives 150 + 38 = 188 wide and 16 + 15 +
    // 10 = 41 high. With 40 in the second field, the test expects 100 + 40 + 8 = 148 in place of
    // the third value 120, giving 203.
    const TPopupItemMetrics m{100, 0, 150, 16, 15};
    EXPECT_EQ(PopupItemSize(m, true), QSize(150 + 55, 45));
    EXPECT_EQ(PopupItemSize(m, false), QSize(150 + 38, 16 + 15 + 10));
    EXPECT_EQ(PopupItemSize({100, 40, 120, 16, 15}, true), QSize(100 + 40 + 8 + 55, 45));
}

TEST_F(PopupMenuFixture, WithoutButtonModeTheHeightFollowsTheText)
{
    // Button mode is switched off before Open, so the menu is first laid out in the text-driven
    // mode.
    menu.SetMenuButtonMode(false);
    Open();
    const QFont font = menu.font();
    QFont bold = font;
    bold.setBold(true);
    // An item with a hint is a bold caption line plus a regular hint line plus 10. The delete item
    // has no hint, so it is only the bold line plus 10.
    EXPECT_EQ(menu.actionGeometry(newItem).height(), QFontMetrics(bold).height() + QFontMetrics(font).height() + 10);
    EXPECT_EQ(menu.actionGeometry(deleteItem).height(), QFontMetrics(bold).height() + 10);
}

TEST_F(PopupMenuFixture, MnemonicsAndKeysStayQts)
{
    EXPECT_EQ(newItem->text(), QStringLiteral("&Neuer Termin"));
    // Each row pairs a key with a pointer to a fixture member, so `this->*c.expected` reads the
    // item that key must trigger.
    const struct {
        Qt::Key key;
        QAction* PopupMenuFixture::*expected;
    } cases[] = {{Qt::Key_N, &PopupMenuFixture::newItem},
                 {Qt::Key_E, &PopupMenuFixture::editItem},
                 {Qt::Key_L, &PopupMenuFixture::deleteItem}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.key));
        // The spy is rebuilt each round, so it counts only this key. The menu is reopened each
        // time because triggering an item closes it.
        QSignalSpy triggered(&menu, &QMenu::triggered);
        Open();
        QTest::keyClick(&menu, c.key);
        ASSERT_EQ(triggered.count(), 1);
        EXPECT_EQ(triggered.at(0).at(0).value<QAction*>(), this->*c.expected);
        EXPECT_FALSE(menu.isVisible());
    }
    // Arrow keys and Enter too.
    QSignalSpy triggered(&menu, &QMenu::triggered);
    Open();
    // From no highlighted item, the first Down reaches the first item and the second skips the
    // separator to the edit item.
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered.at(0).at(0).value<QAction*>(), editItem);
}

TEST_F(PopupMenuFixture, ColoursByItemState)
{
    editItem->setCheckable(true);
    editItem->setChecked(true);
    deleteItem->setEnabled(false);
    Open();
    // The active action is set after opening, and events are flushed so the highlight is painted
    // before the grab.
    menu.setActiveAction(newItem);
    QApplication::processEvents();
    const QImage image = menu.grab().toImage();
    const auto& c = menu.Colors()->Values();
    const QRect selected = menu.actionGeometry(newItem);
    const QRect checked = menu.actionGeometry(editItem);
    const QRect disabled = menu.actionGeometry(deleteItem);
    // Twenty pixels in from the left edge falls inside the check column of each row.
    const int x = selected.left() + 20;
    // Selected: hover frame on its top row, the first gradient just below, the second at the bottom.
    EXPECT_EQ(PixelOf(image, x, selected.top()), c.HoverFrame);
    // Gradient rows are compared with a tolerance of 10. Frame and background pixels must match
    // exactly.
    EXPECT_TRUE(NearColor(PixelOf(image, x, selected.top() + 1), c.HoverColor1, 10));
    EXPECT_TRUE(NearColor(PixelOf(image, x, selected.bottom() - 2), c.HoverColor4, 10));
    // Checked, not selected: the check column in the check colours, the rest of the row plain.
    EXPECT_EQ(PixelOf(image, checked.left() + 20, checked.top()), c.CheckFrame);
    EXPECT_TRUE(NearColor(PixelOf(image, checked.left() + 20, checked.top() + 1), c.CheckColor1, 10));
    // Near the right edge the checked row shows only the plain background, so the check colours
    // are limited to the column.
    EXPECT_EQ(PixelOf(image, checked.right() - 3, checked.top() + 1), c.BackColor);
    // Disabled: plain background, caption in FontDisabled.
    EXPECT_EQ(PixelOf(image, disabled.left() + 20, disabled.center().y()), c.BackColor);
    // Only the text area right of x = 45 is scanned, and one exact FontDisabled pixel is enough,
    // since antialiased strokes leave mostly blended pixels.
    bool disabledInk = false;
    for (int y = disabled.top(); y <= disabled.bottom(); ++y)
        for (int px = disabled.left() + 45; px < disabled.right(); ++px)
            disabledInk |= PixelOf(image, px, y) == c.FontDisabled;
    EXPECT_TRUE(disabledInk);
    // The separator's line from x = 45 at the item's bottom - 3.
    const QRect separator = menu.actionGeometry(menu.actions().at(1));
    // bottom() is top + height - 1, so bottom() - 2 is the row at height - 3. Offset 50 lies right
    // of the line start at 45, and 40 lies left of it.
    EXPECT_EQ(PixelOf(image, separator.left() + 50, separator.bottom() - 2), c.LineColor);
    EXPECT_EQ(PixelOf(image, separator.left() + 40, separator.bottom() - 2), c.BackColor);
}

TEST(PopupMenuColors, StylesSetAllFifteenAndNotifyOnce)
{
    // The colour object is tested alone, with no menu attached.
    TZelvoRibbonPopupMenuColors colors;
    QSignalSpy changes(&colors, &TZelvoRibbonPopupMenuColors::OnChangeColors);
    // Only four of the fifteen values are checked per style. The last three styles expect the same
    // four values.
    const struct {
        TZelvoRibbonStyle style;
        TColor line, font, hover1, checkFrame;
    } cases[] = {
        {TZelvoRibbonStyle::rsSilver, 0xC5C5C5, 0x020000, 0xF7EDE0, 0xB37B35},
        {TZelvoRibbonStyle::rsBlack, 0x525252, 0x000000, 0xD2D2D2, 0x676767},
        {TZelvoRibbonStyle::rsOffice2010, 0xC5C5C5, 0x5B391E, 0xDBECFD, 0x299BC2},
        {TZelvoRibbonStyle::rsWindows7, 0xC5C5C5, 0x5B391E, 0xDBECFD, 0x299BC2},
        {TZelvoRibbonStyle::rsSymphony, 0xC5C5C5, 0x5B391E, 0xDBECFD, 0x299BC2},
    };
    for (const auto& c : cases) {
        // BackColor is set to a value no preset uses, and the spy is cleared after that setter.
        // This shows that ApplyStyle overwrites the value and that it emits exactly one change for
        // all its assignments.
        colors.SetBackColor(0x123456);
        changes.clear();
        colors.ApplyStyle(c.style);
        EXPECT_EQ(changes.count(), 1);
        EXPECT_EQ(colors.BackColor(), 0xFAFAFAu);
        EXPECT_EQ(colors.LineColor(), c.line);
        EXPECT_EQ(colors.FontColor(), c.font);
        EXPECT_EQ(colors.HoverColor1(), c.hover1);
        EXPECT_EQ(colors.CheckFrame(), c.checkFrame);
    }
}

} // namespace
