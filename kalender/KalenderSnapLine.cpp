/*
 * A thin strip across the top of its parent panel that, on one click, shrinks the panel to the
 * strip's own height and, on the next, gives back the height saved before. DoClick is reached from
 * a left-button release inside the strip or from the owner's key. It flips FCollapsed, resizes the
 * parent, renews the tool tip and emits Changed; hovering only changes the colours painted.
 */
#include "kalender/KalenderSnapLine.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/ListItemPainting.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

TKalenderSnapLine::TKalenderSnapLine(QWidget* parent) : QWidget(parent)
{
    // SnapSize is also the height the parent is fixed to while collapsed, so a collapsed panel
    // shows nothing but this strip.
    setFixedHeight(SnapSize);
    setCursor(Qt::PointingHandCursor);
    UpdateHint();
}

void TKalenderSnapLine::UpdateHint()
{
    setToolTip(FCollapsed ? QStringLiteral("Monatskalender einblenden (F12)")
                          : QStringLiteral("Monatskalender ausblenden (F12)"));
}

void TKalenderSnapLine::DoClick()
{
    raise();
    QWidget* panel = parentWidget();
    if (panel) {
        if (!FCollapsed) {
            // The height is saved here so the next click can restore it. Without a parent only the
            // flag stays as it was, while the hint, repaint and Changed still happen.
            FParentHeight = panel->height();
            panel->setFixedHeight(SnapSize);
            FCollapsed = true;
        } else {
            panel->setFixedHeight(FParentHeight);
            FCollapsed = false;
        }
    }
    UpdateHint();
    update();
    emit Changed();
}

void TKalenderSnapLine::mouseReleaseEvent(QMouseEvent* event)
{
    // Acting on the release, and only inside the strip, lets a press be abandoned by dragging off.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        DoClick();
}

void TKalenderSnapLine::enterEvent(QEnterEvent*)
{
    FHover = true;
    update();
}

void TKalenderSnapLine::leaveEvent(QEvent*)
{
    FHover = false;
    update();
}

void TKalenderSnapLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect strip(0, 0, width(), SnapSize);
    FillVerticalGradient(p, strip, FHover ? 0xF9E9D5 : 0xFCF5EC, FHover ? 0xE3BE9F : 0xEACDB5);

    // A top bar points up while the panel is collapsed and down while it is shown.
    const int cx = width() / 2;
    const int cy = SnapSize / 2;
    const QPolygon arrow = FCollapsed ? QPolygon({QPoint(cx - 4, cy + 2), QPoint(cx, cy - 2), QPoint(cx + 4, cy + 2)})
                                      : QPolygon({QPoint(cx - 4, cy - 2), QPoint(cx + 4, cy - 2), QPoint(cx, cy + 2)});
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(FHover ? 0x000000 : 0x5B391E));
    p.drawPolygon(arrow);

    p.setPen(ToQColor(0xC2AE9F));
    p.drawLine(0, 0, 0, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}
