/*
 * The constructor and ApplyStyle fill all ten colours from ListStyleColors. ApplyStyle and each
 * single-colour setter then emit OnChangeColors exactly once.
 */
#include "controls/kit/ListColors.h"


TListColors::TListColors(QObject* parent) : QObject(parent)
{
    // A list that never gets a style still paints sensibly: start from the standard set.
    AssignStyleColors(TDSGStyle::dsStandard);
}

void TListColors::ApplyStyle(TDSGStyle style)
{
    AssignStyleColors(style);
    emit OnChangeColors(this);
}

// Emits nothing, so the constructor can use it before any listener is connected.
void TListColors::AssignStyleColors(TDSGStyle style)
{
    const TListStyleColors c = ListStyleColors(style);
    FBarColor1 = c.bar1;
    FBarColor2 = c.bar2;
    FBarSelected1 = c.selected1;
    FBarSelected2 = c.selected2;
    FBarFocused1 = c.focused1;
    FBarFocused2 = c.focused2;
    FLineColor = c.line;
    FLineFocused = c.lineFocused;
    FModsColor1 = c.mods1;
    FModsColor2 = c.mods2;
    FStyle = style;
}

// Emits even when the new value equals the old one.
void TListColors::Set(TColor& field, TColor value)
{
    field = value;
    emit OnChangeColors(this);
}
