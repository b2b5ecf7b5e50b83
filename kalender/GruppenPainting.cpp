#include "kalender/GruppenPainting.h"

#include "controls/kit/ColorConv.h"

#include <QPainter>

void DrawCheckGlyph(QPainter& painter, QPoint topLeft, bool checked)
{
    painter.save();
    const QRect box(topLeft, QSize(CheckGlyphSize, CheckGlyphSize));
    FillVerticalGradient(painter, box, 0xF6DBC3, 0xFCEEDE);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ToQColor(0xD99D6F), 1));
    // The frame covers the square's outer pixels; a corner of size 2 leaves out just the corner
    // pixel. Drawn as four lines because an aliased rounded rectangle comes out lopsided.
    const int l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
    painter.drawLine(l + 1, t, r - 1, t);
    painter.drawLine(l + 1, b, r - 1, b);
    painter.drawLine(l, t + 1, l, b - 1);
    painter.drawLine(r, t + 1, r, b - 1);
    if (checked) {
        painter.setPen(QPen(ToQColor(0x512C13), 2));
        painter.drawLine(topLeft + QPoint(4, 4), topLeft + QPoint(9, 9));
        painter.drawLine(topLeft + QPoint(4, 9), topLeft + QPoint(9, 4));
    }
    painter.restore();
}

void PaintGruppenItem(QPainter& painter, const QRect& itemRect, TOwnerDrawState state, const QString& text,
                      bool checked)
{
    PaintListItemBackground(painter, itemRect, state);
    DrawCheckGlyph(painter, itemRect.topLeft() + QPoint(CheckGlyphInset, CheckGlyphInset), checked);
    QRect textRect = itemRect;
    textRect.setLeft(itemRect.left() + 20);
    textRect.adjust(2, 2, -2, -2);
    painter.save();
    painter.setPen(ToQColor(checked ? 0x000000 : 0x808080));
    // No prefix processing: '&' in a group name is drawn as typed.
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}
