/*
 * Tests the gradient panel used as a status bar: the date, calendar week and time text, its
 * refresh by minute and at midnight, when its clock timer runs, where the text ends, and the
 * gradient and edge-line colours per style and orientation. The fixture installs German format
 * settings and a now provider that returns a member the tests overwrite, so the time is fully
 * under the test's control. Text is read both from the panel's StatusText and from the free
 * function GradPanelStatusText. The fixture turns on all three parts and sizes the panel like a
 * status bar.
 */
#include "controls/kit/KitFont.h"
#include "controls/kit/VistaGradPanel.h"
#include "store/FormatSettings.h"
#include "tests/kit/KitTestSupport.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A status bar as the main window has it, with a clock the test moves.
class StatusBarFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The format settings are global; TearDown calls SetFormatSettings with no argument so
        // that later tests do not inherit the German ones.
        SetFormatSettings(GermanFormatSettings(QLocale(QLocale::German, QLocale::Germany)));
        // The provider captures this and returns the member now, so assigning now is enough to
        // move the panel's clock.
        panel.SetNowProvider([this] { return now; });
        panel.SetCaption(QStringLiteral("Region: Bayern"));
        panel.SetFont(KitFont(10));
        panel.SetShowDate(true);
        panel.SetShowKW(true);
        panel.SetShowTime(true);
        panel.resize(700, 21);
    }
    void TearDown() override { SetFormatSettings(); }

    // Per the expected text, the starting time is a Monday in calendar week 19 at 14:30; its
    // seconds never appear in the text.
    QDateTime now{QDate(2025, 5, 5), QTime(14, 30, 10)};
    TVistaGradPanel panel;
};

TEST_F(StatusBarFixture, DateWeekAndTimeText)
{
    // Parts are joined by two spaces and the time is shown to the minute with "Uhr".
    EXPECT_EQ(panel.StatusText(), QStringLiteral("Montag, 05. Mai 2025  (19. KW)  14:30 Uhr"));
    const struct {
        bool date, kw, time;
        const char* text;
    } cases[] = {
        {true, false, false, "Montag, 05. Mai 2025"},
        {false, true, false, "  (19. KW)"},
        {false, false, true, "  14:30 Uhr"},
        {true, false, true, "Montag, 05. Mai 2025  14:30 Uhr"},
        {false, false, false, ""},
    };
    // Only the date has no leading spaces: week and time each carry their own two-space prefix, so
    // with the date off the text starts with spaces, and with everything off it is empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GradPanelStatusText(now, c.date, c.kw, c.time), QString::fromUtf8(c.text));
    }
}

