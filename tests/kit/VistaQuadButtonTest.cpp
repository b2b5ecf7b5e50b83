/*
 * Tests a push button drawn with four gradient colours, in three styles and four face states.
 * Pixel checks cover the gradient ends and the frame, the focus frame, a grey picture when
 * disabled, and a caption that "#" splits into two centred lines. Other checks cover when OnClick
 * fires and how the pressed look follows a held mouse. ButtonFixture places the button at 120 by
 * 100 in a window and gives the focus to a second widget. It parks the pointer at (250, 150), off
 * the button, so each test starts in the normal, unfocused state. Grab, PixelOf, NearColor and
 * HasPixel come from the included pixel helpers.
 */
#include "KitPixels.h"
#include "controls/kit/VistaQuadButton.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A tall button keeps the gradients' end rows close to their end colours; a second widget
// holds the focus so the frame shows the state's colour.
class ButtonFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        // Parented to window, so the window deletes the button and the other widget.
        button = new TVistaQuadButton(QStringLiteral("OK"), &window);
        button->setGeometry(20, 20, 120, 100);
        other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        other->setGeometry(200, 20, 20, 20);
        PlainTextFont(*button);
        window.show();
        // Focus is set after show, so it really lands on other and the button draws its state
        // frame.
        other->setFocus();
        // Parks the pointer outside the button.
        QTest::mouseMove(&window, QPoint(250, 150));
        QApplication::processEvents();
    }

    void MoveMouse(const QPoint& pos)
    {
        // Qt drops a move to where the cursor already is.
        QTest::mouseMove(&window, QPoint(250, 150));
        QTest::mouseMove(button, pos);
        QApplication::processEvents();
    }

    // A move with the left button held, as a drag sends it.
    void Drag(const QPoint& pos)
    {
        // The event's own button is none, while the held-buttons mask holds the left button.
        // sendEvent delivers it at once, even for a point outside the button.
        QMouseEvent move(QEvent::MouseMove, pos, button->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(button, &move);
    }

    QWidget window;
    TVistaQuadButton* button = nullptr;
    QWidget* other = nullptr;
};

struct FaceCase {
    const char* name;
    TVistaButtonStyle style;
    TVistaFaceState state;
};

class ButtonFaces : public ButtonFixture, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(ButtonFaces, GradientEndsAndFrameByStyleAndState)
{
    const FaceCase& row = GetParam();
    button->SetStyle(row.style);
    // Each case enters its state through the button's own API, or for hover by moving the mouse
    // over it.
    switch (row.state) {
    case TVistaFaceState::Hover: MoveMouse(QPoint(60, 50)); break;
    case TVistaFaceState::Pressed: button->SetDowned(true); break;
    case TVistaFaceState::Disabled: button->SetEnabled(false); break;
    case TVistaFaceState::Normal: break;
    }
    // Stops before reading pixels if the state was not reached.
    ASSERT_EQ(button->FaceState(), row.state);
    const QImage image = Grab(*button);
    const TVistaFaceColors c = VistaButtonFaceColors(row.state, row.style);
    const bool pressed = row.state == TVistaFaceState::Pressed;
    // On the 100-pixel face the upper gradient runs from c1 at row 1 to c2 at row 48, and the
    // lower one from c3 at row 51 to c4 at row 98. Pressed reverses the order, with c4 on top.
    EXPECT_TRUE(NearColor(PixelOf(image, 60, 1), pressed ? c.c4 : c.c1));
    EXPECT_TRUE(NearColor(PixelOf(image, 10, 48), pressed ? c.c3 : c.c2));
    EXPECT_TRUE(NearColor(PixelOf(image, 10, 51), pressed ? c.c2 : c.c3));
    EXPECT_TRUE(NearColor(PixelOf(image, 60, 98), pressed ? c.c1 : c.c4));
    // The outline in the top row, the left column and the right column (119) must match the frame
    // colour exactly.
    EXPECT_EQ(PixelOf(image, 60, 0), c.frame);
    EXPECT_EQ(PixelOf(image, 0, 50), c.frame);
    EXPECT_EQ(PixelOf(image, 119, 50), c.frame);
    // Disabled buttons use one shared caption colour; other states use the style's caption colour,
    // searched for in the central 40 by 30 box.
    const TColor caption = row.state == TVistaFaceState::Disabled ? VistaDisabledCaption : VistaButtonCaptionColor(row.style);
    EXPECT_TRUE(HasPixel(image, QRect(40, 35, 40, 30), caption));
}

