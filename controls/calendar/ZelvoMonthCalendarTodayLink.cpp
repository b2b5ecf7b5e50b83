/*
 * Paints a caption centred at the top on an opaque background. While the mouse is over it, the
 * caption is underlined and drawn in the hot colour. A left release inside emits Clicked. The
 * owner pushes in the caption and colours, and each setter repaints.
 */
#include "controls/calendar/ZelvoMonthCalendarTodayLink.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"

#include <QMouseEvent>
#include <QPainter>

TCalendarTodayLink::TCalendarTodayLink(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Zum aktuellen Datum wechseln"));
    setFont(KitFont());
}

void TCalendarTodayLink::SetCaption(const QString& caption)
{
    // An unchanged caption causes no repaint.
    if (caption == FCaption)
        return;
    FCaption = caption;
    update();
}

void TCalendarTodayLink::SetColors(TColor back, TColor link, TColor hot)
{
    FBackColor = back;
    FLinkColor = link;
    FLinkSelColor = hot;
    update();
}

void TCalendarTodayLink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(FBackColor));
    QFont f = font();
    f.setUnderline(FEnter);
    painter.setFont(f);
    painter.setPen(ToQColor(FEnter ? FLinkSelColor : FLinkColor));
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, FCaption);
}

void TCalendarTodayLink::enterEvent(QEnterEvent* event)
{
    FEnter = true;
    update();
    QWidget::enterEvent(event);
}

void TCalendarTodayLink::leaveEvent(QEvent* event)
{
    FEnter = false;
    update();
    QWidget::leaveEvent(event);
}

void TCalendarTodayLink::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the link after dragging off it, or a release with another button, goes to
    // the base handler.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    else
        QWidget::mouseReleaseEvent(event);
}
