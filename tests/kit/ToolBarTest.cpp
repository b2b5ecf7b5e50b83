/*
 * Tests a tool bar bound to a menu designer, and the designer itself. The tool bar tests cover
 * button face colours in each state, grey images and captions on disabled buttons, the bar's frame
 * lines and separator, and repainting when the designer changes its scheme. The fixture builds one
 * bar with three image buttons and a separator, shows it and processes events, so that the buttons
 * exist and are laid out before any grab. Each check reads pixels from a grab and compares them
 * with the designer's MenuColors. Gradients are sampled one row in and matched with NearColor,
 * while frames must match exactly.
 */
#include "controls/kit/ZelvoMenuDesigner.h"
#include "controls/kit/ZelvoToolBar.h"
#include "tests/kit/KitTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A 24 by 24 picture in strong colours, so greying shows.
QIcon ColourIcon()
{
    QPixmap pixmap(24, 24);
    // The transparent fill leaves only the square from (4, 4) to (19, 19) coloured, so the middle
    // of the 24 by 24 image is red (220, 40, 40).
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.fillRect(4, 4, 16, 16, QColor(220, 40, 40));
    return QIcon(pixmap);
}

class ToolBarFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Binds the bar to this designer, so the colours the tests compare against come from
        // designer.MenuColors().
        bar.SetMenuDesigner(&designer);
        first = bar.addAction(ColourIcon(), QStringLiteral("Zurück"));
        // DisabledButtonShowsItsImageGrey checks that this hint survives disabling.
        first->setToolTip(QStringLiteral("Einen Monat zurück (F2)"));
        separator = bar.addSeparator();
        second = bar.addAction(ColourIcon(), QStringLiteral("Vor"));
        checkable = bar.addAction(ColourIcon(), QStringLiteral("Monat"));
        // Only this action is checkable, so the "checked" row of the colour table uses it.
        checkable->setCheckable(true);
        // The four buttons leave empty bar to the right, where tests read background at x = 295
        // and park the mouse at x = 290.
        bar.resize(300, 30);
        bar.show();
        // Lets the show and resize take effect before the first grab.
        QApplication::processEvents();
    }

public:
    // ButtonFor maps an action to its tool button, and the grab holds only that button, so sample
    // coordinates are relative to the button's top-left corner.
    QImage Grab(QAction* action) { return bar.ButtonFor(action)->grab().toImage(); }

    // Declared before bar, so it is destroyed after bar: the bound bar never outlives its
    // designer.
    TZelvoMenuDesigner designer;
    TZelvoToolBar bar;
    QAction* first = nullptr;
    QAction* separator = nullptr;
    QAction* second = nullptr;
    QAction* checkable = nullptr;
};

// Top gradient row, frame and bottom row of a button's face, read from its picture.
struct FaceSample {
    TColor frameTop;
    TColor upper;
    TColor lower;
};

// For a button 30 pixels high, frameTop is (width / 2, 1), upper is (2, 2) and lower is (2, 27),
// the first and last rows inside the outline.
FaceSample SampleFace(const QImage& image)
{
    const int x = 2; // left of the image, inside the frame
    // The face is one row shorter at top and bottom than the button; its outline is on its edge.
    return {PixelOf(image, image.width() / 2, 1), PixelOf(image, x, 2), PixelOf(image, x, image.height() - 3)};
}

