/*
 * Tests the ribbon tab strip and its page panels. The fixture builds a 420 by 200 strip with three
 * items, each linked to a panel parented to the strip, then shows it and flushes events so layout
 * is settled. The tests cover the selection index and the before-change callback that can veto a
 * change, and tab layout: left margin 5, spacing 2, bold caption width plus 14, and a taller
 * active tab. They check relayout after hiding, renaming, adding images, adding, deleting and
 * moving items. They also cover painted frame colours per style and state, the font presets and
 * their notifications, and the standalone panel's fixed position and frame.
 */
#include "KitPixels.h"
#include "controls/kit/ZelvoRibbonTabPanel.h"
#include "controls/kit/ZelvoRibbonTabsControl.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A strip of three tabs whose pages are children of the strip, as the dialogs build it.
class RibbonFixture : public ::testing::Test {
protected:
    // Pages are stored in creation order, so pages[i] belongs to item i until Move reorders the
    // items.
    void SetUp() override
    {
        strip.resize(420, 200);
        for (const char* caption : {"Termindaten", "Wiederholung", "Hochladen"}) {
            TTabCollectionItem* item = strip.MenuTabs()->Add();
            item->SetCaption(QString::fromUtf8(caption));
            auto* page = new TZelvoRibbonTabPanel(&strip);
            pages.push_back(page);
            item->SetTabPanel(page);
        }
        strip.show();
        QApplication::processEvents();
    }

    // The expected tab width is the caption measured in the bold menu font plus 14, for example 94
    // for an 80 pixel caption.
    int BoldWidth(const QString& caption) const
    {
        return QFontMetrics(strip.MenuFont()->ToQFont(true)).horizontalAdvance(caption) + 14;
    }

    TZelvoRibbonTabsControl strip;
    std::vector<QWidget*> pages;
};

TEST_F(RibbonFixture, NothingSelectedReadsMinusOne)
{
    // A new strip has no selection. Setting -1 clears it again and leaves every page hidden.
    EXPECT_EQ(strip.TabIndex(), -1);
    strip.SetTabIndex(1);
    EXPECT_EQ(strip.TabIndex(), 1);
    strip.SetTabIndex(-1);
    EXPECT_EQ(strip.TabIndex(), -1);
    for (QWidget* page : pages)
        EXPECT_FALSE(page->isVisible());
}

TEST_F(RibbonFixture, RefusedChangeKeepsTabAndPageAndRaisesNoChange)
{
    strip.SetTabIndex(0);
    QSignalSpy changes(&strip, &TZelvoRibbonTabsControl::OnChange);
    int asked = -2;
    // The callback gets the proposed index and vetoes through allow. Starting asked at -2 shows
    // that it really ran with 1.
    strip.SetOnBeforeChange([&asked](QObject*, int newIndex, bool& allow) {
        asked = newIndex;
        allow = false;
    });
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(1).center());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(strip.TabIndex(), 0);
    EXPECT_TRUE(pages[0]->isVisible());
    EXPECT_FALSE(pages[1]->isVisible());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(RibbonFixture, SelectingTheActiveTabAgainAsksAndRaisesChange)
{
    strip.SetTabIndex(2);
    QSignalSpy changes(&strip, &TZelvoRibbonTabsControl::OnChange);
    int asked = 0;
    // Only calls with a non-null sender are counted. Reselecting the current index still asks once
    // and raises OnChange once.
    strip.SetOnBeforeChange([&asked](QObject* sender, int, bool&) { asked += sender != nullptr; });
    strip.SetTabIndex(2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(RibbonFixture, AnyMouseButtonSelectsAndPlacesThePageUnderTheStrip)
{
    // The right button must select as well. Press and release are sent separately.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(int(button));
        strip.SetTabIndex(0);
        QTest::mousePress(&strip, button, {}, strip.tabRect(1).center());
        QTest::mouseRelease(&strip, button, {}, strip.tabRect(1).center());
        EXPECT_EQ(strip.TabIndex(), 1);
        EXPECT_TRUE(pages[1]->isVisible());
        EXPECT_FALSE(pages[0]->isVisible());
        // The page sits under the strip from row 25, with the full width of 420 and a height of
        // 200 - 25 = 175.
        EXPECT_EQ(pages[1]->geometry(), QRect(0, 25, 420, 175));
    }
}

TEST_F(RibbonFixture, ActiveTabIs24HighFromRow1AndInactiveOnes22FromRow3AllEndingAtRow24)
{
    strip.SetTabIndex(1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QRect r = strip.tabRect(i);
        // The active tab spans rows 1 to 24 (1 + 24 - 1) and inactive tabs span rows 3 to 24 (3 +
        // 22 - 1), so all of them end on row 24.
        EXPECT_EQ(r.top(), i == 1 ? 1 : 3);
        EXPECT_EQ(r.height(), i == 1 ? 24 : 22);
        EXPECT_EQ(r.bottom(), 24);
        // TabAt maps each tab's centre back to its index.
        EXPECT_EQ(strip.TabAt(r.center()), i);
    }
    // The active tab covers the strip's bottom line; inactive ones close with it.
    const QImage image = Grab(strip);
    const TRibbonTabsStyleColors& c = strip.TabColors()->Values();
    // Under the active tab, row 24 is painted over. Under an inactive tab and at x 415, past the
    // last tab, the strip's bottom line shows.
    EXPECT_NE(PixelOf(image, strip.tabRect(1).center().x(), 24), c.TabFrameActive);
    EXPECT_EQ(PixelOf(image, strip.tabRect(0).center().x(), 24), c.TabFrameActive);
    EXPECT_EQ(PixelOf(image, 415, 24), c.TabFrameActive);
}

TEST_F(RibbonFixture, WidthsAreMeasuredInBoldAndTabsFollowEachOtherTwoApart)
{
    // The first tab starts at x 5, and each later one starts at the previous left plus its width
    // plus 2.
    int x = 5;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(strip.tabRect(i).left(), x);
        EXPECT_EQ(strip.tabRect(i).width(), BoldWidth(strip.MenuTabs()->Items(i)->Caption()));
        x += strip.tabRect(i).width() + 2;
    }
}

