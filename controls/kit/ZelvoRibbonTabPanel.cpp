/*
 * Paints a page panel in its fill colour with an optional frame on the left, right and bottom
 * edges. With AutoAlign on, it snaps itself back to (0, 25) whenever it is moved. The colour and
 * frame setters repaint only when the value actually changes.
 */
#include "controls/kit/ZelvoRibbonTabPanel.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitColors.h"

#include <QPaintEvent>
#include <QPainter>

TZelvoRibbonTabPanel::TZelvoRibbonTabPanel(QWidget* parent)
    : QWidget(parent), FColor(RibbonTabPanelColor), FFrameColor(RibbonTabPanelFrameColor)
{
    // Starts at y 25, right under a 25-pixel tab strip, so AutoAlign has nothing to correct at
    // first.
    setGeometry(0, 25, 400, 200);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TZelvoRibbonTabPanel::SetColor(TColor value)
{
    if (value != FColor) {
        FColor = value;
        update();
    }
}

void TZelvoRibbonTabPanel::SetFrameColor(TColor value)
{
    if (value != FFrameColor) {
        FFrameColor = value;
        update();
    }
}

void TZelvoRibbonTabPanel::SetShowFrame(bool value)
{
    if (value != FShowFrame) {
        FShowFrame = value;
        update();
    }
}

void TZelvoRibbonTabPanel::SetAutoAlign(bool value)
{
    // Turning AutoAlign off leaves the panel where it is; turning it on moves it at once.
    FAutoAlign = value;
    if (value && pos() != QPoint(0, 25))
        move(0, 25);
}

void TZelvoRibbonTabPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(FColor));
    if (FShowFrame) {
        painter.setPen(ToQColor(FFrameColor));
        painter.drawLine(0, 0, 0, height() - 1);
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
}

void TZelvoRibbonTabPanel::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The move here raises another move event, but that one finds the panel already at (0, 25), so
    // the recursion stops after one step.
    if (FAutoAlign && pos() != QPoint(0, 25))
        move(0, 25);
}
