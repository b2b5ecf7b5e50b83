#pragma once
// Painting of the groups list: the item bar, the check box glyph and the group's name.
#include "controls/kit/ListItemPainting.h"

#include <QPoint>

class QPainter;

// Place of the check box glyph: its distance from the item's top-left corner and its side.
constexpr int CheckGlyphInset = 3;
constexpr int CheckGlyphSize = 14;
// Clicks toggle over the glyph's columns except its two rightmost ones.
constexpr int CheckGlyphHitFirst = CheckGlyphInset;
constexpr int CheckGlyphHitLast = CheckGlyphInset + CheckGlyphSize - 3;
static_assert(CheckGlyphHitFirst == 3 && CheckGlyphHitLast == 14);

// The CheckGlyphSize square check box with its gradient, rounded frame and, when checked, a cross.
void DrawCheckGlyph(QPainter& painter, QPoint topLeft, bool checked);

// Item bar, glyph CheckGlyphInset pixels in from the item's corner, then the name (black when
// checked, grey when not) from 20 pixels on, not shortened.
void PaintGruppenItem(QPainter& painter, const QRect& itemRect, TOwnerDrawState state, const QString& text,
                      bool checked);

// A click at this horizontal list position toggles the check mark.
constexpr bool IsCheckGlyphColumn(int x)
{
    return x >= CheckGlyphHitFirst && x <= CheckGlyphHitLast;
}
