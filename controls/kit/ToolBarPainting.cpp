/*
 * Paints tool bars and their buttons from a TToolBarColors set. A button face is two stacked
 * vertical gradients chosen by ToolButtonFaceColors, then a 1-pixel rounded frame and a centred
 * picture. A disabled picture is greyed through GreyImage, and the caption is drawn separately
 * near the bottom of the same area. Every button paint works on the rect shrunk by one row at the
 * top and bottom.
 */
#include "controls/kit/ToolBarPainting.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/ListItemPainting.h"

#include <QPainter>

// A Normal face, and any value not named in the switch, uses the bar background for all four
// gradient stops and the frame, so the button blends into the bar.
TFaceColors ToolButtonFaceColors(const TToolBarColors& c, TToolButtonFace face)
{
    switch (face) {
    case TToolButtonFace::Hot:
        return {c.ItemHoverColor1, c.ItemHoverColor2, c.ItemHoverColor3, c.ItemHoverColor4, c.ItemHoverFrame};
    case TToolButtonFace::Down:
        return {c.ItemDownColor1, c.ItemDownColor2, c.ItemDownColor3, c.ItemDownColor4, c.ItemDownFrame};
    case TToolButtonFace::Normal: break;
    }
    const TColor b = c.ToolBarBackColor;
    return {b, b, b, b, b};
}

void PaintToolBarBackground(QPainter& painter, const QRect& rect, const TToolBarColors& colors, bool topLine,
                            bool bottomLine)
{
    painter.fillRect(rect, ToQColor(colors.ToolBarBackColor));
    // Pen width 0 draws a cosmetic one-pixel line.
    painter.setPen(QPen(ToQColor(colors.ToolBarFrame), 0));
    if (topLine)
        painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    if (bottomLine)
        painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
}

void PaintToolBarSeparator(QPainter& painter, const QRect& rect, const TToolBarColors& colors)
{
    painter.fillRect(rect, ToQColor(colors.ToolBarBackColor));
    // For a separator at left 0 with width 8, x = 0 + 4 - 1 = 3, so the dark line sits in column 3
    // and the white line in column 4, both inset 3 pixels from top and bottom.
    const int x = rect.left() + rect.width() / 2 - 1;
    painter.setPen(QPen(ToQColor(colors.ToolBarFrame), 0));
    painter.drawLine(x, rect.top() + 3, x, rect.bottom() - 3);
    painter.setPen(QPen(Qt::white, 0));
    painter.drawLine(x + 1, rect.top() + 3, x + 1, rect.bottom() - 3);
}

QImage GreyImage(const QImage& image)
{
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb p = line[x];
            // The weights sum to 256, so the shift divides by 256; pure white gives (256 * 255) >>
            // 8 = 255. Alpha is kept, so transparent pixels stay transparent.
            const int g = (77 * qRed(p) + 151 * qGreen(p) + 28 * qBlue(p)) >> 8;
            line[x] = qRgba(g, g, g, qAlpha(p));
        }
    }
    return grey;
}

void PaintToolButton(QPainter& painter, const QRect& rect, const TToolBarColors& colors, TToolButtonFace face,
                     const QImage& image, bool enabled)
{
    // An empty picture area (rect height 2 or less) paints nothing.
    const QRect picture(rect.left(), rect.top() + 1, rect.width(), rect.height() - 2);
    if (picture.isEmpty())
        return;
    const TFaceColors f = ToolButtonFaceColors(colors, face);
    // With an odd height such as 21, the top half gets 10 rows and the bottom half 11.
    const int half = picture.height() / 2;
    FillVerticalGradient(painter, QRect(picture.left(), picture.top(), picture.width(), half), f.c1, f.c2);
    FillVerticalGradient(painter, QRect(picture.left(), picture.top() + half, picture.width(), picture.height() - half),
                         f.c3, f.c4);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ToQColor(f.frame), 0));
    painter.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the frame's right and bottom lines inside the area;
    // antialiasing is turned off for crisp edges.
    painter.drawRoundedRect(picture.adjusted(0, 0, -1, -1), 1, 1);
    painter.restore();
    if (!image.isNull()) {
        const QImage shown = enabled ? image : GreyImage(image);
        // The image keeps its own size, centred horizontally and placed 2 pixels below the
        // picture's top, so a wider image extends past both sides.
        const int x = picture.left() + picture.width() / 2 - shown.width() / 2;
        painter.drawImage(QPoint(x, picture.top() + 2), shown);
    }
}

QFont ToolButtonCaptionFont(QFont font)
{
    font.setBold(false);
    font.setItalic(false);
    // Caps the point size at 10. A font set in pixels reports a point size of -1 and is left
    // alone.
    if (font.pointSize() > 10)
        font.setPointSize(10);
    return font;
}

void PaintToolButtonCaption(QPainter& painter, const QRect& rect, const TToolBarColors& colors, const QFont& font,
                            const QString& caption, bool enabled)
{
    const QRect picture(rect.left(), rect.top() + 1, rect.width(), rect.height() - 2);
    const QFontMetrics fm(font);
    // The text box ends 2 pixels above the picture's bottom edge. For example, rect y 0 and height
    // 40 give a picture bottom of 38; with a font height of 14 the top is 39 - 14 - 2 = 23,
    // covering rows 23 to 36.
    const QRect text(picture.left(), picture.bottom() + 1 - fm.height() - 2, picture.width(), fm.height());
    painter.setFont(font);
    painter.setPen(ToQColor(enabled ? colors.ItemFontColor : colors.ItemFontDisabled));
    // With TextHideMnemonic, a single '&' is dropped and no underline is drawn.
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextHideMnemonic, caption);
}
