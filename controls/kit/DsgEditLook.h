#pragma once
// What the kit's edits, masked edit and combo box share: the flat frame colour and the background
// that turns to FocusColor while the control has the focus.
#include "controls/kit/KitColors.h"

#include <Qt>

class QPainter;
class QWidget;

class TDsgEditLook {
public:
    explicit TDsgEditLook(QWidget& owner);

    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor value);
    TColor FocusColor() const { return FFocusColor; }
    void SetFocusColor(TColor value);
    // Off for read-only edits whose tinted background must stay while they hold the focus.
    bool ShowFocusColor() const { return FShowFocusColor; }
    void SetShowFocusColor(bool value) { FShowFocusColor = value; }
    // The background now (white, FocusColor while focused, or a tint the window set).
    TColor Color() const { return FColor; }
    void SetColor(TColor value);

    void FocusIn(Qt::FocusReason reason);
    void FocusOut(Qt::FocusReason reason);
    void PaintFrame(QPainter& painter) const;

private:
    QWidget& FOwner;
    TColor FBorderColor = KitColor::Edit::Border;
    TColor FFocusColor = KitColor::Edit::Focus;
    bool FShowFocusColor = true;
    TColor FColor = KitColor::Edit::Back;
};

// White, Arial 10 black, no platform frame: the start of every member of the family.
void InitDsgEditWidget(QWidget& widget);
