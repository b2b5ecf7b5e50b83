/*
 * Paints the bars and text of list items. PaintListItem fills the state's gradient over the item,
 * then draws the fitted text inside a 2-pixel inset. The two gradient entry points share one
 * helper that falls back to a plain fill when both colours match. PaintListItemText saves and
 * restores the painter, so callers keep their pen.
 */
#include "controls/kit/ListItemPainting.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitColors.h"
#include "controls/kit/TextFit.h"

#include <QLinearGradient>
#include <QPainter>

std::pair<TColor, TColor> ListItemGradient(TOwnerDrawState state)
{
    // An unselected item uses the normal bar whatever the focus; ListFocused only separates the
    // focused and unfocused selection bars.
    const TListItemBar bar = state.Selected ? (state.ListFocused ? ListItemBarFocused : ListItemBarSelected)
                                            : ListItemBarNormal;
    return {bar.top, bar.bottom};
}

QRect ListItemTextRect(const QRect& itemRect)
{
    // For example, QRect(0, 0, 100, 20) becomes x 2, y 2, width 96, height 16.
    return itemRect.adjusted(2, 2, -2, -2);
}

namespace {
void FillGradient(QPainter& painter, const QRect& rect, TColor first, TColor last, Qt::Orientation orientation)
{
    // Equal colours need no gradient, so a plain fill is used.
    if (first == last) {
        painter.fillRect(rect, ToQColor(first));
        return;
    }
    // Colour stops at the centres of the first and last pixel rows (columns), so both edges
    // carry their colours exactly.
    QLinearGradient gradient = orientation == Qt::Vertical
                                   ? QLinearGradient(0, rect.top() + 0.5, 0, rect.bottom() + 0.5)
                                   : QLinearGradient(rect.left() + 0.5, 0, rect.right() + 0.5, 0);
    gradient.setColorAt(0, ToQColor(first));
    gradient.setColorAt(1, ToQColor(last));
    painter.fillRect(rect, gradient);
}
} // namespace

void FillVerticalGradient(QPainter& painter, const QRect& rect, TColor top, TColor bottom)
{
    FillGradient(painter, rect, top, bottom, Qt::Vertical);
}

void FillHorizontalGradient(QPainter& painter, const QRect& rect, TColor left, TColor right)
{
    FillGradient(painter, rect, left, right, Qt::Horizontal);
}

void PaintListItemBackground(QPainter& painter, const QRect& itemRect, TOwnerDrawState state)
{
    const auto [top, bottom] = ListItemGradient(state);
    FillVerticalGradient(painter, itemRect, top, bottom);
}

void PaintListItemText(QPainter& painter, const QRect& textRect, const QString& text, TColor color)
{
    // The pen and background mode set below are undone by restore, so the caller's painter state
    // survives.
    painter.save();
    painter.setPen(ToQColor(color));
    painter.setBackgroundMode(Qt::TransparentMode);
    const QString fitted = FitTextToWidth(painter, text, textRect.width());
    // Drawn as one line from the top-left, and the text is cut to the width first rather than
    // clipped mid-glyph.
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, fitted);
    painter.restore();
}

void PaintListItem(QPainter& painter, const QRect& itemRect, TOwnerDrawState state, const QString& text,
                   TColor textColor)
{
    PaintListItemBackground(painter, itemRect, state);
    PaintListItemText(painter, ListItemTextRect(itemRect), text, textColor);
}
