#pragma once
#include "store/TColor.h"

#include <QRect>
#include <QString>
#include <utility>

class QPainter;

// What an item painter needs to know of an item's state.
struct TOwnerDrawState {
    bool Selected = false;
    bool ListFocused = false; // the list box holds the input focus
};

// Top and bottom colour of the item bar that every list window of both programs paints.
std::pair<TColor, TColor> ListItemGradient(TOwnerDrawState state);

// The text area of an item: the item rectangle shrunk by 2 pixels on every side.
QRect ListItemTextRect(const QRect& itemRect);

// Vertical gradient from top to bottom colour over the rectangle; the first and last pixel rows
// carry their colours exactly.
void FillVerticalGradient(QPainter& painter, const QRect& rect, TColor top, TColor bottom);
// The same from left to right, exact in the first and last pixel columns.
void FillHorizontalGradient(QPainter& painter, const QRect& rect, TColor left, TColor right);

void PaintListItemBackground(QPainter& painter, const QRect& itemRect, TOwnerDrawState state);

// Text cut to the rectangle's width with "...", top-left, in the painter's font; '&' stays '&'.
void PaintListItemText(QPainter& painter, const QRect& textRect, const QString& text, TColor color);

// The common item painting of the list windows: bar gradient, then the fitted text in the item's
// colour inside ListItemTextRect. Windows that add glyphs paint them after this call or use the
// two halves above with their own text rectangle.
void PaintListItem(QPainter& painter, const QRect& itemRect, TOwnerDrawState state, const QString& text,
                   TColor textColor);
