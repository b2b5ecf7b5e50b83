/*
 * Draws a one-pixel outline with a cosmetic pen and no antialiasing, restoring the painter's pen,
 * brush and hints afterwards.
 */
#include "controls/kit/FlatFrame.h"

#include "controls/kit/ColorConv.h"

#include <QPainter>

void DrawFlatFrame(QPainter& painter, QSize size, TColor color)
{
    const int w = size.width();
    const int h = size.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ToQColor(color), 0));
    painter.setBrush(Qt::NoBrush);
    const QPoint corners[] = {{0, h - 1}, {0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}};
    painter.drawPolyline(corners, 5);
    painter.restore();
}
