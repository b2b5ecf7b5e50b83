/*
 * Sets up a plain-text edit with a one-pixel plain box frame, the kit font, a white base and black
 * text. The kit's flat frame is drawn over the frame area after QPlainTextEdit has handled each
 * paint event.
 */
#include "controls/kit/ZelvoDsgMemo.h"

#include "controls/kit/FlatFrame.h"
#include "controls/kit/KitFont.h"

#include <QEvent>
#include <QPainter>

TZelvoDsgMemo::TZelvoDsgMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFont(KitFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
}

void TZelvoDsgMemo::SetBorderColor(TColor value)
{
    if (value == FBorderColor)
        return;
    FBorderColor = value;
    update();
}

bool TZelvoDsgMemo::event(QEvent* event)
{
    const bool result = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        DrawFlatFrame(painter, size(), FBorderColor);
    }
    return result;
}
