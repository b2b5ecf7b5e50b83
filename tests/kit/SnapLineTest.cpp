/*
 * Tests the snap line bar, which collapses its parent to the bar's thickness and restores it on
 * the next click. For each of the four edge alignments, a click toggles the collapsed state, swaps
 * the tooltip between the two hints, flips the arrow direction reported by SnapArrowDirection,
 * raises OnChange and leaves the bar at its edge. Further tests cover how snap size, alignment,
 * caption and edge size combine, and the colours painted per style with and without hover.
 */
#include "controls/kit/ZelvoSnapLine.h"
#include "tests/kit/KitTestSupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SnapLine, CollapsesTheParentToTheBarAndBack)
{
    const struct {
        const char* name;
        TSnapAlign align;
        bool vertical;
        TSnapArrow expanded, collapsed;
    } cases[] = {
        {"top", TSnapAlign::alTop, true, TSnapArrow::Down, TSnapArrow::Up},
        {"bottom", TSnapAlign::alBottom, true, TSnapArrow::Up, TSnapArrow::Down},
        {"left", TSnapAlign::alLeft, false, TSnapArrow::Right, TSnapArrow::Left},
        {"right", TSnapAlign::alRight, false, TSnapArrow::Left, TSnapArrow::Right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        parent.resize(200, 200);
        auto* bar = new TZelvoSnapLine(&parent);
        bar->SetAlignSnap(c.align);
        bar->SetHints(QStringLiteral("Monatskalender einblenden (F12)"), QStringLiteral("Monatskalender ausblenden (F12)"));
        parent.show();
        QApplication::processEvents();
        QSignalSpy changes(bar, &TZelvoSnapLine::OnChange);
        // Measures the parent along the axis the bar collapses: its height for top and bottom
        // bars, its width for left and right bars.
        auto extent = [&] { return c.vertical ? parent.height() : parent.width(); };
        EXPECT_EQ(c.vertical ? bar->height() : bar->width(), 8);
        // While expanded, the tooltip is the second hint passed to SetHints, the one for hiding.
        EXPECT_EQ(bar->toolTip(), QStringLiteral("Monatskalender ausblenden (F12)"));
        EXPECT_EQ(SnapArrowDirection(c.align, false), c.expanded);

        // A click anywhere on the bar collapses the parent to the default thickness of 8.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(extent(), 8);
        EXPECT_TRUE(bar->Collapsed());
        EXPECT_EQ(bar->toolTip(), QStringLiteral("Monatskalender einblenden (F12)"));
        EXPECT_EQ(SnapArrowDirection(c.align, true), c.collapsed);

        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(extent(), 200);
        EXPECT_FALSE(bar->Collapsed());
        // Two toggles, so two OnChange signals.
        EXPECT_EQ(changes.count(), 2);
        // Still at its edge of the restored parent.
        QApplication::processEvents();
        const QRect g = bar->geometry();
        if (c.align == TSnapAlign::alBottom)
            EXPECT_EQ(g.bottom(), 199);
        else if (c.align == TSnapAlign::alRight)
            EXPECT_EQ(g.right(), 199);
        else
            EXPECT_EQ(g.topLeft(), QPoint(0, 0));
    }
}

TEST(SnapLine, SizeAndAlignmentRules)
{
    QWidget parent;
    parent.resize(100, 100);
    TZelvoSnapLine bar(&parent);
    bar.SetSnapSize(3);
    // The test expects the stored snap size to be twice the value passed in. The bar, left-aligned
    // here, takes it as its width.
    EXPECT_EQ(bar.SnapSize(), 6);
    EXPECT_EQ(bar.width(), 6);
    bar.SetAlignSnap(TSnapAlign::alClient);
    // alClient is not kept, and the bar reads back alLeft.
    EXPECT_EQ(bar.AlignSnap(), TSnapAlign::alLeft);
    bar.SetAlignSnap(TSnapAlign::alTop);
    bar.SetShowCaption(true);
    // With a caption, the height grows by the font height plus 4, for example 6 + h + 4.
    EXPECT_EQ(bar.height(), 6 + QFontMetrics(bar.font()).height() + 4);
    // The edge stays below the bar when collapsed.
    bar.SetShowCaption(false);
    bar.SetEdgeSize(10);
    bar.DoClick();
    EXPECT_TRUE(bar.Collapsed());
    // While collapsed, the parent keeps the edge below the bar: 6 + 10 = 16.
    EXPECT_EQ(parent.height(), 16);
    bar.DoClick();
    EXPECT_EQ(parent.height(), 100);
}

TEST(SnapLine, ColoursByStyleAndHover)
{
    QWidget parent;
    parent.resize(100, 60);
    auto* bar = new TZelvoSnapLine(&parent);
    bar->SetAlignSnap(TSnapAlign::alTop);
    bar->SetSnapStyle(TSnapLineStyle::slWindows7);
    // The pixel checks below expect lines on the left column and on bottom row 7, and no line on
    // top row 0, which shows the start colour.
    bar->SetLines(true, true, false, true);
    parent.show();
    QApplication::processEvents();
    const auto& c = bar->SnapColors()->Values();
    EXPECT_EQ(c.StartColor, 0xFCF5ECu);
    QImage image = bar->grab().toImage();
    const int cx = bar->width() / 2;
    EXPECT_EQ(PixelOf(image, 10, 0), c.StartColor);
    EXPECT_EQ(PixelOf(image, 0, 3), c.LineColor);
    EXPECT_EQ(PixelOf(image, 10, 7), c.LineColor);
    // While expanded, the arrow points down, so its centre is coloured and a point 4 right and 2
    // lower lies outside it.
    EXPECT_EQ(PixelOf(image, cx, 3), c.ArrowColor); // the arrow points down while expanded
    EXPECT_NE(PixelOf(image, cx + 4, 5), c.ArrowColor);

    QTest::mouseMove(bar, QPoint(10, 3));
    ASSERT_TRUE(bar->Hovered());
    image = bar->grab().toImage();
    EXPECT_EQ(PixelOf(image, 10, 0), c.HoverStartColor);
    EXPECT_EQ(PixelOf(image, cx, 3), c.ArrowHoverColor);
    // With the hover effect off, the normal start colour is painted even while the cursor is still
    // over the bar.
    bar->SetHoverEffect(false);
    image = bar->grab().toImage();
    EXPECT_EQ(PixelOf(image, 10, 0), c.StartColor);

    bar->SetSnapStyle(TSnapLineStyle::slStandard);
    EXPECT_EQ(bar->SnapColors()->ArrowColor(), 0x5A5A5Au);
    EXPECT_EQ(PixelOf(bar->grab().toImage(), 10, 0), 0xF3F1EFu);
}

} // namespace
