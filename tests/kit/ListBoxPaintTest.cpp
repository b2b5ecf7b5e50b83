/*
 * Tests how the kit's list box paints: item height, the selected bar's gradient and separator line
 * depending on focus, which area a change of selection repaints, alternate rows, items painted
 * through the drawing callback with PaintListItem, the flat frame, border style repaints,
 * TListColors styles and ownership of item objects. The fixture shows a four-item dsWindows7 list
 * so that its layout is done. SetFocusFlag sends focus events straight to the list, so its
 * painting follows the flag without any real window activation. Pixels are read from grabs of the
 * viewport, whose coordinates match visualItemRect.
 */
#include "controls/kit/ColorConv.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "controls/kit/ZelvoDsgMemo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TColor PixelAt(const QImage& image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

// Gradients are interpolated, so rows next to the edges may differ by a step or two.
bool Near(TColor a, TColor b, int tolerance = 3)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

// A list of four items, 20 pixels each, shown so its layout is done, style dsWindows7.
class ListBoxFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.resize(200, 120);
        list.SetListStyle(TDSGStyle::dsWindows7);
        for (const char* text : {"Neujahr", "Arzt", "Zahnarzt", "Geburtstag"})
            list.AddItem(QString::fromUtf8(text));
        list.show();
        QApplication::processEvents();
    }

    // A synthesized FocusIn or FocusOut is sent directly to the list; no other widget's focus
    // changes.
    void SetFocusFlag(bool focused)
    {
        QFocusEvent event(focused ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(&list, &event);
    }

    // The viewport is grabbed rather than the list, so item rectangles from visualItemRect can be
    // used as pixel coordinates without offsetting for the frame.
    QImage Viewport() { return list.viewport()->grab().toImage(); }
    QRect ItemRect(int index) { return list.visualItemRect(list.item(index)); }

    TZelvoDsgListBox list;
};

TEST_F(ListBoxFixture, ItemsAreTwentyPixelsHighAndHeightIsSettable)
{
    // Items are 20 pixels high by default; after SetItemHeight(24), item 1 starts at 24, one
    // item's height down.
    EXPECT_EQ(ItemRect(1).height(), 20);
    list.SetItemHeight(24);
    QApplication::processEvents();
    EXPECT_EQ(ItemRect(1).height(), 24);
    EXPECT_EQ(ItemRect(1).top(), 24);
}

TEST_F(ListBoxFixture, SelectedBarFollowsTheFocusWithDefaultDrawItem)
{
    list.SetItemIndex(2);
    const QRect r = ItemRect(2);
    SetFocusFlag(true);
    QImage image = Viewport();
    // The bar's top row is exactly BarFocused1, while the row above its bottom is only near
    // BarFocused2 because the gradient is interpolated.
    EXPECT_EQ(PixelAt(image, 100, r.top()), list.ListColors()->BarFocused1());
    EXPECT_TRUE(Near(PixelAt(image, 100, r.bottom() - 1), list.ListColors()->BarFocused2()));
    // The selected item's line above it; its bottom row is overpainted by the next item's line.
    EXPECT_EQ(PixelAt(image, 100, r.top() - 1), list.ListColors()->LineFocused());

    // Without the focus, the same item uses the Selected colours and its separator falls back to
    // LineColor.
    SetFocusFlag(false);
    image = Viewport();
    EXPECT_EQ(PixelAt(image, 100, r.top()), list.ListColors()->BarSelected1());
    EXPECT_TRUE(Near(PixelAt(image, 100, r.bottom() - 1), list.ListColors()->BarSelected2()));
    EXPECT_EQ(PixelAt(image, 100, r.top() - 1), list.ListColors()->LineColor());
}

