/*
 * Tests a check box made of a 15-pixel box and a caption. It covers autosizing from the caption,
 * toggling by Space and by mouse with one change and one click signal each, and a disabled box
 * ignoring input. It also covers radio grouping across panels of one window, frame, mark and
 * caption colours by style and state, and the dimmed highlight caption. CheckBoxFixture places the
 * box at (20, 20), gives the focus to another widget and parks the pointer at (250, 150). Every
 * test thus starts with the box unfocused and not hovered.
 */
#include "KitPixels.h"
#include "controls/kit/VistaQuadCheckBox.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CheckBoxFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        box = new TVistaQuadCheckBox(QStringLiteral("Ohne Ende"), &window);
        box->move(20, 20);
        other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        other->setGeometry(200, 100, 20, 20);
        PlainTextFont(*box);
        window.show();
        // The focus goes elsewhere after show, so the box starts unfocused.
        other->setFocus();
        QTest::mouseMove(&window, QPoint(250, 150));
        QApplication::processEvents();
    }

    QWidget window;
    TVistaQuadCheckBox* box = nullptr;
    QWidget* other = nullptr;
};

TEST_F(CheckBoxFixture, AutosizeIsCaptionWidthPlus22By15)
{
    // The box autosizes to the caption's advance plus 22 pixels, by 15 pixels: a 60-pixel caption
    // gives 82 by 15.
    EXPECT_EQ(box->size(), QSize(QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("Ohne Ende")) + 22, 15));
    // A new caption resizes the box again.
    box->SetCaption(QStringLiteral("Erinnerung aktivieren"));
    EXPECT_EQ(box->width(), QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("Erinnerung aktivieren")) + 22);
    EXPECT_EQ(box->font().family(), QStringLiteral("Liberation Sans"));
}

TEST_F(CheckBoxFixture, SpaceTogglesOnceWithOneChangeAndOneClick)
{
    QSignalSpy changes(box, &TVistaQuadCheckBox::OnChangeCheck);
    QSignalSpy clicks(box, &TVistaQuadCheckBox::OnClick);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->Checked());
    ASSERT_EQ(changes.count(), 1);
    // OnChangeCheck carries the sender first and the new state second.
    EXPECT_EQ(changes[0][1].toBool(), true);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(changes.count(), 2);
    // Each Space press toggles once and emits exactly one change and one click.
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(CheckBoxFixture, MouseClickTogglesAndTakesTheFocus)
{
    QSignalSpy changes(box, &TVistaQuadCheckBox::OnChangeCheck);
    // (7, 7) is inside the square box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(CheckBoxFixture, DisabledBoxDoesNotToggleOnClickOrSpace)
{
    QSignalSpy changes(box, &TVistaQuadCheckBox::OnChangeCheck);
    QSignalSpy clicks(box, &TVistaQuadCheckBox::OnClick);
    box->SetEnabled(false);
    // SetEnabled(false) keeps the Qt widget enabled, and the box itself ignores the input.
    EXPECT_TRUE(box->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, 7));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(clicks.count(), 0);
}

TEST(CheckBoxRadio, BoxesOfOneWindowActAsOneGroupAcrossPanels)
{
    QWidget window;
    auto* panel = new QWidget(&window);
    // b sits in a child panel, yet both radio boxes share the same top-level window and act as one
    // group.
    auto* a = new TVistaQuadCheckBox(QStringLiteral("Täglich"), &window);
    auto* b = new TVistaQuadCheckBox(QStringLiteral("Wöchentlich"), panel);
    auto* plain = new TVistaQuadCheckBox(QStringLiteral("Feiertage"), &window);
    a->SetRadioCheck(true);
    b->SetRadioCheck(true);
    // plain is not a radio box, so checking it does not join the group.
    plain->SetChecked(true);
    window.show();
    QSignalSpy fromA(a, &TVistaQuadCheckBox::OnChangeCheck);
    QSignalSpy fromB(b, &TVistaQuadCheckBox::OnChangeCheck);
    a->Click();
    EXPECT_TRUE(a->Checked());
    // Checking b unchecks a.
    b->Click();
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(plain->Checked()); // not a radio box: untouched
    // The unchecked box reports the change with itself as sender.
    ASSERT_GE(fromA.count(), 3);
    // The last signal from a names a as sender and reports it unchecked.
    EXPECT_EQ(fromA.last()[0].value<TVistaQuadCheckBox*>(), a);
    EXPECT_FALSE(fromA.last()[1].toBool());
    EXPECT_EQ(fromB.last()[0].value<TVistaQuadCheckBox*>(), b);
    EXPECT_TRUE(fromB.last()[1].toBool());
}

