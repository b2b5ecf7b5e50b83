/*
 * Holds a font name and point size, starting from the system menu font, and emits OnChangeFont
 * after every setter, Assign and ApplyStyle, even when nothing changed. ToQFont builds the paint
 * font from both through KitNamedFont.
 */
#include "controls/kit/ZelvoRibbonFont.h"

#include "controls/kit/KitFont.h"

namespace {

// Example: a menu font set in pixels reports point size -1, so 8 is used.
int PointSizeOf(const QFont& font)
{
    // A font given in pixels has no point size; 8 pt is what the tab captions were drawn for.
    return font.pointSize() > 0 ? font.pointSize() : 8;
}

} // namespace

TZelvoRibbonFont::TZelvoRibbonFont(QObject* parent) : QObject(parent)
{
    const QFont menu = KitMenuFont();
    FName = menu.family();
    FSize = PointSizeOf(menu);
}

void TZelvoRibbonFont::SetName(const QString& value)
{
    FName = value;
    emit OnChangeFont(this);
}

void TZelvoRibbonFont::SetSize(int value)
{
    FSize = value;
    emit OnChangeFont(this);
}

void TZelvoRibbonFont::Assign(const QString& name, int size)
{
    FName = name;
    FSize = size;
    emit OnChangeFont(this);
}

void TZelvoRibbonFont::ApplyStyle(TZelvoRibbonFontStyle style)
{
    switch (style) {
    case TZelvoRibbonFontStyle::rfsSystem: {
        const QFont menu = KitMenuFont();
        FName = menu.family();
        FSize = PointSizeOf(menu);
        break;
    }
    case TZelvoRibbonFontStyle::rfsStandard:
        FName = QStringLiteral("Tahoma");
        FSize = 8;
        break;
    case TZelvoRibbonFontStyle::rfsLarge:
        FName = QStringLiteral("Tahoma");
        FSize = 10;
        break;
    // rfsDefault keeps name and size, but the change is still signalled below.
    case TZelvoRibbonFontStyle::rfsDefault:
        break;
    }
    emit OnChangeFont(this);
}

QFont TZelvoRibbonFont::ToQFont(bool bold) const
{
    return KitNamedFont(FName, FSize, bold);
}