TEST_F(RibbonFixture, HiddenTabShiftsTheFollowingOnesByItsWidthPlusTwo)
{
    const QRect hidden = strip.tabRect(1);
    const int before = strip.tabRect(2).left();
    strip.MenuTabs()->Items(1)->SetShowTab(false);
    // A hidden tab reports an empty rectangle, and every following tab moves left by its width
    // plus 2.
    EXPECT_TRUE(strip.tabRect(1).isEmpty());
    EXPECT_EQ(strip.tabRect(2).left(), before - hidden.width() - 2);
    // After the shift, the old centre of the hidden tab may fall inside tab 2. Otherwise it hits
    // nothing and reads -1.
    EXPECT_EQ(strip.TabAt(hidden.center()), hidden.center().x() >= strip.tabRect(2).left() ? 2 : -1);
    strip.MenuTabs()->Items(1)->SetShowTab(true);
    EXPECT_EQ(strip.tabRect(2).left(), before);
}

TEST_F(RibbonFixture, RenamingRelayoutsAndALongerCaptionWidensTheTab)
{
    const int before = strip.tabRect(0).width();
    const QString longer = QStringLiteral("Termindaten und Notizen");
    strip.MenuTabs()->Items(0)->SetCaption(longer);
    EXPECT_GT(strip.tabRect(0).width(), before);
    EXPECT_EQ(strip.tabRect(0).width(), BoldWidth(longer));
    // Tab 1 follows at 5 plus the new bold width plus the gap of 2.
    EXPECT_EQ(strip.tabRect(1).left(), 5 + BoldWidth(longer) + 2);
}