struct BoxCase {
    const char* name;
    TVistaCheckStyle style;
    bool enabled, focused, hover;
};

class CheckBoxColours : public CheckBoxFixture, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(CheckBoxColours, BoxFrameMarkAndCaptionByStyleAndState)
{
    const BoxCase& row = GetParam();
    // Checked, so the mark is drawn and can be sampled at the middle.
    box->SetStyle(row.style);
    box->SetChecked(true);
    box->SetEnabled(row.enabled);
    if (row.focused)
        box->setFocus();
    if (row.hover) {
        // Moves off the box first, because Qt drops a move to where the cursor already is.
        QTest::mouseMove(&window, QPoint(250, 150));
        QTest::mouseMove(box, QPoint(7, 7));
    }
    const QImage image = Grab(*box);
    // The colour set depends on the style and on whether the box is enabled.
    const TVistaCheckColors c = VistaCheckColors(row.style, row.enabled);
    // The middle of the top and left outline takes the focus colour only when the box is both
    // focused and enabled.
    EXPECT_EQ(PixelOf(image, 7, 0), row.focused && row.enabled ? c.focus : c.frame);
    EXPECT_EQ(PixelOf(image, 0, 7), row.focused && row.enabled ? c.focus : c.frame);
    // Hover paints row 1 in the exact hover colour; otherwise the row is near the top of the
    // gradient.
    if (row.hover && row.enabled)
        EXPECT_EQ(PixelOf(image, 7, 1), c.hover);
    else
        EXPECT_TRUE(NearColor(PixelOf(image, 7, 1), c.top, 12));
    EXPECT_TRUE(NearColor(PixelOf(image, 3, 12), c.bottom, 12));
    EXPECT_EQ(PixelOf(image, 7, 7), c.mark); // the cross's middle
    const TColor caption = row.enabled ? box->FontColor() : VistaCheckDisabledCaption;
    // The caption lies right of x = 18 and takes the font colour, or a fixed colour when disabled.
    EXPECT_TRUE(HasPixel(image, QRect(18, 0, box->width() - 18, 15), caption));
}

INSTANTIATE_TEST_SUITE_P(StyleState, CheckBoxColours,
                         ::testing::Values(BoxCase{"BlueNormal", TVistaCheckStyle::sBLUE, true, false, false},
                                           BoxCase{"BlueFocused", TVistaCheckStyle::sBLUE, true, true, false},
                                           BoxCase{"BlueHover", TVistaCheckStyle::sBLUE, true, false, true},
                                           BoxCase{"BlueDisabled", TVistaCheckStyle::sBLUE, false, true, true},
                                           BoxCase{"GrayNormal", TVistaCheckStyle::sGRAY, true, false, false},
                                           BoxCase{"GrayFocused", TVistaCheckStyle::sGRAY, true, true, false},
                                           BoxCase{"GrayHover", TVistaCheckStyle::sGRAY, true, false, true},
                                           BoxCase{"GrayDisabled", TVistaCheckStyle::sGRAY, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckBoxFixture, HighLightDimsTheCaptionUntilTheMouseIsOver)
{
    // Highlighted and not under the mouse, the caption uses the dimmed highlight colour.
    box->SetHighLight(true);
    EXPECT_TRUE(HasPixel(Grab(*box), QRect(18, 0, box->width() - 18, 15), VistaCheckHighLightCaption));
    QTest::mouseMove(&window, QPoint(250, 150));
    QTest::mouseMove(box, QPoint(7, 7));
    const QImage over = Grab(*box);
    EXPECT_FALSE(HasPixel(over, QRect(18, 0, box->width() - 18, 15), VistaCheckHighLightCaption));
    // Under the mouse, the caption returns to the font colour.
    EXPECT_TRUE(HasPixel(over, QRect(18, 0, box->width() - 18, 15), box->FontColor()));
}

} // namespace
