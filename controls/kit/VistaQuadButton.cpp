/*
 * Draws a push button as two stacked vertical gradients coloured by VistaButtonFaceColors for the
 * current FaceState, with a picture, a caption of one or two lines and a frame. Mouse, enter,
 * leave and focus handlers only update FHover, FPressed and FFocused and request a repaint;
 * FaceState turns those flags plus FDowned and the enabled state into the look. Click is the only
 * place OnClick is emitted, reached from a mouse release, Enter or Return, and the window's dialog
 * keys, which SetDefault, SetCancel and showEvent install. The rounded corners come from a widget
 * mask kept in step with the size by UpdateRegion and resizeEvent.
 */
#include "controls/kit/VistaQuadButton.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitDialogKeys.h"
#include "controls/kit/KitFont.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

QPixmap VistaGrayPicture(const QPixmap& picture)
{
    // RGB888 stores R, G, B bytes per pixel and drops alpha; each pixel is rewritten in place with
    // its luminance. Example: white gives (77 + 151 + 28) * 255 >> 8 = 255, pure red gives 77 *
    // 255 >> 8 = 76.
    QImage image = picture.toImage().convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            uchar* p = line + 3 * x;
            const uchar gray = uchar((77 * p[0] + 151 * p[1] + 28 * p[2]) >> 8);
            p[0] = p[1] = p[2] = gray;
        }
    }
    return QPixmap::fromImage(image);
}

TVistaQuadButton::TVistaQuadButton(QWidget* parent) : QWidget(parent)
{
    resize(100, 24);
    setFocusPolicy(Qt::StrongFocus);
    // Opaque painting suits paintEvent, whose two gradients cover every row and column. Mouse
    // tracking delivers moves without a pressed button, so hover follows the pointer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    QFont font = KitNamedFont(QStringLiteral("Tahoma"), 8);
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

TVistaQuadButton::TVistaQuadButton(const QString& caption, QWidget* parent) : TVistaQuadButton(parent)
{
    FCaption = caption;
}

void TVistaQuadButton::SetStyle(TStyle value)
{
    if (value != FStyle) {
        FStyle = value;
        update();
    }
}

void TVistaQuadButton::SetCaption(const QString& value)
{
    if (value != FCaption) {
        FCaption = value;
        update();
    }
}

void TVistaQuadButton::SetDowned(bool value)
{
    if (value != FDowned) {
        FDowned = value;
        update();
    }
}

void TVistaQuadButton::SetCancel(bool value)
{
    FCancel = value;
    // Only a visible button installs the keys here; a hidden one gets them from showEvent.
    if (value && isVisible())
        InstallKitDialogKeys(window());
}

void TVistaQuadButton::SetDefault(bool value)
{
    if (value != FDefault) {
        FDefault = value;
        update();
    }
    if (value && isVisible())
        InstallKitDialogKeys(window());
}

void TVistaQuadButton::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    UpdateFocusPolicy();
    // The focus frame belongs to buttons that can act.
    FFocused = value && hasFocus();
    update();
}

void TVistaQuadButton::SetShowFrame(bool value)
{
    if (value != FShowFrame) {
        FShowFrame = value;
        update();
    }
}

void TVistaQuadButton::SetRoundEdge(bool value)
{
    if (value != FRoundEdge) {
        FRoundEdge = value;
        UpdateRegion();
        update();
    }
}

void TVistaQuadButton::SetPicIdle(const QPixmap& value)
{
    FPicIdle = value;
    update();
}

void TVistaQuadButton::SetTabStop(bool value)
{
    FTabStop = value;
    UpdateFocusPolicy();
    update();
}

void TVistaQuadButton::UpdateFocusPolicy()
{
    // A disabled button is passed over by Tab and a click, as the desktop's own buttons are.
    setFocusPolicy(FTabStop && FEnabled ? Qt::StrongFocus : Qt::NoFocus);
}