std::vector<FaceCase> AllFaces()
{
    std::vector<FaceCase> rows;
    const std::pair<const char*, TVistaButtonStyle> styles[] = {
        {"Blue", TVistaButtonStyle::sBLUE}, {"Gray", TVistaButtonStyle::sGRAY}, {"Silver", TVistaButtonStyle::sSILVER}};
    const std::pair<const char*, TVistaFaceState> states[] = {{"Normal", TVistaFaceState::Normal},
                                                              {"Hover", TVistaFaceState::Hover},
                                                              {"Pressed", TVistaFaceState::Pressed},
                                                              {"Disabled", TVistaFaceState::Disabled}};
    // The static vector keeps the strings alive after the function returns, and reserve(12) stops
    // push_back from reallocating, which could move the strings and invalidate earlier c_str()
    // pointers.
    static std::vector<std::string> names;
    names.reserve(12);
    for (const auto& style : styles)
        for (const auto& state : states) {
            names.push_back(std::string(style.first) + state.first);
            // With 3 styles and 4 states this builds 12 cases named like "BlueHover".
            rows.push_back({names.back().c_str(), style.second, state.second});
        }
    return rows;
}

// Uses the case name as the test's name suffix.
INSTANTIATE_TEST_SUITE_P(StyleState, ButtonFaces, ::testing::ValuesIn(AllFaces()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonFixture, FocusFrameByStyle)
{
    for (TVistaButtonStyle style : {TVistaButtonStyle::sBLUE, TVistaButtonStyle::sGRAY, TVistaButtonStyle::sSILVER}) {
        SCOPED_TRACE(int(style));
        button->SetStyle(style);
        button->setFocus();
        // A focused button's top outline takes the style's focus colour.
        EXPECT_EQ(PixelOf(Grab(*button), 60, 0), VistaButtonFocusFrame(style));
        // Without a tab stop, a focused button shows its normal frame.
        button->SetTabStop(false);
        EXPECT_EQ(PixelOf(Grab(*button), 60, 0), VistaButtonFaceColors(TVistaFaceState::Normal, style).frame);
        button->SetTabStop(true);
    }
}

TEST_F(ButtonFixture, ClickNeedsPressAndReleaseOnTheButton)
{
    QSignalSpy clicks(button, &TVistaQuadButton::OnClick);
    // A click on the button also gives it the focus, which the Return key below needs.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(60, 50));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(button->hasFocus());
    // Pressed, dragged off and let go outside: no click.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 50));
    // Dragged to x = 200, past the right edge at 119.
    Drag(QPoint(200, 50));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 50));
    EXPECT_EQ(clicks.count(), 1);
    // Enter on the focused button clicks it.
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ButtonFixture, PressedLookFollowsTheMouseWhileHeld)
{
    // The pointer is already over the button, so after the release the state returns to Hover
    // rather than Normal.
    MoveMouse(QPoint(60, 50));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 50));
    EXPECT_EQ(button->FaceState(), TVistaFaceState::Pressed);
    // Off the button while held: the face looks normal, as the top-row pixel confirms.
    Drag(QPoint(200, 50));
    EXPECT_EQ(button->FaceState(), TVistaFaceState::Normal);
    EXPECT_TRUE(NearColor(PixelOf(Grab(*button), 60, 1), VistaButtonFaceColors(TVistaFaceState::Normal, button->Style()).c1));
    // Back over the button, the pressed look returns without a new press.
    Drag(QPoint(60, 50));
    EXPECT_EQ(button->FaceState(), TVistaFaceState::Pressed);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 50));
    EXPECT_EQ(button->FaceState(), TVistaFaceState::Hover);
}