// Records the area the view repaints, since a grab would repaint everything.
class PaintRegionSpy : public QObject {
public:
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST_F(ListBoxFixture, SelectionChangeRepaintsTheSeparatorsAboveBothItems)
{
    list.SetItemIndex(1);
    SetFocusFlag(true);
    QApplication::processEvents();
    // The spy is installed only after the earlier events are processed, so it records just the
    // repaint caused by the change to item 3.
    PaintRegionSpy spy;
    list.viewport()->installEventFilter(&spy);
    list.SetItemIndex(3);
    QApplication::processEvents();
    // The focused separator moves from above item 1 to above item 3.
    for (int index : {1, 3}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(spy.region.contains(QPoint(100, ItemRect(index).top() - 1)));
    }
}

TEST_F(ListBoxFixture, AlternateRowsAndLines)
{
    for (const bool mods : {true, false}) {
        SCOPED_TRACE(mods ? "DrawMods on" : "DrawMods off");
        list.SetDrawMods(mods);
        const QImage image = Viewport();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const QRect r = ItemRect(i);
            // With DrawMods on, the odd rows 1 and 3 use ModsColor1; otherwise every row uses
            // BarColor1. Each row's bottom line is LineColor.
            const TColor expected = mods && i % 2 == 1 ? list.ListColors()->ModsColor1() : list.ListColors()->BarColor1();
            EXPECT_EQ(PixelAt(image, 190, r.center().y()), expected);
            EXPECT_EQ(PixelAt(image, 190, r.bottom()), list.ListColors()->LineColor());
        }
        // Nothing above the first item.
        EXPECT_EQ(PixelAt(image, 190, 0), list.ListColors()->BarColor1());
    }
}

TEST_F(ListBoxFixture, CommonItemPaintingThroughTheDrawingCallback)
{
    constexpr TColor doneColor = 0x808080;
    int painted = 0;
    // The callback counts its calls and paints through PaintListItem, giving item 1 a text colour
    // and every other item TColor(0).
    list.SetOnDrawItem([&](QPainter& painter, int index, const QRect& rect, TOwnerDrawState state) {
        ++painted;
        PaintListItem(painter, rect, state, list.ItemText(index), index == 1 ? doneColor : TColor(0));
    });
    list.SetItemIndex(0);
    SetFocusFlag(true);
    QImage image = Viewport();
    EXPECT_GT(painted, 0);
    const QRect selected = ItemRect(0);
    EXPECT_EQ(PixelAt(image, 190, selected.top()), 0xFBF3E5u);
    EXPECT_EQ(PixelAt(image, 190, selected.bottom()), 0xF7E5C6u);

    // The done item's text is grey: its darkest pixels are grey, never black.
    const QRect text = ListItemTextRect(ItemRect(1));
    // The text of item 1 is anti-aliased, so the darkest gray value inside its text rectangle
    // shows the pen colour: about 0x80, within 3.
    int darkest = 255;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    EXPECT_NEAR(darkest, 0x80, 3);

    SetFocusFlag(false);
    image = Viewport();
    // Without the focus, PaintListItem paints the selected item's top and bottom rows in these
    // colours and an unselected item white.
    EXPECT_EQ(PixelAt(image, 190, selected.top()), 0xEBEBEBu);
    EXPECT_EQ(PixelAt(image, 190, selected.bottom()), 0xDDDDDDu);
    EXPECT_EQ(PixelAt(image, 190, ItemRect(2).center().y()), 0xFFFFFFu);
}

// Checks the four corners and the midpoint of each side of a fresh grab against one colour.
void ExpectFlatFrame(QWidget& widget, TColor color)
{
    const QImage image = widget.grab().toImage();
    const int w = image.width(), h = image.height();
    for (const QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1),
                           QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)}) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(p.x()).arg(p.y()).toStdString());
        EXPECT_EQ(PixelAt(image, p.x(), p.y()), color);
    }
}

