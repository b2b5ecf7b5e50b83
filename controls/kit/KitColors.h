#pragma once
// Every colour of the styled control kit, in one place, one section per control family.
// Values are TColor (0x00BBGGRR) exactly as the colour sets define them; they become QColor only
// through ToQColor (ColorConv.h) at the painting edge.
#include "store/TColor.h"

// ---------------------------------------------------------------------------------------------
// Styled list box (ZelvoDsgListBox, ListColors)
// ---------------------------------------------------------------------------------------------

enum class TDSGStyle { dsStandard, dsWindows7, dsFlat };

struct TListStyleColors {
    TColor bar1, bar2, selected1, selected2, focused1, focused2, line, lineFocused, mods1, mods2;
};

constexpr TListStyleColors ListStyleColors(TDSGStyle style)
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

// ---------------------------------------------------------------------------------------------
// Ribbon tab strip (ZelvoRibbonTabsControl, ZelvoRibbonStyles)
// ---------------------------------------------------------------------------------------------

enum class TZelvoRibbonStyle { rsSilver, rsBlack, rsOffice2010, rsWindows7, rsSymphony };

struct TRibbonTabsStyleColors {
    TColor TabInactive1, TabInactive2, TabHover1, TabHover2, TabActive1, TabActive2;
    TColor TabFrameActive, TabFrameInactive, TabFrameHover;
    TColor TabInnerFrameActive, TabInnerFrameInactive, TabInnerFrameHover;
    TColor TabInactiveFont, TabActiveFont, TabHoverFont;
    TColor TabBackColor;
};

constexpr TRibbonTabsStyleColors RibbonTabsStyleColors(TZelvoRibbonStyle style)
{
    switch (style) {
    case TZelvoRibbonStyle::rsBlack:
        return {0x606060, 0x505050, 0x6EBFF8, 0x4D9FEC, 0x8A8A8A, 0x6E7070, 0x2A2A2A, 0x3D3E3C,
                0x051B2E, 0xA5A5A5, 0x767676, 0x84D3FA, 0xF6FFFF, 0xFFFFFF, 0x00001A, 0x535353};
    case TZelvoRibbonStyle::rsOffice2010:
        return {0xE8D2C1, 0xDEC2A9, 0xAAE5FB, 0x80D5FD, 0xEEDED0, 0xE8D2BF, 0xDBAD8A, 0xDDB393,
                0x72AADC, 0xF5EADF, 0xECD9CA, 0xB9EEFD, 0x1E1E1E, 0x000000, 0x00001A, 0xE1C6AE};
    case TZelvoRibbonStyle::rsWindows7:
        return {0xF5E8DE, 0xF9F1EC, 0xF9F0EA, 0xF9F0EA, 0xFFFDFB, 0xFCF5EC, 0xC2AE9F, 0xD5C8BD,
                0x00B7FF, 0xFFFFFF, 0xFBF4F0, 0xFCFEFF, 0x5B391E, 0x5B391E, 0x5B391E, 0xF5E9DF};
    case TZelvoRibbonStyle::rsSymphony:
        return {0xA7864E, 0xB3925B, 0xDFC9A4, 0xC8B088, 0xEEE4DB, 0xE8D8BD, 0x705F45, 0x705F45,
                0x705F45, 0xF2EAE3, 0xC2A87C, 0xD8CDBE, 0xEDEBE4, 0x12100A, 0x16140E, 0x957E5C};
    case TZelvoRibbonStyle::rsSilver:
        break;
    }
    return {0xF2F2F2, 0xE2E2E2, 0xF7EDE0, 0xF3E1CC, 0xFBFBFB, 0xF0F0F0, 0xAEAEAE, 0xBCBCBC,
            0xDDAF75, 0xFFFFFF, 0xF8F8F8, 0xFCF7EF, 0x1E1E1E, 0x000000, 0x39260D, 0xE5E2DD};
}

constexpr TColor RibbonStripColor = 0xF0F0F0;       // the strip's own colour at creation
constexpr TColor RibbonTabPanelColor = 0xF0F0F0;    // page panel background
constexpr TColor RibbonTabPanelFrameColor = 0xAEAEAE;

