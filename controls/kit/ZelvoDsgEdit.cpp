/*
 * Builds the flat single-line edit and a labelled variant on QLineEdit. The plain edit lets
 * QLineEdit paint and then adds the shared look's frame, and it passes each focus change to the
 * look first. The labelled edit keeps its QLabel as a sibling on the edit's parent. It moves the
 * label above itself after every move, resize, caption change or reparenting, and shows or hides
 * it along with the edit.
 */
#include "controls/kit/ZelvoDsgEdit.h"

#include "controls/kit/KitFont.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPainter>

Qt::Alignment DsgAlignFlags(TDsgAlign align)
{
    switch (align) {
    case TDsgAlign::daCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TDsgAlign::daRight: return Qt::AlignRight | Qt::AlignVCenter;
    case TDsgAlign::daLeft: break;
    }
    // daLeft ends here, and so does any value the switch does not list.
    return Qt::AlignLeft | Qt::AlignVCenter;
}

TZelvoDsgEdit::TZelvoDsgEdit(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(2, 1, 2, 1);
    InitDsgEditWidget(*this);
}

void TZelvoDsgEdit::SetAlignment(TDsgAlign value)
{
    if (value == FAlignment)
        return;
    FAlignment = value;
    setAlignment(DsgAlignFlags(value));
}

void TZelvoDsgEdit::paintEvent(QPaintEvent* event)
{
    // The frame is drawn after the base paint so the text and cursor cannot cover it.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    FLook.PaintFrame(painter);
}

void TZelvoDsgEdit::focusInEvent(QFocusEvent* event)
{
    FLook.FocusIn(event->reason());
    QLineEdit::focusInEvent(event);
}

void TZelvoDsgEdit::focusOutEvent(QFocusEvent* event)
{
    FLook.FocusOut(event->reason());
    QLineEdit::focusOutEvent(event);
}

// The label is created on the edit's parent, not on the edit, because it sits above the edit's
// rectangle, where a child of the edit would be clipped.
TZelvoDsgLabeledEdit::TZelvoDsgLabeledEdit(QWidget* parent)
    : TZelvoDsgEdit(parent), FLabel(new QLabel(parent))
{
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->setFont(KitFont(10));
    QPalette pal = FLabel->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    FLabel->setPalette(pal);
    // A mnemonic in the caption moves the focus to this edit.
    FLabel->setBuddy(this);
    // The label belongs to the parent, so it goes with the edit.
    connect(this, &QObject::destroyed, FLabel, &QObject::deleteLater);
}

void TZelvoDsgLabeledEdit::SetLabelCaption(const QString& caption)
{
    FLabel->setText(caption);
    FLabel->adjustSize();
    PlaceLabel();
}

void TZelvoDsgLabeledEdit::PlaceLabel()
{
    // Example: with the edit at y 50 and the label 16 high, the label top is 50 - 16 - 3 = 31,
    // which leaves three pixel rows between the two.
    FLabel->move(x(), y() - FLabel->height() - 3);
}

void TZelvoDsgLabeledEdit::moveEvent(QMoveEvent* event)
{
    TZelvoDsgEdit::moveEvent(event);
    PlaceLabel();
}

void TZelvoDsgLabeledEdit::resizeEvent(QResizeEvent* event)
{
    TZelvoDsgEdit::resizeEvent(event);
    PlaceLabel();
}

void TZelvoDsgLabeledEdit::showEvent(QShowEvent* event)
{
    TZelvoDsgEdit::showEvent(event);
    // A label without a parent would appear as a separate top-level window, so it is shown only
    // when it has one.
    if (FLabel->parentWidget())
        FLabel->show();
}

void TZelvoDsgLabeledEdit::hideEvent(QHideEvent* event)
{
    TZelvoDsgEdit::hideEvent(event);
    FLabel->hide();
}

bool TZelvoDsgLabeledEdit::event(QEvent* event)
{
    // A reparented edit takes its label to the new parent so the two stay siblings, then places it
    // in the new coordinates.
    if (event->type() == QEvent::ParentChange && FLabel->parentWidget() != parentWidget()) {
        FLabel->setParent(parentWidget());
        PlaceLabel();
    }
    return TZelvoDsgEdit::event(event);
}
