/*
 * Tests the kit's hint window: the size computed for a text, wrapping and line breaks, clamping
 * onto the desktop, the manager that takes over tool-tip events, and the colours set by the hint
 * styles. Sizes are checked against QFontMetrics of HintFont. The tool-tip test sends a QHelpEvent
 * to an anchor widget and then inspects the window that the manager exposes through HintWindow.
 * Near compares grabbed gradient pixels with a small tolerance.
 */
#include "controls/kit/ColorConv.h"
#include "controls/kit/KitColors.h"
#include "controls/kit/ZelvoHintManager.h"
#include "controls/kit/ZelvoHintWindow.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Compares the three low bytes one by one and ignores the top byte. For example 0x102030 against
// 0x112233 differs by 3, 2 and 1, all within the default 3, so it is near.
bool Near(TColor a, TColor b, int tolerance = 3)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

int TextWidth(const QString& text)
{
    return QFontMetrics(HintFont()).horizontalAdvance(text);
}

TEST(HintWindow, ShortHintIsItsTextPlusTenPixelsAndShowsMarkupLiterally)
{
    TZelvoHintWindow hint;
    for (const char* text : {"Hilfe (F1)", "<b>x", "&Neu"}) {
        SCOPED_TRACE(text);
        const QString t = QString::fromUtf8(text);
        // "<b>x" as rich text would be one bold x, far narrower than the four characters.
        EXPECT_EQ(hint.CalcHintSize(t).width(), TextWidth(t) + 10);
        EXPECT_EQ(hint.CalcHintSize(t).height(), QFontMetrics(HintFont()).height() + 8);
    }
}

TEST(HintWindow, LongTextWrapsAndLineBreaksBecomeLines)
{
    TZelvoHintWindow hint;
    const QSize one = hint.CalcHintSize(QStringLiteral("Zeile"));
    // Twenty copies of one word make a text too wide for one line. The width must stay within 392
    // + 10, and with one.height being h + 8, the bound 2 * (h + 8) - 8 = 2h + 8 means more than
    // two lines' worth of height.
    const QString longText = QStringLiteral("Zahnarzt ").repeated(20).trimmed();
    const QSize wrapped = hint.CalcHintSize(longText);
    EXPECT_LE(wrapped.width(), 392 + 10);
    EXPECT_GT(wrapped.height(), 2 * one.height() - 8);
    const QFontMetrics fm(HintFont());
    // CRLF, LF and CR each make exactly two lines: height is twice the line height plus 8, and
    // width is the wider line plus 10.
    for (const char* text : {"Eins\r\nZwei", "Eins\nZwei", "Eins\rZwei"}) {
        SCOPED_TRACE(text);
        const QSize two = hint.CalcHintSize(QString::fromUtf8(text));
        EXPECT_EQ(two.height(), 2 * fm.height() + 8);
        EXPECT_EQ(two.width(), std::max(fm.horizontalAdvance(QStringLiteral("Eins")),
                                        fm.horizontalAdvance(QStringLiteral("Zwei"))) + 10);
    }
}

TEST(HintWindow, PlacedFullyOnTheDesktop)
{
    // PlaceOnDesktop shifts the hint back inside the desktop rectangle. For the 120x20 hint at
    // (799, 599) it gives (800 - 120, 600 - 20) = (680, 580), and negative coordinates clamp to 0.
    const QRect desktop(0, 0, 800, 600);
    const QSize size(120, 20);
    const struct {
        const char* name;
        QPoint at;
        QPoint expected;
    } cases[] = {
        {"fits", {100, 100}, {100, 100}},
        {"bottom-right corner", {799, 599}, {680, 580}},
        {"beyond the right edge", {750, 10}, {680, 10}},
        {"left of the desktop", {-50, 10}, {0, 10}},
        {"above the desktop", {10, -30}, {10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceOnDesktop(c.at, size, desktop), c.expected);
    }
}

TEST(HintWindow, ToolTipEventAtTheScreenCornerShowsTheStyledHintOnTheScreen)
{
    TZelvoHintManager* manager = InstallZelvoHintWindow();
    ASSERT_NE(manager, nullptr);
    // A second install returns the same manager, so installing is idempotent.
    EXPECT_EQ(InstallZelvoHintWindow(), manager);
    QWidget anchor;
    anchor.setToolTip(QStringLiteral("<b>x\r\nGruppe <i>Familie</i> & Freunde"));
    anchor.resize(50, 20);
    anchor.show();
    QScreen* screen = anchor.screen();
    const QRect desktop = screen->geometry();
    // The local position is (1, 1), but the global position is the screen's bottom-right corner.
    // The hint must therefore be pushed back onto the screen, and it is expected to end exactly at
    // that corner.
    QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), desktop.bottomRight());
    QApplication::sendEvent(&anchor, &event);

    TZelvoHintWindow* hint = manager->HintWindow();
    ASSERT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(hint->windowFlags() & Qt::ToolTip);
    // CRLF in the tool tip becomes a single LF, and the markup and & are kept literally.
    EXPECT_EQ(hint->Caption(), QStringLiteral("<b>x\nGruppe <i>Familie</i> & Freunde"));
    EXPECT_TRUE(desktop.contains(hint->frameGeometry())) << hint->frameGeometry().x() << "," << hint->frameGeometry().y();
    EXPECT_EQ(hint->frameGeometry().bottomRight(), desktop.bottomRight());

    // Colours: gradient from HintColor1 at the top to HintColor2 at the bottom, outline in HintLineColor.
    const QImage image = hint->grab().toImage();
    // The middle of the top row and of the left column are outline pixels. Just inside the outline
    // and near the bottom-right, the gradient ends are compared with Near, because those rows are
    // interpolated.
    EXPECT_EQ(FromQColor(image.pixelColor(image.width() / 2, 0)), KitColor::Hint::Line);
    EXPECT_EQ(FromQColor(image.pixelColor(0, image.height() / 2)), KitColor::Hint::Line);
    EXPECT_TRUE(Near(FromQColor(image.pixelColor(image.width() / 2, 1)), KitColor::Hint::Color1));
    EXPECT_TRUE(Near(FromQColor(image.pixelColor(image.width() - 2, image.height() - 2)), KitColor::Hint::Color2));

    // A key press hides it; a change of the anchor's hint too.
    QTest::keyClick(&anchor, Qt::Key_A);
    EXPECT_FALSE(hint->isVisible());
    QApplication::sendEvent(&anchor, &event);
    EXPECT_TRUE(hint->isVisible());
    anchor.setToolTip(QString());
    EXPECT_FALSE(hint->isVisible());
}

TEST(HintWindow, StylesSetTheSecondColour)
{
    TZelvoHintWindow hint;
    for (THintStyle style : {THintStyle::hsSilver, THintStyle::hsBlack, THintStyle::hsOffice2010,
                             THintStyle::hsWindows7, THintStyle::hsSymphony}) {
        // HintColor2 is first set to an arbitrary value, so the check proves that the style
        // overwrites it. Windows7 gives one value and every other listed style the other, while
        // the remaining three colours are the same for all of them.
        hint.SetHintColor2(0x123456);
        hint.SetHintStyle(style);
        EXPECT_EQ(hint.HintColor2(), style == THintStyle::hsWindows7 ? 0xF7ECE4u : 0xF0E5E4u);
        EXPECT_EQ(hint.HintColor1(), 0xFEFEFEu);
        EXPECT_EQ(hint.HintLineColor(), 0x767676u);
        EXPECT_EQ(hint.HintFontColor(), 0x202020u);
    }
}

} // namespace
