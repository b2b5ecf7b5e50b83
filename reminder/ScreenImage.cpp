/*
 * Paints a fixed picture over a light grey fill and lets a mouse press drag the window the widget
 * belongs to. A press first asks the window system to run the move. Only if it refuses does the
 * widget keep the press point and the window's start position; each later move places the window
 * through DraggedWindowPos until the release clears the flag.
 */
#include "reminder/ScreenImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

TScreenImage::TScreenImage(const QPixmap& picture, QWidget* parent)
    : QWidget(parent), FPicture(picture)
{
    // paintEvent fills every pixel itself, so Qt need not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TScreenImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xF0, 0xF0, 0xF0));
    if (!FPicture.isNull())
        painter.drawPixmap(0, 0, FPicture);
}

void TScreenImage::mousePressEvent(QMouseEvent* event)
{
    QWidget* win = window();
    // A compositor that moves windows itself (Wayland, most X window managers) does it best.
    if (win->windowHandle() && win->windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    FDragging = true;
    FPressGlobal = event->globalPosition().toPoint();
    FWindowStart = win->pos();
    event->accept();
}

void TScreenImage::mouseMoveEvent(QMouseEvent* event)
{
    if (!FDragging)
        return;
    window()->move(DraggedWindowPos(FWindowStart, FPressGlobal, event->globalPosition().toPoint()));
    event->accept();
}

void TScreenImage::mouseReleaseEvent(QMouseEvent* event)
{
    FDragging = false;
    event->accept();
}

QPoint DraggedWindowPos(const QPoint& windowStart, const QPoint& pressGlobal, const QPoint& nowGlobal)
{
    // Example: a window at (100, 50), pressed at (300, 200) with the mouse now at (310, 195),
    // lands at (110, 45).
    return windowStart + (nowGlobal - pressGlobal);
}
