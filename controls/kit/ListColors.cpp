#include "controls/kit/ListColors.h"

namespace {

struct StyleColors {
    TColor bar1, bar2, selected1, selected2, focused1, focused2, line, lineFocused, mods1, mods2;
};

StyleColors ColorsOf(TDSGStyle style)
{
    switch (style) {
    case TDSGStyle::dsWindows7:
        return {0xFFFFFF, 0xFFFFFF, 0xEBEBEB, 0xDDDDDD, 0xFDE8D5, 0xFCD8BA, 0x918B7B, 0xCEA27E, 0xFCF5EC, 0xFCF5EC};
    case TDSGStyle::dsFlat:
        return {0xFFFFFF, 0xFFFFFF, 0xEADACC, 0xEADACC, 0xFFCB9B, 0xFFCB9B, 0x918B7B, 0xCEA27E, 0xFCF5EC, 0xFCF5EC};
    case TDSGStyle::dsStandard:
        break;
    }
    return {0xFFFFFF, 0xFFFFFF, 0xF0E8DF, 0xE4D6C5, 0xF4E3CF, 0xECD1AF, 0x918B7B, 0x605B4F, 0xF0F0F0, 0xF0F0F0};
}

} // namespace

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

void TListColors::AssignStyleColors(TDSGStyle style)
{
    const StyleColors c = ColorsOf(style);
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

void TListColors::Set(TColor& field, TColor value)
{
    field = value;
    emit OnChangeColors(this);
}
