/*
 * Holds the ribbon tab colour set, starting from the silver style, and emits OnChangeColors once
 * for each whole-set assignment or single-colour change.
 */
#include "controls/kit/ZelvoRibbonStyles.h"

TZelvoRibbonTabsColors::TZelvoRibbonTabsColors(QObject* parent)
    : QObject(parent), FColors(RibbonTabsStyleColors(TZelvoRibbonStyle::rsSilver))
{
}

void TZelvoRibbonTabsColors::Assign(const TRibbonTabsStyleColors& colors)
{
    FColors = colors;
    emit OnChangeColors(this);
}

void TZelvoRibbonTabsColors::Set(TColor& field, TColor value)
{
    // No equality check: every setter call notifies, even when it stores the same colour again.
    field = value;
    emit OnChangeColors(this);
}
