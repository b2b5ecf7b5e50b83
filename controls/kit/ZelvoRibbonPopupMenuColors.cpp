/*
 * Maps ribbon styles to popup menu colour sets and emits OnChangeColors after each change.
 */
#include "controls/kit/ZelvoRibbonPopupMenuColors.h"

const TPopupMenuColorValues& PopupMenuStyleColors(TZelvoRibbonStyle style)
{
    switch (style) {
    case TZelvoRibbonStyle::rsBlack: return KitColor::PopupMenu::Black;
    case TZelvoRibbonStyle::rsOffice2010:
    case TZelvoRibbonStyle::rsWindows7:
    // Three styles share the Office set; rsSilver and values outside the enum get Silver.
    case TZelvoRibbonStyle::rsSymphony: return KitColor::PopupMenu::Office;
    case TZelvoRibbonStyle::rsSilver: break;
    }
    return KitColor::PopupMenu::Silver;
}

TZelvoRibbonPopupMenuColors::TZelvoRibbonPopupMenuColors(QObject* parent) : QObject(parent) {}

void TZelvoRibbonPopupMenuColors::ApplyStyle(TZelvoRibbonStyle style)
{
    FColors = PopupMenuStyleColors(style);
    emit OnChangeColors(this);
}

void TZelvoRibbonPopupMenuColors::Set(TColor& field, TColor value)
{
    // The signal goes out even when the value is unchanged.
    field = value;
    emit OnChangeColors(this);
}
