/*
 * Paints a frameless QComboBox by hand: the look's background colour, the current text when the
 * box is not editable, a small downward triangle in the arrow column, and finally the shared
 * look's frame on top. Both focus handlers pass the focus reason to the look before QComboBox
 * handles the event.
 */
#include "controls/kit/ZelvoDsgComboBox.h"

#include "controls/kit/ColorConv.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>

TZelvoDsgComboBox::TZelvoDsgComboBox(QWidget* parent) : QComboBox(parent)
{
    setFrame(false);
    InitDsgEditWidget(*this);
}

QRect TZelvoDsgComboBox::ArrowRect() const
{
    // Sixteen pixels wide, one pixel in from the right, top and bottom edges. The height is
    // clamped at zero for very short widgets. Example: a 100 x 22 box gives x 83, height 20.
    return {width() - 17, 1, 16, std::max(0, height() - 2)};
}

void TZelvoDsgComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(FLook.Color()));
    if (!isEditable()) {
        // Only the non-editable box draws its text; an editable one shows it in its embedded line
        // edit. The text runs from 3 pixels in to just left of the arrow and is elided so it never
        // reaches the arrow.
        const QRect text = rect().adjusted(3, 1, -ArrowRect().width() - 2, -1);
        painter.setPen(isEnabled() ? palette().color(QPalette::Text) : ToQColor(0x8D8D8D));
        painter.setFont(font());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         fontMetrics().elidedText(currentText(), Qt::ElideRight, text.width()));
    }
    const QRect a = ArrowRect();
    const int cx = a.center().x();
    const int cy = a.center().y();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(isEnabled() ? KitColor::Edit::Arrow : 0x8D8D8D));
    // The triangle is 8 pixels wide at the top and 4 high, centred in the arrow column.
    painter.drawPolygon(QPolygon({QPoint(cx - 4, cy - 2), QPoint(cx + 4, cy - 2), QPoint(cx, cy + 2)}));
    FLook.PaintFrame(painter);
}

void TZelvoDsgComboBox::focusInEvent(QFocusEvent* event)
{
    FLook.FocusIn(event->reason());
    QComboBox::focusInEvent(event);
}

void TZelvoDsgComboBox::focusOutEvent(QFocusEvent* event)
{
    FLook.FocusOut(event->reason());
    QComboBox::focusOutEvent(event);
}