// Dark pixels of the caption: bold strokes leave more of them.
int CaptionInk(const QImage& image, const QRect& tab)
{
    // Counts pixels darker than mid grey inside the tab, inset 3 from the top and left and 2 from
    // the bottom and right, so frame pixels are left out.
    int ink = 0;
    for (int y = tab.top() + 3; y < tab.bottom() - 2; ++y)
        for (int x = tab.left() + 3; x < tab.right() - 2; ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

TEST_F(RibbonFixture, ActiveBoldOffPaintsTheActiveCaptionRegularButMeasuresItBold)
{
    // With ActiveBold off, the active caption is painted regular. Its width is recorded first to
    // show that switching bold on does not change the layout.
    strip.SetTabIndex(0);
    const int width = strip.tabRect(0).width();
    const int regularInk = CaptionInk(Grab(strip), strip.tabRect(0));
    strip.SetActiveBold(true);
    const int boldInk = CaptionInk(Grab(strip), strip.tabRect(0));
    EXPECT_EQ(strip.tabRect(0).width(), width);
    EXPECT_GT(boldInk, regularInk);
    EXPECT_GT(regularInk, 0);
}

TEST_F(RibbonFixture, ImagesWidenTheirTabsAndShowWithoutTheirTopLeftColour)
{
    QPixmap symbol(16, 16);
    symbol.fill(Qt::magenta); // the transparent colour
    {
        QPainter painter(&symbol);
        painter.fillRect(4, 4, 8, 8, QColor(0x20, 0x80, 0x40));
    }
    // List positions match tab positions. A null pixmap leaves tab 0 at its text width, and a real
    // image adds 16 to tab 1.
    const QList<QPixmap> images{QPixmap(), symbol};
    strip.SetImages(&images);
    EXPECT_EQ(strip.tabRect(0).width(), BoldWidth(QStringLiteral("Termindaten")));
    const QRect r = strip.tabRect(1);
    EXPECT_EQ(r.width(), BoldWidth(QStringLiteral("Wiederholung")) + 16);
    // The symbol sits 3 below the tab's top, centred with the caption.
    const QFontMetrics metrics(strip.MenuFont()->ToQFont());
    // s is the symbol's left offset within the tab: half the tab width minus half of the caption's
    // regular width plus 16 for the image and 4 for the gap. Offset 8 hits the centre of the 8 by
    // 8 square painted at 4 to 11. Offset 1 hits its magenta border.
    const int s = r.width() / 2 - (metrics.horizontalAdvance(QStringLiteral("Wiederholung")) + 16 + 4) / 2;
    const QImage image = Grab(strip);
    EXPECT_EQ(PixelOf(image, r.left() + s + 8, r.top() + 3 + 8), RGBColor(0x20, 0x80, 0x40));
    EXPECT_NE(PixelOf(image, r.left() + s + 1, r.top() + 3 + 1), RGBColor(0xFF, 0x00, 0xFF));
    // Passing nullptr removes the images, and the tab shrinks back to its text width.
    strip.SetImages(nullptr);
    EXPECT_EQ(strip.tabRect(1).width(), BoldWidth(QStringLiteral("Wiederholung")));
}

TEST_F(RibbonFixture, NewItemsAreNamedByIndexAndDeletedOnesLoseTheirTab)
{
    TTabCollectionItem* item = strip.MenuTabs()->Add();
    // A new item is captioned "Tab " followed by its index, here 3.
    EXPECT_EQ(item->Caption(), QStringLiteral("Tab 3"));
    EXPECT_FALSE(strip.tabRect(3).isEmpty());
    strip.SetTabIndex(3);
    // Deleting the selected item removes its tab and drops the selection to -1.
    strip.MenuTabs()->Delete(3);
    EXPECT_EQ(strip.TabCount(), 3);
    EXPECT_TRUE(strip.tabRect(3).isEmpty());
    EXPECT_EQ(strip.TabIndex(), -1);
}

TEST_F(RibbonFixture, SelectionFollowsTheItemsPlaceAfterReordering)
{
    // After the move, index 0 means the former third item, so its page, pages[2], is the one
    // shown, and its tab starts at 5.
    strip.MenuTabs()->Move(2, 0); // "Hochladen" first
    strip.SetTabIndex(0);
    EXPECT_EQ(strip.TabIndex(), 0);
    EXPECT_TRUE(pages[2]->isVisible());
    EXPECT_EQ(strip.tabRect(0).left(), 5);
}

struct TabColourCase {
    const char* name;
    TZelvoRibbonStyle style;
};

// Reuses the three-tab fixture and runs once per style listed below.
class RibbonColours : public RibbonFixture, public ::testing::WithParamInterface<TabColourCase> {};

TEST_P(RibbonColours, FramesAndBackgroundByState)
{
    strip.SetTabsStyle(GetParam().style);
    // The strip's colours must equal the preset that RibbonTabsStyleColors returns for the same
    // style.
    const TRibbonTabsStyleColors c = RibbonTabsStyleColors(GetParam().style);
    EXPECT_EQ(strip.TabColors()->TabFrameHover(), c.TabFrameHover);
    strip.SetTabIndex(0);
    // Qt drops a move to where the cursor already is: come from outside the tab.
    QTest::mouseMove(&strip, QPoint(2, 12));
    QTest::mouseMove(&strip, strip.tabRect(1).center());
    QApplication::processEvents();
    // The hover flag must be set on tab 1 before grabbing, otherwise the hover row below is
    // meaningless.
    ASSERT_TRUE(strip.Tab(1)->Hover());
    const QImage image = Grab(strip);
    struct {
        const char* state;
        int index;
        TColor frame, inner, top;
    } rows[] = {{"active", 0, c.TabFrameActive, c.TabInnerFrameActive, c.TabActive1},
                {"hover", 1, c.TabFrameHover, c.TabInnerFrameHover, c.TabHover1},
                {"inactive", 2, c.TabFrameInactive, c.TabInnerFrameInactive, c.TabInactive1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        const QRect r = strip.tabRect(row.index);
        // The outer frame is checked on both side columns at row top + 8 and on the top row at
        // left + 5. The inner frame is checked one column inside. The top gradient is checked at
        // row 2 with a tolerance of 12.
        EXPECT_EQ(PixelOf(image, r.left(), r.top() + 8), row.frame);
        EXPECT_EQ(PixelOf(image, r.right(), r.top() + 8), row.frame);
        EXPECT_EQ(PixelOf(image, r.left() + 5, r.top()), row.frame);
        EXPECT_EQ(PixelOf(image, r.left() + 1, r.top() + 8), row.inner);
        EXPECT_TRUE(NearColor(PixelOf(image, r.left() + 3, r.top() + 2), row.top, 12));
    }
    // Right of the tabs, row 10 shows the strip background and row 24 the bottom line.
    EXPECT_EQ(PixelOf(image, 415, 10), c.TabBackColor);
    EXPECT_EQ(PixelOf(image, 415, 24), c.TabFrameActive);
}

INSTANTIATE_TEST_SUITE_P(Styles, RibbonColours,
                         ::testing::Values(TabColourCase{"Silver", TZelvoRibbonStyle::rsSilver},
                                           TabColourCase{"Black", TZelvoRibbonStyle::rsBlack},
                                           TabColourCase{"Office2010", TZelvoRibbonStyle::rsOffice2010},
                                           TabColourCase{"Windows7", TZelvoRibbonStyle::rsWindows7},
                                           TabColourCase{"Symphony", TZelvoRibbonStyle::rsSymphony}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RibbonFont, StylesSetNameAndSizeAndEveryOneNotifies)
{
    TZelvoRibbonFont font;
    QSignalSpy spy(&font, &TZelvoRibbonFont::OnChangeFont);
    // The test expects the large preset to set both name and size, and ToQFont to give a family
    // other than Name.
    font.ApplyStyle(TZelvoRibbonFontStyle::rfsLarge);
    EXPECT_EQ(font.Name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(font.Size(), 10);
    EXPECT_EQ(font.ToQFont().family(), QStringLiteral("Liberation Sans"));
    font.SetName(QStringLiteral("Arial"));
    // The name set by SetName survives the default preset. One notification each from ApplyStyle,
    // SetName and ApplyStyle makes three.
    font.ApplyStyle(TZelvoRibbonFontStyle::rfsDefault);
    EXPECT_EQ(font.Name(), QStringLiteral("Arial"));
    EXPECT_EQ(spy.count(), 3);
}

TEST(RibbonTabPanel, StaysAtRow25AndFramesThreeSides)
{
    QWidget parent;
    parent.resize(300, 300);
    TZelvoRibbonTabPanel panel(&parent);
    panel.resize(100, 50);
    parent.show();
    panel.move(10, 40);
    // The panel ignores the requested position and stays at (0, 25) in its parent.
    EXPECT_EQ(panel.pos(), QPoint(0, 25));
    const QImage image = Grab(panel);
    // The frame colour is expected on the left column, the right column (99) and the bottom row
    // (49), while the top row shows another colour.
    EXPECT_EQ(PixelOf(image, 0, 20), TColor(0xAEAEAE));
    EXPECT_EQ(PixelOf(image, 99, 20), TColor(0xAEAEAE));
    EXPECT_EQ(PixelOf(image, 50, 49), TColor(0xAEAEAE));
    EXPECT_EQ(PixelOf(image, 50, 0), TColor(0xF0F0F0));
}

} // namespace
