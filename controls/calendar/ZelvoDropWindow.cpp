/*
 * Defers closing to the event loop, reports presses outside the window before Qt's pop-up handling
 * closes it, and emits Closed only when the close was accepted.
 */
#include "controls/calendar/ZelvoDropWindow.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QTimer>

TZelvoDropWindow::TZelvoDropWindow(QWidget* owner) : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose, false); // the owner frees it, once
}

void TZelvoDropWindow::PostCloseRequest()
{
    // The flag is never reset, so only the first request queues a close.
    if (FClosePosted)
        return;
    FClosePosted = true;
    QTimer::singleShot(0, this, [this] { close(); });
}

void TZelvoDropWindow::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint()))
        emit Deactivated(event->globalPosition().toPoint());
    QWidget::mousePressEvent(event); // a pop-up closes itself on a press outside
}

void TZelvoDropWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}
