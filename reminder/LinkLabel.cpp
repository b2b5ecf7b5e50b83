/*
 * A QLabel that acts as a link. Its font is underlined between enter and leave events, and it
 * emits clicked() when a left mouse button is released inside it.
 */
#include "reminder/LinkLabel.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"

#include <QMouseEvent>

TNudoraLinkLabel::TNudoraLinkLabel(const QString& caption, TColor color, QWidget* parent)
    : QLabel(caption, parent)
{
    // Plain text, so a caption with '&' or '<' is shown as typed.
    setTextFormat(Qt::PlainText);
    setFont(KitFont());
    setCursor(Qt::PointingHandCursor);
    // A translucent background lets the surface beneath show through.
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(pal);
}

void TNudoraLinkLabel::enterEvent(QEnterEvent* event)
{
    SetUnderline(true);
    QLabel::enterEvent(event);
}

void TNudoraLinkLabel::leaveEvent(QEvent* event)
{
    SetUnderline(false);
    QLabel::leaveEvent(event);
}

void TNudoraLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must be inside the label, so dragging off the label before letting go cancels
    // the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void TNudoraLinkLabel::SetUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}
