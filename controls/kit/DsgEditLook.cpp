/*
 * Keeps a kit edit's background and frame in step with its focus. SetColor writes the background
 * into the owner's palette as Base and Window and repaints. FocusIn and FocusOut switch between
 * FocusColor and Edit::Back, but only while ShowFocusColor is on. PaintFrame draws the frame in
 * BorderColor.
 */
#include "controls/kit/DsgEditLook.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/FlatFrame.h"
#include "controls/kit/KitFont.h"

#include <QPainter>
#include <QWidget>

TDsgEditLook::TDsgEditLook(QWidget& owner) : FOwner(owner) {}

void TDsgEditLook::SetBorderColor(TColor value)
{
    if (value == FBorderColor)
        return;
    FBorderColor = value;
    FOwner.update();
}

void TDsgEditLook::SetFocusColor(TColor value)
{
    if (value == FFocusColor)
        return;
    FFocusColor = value;
    // The new focus colour is applied at once only if it is the colour showing now; otherwise the
    // next FocusIn uses it.
    if (FShowFocusColor && FOwner.hasFocus())
        SetColor(value);
    FOwner.update();
}

void TDsgEditLook::SetColor(TColor value)
{
    FColor = value;
    QPalette pal = FOwner.palette();
    pal.setColor(QPalette::Base, ToQColor(value));
    pal.setColor(QPalette::Window, ToQColor(value));
    FOwner.setPalette(pal);
    FOwner.update();
}

void TDsgEditLook::FocusIn(Qt::FocusReason)
{
    if (FShowFocusColor)
        SetColor(FFocusColor);
}

void TDsgEditLook::FocusOut(Qt::FocusReason reason)
{
    // A combo's own list taking the keyboard is not leaving the control.
    if (reason == Qt::PopupFocusReason)
        return;
    // Restores Edit::Back, not the colour held before the focus came, so a tint survives only with
    // ShowFocusColor off.
    if (FShowFocusColor)
        SetColor(KitColor::Edit::Back);
}

void TDsgEditLook::PaintFrame(QPainter& painter) const
{
    DrawFlatFrame(painter, FOwner.size(), FBorderColor);
}

void InitDsgEditWidget(QWidget& widget)
{
    widget.setFont(KitFont(10));
    QPalette pal = widget.palette();
    pal.setColor(QPalette::Base, ToQColor(KitColor::Edit::Back));
    pal.setColor(QPalette::Window, ToQColor(KitColor::Edit::Back));
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    widget.setPalette(pal);
}