TEST_F(ListBoxFixture, FlatFrameOnAllFourSidesAfterResizeAndScroll)
{
    // Four 20-pixel items need 80 pixels, more than the 50 of this height, so the list can scroll;
    // the frame must survive both the resize and the scroll.
    list.resize(160, 50);
    QApplication::processEvents();
    list.scrollToBottom();
    QApplication::processEvents();
    ExpectFlatFrame(list, 0xC2AE9F);
    // SetBorderColor changes the colour of the same flat frame.
    list.SetBorderColor(0x0000FF);
    ExpectFlatFrame(list, 0x0000FF);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(ListBoxFixture, BorderStyleIsStoredAndRepaintsOnlyWhenItDiffers)
{
    EXPECT_EQ(list.BorderStyle(), TBorderStyle::bsNone);
    PaintCounter paints;
    list.installEventFilter(&paints);
    QApplication::processEvents();
    // Paints left over from showing the list are processed first and then forgotten, so only the
    // SetBorderStyle calls are counted.
    paints.count = 0;
    const struct {
        TBorderStyle value;
        bool repaints;
    } rows[] = {{TBorderStyle::bsNone, false}, {TBorderStyle::bsSingle, true}, {TBorderStyle::bsSingle, false},
                {TBorderStyle::bsNone, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.value));
        list.SetBorderStyle(row.value);
        QApplication::processEvents();
        EXPECT_EQ(list.BorderStyle(), row.value);
        EXPECT_EQ(paints.count > 0, row.repaints);
        paints.count = 0;
    }
    ExpectFlatFrame(list, 0xC2AE9F);
}

TEST(ZelvoDsgMemo, FlatFrameInItsBorderColour)
{
    TZelvoDsgMemo memo;
    memo.resize(120, 60);
    memo.setPlainText(QStringLiteral("Zeile 1\nZeile 2\nZeile 3\nZeile 4\nZeile 5"));
    memo.show();
    QApplication::processEvents();
    ExpectFlatFrame(memo, 0xC2AE9F);
}

TEST(ListColors, StyleReplacesOverwrittenColoursWithOneNotification)
{
    // ApplyStyle overwrites colours set earlier, emits OnChangeColors exactly once for all ten,
    // and records the style.
    TListColors colors;
    colors.SetBarColor1(0x123456);
    colors.SetLineFocused(0x000001);
    int notified = 0;
    QObject::connect(&colors, &TListColors::OnChangeColors, [&] { ++notified; });
    colors.ApplyStyle(TDSGStyle::dsFlat);
    EXPECT_EQ(notified, 1);
    const TColor got[] = {colors.BarColor1(), colors.BarColor2(), colors.BarSelected1(), colors.BarSelected2(),
                          colors.BarFocused1(), colors.BarFocused2(), colors.LineColor(), colors.LineFocused(),
                          colors.ModsColor1(), colors.ModsColor2()};
    const TColor flat[] = {0xFFFFFF, 0xFFFFFF, 0xEADACC, 0xEADACC, 0xFFCB9B, 0xFFCB9B, 0x918B7B, 0xCEA27E, 0xFCF5EC, 0xFCF5EC};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(got[i], flat[i]) << "colour " << i;
    EXPECT_EQ(colors.Style(), TDSGStyle::dsFlat);
}

// Each instance adds one to the shared counter when made and removes it when destroyed, so the
// counter shows how many are still alive.
struct CountedObject : TListItemObject {
    explicit CountedObject(int& alive) : alive(alive) { ++alive; }
    ~CountedObject() override { --alive; }
    int& alive;
};

TEST(ZelvoDsgListBox, ItemsOwnTheirObjects)
{
    int alive = 0;
    {
        TZelvoDsgListBox list;
        list.AddItem(QStringLiteral("a"), std::make_unique<CountedObject>(alive));
        list.AddItem(QStringLiteral("b"), std::make_unique<CountedObject>(alive));
        list.AddItem(QStringLiteral("c"), std::make_unique<CountedObject>(alive));
        EXPECT_EQ(alive, 3);
        // ItemObjectAs returns the object cast to the given type; an index past the end, here 7,
        // gives nullptr.
        EXPECT_NE(list.ItemObjectAs<CountedObject>(1), nullptr);
        EXPECT_EQ(list.ItemObject(7), nullptr);
        // Deleting the taken item destroys its object, and clear destroys the remaining two. The
        // object added last is destroyed together with the list at the end of the scope.
        delete list.takeItem(0);
        EXPECT_EQ(alive, 2);
        list.clear();
        EXPECT_EQ(alive, 0);
        list.AddItem(QStringLiteral("d"), std::make_unique<CountedObject>(alive));
    }
    EXPECT_EQ(alive, 0);
}

} // namespace