// ---------------------------------------------------------------------------------------------
// Push button (VistaQuadButton)
// ---------------------------------------------------------------------------------------------

enum class TVistaButtonStyle { sBLUE, sGRAY, sSILVER };
enum class TVistaFaceState { Normal, Hover, Pressed, Disabled };

// Two gradients: c1 (top) to c2 over the upper half, c3 to c4 over the lower part.
struct TVistaFaceColors {
    TColor c1, c2, c3, c4, frame;
};

constexpr TVistaFaceColors VistaButtonFaceColors(TVistaFaceState state, TVistaButtonStyle style)
{
    if (state == TVistaFaceState::Disabled)
        return {0xD9D9D9, 0xC1C1C1, 0xC1C1C1, 0xD9D9D9, 0x818181};
    switch (state) {
    case TVistaFaceState::Pressed:
        switch (style) {
        case TVistaButtonStyle::sBLUE: return {0xAAD5FD, 0x60ADFA, 0x3798F8, 0x7DCCFA, 0x0072E2};
        case TVistaButtonStyle::sGRAY: return {0xE6E2CF, 0xE0D9C5, 0xD7CEB3, 0xDBD5B9, 0x818181};
        case TVistaButtonStyle::sSILVER: return {0xCDC6BD, 0xB9AEA2, 0xA99C8F, 0xCEC7BF, 0x968A7C};
        }
        break;
    case TVistaFaceState::Hover:
        switch (style) {
        case TVistaButtonStyle::sBLUE: return {0xD9FCFF, 0x93E7FF, 0x49D6FF, 0x82E2FF, 0x269FEF};
        case TVistaButtonStyle::sGRAY: return {0xF8F1EE, 0xF4ECE5, 0xE6E2CF, 0xE0D9C5, 0xA98832};
        case TVistaButtonStyle::sSILVER: return {0xEEECEB, 0xDDDAD5, 0xCFC7C0, 0xE2DFDA, 0x969795};
        }
        break;
    default:
        break;
    }
    switch (style) {
    case TVistaButtonStyle::sGRAY: return {0xFCFCFC, 0xEBEBEB, 0xDCDCDC, 0xCFCED0, 0x707070};
    case TVistaButtonStyle::sSILVER: return {0xF4F2F0, 0xEDEAE7, 0xE2DEDA, 0xD5CFC8, 0xB2A79A};
    case TVistaButtonStyle::sBLUE: break;
    }
    return {0xFCEEDE, 0xF6DBC3, 0xF4D1B3, 0xF9E2CE, 0xD99D6F};
}

constexpr TColor VistaButtonFocusFrame(TVistaButtonStyle style)
{
    return style == TVistaButtonStyle::sBLUE ? TColor(0x0072E2) : TColor(0xA48536);
}

constexpr TColor VistaButtonCaptionColor(TVistaButtonStyle style)
{
    switch (style) {
    case TVistaButtonStyle::sGRAY: return 0x000000;
    case TVistaButtonStyle::sSILVER: return 0x020000;
    case TVistaButtonStyle::sBLUE: break;
    }
    return 0x512C13;
}

constexpr TColor VistaButtonFontColor = 0x512C13;
constexpr TColor VistaDisabledCaption = 0x808080;

// ---------------------------------------------------------------------------------------------
// Check box (VistaQuadCheckBox)
// ---------------------------------------------------------------------------------------------

enum class TVistaCheckStyle { sBLUE, sGRAY };

struct TVistaCheckColors {
    TColor top, bottom, frame, focus, hover, mark;
};

constexpr TVistaCheckColors VistaCheckColors(TVistaCheckStyle style, bool enabled)
{
    if (!enabled)
        return {0xC1C1C1, 0xD9D9D9, 0x818181, 0x818181, 0x818181, 0x818181};
    if (style == TVistaCheckStyle::sGRAY)
        return {0xCECAC5, 0xEEECEC, 0x707070, 0xA98832, 0xF9DA61, 0x6D5C53};
    return {0xF6DBC3, 0xFCEEDE, 0xD99D6F, 0x0072E2, 0x0099FF, 0x512C13};
}

constexpr TColor VistaCheckHighLightCaption = 0x7C5E4B;
constexpr TColor VistaCheckDisabledCaption = 0x818181;