TEST_F(ToolBarFixture, ButtonColoursByState)
{
    const TMenuColors& m = designer.MenuColors();
    // enter puts a button into the row's state and leave undoes it, so every row starts from
    // normal buttons. action is a pointer to the fixture member that holds the action, resolved
    // with this->*.
    struct Row {
        const char* name;
        std::function<void(ToolBarFixture&)> enter;
        std::function<void(ToolBarFixture&)> leave;
        QAction* ToolBarFixture::*action;
        TColor frame, upper, lower;
    };
    // In the normal and disabled states no face is drawn, so the frame and both gradient ends are
    // the bar background. The pressed and checked rows share the ItemDown colours.
    const Row rows[] = {
        {"normal", [](ToolBarFixture&) {}, [](ToolBarFixture&) {}, &ToolBarFixture::first, m.ToolBarBackColor,
         m.ToolBarBackColor, m.ToolBarBackColor},
        {"hover",
         [](ToolBarFixture& f) { QTest::mouseMove(f.bar.ButtonFor(f.first), QPoint(5, 5)); },
         [](ToolBarFixture& f) { QTest::mouseMove(&f.bar, QPoint(290, 15)); }, &ToolBarFixture::first,
         m.ItemHoverFrame, m.ItemHoverColor1, m.ItemHoverColor4},
        {"pressed",
         [](ToolBarFixture& f) { QTest::mousePress(f.bar.ButtonFor(f.second), Qt::LeftButton, {}, QPoint(5, 5)); },
         [](ToolBarFixture& f) { QTest::mouseRelease(f.bar.ButtonFor(f.second), Qt::LeftButton, {}, QPoint(5, 5)); },
         &ToolBarFixture::second, m.ItemDownFrame, m.ItemDownColor1, m.ItemDownColor4},
        {"checked", [](ToolBarFixture& f) { f.checkable->setChecked(true); },
         [](ToolBarFixture& f) { f.checkable->setChecked(false); }, &ToolBarFixture::checkable, m.ItemDownFrame,
         m.ItemDownColor1, m.ItemDownColor4},
        {"disabled", [](ToolBarFixture& f) { f.first->setEnabled(false); },
         [](ToolBarFixture& f) { f.first->setEnabled(true); }, &ToolBarFixture::first, m.ToolBarBackColor,
         m.ToolBarBackColor, m.ToolBarBackColor},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Over a button and off again, so no button is left hot from where the window appeared.
        QTest::mouseMove(bar.ButtonFor(second), QPoint(3, 3));
        // bar.width() - 5 lies right of the last button, so the pointer ends up over no button.
        QTest::mouseMove(&bar, QPoint(bar.width() - 5, 15));
        row.enter(*this);
        const FaceSample face = SampleFace(Grab(this->*row.action));
        // The frame is checked exactly; only the gradient samples get a tolerance.
        EXPECT_EQ(face.frameTop, row.frame);
        // One row inside each gradient: a step away from its end colour.
        EXPECT_TRUE(NearColor(face.upper, row.upper, 12)) << std::hex << face.upper;
        EXPECT_TRUE(NearColor(face.lower, row.lower, 12)) << std::hex << face.lower;
        // Without this, a disabled or checked button, or a still-held press, would carry into the
        // next row.
        row.leave(*this);
    }
}

TEST_F(ToolBarFixture, DisabledButtonShowsItsImageGrey)
{
    QToolButton* button = bar.ButtonFor(first);
    const int x = button->width() / 2;
    // Gives y = 15; with x at half the button width, this is the middle of the red square.
    const int y = 2 + 1 + 12; // the image's middle: face top + 2 + half the image
    const QColor enabled = Grab(first).pixelColor(x, y);
    // Enabled, the pixel is the icon's own red: 220 exceeds 40 + 100.
    EXPECT_GT(enabled.red(), enabled.green() + 100);
    first->setEnabled(false);
    const QColor grey = Grab(first).pixelColor(x, y);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    // Grey keeps red, green and blue equal. The value is (77·220 + 151·40 + 28·40) >> 8 = 24100 >>
    // 8 = 94, and the weights sum to 256.
    EXPECT_EQ(grey.red(), (77 * 220 + 151 * 40 + 28 * 40) >> 8);
    // Still there for its hint and still the action's button.
    EXPECT_EQ(button->toolTip(), QStringLiteral("Einen Monat zurück (F2)"));
}

