#pragma once
// Painting of the kit's tool bar, apart from the widgets: the bar, a separator and a button face.
#include "store/TColor.h"

#include <QFont>
#include <QImage>
#include <QRect>

class QPainter;

// The colours a tool bar copies from its menu designer.
struct TToolBarColors {
    TColor LineColor = 0xC6C7C6;
    TColor ItemFontColor = 0x6E1500;
    TColor ItemHintColor = 0x4F4D4C;
    TColor ItemFontDisabled = 0x8D8D8D;
    TColor ItemHoverColor1 = 0xE8FDFF, ItemHoverColor2 = 0x95E3FF, ItemHoverColor3 = 0x4CD8FF,
           ItemHoverColor4 = 0x9DE6FF, ItemHoverFrame = 0x89BBCE;
    TColor ItemDownColor1 = 0x72B1FB, ItemDownColor2 = 0x4085EC, ItemDownColor3 = 0x0B5AE1,
           ItemDownColor4 = 0x4C9FFC, ItemDownFrame = 0x44657A;
    TColor ToolBarBackColor;
    TColor ToolBarFrame;
};

enum class TToolButtonFace { Normal, Hot, Down };

struct TFaceColors {
    TColor c1, c2, c3, c4, frame;
};

// Hot and not pressed: the hover colours; pressed: the down colours; otherwise the bar's colour
// everywhere, so the button does not show against the bar.
TFaceColors ToolButtonFaceColors(const TToolBarColors& colors, TToolButtonFace face);

void PaintToolBarBackground(QPainter& painter, const QRect& rect, const TToolBarColors& colors, bool topLine,
                            bool bottomLine);
void PaintToolBarSeparator(QPainter& painter, const QRect& rect, const TToolBarColors& colors);
// The face into the button's rectangle less one row above and below, the image centred at the top.
void PaintToolButton(QPainter& painter, const QRect& rect, const TToolBarColors& colors, TToolButtonFace face,
                     const QImage& image, bool enabled);
// A caption under the image, on the face's bottom line, in the item font colour (disabled: its own).
void PaintToolButtonCaption(QPainter& painter, const QRect& rect, const TToolBarColors& colors, const QFont& font,
                            const QString& caption, bool enabled);
// The caption font: the given font, regular, at most 10 pt.
QFont ToolButtonCaptionFont(QFont font);

// The picture of a disabled button: grey = (77 R + 151 G + 28 B) >> 8, alpha kept.
QImage GreyImage(const QImage& image);
