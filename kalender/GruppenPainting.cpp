#include "kalender/GruppenPainting.h"

#include "controls/kit/ColorConv.h"

#include <QPainter>
#include <QPainterPath>

void DrawCheckGlyph(QPainter& painter, QPoint topLeft, bool checked)
{
    painter.save();
    const QRect box(topLeft, QSize(14, 14));
    FillVerticalGradient(painter, box, 0xF6DBC3, 0xFCEEDE);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ToQColor(0xD99D6F), 1));
    // The frame covers the square's outer pixels, as a rectangle outline of 14 by 14 does.
    painter.drawRoundedRect(box.adjusted(0, 0, -1, -1), 2, 2);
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
    DrawCheckGlyph(painter, itemRect.topLeft() + QPoint(3, 3), checked);
    QRect textRect = itemRect;
    textRect.setLeft(itemRect.left() + 20);
    textRect.adjust(2, 2, -2, -2);
    painter.save();
    painter.setPen(ToQColor(checked ? 0x000000 : 0x808080));
    // No prefix processing: '&' in a group name is drawn as typed.
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}
