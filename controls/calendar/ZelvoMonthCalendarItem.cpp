/*
 * Paints one day cell from the flags and colours the calendar pushes in. A left press and release
 * inside the cell becomes Clicked with the cell's tag. The cell starts hidden, and the calendar
 * places and shows it. Layers go background, today frame, day number, then the dotted selection
 * frame on top.
 */
#include "controls/calendar/ZelvoMonthCalendarItem.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"

#include <QMouseEvent>
#include <QPainter>

TCalendarItem::TCalendarItem(int tag, QWidget* parent)
    : QWidget(parent), FTag(tag), FColors(DefaultMonthCalendarColors())
{
    // The same size as the geometry's CellSize.
    setFixedSize(20, 20);
    setCursor(Qt::PointingHandCursor);
    setFont(KitFont());
    // The paint event fills the whole cell first, so Qt need not erase it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void TCalendarItem::SetFlags(const TFlags& flags)
{
    // Equal flags leave the cell as painted, with no repaint.
    if (flags == FFlags)
        return;
    FFlags = flags;
    update();
}

void TCalendarItem::SetColors(const TMonthColorSet& colors)
{
    FColors = colors;
    update();
}

void TCalendarItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Calendar dates and multi-dates share one look: date colours and bold text.
    const bool marked = FFlags.IsCalDate || FFlags.MultiDate;
    const int w = width(), h = height();
    painter.fillRect(rect(), ToQColor(ColorOf(FColors, marked ? TMonthColor::DateBackColor : TMonthColor::BackColor)));

    if (FFlags.IsToday) {
        painter.setPen(QPen(ToQColor(ColorOf(FColors, TMonthColor::NowFrameColor)), 0));
        painter.drawRect(0, 1, w - 1, h - 2);
    }

    QFont f = font();
    f.setBold(FEnter || marked);
    painter.setFont(f);
    TMonthColor textColor = TMonthColor::TextColor;
    if (marked)
        textColor = TMonthColor::DateTextColor;
    else if (FFlags.Sunday)
        textColor = TMonthColor::SundayColor;
    painter.setPen(ToQColor(ColorOf(FColors, textColor)));
    // Right-aligned, with a 2-pixel gap to the cell's right edge.
    painter.drawText(rect().adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, QString::number(FTag));

    if (FFlags.Selected) {
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.drawRect(1, 2, w - 3, h - 4);
    }
}

void TCalendarItem::enterEvent(QEnterEvent* event)
{
    FEnter = true;
    update();
    QWidget::enterEvent(event);
}

void TCalendarItem::leaveEvent(QEvent* event)
{
    FEnter = false;
    update();
    QWidget::leaveEvent(event);
}

void TCalendarItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FDown = true;
    else
        QWidget::mousePressEvent(event);
}

void TCalendarItem::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a release that ends a left press begun on this cell can choose it. Every other release
    // goes to the base handler.
    if (event->button() != Qt::LeftButton || !FDown)
        return QWidget::mouseReleaseEvent(event);
    FDown = false;
    // Pressing a day and dragging off it chooses nothing.
    if (rect().contains(event->position().toPoint()))
        emit Clicked(FTag);
}

void TCalendarItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click chooses the day it already chose: one click, not two.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QWidget::mouseDoubleClickEvent(event);
}