TEST_F(StatusBarFixture, TextFollowsTheMinuteAndMidnight)
{
    const struct {
        const char* name;
        QDateTime at;
        const char* text;
    } steps[] = {
        {"same minute", {QDate(2025, 5, 5), QTime(14, 30, 59)}, "Montag, 05. Mai 2025  (19. KW)  14:30 Uhr"},
        {"next minute", {QDate(2025, 5, 5), QTime(14, 31, 0)}, "Montag, 05. Mai 2025  (19. KW)  14:31 Uhr"},
        {"Sunday before midnight", {QDate(2025, 5, 11), QTime(23, 59, 59)}, "Sonntag, 11. Mai 2025  (19. KW)  23:59 Uhr"},
        {"midnight", {QDate(2025, 5, 12), QTime(0, 0, 0)}, "Montag, 12. Mai 2025  (20. KW)  00:00 Uhr"},
        {"new year's week", {QDate(2024, 12, 30), QTime(8, 5)}, "Montag, 30. Dezember 2024  (1. KW)  08:05 Uhr"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        now = step.at;
        // CheckClock makes the panel read the provider at once instead of waiting for its timer.
        panel.CheckClock();
        EXPECT_EQ(panel.StatusText(), QString::fromUtf8(step.text));
    }
    // The panel's own timer does the same without any call.
    now = QDateTime(QDate(2025, 5, 12), QTime(0, 1, 0));
    // qWaitFor keeps processing events for up to 3000 ms, giving the panel's own timer the chance
    // to fire and pick up the new minute.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.StatusText().endsWith(QStringLiteral("00:01 Uhr")); }, 3000));
}

TEST_F(StatusBarFixture, TimerRunsWhileAnyPartIsShown)
{
    // The timer stops only once all three parts are off, and it starts again as soon as any one of
    // them is switched back on.
    EXPECT_TRUE(panel.ClockRunning());
    panel.SetShowDate(false);
    panel.SetShowKW(false);
    EXPECT_TRUE(panel.ClockRunning());
    panel.SetShowTime(false);
    EXPECT_FALSE(panel.ClockRunning());
    EXPECT_EQ(panel.StatusText(), QString());
    panel.SetShowKW(true);
    EXPECT_TRUE(panel.ClockRunning());
    EXPECT_EQ(panel.StatusText(), QStringLiteral("  (19. KW)"));
}

TEST_F(StatusBarFixture, StatusTextEndsFourPixelsFromTheRightEdge)
{
    // Default style with all-white colours leaves the text as the only dark ink, so the rightmost
    // pixel with a gray value below 160 marks where the text ends.
    panel.SetGradStyle(TGradStyle::gsDEFAULT);
    panel.SetColors(0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
    const QImage image = panel.grab().toImage();
    int rightInk = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 160)
                rightInk = x;
    // For the 700-pixel panel this is x = 695: a 4-pixel margin, minus one for the last pixel
    // column.
    const int textRight = panel.width() - 4 - 1;
    EXPECT_LE(rightInk, textRight);
    EXPECT_GE(rightInk, textRight - 3); // "Uhr" ends with the r's stem close to its advance
}

TEST(VistaGradPanel, GradientAndLinesByStyleAndOrientation)
{
    TVistaGradPanel panel;
    // An empty caption keeps text away from the sampled edge pixels.
    panel.SetCaption(QString());
    panel.resize(120, 20);
    const struct {
        const char* name;
        TGradStyle style;
        TGradOrientation orientation;
        TColor start, end, line;
    } cases[] = {
        {"blue, left to right", TGradStyle::gsBLUE, TGradOrientation::goLeftToRigth, 0xFFEADC, 0xFFD3B1, 0x7C5E4B},
        {"silver, right to left", TGradStyle::gsSILVER, TGradOrientation::goRightToLeft, 0xD3CDCB, 0xEEECEB, 0xAFA99F},
        {"dark green, top to bottom", TGradStyle::gsDARKGREEN, TGradOrientation::goTopToBottom, 0xBFA152, 0x9E6D20,
         0x7C5E4B},
        {"saphir, bottom to top", TGradStyle::gsSAPHIR, TGradOrientation::goBottomToTop, 0xD3CAAD, 0xEBE8D8, 0x969795},
        {"default, own colours", TGradStyle::gsDEFAULT, TGradOrientation::goLeftToRigth, 0xFFEADC, 0xFFD3B1,
         0x7C5E4B},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel.SetGradStyle(c.style);
        panel.SetGradOrientation(c.orientation);
        // Lines are off first, so the edge pixels show the gradient; then all four lines are
        // switched on and the same kind of edge pixels must show the line colour.
        panel.SetLines(false, false, false, false);
        QImage image = panel.grab().toImage();
        // Horizontal orientations are sampled along row 10 at x 0 and 119, vertical ones down
        // column 60 at rows 0 and 19. For right-to-left and bottom-to-top, start is still the
        // colour found at the left or top edge.
        const bool horizontal = c.orientation == TGradOrientation::goLeftToRigth
                             || c.orientation == TGradOrientation::goRightToLeft;
        // "start" is the colour at the left (or top) edge as painted.
        const QPoint first = horizontal ? QPoint(0, 10) : QPoint(60, 0);
        const QPoint last = horizontal ? QPoint(119, 10) : QPoint(60, 19);
        EXPECT_EQ(PixelOf(image, first.x(), first.y()), c.start);
        EXPECT_EQ(PixelOf(image, last.x(), last.y()), c.end);
        panel.SetLines(true, true, true, true);
        panel.update();
        image = panel.grab().toImage();
        for (QPoint p : {QPoint(0, 10), QPoint(119, 10), QPoint(60, 0), QPoint(60, 19)})
            EXPECT_EQ(PixelOf(image, p.x(), p.y()), c.line);
    }
}

TEST(VistaGradPanel, AutoSizeMeasuresTheCaption)
{
    TVistaGradPanel panel;
    panel.SetCaption(QStringLiteral("Gruppen"));
    // With AutoSize the panel takes the caption's advance plus 10 as its width and the font height
    // plus 4 as its height; its default font is bold Liberation Sans.
    panel.SetAutoSize(true);
    const QFontMetrics fm(panel.Font());
    EXPECT_EQ(panel.width(), fm.horizontalAdvance(QStringLiteral("Gruppen")) + 10);
    EXPECT_EQ(panel.height(), fm.height() + 4);
    EXPECT_EQ(panel.Font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(panel.Font().bold());
}

} // namespace
