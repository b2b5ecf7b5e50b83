/*
 * Draws a 15 x 15 check box or radio box at the widget's top left with its caption 18 pixels in.
 * Click toggles it and is the single path from a left release inside the widget and from Space.
 * Like the kit's button, it keeps its own enabled flag besides the widget's, and the hover, press
 * and focus handlers only set flags and request a repaint. A radio box, on Click, unchecks every
 * radio box in its window before checking itself. With autosize on, the width follows caption and
 * font through ApplyAutosize, which SetCaption, SetAutosize and font changes call.
 */
#include "controls/kit/VistaQuadCheckBox.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

TVistaQuadCheckBox::TVistaQuadCheckBox(QWidget* parent) : QWidget(parent)
{
    // The font is set before ApplyAutosize because the auto width is measured with the widget's
    // font.
    setFont(KitNamedFont(QStringLiteral("Tahoma"), 8));
    setMinimumSize(15, 15);
    resize(100, 15);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ApplyAutosize();
}

TVistaQuadCheckBox::TVistaQuadCheckBox(const QString& caption, QWidget* parent) : TVistaQuadCheckBox(parent)
{
    SetCaption(caption);
}

// These setters store the value and repaint only on a change. SetChecked made here emits no
// signal; OnChangeCheck comes only from Click.
#define VISTA_CHECK_SETTER(Name, Field)                                                            \
    void TVistaQuadCheckBox::Set##Name(decltype(Field) value)                                      \
    {                                                                                              \
        if (value != Field) {                                                                      \
            Field = value;                                                                         \
            update();                                                                              \
        }                                                                                          \
    }
VISTA_CHECK_SETTER(Style, FStyle)
VISTA_CHECK_SETTER(HighLight, FHighLight)
VISTA_CHECK_SETTER(CheckSymbol, FCheckSymbol)
VISTA_CHECK_SETTER(Checked, FChecked)
VISTA_CHECK_SETTER(RadioCheck, FRadioCheck)
VISTA_CHECK_SETTER(RoundEdge, FRoundEdge)
VISTA_CHECK_SETTER(FontColor, FFontColor)
#undef VISTA_CHECK_SETTER

void TVistaQuadCheckBox::SetCaption(const QString& value)
{
    if (value == FCaption)
        return;
    FCaption = value;
    ApplyAutosize();
    update();
}

void TVistaQuadCheckBox::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    UpdateFocusPolicy();
    FFocused = value && hasFocus();
    update();
}

void TVistaQuadCheckBox::SetAutosize(bool value)
{
    if (value == FAutosize)
        return;
    FAutosize = value;
    ApplyAutosize();
    update();
}

void TVistaQuadCheckBox::SetTabStop(bool value)
{
    FTabStop = value;
    UpdateFocusPolicy();
    update();
}

void TVistaQuadCheckBox::UpdateFocusPolicy()
{
    // A disabled box is passed over by Tab and a click.
    setFocusPolicy(FTabStop && FEnabled ? Qt::StrongFocus : Qt::NoFocus);
}

int TVistaQuadCheckBox::AutoWidth() const
{
    // The 22 pixels cover the 15-pixel box, the 3-pixel gap to the caption at x = 18 and 4 pixels
    // after it. Example: a 60-pixel caption gives 82.
    return QFontMetrics(font()).horizontalAdvance(FCaption) + 22;
}

void TVistaQuadCheckBox::ApplyAutosize()
{
    if (FAutosize)
        resize(std::max(15, AutoWidth()), 15);
    // updateGeometry runs even without autosize so a layout rereads sizeHint.
    updateGeometry();
}

QSize TVistaQuadCheckBox::sizeHint() const
{
    // Without autosize the current size is the hint, in line with the fixed size policy.
    return FAutosize ? QSize(std::max(15, AutoWidth()), 15) : size();
}

void TVistaQuadCheckBox::Click()
{
    if (!EffectivelyEnabled())
        return;
    if (TabStop())
        setFocus(Qt::OtherFocusReason);
    if (FRadioCheck) {
        // Radio boxes are grouped by window, not by the panel they sit on.
        QList<TVistaQuadCheckBox*> boxes = window()->findChildren<TVistaQuadCheckBox*>();
        // A window that is itself a check box joins its own group.
        if (auto* self = qobject_cast<TVistaQuadCheckBox*>(window()))
            boxes.prepend(self);
        // Every radio box found is unchecked and signals false, this one included, so listeners
        // see this box go false and then true; non-radio boxes are skipped.
        for (TVistaQuadCheckBox* box : boxes) {
            if (!box->RadioCheck())
                continue;
            box->SetChecked(false);
            emit box->OnChangeCheck(box, false);
        }
        SetChecked(true);
        emit OnChangeCheck(this, true);
    } else {
        // A plain box flips and reports its new state.
        SetChecked(!FChecked);
        emit OnChangeCheck(this, FChecked);
    }
    // OnClick follows OnChangeCheck in both branches.
    emit OnClick();
}

void TVistaQuadCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const bool enabled = EffectivelyEnabled();
    const TVistaCheckColors c = VistaCheckColors(FStyle, enabled);

    // The box is always 15 x 15 at the top left, whatever the widget's height; only the caption is
    // centred vertically.
    QLinearGradient gradient(0, 0, 0, 15);
    gradient.setColorAt(0, ToQColor(c.top));
    gradient.setColorAt(1, ToQColor(c.bottom));
    painter.fillRect(QRect(0, 0, 15, 15), gradient);

    // Outline of (left, top) to (right, bottom) exclusive; a rounded one leaves the corner pixels out.
    auto outline = [this, &painter](int left, int top, int right, int bottom) {
        if (FRoundEdge) {
            painter.drawLine(left + 1, top, right - 2, top);
            painter.drawLine(left + 1, bottom - 1, right - 2, bottom - 1);
            painter.drawLine(left, top + 1, left, bottom - 2);
            painter.drawLine(right - 1, top + 1, right - 1, bottom - 2);
        } else {
            painter.drawRect(left, top, right - left - 1, bottom - top - 1);
        }
    };
    painter.setBrush(Qt::NoBrush);
    const bool focusFrame = FFocused && enabled && TabStop();
    painter.setPen(ToQColor(focusFrame ? c.focus : c.frame));
    outline(0, 0, 15, 15);
    // The hover ring sits one pixel inside the outer outline and shows only while enabled.
    if (FHover && enabled) {
        painter.setPen(ToQColor(c.hover));
        outline(1, 1, 14, 14);
    }

    if (FChecked) {
        QPen pen(ToQColor(c.mark), 2);
        painter.setPen(pen);
        // Both marks use a 2-pixel pen within the square from 4 to 10.
        if (FCheckSymbol == TCheckSymbol::sCross) {
            painter.drawLine(4, 4, 10, 10);
            painter.drawLine(4, 10, 10, 4);
        } else {
            const QPoint hook[] = {QPoint(4, 6), QPoint(7, 10), QPoint(10, 4)};
            painter.drawPolyline(hook, 3);
        }
    }

    if (!FCaption.isEmpty()) {
        // Colour priority: the disabled colour, then the highlight colour while not hovered, else
        // FFontColor. So hovering a highlighted box shows its normal font colour.
        TColor color = FFontColor;
        if (!enabled)
            color = VistaCheckDisabledCaption;
        else if (FHighLight && !FHover)
            color = VistaCheckHighLightCaption;
        painter.setFont(font());
        painter.setPen(ToQColor(color));
        const QFontMetrics metrics(font());
        // The baseline is placed so the caption's line box is centred in the widget's height.
        painter.drawText(18, height() / 2 - metrics.height() / 2 + metrics.ascent(), FCaption);
    }
}

void TVistaQuadCheckBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (!hasFocus() && EffectivelyEnabled() && TabStop())
        setFocus(Qt::MouseFocusReason);
    // No position test on press; the release decides whether it clicks.
    FPressed = true;
    update();
}

void TVistaQuadCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool wasPressed = FPressed;
    FPressed = false;
    update();
    // The box clicks only when it saw the press and the release lies inside it.
    if (wasPressed && rect().contains(event->position().toPoint()))
        Click();
}

void TVistaQuadCheckBox::enterEvent(QEnterEvent* event)
{
    FHover = true;
    update();
    QWidget::enterEvent(event);
}

void TVistaQuadCheckBox::leaveEvent(QEvent* event)
{
    FHover = false;
    update();
    QWidget::leaveEvent(event);
}

void TVistaQuadCheckBox::focusInEvent(QFocusEvent* event)
{
    // Focus can still arrive while the own enabled flag is off; no focus frame is shown then.
    FFocused = EffectivelyEnabled();
    update();
    QWidget::focusInEvent(event);
}

void TVistaQuadCheckBox::focusOutEvent(QFocusEvent* event)
{
    FFocused = false;
    update();
    QWidget::focusOutEvent(event);
}

void TVistaQuadCheckBox::keyPressEvent(QKeyEvent* event)
{
    // One toggle per press: a held key's repeats do not flicker the box.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            Click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TVistaQuadCheckBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A font change alters the caption width, so the autosize is redone.
    if (event->type() == QEvent::FontChange)
        ApplyAutosize();
}
