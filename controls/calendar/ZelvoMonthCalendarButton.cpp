/*
 * Draws a 20×20 arrow button and turns a left press followed by a left release inside it into
 * Clicked. While the pointer hovers and the button is not pressed, the hot colour is used.
 */
#include "controls/calendar/ZelvoMonthCalendarButton.h"

#include "controls/kit/ColorConv.h"

#include <QMouseEvent>
#include <QPainter>

TCalendarButton::TCalendarButton(TCalButtonMode mode, QWidget* parent) : QWidget(parent), FMode(mode)
{
    setFixedSize(20, 20);
    setToolTip(mode == TCalButtonMode::bmCalBack ? QStringLiteral("Einen Monat zurück")
                                                 : QStringLiteral("Einen Monat vor"));
}

void TCalendarButton::SetColors(TColor normal, TColor hot)
{
    FColor = normal;
    FSelColor = hot;
    update();
}

void TCalendarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Both triangles lie within the top-left 16×16 area: back points left with its tip at (4,8),
    // next points right with its tip at (12,8).
    const QPoint back[] = {{12, 4}, {4, 8}, {12, 12}};
    const QPoint next[] = {{4, 4}, {12, 8}, {4, 12}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(FEnter && !FDown ? FSelColor : FColor));
    painter.drawPolygon(FMode == TCalButtonMode::bmCalBack ? back : next, 3);
}

void TCalendarButton::enterEvent(QEnterEvent* event)
{
    FEnter = true;
    update();
    QWidget::enterEvent(event);
}

void TCalendarButton::leaveEvent(QEvent* event)
{
    FEnter = false;
    update();
    QWidget::leaveEvent(event);
}

void TCalendarButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    FDown = true;
    update();
}

void TCalendarButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !FDown)
        return QWidget::mouseReleaseEvent(event);
    FDown = false;
    update();
    // A release outside the button, after dragging off it, clears the pressed state without a
    // click.
    if (rect().contains(event->position().toPoint()))
        emit Clicked();
}
