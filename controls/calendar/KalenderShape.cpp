/*
 * Paints a single line in its pen colour across its full width. It starts hidden and lets mouse
 * events through, so its owner must position and show it.
 */
#include "controls/calendar/KalenderShape.h"

#include "controls/kit/ColorConv.h"

#include <QPainter>

TKalenderShape::TKalenderShape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(10, 1);
    hide();
}

void TKalenderShape::SetPenColor(TColor color)
{
    if (FPenColor == color)
        return;
    FPenColor = color;
    update();
}

void TKalenderShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(ToQColor(FPenColor), 1));
    // Only the top pixel row is drawn, so at a height of 1 the whole widget is the line.
    painter.drawLine(0, 0, width() - 1, 0);
}
