#pragma once
// Painting of the groups list: the item bar, the check box glyph and the group's name.
#include "controls/kit/ListItemPainting.h"

#include <QPoint>

class QPainter;

// The 14 by 14 check box with its gradient, rounded frame and, when checked, a cross.
void DrawCheckGlyph(QPainter& painter, QPoint topLeft, bool checked);

// Item bar, glyph 3 pixels in from the item's corner, then the name (black when checked, grey when
// not) from 20 pixels on, not shortened.
void PaintGruppenItem(QPainter& painter, const QRect& itemRect, TOwnerDrawState state, const QString& text,
                      bool checked);

// A click at this horizontal list position toggles the check mark (the glyph's columns 3..14).
constexpr bool IsCheckGlyphColumn(int x)
{
    return x >= 3 && x <= 14;
}
