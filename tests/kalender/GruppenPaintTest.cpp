/*
 * Paints the group list's check glyph and a whole list item into white images and reads single
 * pixels back. PaintGlyph puts the glyph's top left corner at (3, 3) of a 20 by 20 image, so the
 * 14 by 14 square covers columns and rows 3 to 16. PaintItem paints a full 200 by 20 item with a
 * fixed font, so the tests can locate the text by how dark its pixels are.
 */
#include "controls/kit/ColorConv.h"
#include "kalender/GruppenPainting.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
QImage PaintGlyph(bool checked)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The glyph is placed at (3, 3), leaving white on each side so that pixels outside the square
    // can be checked.
    DrawCheckGlyph(painter, QPoint(3, 3), checked);
    return image;
}

QImage PaintItem(bool checked)
{
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    // A default TOwnerDrawState and a short wide-letter name; only the tick state differs between
    // the two images.
    PaintGruppenItem(painter, image.rect(), TOwnerDrawState{}, QStringLiteral("MMMM"), checked);
    return image;
}

// Returns the lowest grey value from column fromX to the right edge over all rows, or 255 if
// nothing there is darker than white.
int DarkestGrey(const QImage& image, int fromX)
{
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}
} // namespace

TEST(GruppenPainting, CheckGlyphFrameGradientAndCross)
{
    const QImage unchecked = PaintGlyph(false);
    const QImage checked = PaintGlyph(true);
    // Frame on the square's outer columns and rows; corners are rounded off.
    EXPECT_EQ(QColor(unchecked.pixel(3, 10)), ToQColor(0xD99D6F));
    EXPECT_EQ(QColor(unchecked.pixel(16, 10)), ToQColor(0xD99D6F));
    EXPECT_EQ(QColor(unchecked.pixel(10, 3)), ToQColor(0xD99D6F));
    // The four corners are cut alike: the corner pixel shows the fill, its neighbours the frame.
    struct Corner {
        const char* name;
        QPoint pixel;
        QPoint alongX;
        QPoint alongY;
    };
    const Corner corners[] = {
        {"top left", {3, 3}, {4, 3}, {3, 4}},
        {"top right", {16, 3}, {15, 3}, {16, 4}},
        {"bottom left", {3, 16}, {4, 16}, {3, 15}},
        {"bottom right", {16, 16}, {15, 16}, {16, 15}},
    };
    for (const Corner& c : corners) {
        SCOPED_TRACE(c.name);
        // The corner pixel is neither the frame colour nor the white background, so the fill shows
        // through where the corner is cut.
        EXPECT_NE(QColor(unchecked.pixel(c.pixel)), ToQColor(0xD99D6F));
        EXPECT_NE(QColor(unchecked.pixel(c.pixel)), QColor(Qt::white));
        EXPECT_EQ(QColor(unchecked.pixel(c.alongX)), ToQColor(0xD99D6F));
        EXPECT_EQ(QColor(unchecked.pixel(c.alongY)), ToQColor(0xD99D6F));
    }
    // Nothing outside the 14 by 14 square.
    EXPECT_EQ(QColor(unchecked.pixel(2, 10)), QColor(Qt::white));
    EXPECT_EQ(QColor(unchecked.pixel(17, 10)), QColor(Qt::white));
    // Inside: the gradient, lighter at the bottom; the cross only when checked.
    const QColor top(unchecked.pixel(10, 4));
    const QColor bottom(unchecked.pixel(10, 15));
    // Row 4 lies just inside the top of the frame and row 15 just inside the bottom; the bottom
    // must be lighter.
    EXPECT_LT(top.lightness(), bottom.lightness());
    EXPECT_NE(QColor(unchecked.pixel(3 + 6, 3 + 6)), ToQColor(0x512C13));
    // Two points inside the square carry the cross colour only in the ticked glyph.
    EXPECT_EQ(QColor(checked.pixel(3 + 6, 3 + 6)), ToQColor(0x512C13));
    EXPECT_EQ(QColor(checked.pixel(3 + 4, 3 + 8)), ToQColor(0x512C13));
}

TEST(GruppenPainting, NameStartsRightOfTheGlyphBlackWhenCheckedGreyWhenNot)
{
    const QImage checked = PaintItem(true);
    const QImage unchecked = PaintItem(false);
    // Left of 22 pixels only the glyph is painted (it ends at 16).
    for (int y = 0; y < 20; ++y)
        for (int x = 17; x < 22; ++x)
            ASSERT_GT(qGray(checked.pixel(x, y)), 200) << x << "," << y;
    EXPECT_LT(DarkestGrey(checked, 22), 40);
    const int grey = DarkestGrey(unchecked, 22);
    EXPECT_GT(grey, 100);
    // An unticked name is mid grey: its darkest pixel must fall between 101 and 133, while a
    // ticked name goes below 40.
    EXPECT_LE(grey, 0x80 + 5);
}
