/*
 * Declares the popup menu's colour object: a copy of one colour scheme with a getter and a setter
 * per colour. Every setter goes through the private Set, so each single change emits
 * OnChangeColors, just as ApplyStyle does.
 */
#pragma once
// The colour set of the ribbon pop-up menu; each change, one colour or a whole style, notifies.
#include "controls/kit/KitColors.h"

#include <QObject>

using TPopupMenuColorValues = KitColor::TPopupMenuScheme;

const TPopupMenuColorValues& PopupMenuStyleColors(TZelvoRibbonStyle style);

class TZelvoRibbonPopupMenuColors : public QObject {
    Q_OBJECT
public:
    explicit TZelvoRibbonPopupMenuColors(QObject* parent = nullptr);

    // A reference to this object's own copy, so readers see later ApplyStyle and setter changes.
    const TPopupMenuColorValues& Values() const { return FColors; }
    void ApplyStyle(TZelvoRibbonStyle style);

// Expands to Name() reading FColors.Name and SetName(value) calling Set on that field; each name
// given must be a field of the scheme.
#define ZELVO_POPUP_COLOR(Name)                                                                    \
    TColor Name() const { return FColors.Name; }                                                   \
    void Set##Name(TColor value) { Set(FColors.Name, value); }
    ZELVO_POPUP_COLOR(BackColor)
    ZELVO_POPUP_COLOR(LineColor)
    ZELVO_POPUP_COLOR(FontColor)
    ZELVO_POPUP_COLOR(HintColor)
    ZELVO_POPUP_COLOR(FontDisabled)
    ZELVO_POPUP_COLOR(HoverColor1)
    ZELVO_POPUP_COLOR(HoverColor2)
    ZELVO_POPUP_COLOR(HoverColor3)
    ZELVO_POPUP_COLOR(HoverColor4)
    ZELVO_POPUP_COLOR(CheckColor1)
    ZELVO_POPUP_COLOR(CheckColor2)
    ZELVO_POPUP_COLOR(CheckColor3)
    ZELVO_POPUP_COLOR(CheckColor4)
    ZELVO_POPUP_COLOR(HoverFrame)
    ZELVO_POPUP_COLOR(CheckFrame)
#undef ZELVO_POPUP_COLOR

signals:
    void OnChangeColors(TZelvoRibbonPopupMenuColors* sender);

private:
    void Set(TColor& field, TColor value);

    // Starts as Silver; the menu's constructor applies its own style at once.
    TPopupMenuColorValues FColors = KitColor::PopupMenu::Silver;
};