TEST_F(ToolBarFixture, BarLinesSeparatorAndImagesOnly)
{
    const QImage image = bar.grab().toImage();
    const TMenuColors& m = designer.MenuColors();
    // The bottom row carries the frame line, and the top row stays background until
    // SetShowTopLine(true) on the next lines.
    EXPECT_EQ(PixelOf(image, 295, image.height() - 1), m.ToolBarFrame);
    EXPECT_EQ(PixelOf(image, 295, 0), m.ToolBarBackColor);
    bar.SetShowTopLine(true);
    EXPECT_EQ(PixelOf(bar.grab().toImage(), 295, 0), m.ToolBarFrame);
    // The separator's widget is 7 pixels wide.
    EXPECT_EQ(bar.widgetForAction(separator)->width(), 7);
    // By default the bar shows images without captions.
    EXPECT_EQ(bar.ButtonFor(first)->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // Widths come from Qt's measuring, not from constants: each button holds its 24-pixel image.
    EXPECT_GE(bar.ButtonFor(first)->width(), 24);
}

TEST_F(ToolBarFixture, CaptionsUnderTheImagesInTheItemFontColours)
{
    // Captions make the buttons taller, so the bar is resized to its new hint and events are
    // processed before grabbing.
    bar.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar.resize(bar.sizeHint());
    QApplication::processEvents();
    // Counts pixels of exactly this colour in the lower half of the first button, where the
    // caption sits under the image.
    auto inkOf = [&](TColor color) {
        const QImage image = Grab(first);
        int count = 0;
        for (int y = image.height() / 2; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += PixelOf(image, x, y) == color;
        return count;
    };
    const TMenuColors& m = designer.MenuColors();
    EXPECT_GT(inkOf(m.ItemFontColor), 0);
    // While enabled, no disabled caption ink may appear, and after disabling the reverse holds.
    EXPECT_EQ(inkOf(m.ItemFontDisabled), 0);
    first->setEnabled(false);
    EXPECT_EQ(inkOf(m.ItemFontColor), 0);
    EXPECT_GT(inkOf(m.ItemFontDisabled), 0);
}

TEST_F(ToolBarFixture, ChangingTheDesignRepaintsTheBoundBarWithItsColours)
{
    // Reaching the bound bar proves the binding: both its Colors() and its painted background
    // follow the new scheme.
    designer.SetMenuDesign(TMenuDesign::mdSILVER);
    EXPECT_EQ(bar.Colors().ToolBarBackColor, MenuDesignColors(TMenuDesign::mdSILVER).ToolBarBackColor);
    EXPECT_EQ(PixelOf(bar.grab().toImage(), 295, 10), MenuDesignColors(TMenuDesign::mdSILVER).ToolBarBackColor);
    // A press on the second button shows that the state colours of the new scheme are used too;
    // the release restores the bar.
    QTest::mousePress(bar.ButtonFor(second), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(SampleFace(Grab(second)).frameTop, MenuDesignColors(TMenuDesign::mdSILVER).ItemDownFrame);
    QTest::mouseRelease(bar.ButtonFor(second), Qt::LeftButton, {}, QPoint(5, 5));

    // Unbound, the designer's changes no longer reach the bar.
    bar.SetMenuDesigner(nullptr);
    designer.SetMenuDesign(TMenuDesign::mdBLUE);
    // The bar keeps the silver colours it had when it was unbound.
    EXPECT_EQ(bar.Colors().ToolBarBackColor, MenuDesignColors(TMenuDesign::mdSILVER).ToolBarBackColor);
}

TEST(MenuDesigner, BlueAtCreationAndListenersCalledBeforeOnChange)
{
    TZelvoMenuDesigner designer;
    // A new designer starts with the blue scheme and its font and arrow colours.
    EXPECT_EQ(designer.MenuDesign(), TMenuDesign::mdBLUE);
    EXPECT_EQ(designer.MenuColors().ItemFontColor, 0x6E1500u);
    EXPECT_EQ(designer.MenuColors().CheckedArrow, 0x7A3330u);
    QStringList calls;
    int key = 0;
    // The address of key identifies the listener, so it can be removed later.
    designer.RegisterListener(&key, [&](TZelvoMenuDesigner*) { calls << QStringLiteral("listener"); });
    QObject::connect(&designer, &TZelvoMenuDesigner::OnChange, [&] { calls << QStringLiteral("OnChange"); });
    designer.SetMenuDesign(TMenuDesign::mdFLAT);
    // Registered listeners are called before the OnChange signal.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("listener"), QStringLiteral("OnChange")}));
    designer.UnregisterListener(&key);
    designer.UnregisterListener(&key); // a missing listener is ignored
    // SetMenuColors also notifies; with the listener gone only OnChange fires, so calls grows from
    // 2 to 3.
    designer.SetMenuColors(MenuDesignColors(TMenuDesign::mdBLUE));
    EXPECT_EQ(calls.size(), 3);
    // Every scheme sets its own tool bar colours.
    for (TMenuDesign design : {TMenuDesign::mdSILVER, TMenuDesign::mdSAND, TMenuDesign::mdFLAT,
                               TMenuDesign::mdMODERN, TMenuDesign::mdOFFICE})
        EXPECT_NE(MenuDesignColors(design).ToolBarBackColor, MenuDesignColors(TMenuDesign::mdBLUE).ToolBarBackColor);
}

} // namespace