TVistaFaceState TVistaQuadButton::FaceState() const
{
    if (!EffectivelyEnabled())
        return TVistaFaceState::Disabled;
    // Order matters: disabled wins over everything, and a latched Downed or a press with the
    // pointer still inside shows pressed. Example: press and drag off gives FPressed true, FHover
    // false, so Normal; drag back and it is Pressed again.
    if (FDowned || (FPressed && FHover))
        return TVistaFaceState::Pressed;
    if (FHover && !FPressed)
        return TVistaFaceState::Hover;
    return TVistaFaceState::Normal;
}

void TVistaQuadButton::Click()
{
    if (!EffectivelyEnabled())
        return;
    // Only tab-stop buttons take the focus, matching their focus policy.
    if (TabStop())
        setFocus(Qt::OtherFocusReason);
    update();
    emit OnClick();
}

void TVistaQuadButton::UpdateRegion()
{
    const int w = width();
    const int h = height();
    // The mask is rebuilt only when FRegionRounded disagrees with FRoundEdge, so resizeEvent
    // clears the flag to force a new one. Example for 100 x 24: pixels (0,0), (99,0), (0,23) and
    // (99,23) are removed.
    if (!FRoundEdge && FRegionRounded) {
        clearMask();
        FRegionRounded = false;
    } else if (FRoundEdge && !FRegionRounded) {
        // A rounded rectangle with a 4 x 4 corner ellipse cuts one pixel off each corner.
        QRegion region(0, 0, w, h);
        region -= QRegion(0, 0, 1, 1);
        region -= QRegion(w - 1, 0, 1, 1);
        region -= QRegion(0, h - 1, 1, 1);
        region -= QRegion(w - 1, h - 1, 1, 1);
        setMask(region);
        FRegionRounded = true;
    }
}

void TVistaQuadButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int w = width();
    const int h = height();
    const TVistaFaceState state = FaceState();
    const TVistaFaceColors c = VistaButtonFaceColors(state, FStyle);

    auto fill = [&painter, w](int top, int bottom, TColor from, TColor to) {
        QLinearGradient gradient(0, top, 0, bottom);
        gradient.setColorAt(0, ToQColor(from));
        gradient.setColorAt(1, ToQColor(to));
        painter.fillRect(QRect(0, top, w, bottom - top), gradient);
    };
    if (state == TVistaFaceState::Pressed) {
        // The normal face turned upside down.
        fill(0, h - h / 2, c.c4, c.c3);
        fill(h - h / 2, h, c.c2, c.c1);
    } else {
        fill(0, h / 2, c.c1, c.c2);
        fill(h / 2, h, c.c3, c.c4);
    }

    const bool disabled = state == TVistaFaceState::Disabled;
    int pictureWidth = 0;
    if (!FPicIdle.isNull()) {
        QPixmap picture = disabled ? VistaGrayPicture(FPicIdle) : FPicIdle;
        const QImage image = picture.toImage();
        // The mask is keyed on the top-left pixel of the picture actually drawn, after greying, so
        // in the disabled picture that pixel's grey stands for transparency.
        picture.setMask(picture.createMaskFromColor(QColor(image.pixel(0, 0)), Qt::MaskInColor));
        pictureWidth = picture.width();
        // A picture alone is centred; with a caption it sits 4 pixels from the left.
        const int x = FCaption.isEmpty() ? w / 2 - picture.width() / 2 : 4;
        painter.drawPixmap(x, h / 2 - picture.height() / 2, picture);
    }

    if (!FCaption.isEmpty()) {
        painter.setFont(font());
        painter.setPen(ToQColor(disabled ? VistaDisabledCaption : VistaButtonCaptionColor(FStyle)));
        const QFontMetrics metrics(font());
        // The caption is centred in the space right of the picture and a 6-pixel gap. Example: w =
        // 100 and a 16-pixel picture give (100 - 16 - 6) / 2 + 22 = 61.
        const int cx = pictureWidth > 0 ? (w - pictureWidth - 6) / 2 + pictureWidth + 6 : w / 2;
        // Only the first # splits; a later one stays in the second line's text. Each line is
        // centred on cx on its own; the first ends and the second begins one pixel above the
        // middle.
        const int split = FCaption.indexOf(QLatin1Char('#'));
        auto draw = [&](const QString& text, int top) {
            painter.drawText(cx - metrics.horizontalAdvance(text) / 2, top + metrics.ascent(), text);
        };
        if (split < 0) {
            draw(FCaption, h / 2 - metrics.height() / 2 - 1);
        } else {
            draw(FCaption.left(split), h / 2 - metrics.height() - 1);
            draw(FCaption.mid(split + 1), h / 2 - 1);
        }
    }

    if (FShowFrame) {
        // The focus colour needs focus, the enabled state and a tab stop; otherwise the state's
        // frame colour is used.
        const bool focusFrame = FFocused && EffectivelyEnabled() && TabStop();
        painter.setPen(ToQColor(focusFrame ? VistaButtonFocusFrame(FStyle) : c.frame));
        painter.setBrush(Qt::NoBrush);
        // The outline follows FRegionRounded rather than FRoundEdge, so it matches the mask
        // actually set.
        if (FRegionRounded) {
            // Corner pixels left out: the outline of a rounded rectangle with a 4 x 4 corner.
            painter.drawLine(1, 0, w - 2, 0);
            painter.drawLine(1, h - 1, w - 2, h - 1);
            painter.drawLine(0, 1, 0, h - 2);
            painter.drawLine(w - 1, 1, w - 1, h - 2);
        } else {
            painter.drawRect(0, 0, w - 1, h - 1);
        }
    }
}

void TVistaQuadButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Focus is taken on press, not on release, and only when the button could act.
    if (!hasFocus() && EffectivelyEnabled() && TabStop())
        setFocus(Qt::MouseFocusReason);
    FPressed = true;
    // FHover is set from the press point too, so FaceState shows the pressed look at once.
    FHover = rect().contains(event->position().toPoint());
    update();
}

void TVistaQuadButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool wasPressed = FPressed;
    FPressed = false;
    const bool inside = rect().contains(event->position().toPoint());
    FHover = inside;
    update();
    // A click is a press and a release on the button; moving off before letting go cancels it.
    if (wasPressed && inside)
        Click();
}

void TVistaQuadButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    // A repaint is requested only when the pointer crosses the edge.
    if (inside != FHover) {
        FHover = inside;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TVistaQuadButton::enterEvent(QEnterEvent* event)
{
    FHover = true;
    update();
    QWidget::enterEvent(event);
}

void TVistaQuadButton::leaveEvent(QEvent* event)
{
    FHover = false;
    update();
    QWidget::leaveEvent(event);
}

void TVistaQuadButton::focusInEvent(QFocusEvent* event)
{
    // The widget itself stays enabled, so focus can still arrive while the own flag is off;
    // FFocused then stays false and no focus frame is painted.
    FFocused = EffectivelyEnabled();
    update();
    QWidget::focusInEvent(event);
}

void TVistaQuadButton::focusOutEvent(QFocusEvent* event)
{
    FFocused = false;
    update();
    QWidget::focusOutEvent(event);
}

void TVistaQuadButton::keyPressEvent(QKeyEvent* event)
{
    // Keypad Enter carries KeypadModifier, which is masked out so it counts as unmodified. The
    // event is accepted so it is not passed on.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TVistaQuadButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A rounded window region has to follow the new size.
    if (FRoundEdge && FRegionRounded && !mask().isEmpty()) {
        FRegionRounded = false;
        UpdateRegion();
    }
    update();
}

void TVistaQuadButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Buttons set Default or Cancel while hidden get their keys here, since the setters install
    // them only when visible.
    if (FDefault || FCancel)
        InstallKitDialogKeys(window());
}
