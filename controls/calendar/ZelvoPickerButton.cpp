/*
 * Paints a small rounded button: two stacked vertical gradients, then a symbol or caption, then an
 * outline. PickerButtonLook picks the colours from the enabled, pressed and hover state. A left
 * press sets FDown. A release inside clears it, moves the focus to FFocusControl when that control
 * can take it, and emits Clicked. The rounded mask is set on the first paint and set again on
 * every resize after that.
 */
#include "controls/calendar/ZelvoPickerButton.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/ListItemPainting.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TPickerButtonLook PickerButtonLook(bool enabled, bool down, bool mouseOver)
{
    // Disabled wins over pressed and hover.
    if (!enabled)
        return {0xD9D9D9, 0xC1C1C1, 0xC1C1C1, 0xD9D9D9, 0x818181};
    // A button still held down but dragged off shows the normal look, because mouseOver is false.
    if (down && mouseOver)
        return {0xCEC7BF, 0xA99C8F, 0xB9AEA2, 0xCDC6BD, 0x968A7C};
    if (mouseOver)
        return {0xEEECEB, 0xDDDAD5, 0xCFC7C0, 0xE2DFDA, 0x969795};
    return {0xF4F2F0, 0xEDEAE7, 0xE2DEDA, 0xD5CFC8, 0xB2A79A};
}

TZelvoPickerButton::TZelvoPickerButton(QWidget* parent) : QWidget(parent)
{
    resize(16, 16);
}

void TZelvoPickerButton::SetCaption(const QString& caption)
{
    if (FCaption == caption)
        return;
    FCaption = caption;
    update();
}

void TZelvoPickerButton::SetSymbol(TPickerSymbol symbol)
{
    if (FPickerSymbol == symbol)
        return;
    FPickerSymbol = symbol;
    update();
}

void TZelvoPickerButton::ApplyRoundShape()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 2, 2); // corner ellipse 4 × 4
    // Outside the mask's corners nothing is drawn and no mouse events arrive.
    setMask(QRegion(path.toFillPolygon().toPolygon()));
    FRoundEdgeMode = true;
}

void TZelvoPickerButton::resizeEvent(QResizeEvent* event)
{
    // The shape follows the size; before the first painting there is nothing to follow.
    if (FRoundEdgeMode)
        ApplyRoundShape();
    QWidget::resizeEvent(event);
}

void TZelvoPickerButton::paintEvent(QPaintEvent*)
{
    if (!FRoundEdgeMode)
        ApplyRoundShape();
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // With an odd height such as 17, half is 8. The normal look then splits 8 over 9, and the
    // pressed look 9 over 8.
    const int half = h / 2;
    const TPickerButtonLook look = PickerButtonLook(isEnabled(), FDown, FEnter);
    if (isEnabled() && FDown && FEnter) {
        // Pressed: the upper gradient covers the larger half when the height is odd.
        FillVerticalGradient(painter, QRect(0, 0, w, h - half), look.UpperTop, look.UpperBottom);
        FillVerticalGradient(painter, QRect(0, h - half, w, half), look.LowerTop, look.LowerBottom);
    } else {
        FillVerticalGradient(painter, QRect(0, 0, w, half), look.UpperTop, look.UpperBottom);
        FillVerticalGradient(painter, QRect(0, half, w, h - half), look.LowerTop, look.LowerBottom);
    }

    const int cx = w / 2;
    const int cy = h / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    switch (FPickerSymbol) {
    case TPickerSymbol::psyPoints:
        // Draws three 2 x 2 dots, 2 pixels apart, just below the centre. For a width of 16 they
        // start at x 3, 7 and 11.
        for (int x : {cx - 5, cx - 1, cx + 3})
            painter.fillRect(QRect(x, cy + 2, 2, 2), Qt::black);
        break;
    case TPickerSymbol::psyArrow: {
        // A downward triangle, 8 pixels wide and 4 high.
        const QPoint triangle[] = {{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2}};
        painter.drawPolygon(triangle, 3);
        break;
    }
    case TPickerSymbol::psyNone:
        if (!FCaption.isEmpty()) {
            painter.setPen(isEnabled() ? QColor(Qt::black) : ToQColor(0x808080));
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, FCaption);
        }
        break;
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ToQColor(look.Outline));
    // Width and height minus one keep the outline inside the widget.
    painter.drawRoundedRect(QRectF(0, 0, w - 1, h - 1), 2, 2);
}

void TZelvoPickerButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return QWidget::mousePressEvent(event);
    FDown = true;
    update();
}

void TZelvoPickerButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !FDown)
        return QWidget::mouseReleaseEvent(event);
    FDown = false;
    update();
    if (rect().contains(event->position().toPoint())) {
        // The focus moves only to a control that still exists, is enabled, accepts focus and does
        // not already have it. It moves before Clicked is emitted.
        if (FFocusControl && FFocusControl->isEnabled() && FFocusControl->focusPolicy() != Qt::NoFocus
            && !FFocusControl->hasFocus())
            FFocusControl->setFocus(Qt::MouseFocusReason);
        emit Clicked();
    }
}

void TZelvoPickerButton::enterEvent(QEnterEvent* event)
{
    FEnter = true;
    update();
    QWidget::enterEvent(event);
}

void TZelvoPickerButton::leaveEvent(QEvent* event)
{
    FEnter = false;
    update();
    QWidget::leaveEvent(event);
}

void TZelvoPickerButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // A button disabled while held down does not stay pressed once it is enabled again.
        if (!isEnabled())
            FDown = false;
        update();
    }
    QWidget::changeEvent(event);
}