TEST_F(ButtonFixture, DisabledButtonIgnoresClicksAndEnterButKeepsMouseAndToolTip)
{
    QSignalSpy clicks(button, &TVistaQuadButton::OnClick);
    button->setToolTip(QStringLiteral("Speichern"));
    button->SetEnabled(false);
    EXPECT_TRUE(button->isEnabled()); // the widget itself stays enabled
    EXPECT_TRUE(button->Disabled());
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(60, 50));
    // A disabled button does not take the focus on a click.
    EXPECT_FALSE(button->hasFocus());
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    // Even a direct Click() call emits nothing while disabled.
    button->Click();
    EXPECT_EQ(clicks.count(), 0);
    // The focus flag stays false even though setFocus was called.
    EXPECT_FALSE(button->FocusFlag());
    button->SetEnabled(true);
    // Once re-enabled, Click() emits.
    button->Click();
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ButtonFixture, DisabledPictureIsGrey)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::white); // top-left colour: transparent
    {
        QPainter painter(&picture);
        painter.fillRect(4, 4, 8, 8, QColor(200, 30, 30));
    }
    // No caption, so the picture alone is drawn and its red square covers the button's middle
    // pixel.
    button->SetCaption(QString());
    button->SetPicIdle(picture);
    EXPECT_EQ(PixelOf(Grab(*button), 60, 50), RGBColor(200, 30, 30));
    button->SetEnabled(false);
    // (77·200 + 151·30 + 28·30) >> 8 = 20770 >> 8 = 81.
    const int gray = (77 * 200 + 151 * 30 + 28 * 30) >> 8;
    EXPECT_EQ(PixelOf(Grab(*button), 60, 50), RGBColor(gray, gray, gray));
}

// Rows that hold caption ink.
std::pair<int, int> InkRows(const QImage& image, int left, int right)
{
    // Stays -1 if no row holds ink.
    int first = -1, last = -1;
    // Skips two rows at the top and at the bottom, where the frame lies.
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = left; x < right; ++x)
            if (qGray(image.pixel(x, y)) < 110) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

TEST_F(ButtonFixture, HashSplitsTheCaptionIntoTwoCentredLines)
{
    // A 40-pixel height puts the middle at row 20.
    button->setGeometry(20, 20, 120, 40);
    button->SetCaption(QStringLiteral("Termin#speichern"));
    const QImage image = Grab(*button);
    const QFontMetrics metrics(button->font());
    // First line ends just above the middle, the second starts just above it.
    const auto [top, bottom] = InkRows(image, 2, 118);
    // The first line's top lies within one line height above the middle.
    EXPECT_GE(top, 20 - metrics.height() - 1);
    EXPECT_LT(top, 20 - 1);
    EXPECT_GT(bottom, 20);
    EXPECT_LE(bottom, 20 - 1 + metrics.height());
    const int lineOne = metrics.horizontalAdvance(QStringLiteral("Termin"));
    // The first line is centred on x = 60, so its ink starts half its advance to the left of that.
    const int centre = 60 - lineOne / 2;
    // Scans column by column, left to right, and returns the first column that holds ink between
    // the given rows, or -1.
    auto firstInkColumn = [&image](int row0, int row1) {
        for (int x = 0; x < image.width(); ++x)
            for (int y = row0; y < row1; ++y)
                if (qGray(image.pixel(x, y)) < 110)
                    return x;
        return -1;
    };
    // Rows 2 to 18 hold only the first line, and a tolerance of 2 allows for side bearings.
    EXPECT_NEAR(firstInkColumn(2, 19), centre, 2);
}

} // namespace
