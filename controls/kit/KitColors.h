/*
 * Colours sit in constexpr values and records, grouped by control family. The style functions pick
 * a whole record with a switch on their enumeration. The default style's record is returned after
 * the switch, so any value the switch does not list also gets it.
 */
#pragma once
// The kit's colour sets, all in one place, as stored colours (0x00BBGGRR). Controls read their
// start values and style tables from here; ColorConv.h turns them into QColor when painting.
#include "store/TColor.h"

// The ribbon look's styles, shared by the tab strip and the ribbon pop-up menu.
enum class TZelvoRibbonStyle { rsSilver, rsBlack, rsOffice2010, rsWindows7, rsSymphony };

namespace KitColor {

// ToQColor takes red from the lowest byte, so Blue, 0xFF0000, becomes QColor(0, 0, 255).
inline constexpr TColor White = 0xFFFFFF;
inline constexpr TColor Black = 0x000000;
inline constexpr TColor Blue = 0xFF0000;

// ---- Edits, masked edit, combo box

namespace Edit {
// This value is repeated as DsgBorderColor, as the second collapse-bar scheme's LineColor and as a
// tab frame. The copies are separate constants, so changing one leaves the others alone.
inline constexpr TColor Border = 0xC2AE9F;
// TDsgEditLook starts its FocusColor here. The same value recurs in the list styles' mods pair and
// the collapse bar's second scheme.
inline constexpr TColor Focus = 0xFCF5EC;
// TDsgEditLook's FocusOut returns the background to this value.
inline constexpr TColor Back = White;
inline constexpr TColor Arrow = 0x5B391E;
} // namespace Edit

// ---- Hint window

namespace Hint {
inline constexpr TColor Color1 = 0xFEFEFE;
inline constexpr TColor Color2 = 0xF0E5E4;
inline constexpr TColor Color2Windows7 = 0xF7ECE4;
inline constexpr TColor Line = 0x767676;
inline constexpr TColor Font = 0x202020;
} // namespace Hint

// ---- Link labels

namespace Link {
inline constexpr TColor Font = Blue;
} // namespace Link

// ---- Menu colour schemes (TMenuColors, 28 colours in the order of the record)

struct TMenuScheme {
    // The 28 fields are filled by position, so moving or inserting one shifts every scheme's
    // colours.
    TColor GutterColor, LineColor, ItemBackColor, ItemFontColor, ItemHintColor, ItemFontDisabled;
    TColor ItemHoverColor1, ItemHoverColor2, ItemHoverColor3, ItemHoverColor4, ItemHoverFrame;
    TColor ItemDownColor1, ItemDownColor2, ItemDownColor3, ItemDownColor4, ItemDownFrame;
    TColor MenuBackColor, MenuFontColor, MenuHoverFontColor, MenuFrameColor;
    TColor MenuHoverColor1, MenuHoverColor2, MenuHoverFrame;
    TColor ToolBarBackColor, ToolBarFrame, CheckedFrame, CheckedColor, CheckedArrow;
};

namespace Menu {
inline constexpr TMenuScheme Blue{0xEFEFEF, 0xC6C7C6, 0xFFFBFF, 0x6E1500, 0x4F4D4C, 0x8D8D8D,
                                  0xE8FDFF, 0x95E3FF, 0x4CD8FF, 0x9DE6FF, 0x89BBCE,
                                  0x72B1FB, 0x4085EC, 0x0B5AE1, 0x4C9FFC, 0x44657A,
                                  0xEBD0BA, 0x6E1500, 0x6E1500, 0x868686,
                                  0xC8F4FF, 0x79DCFF, 0x69BDFF,
                                  0xF5E9DF, 0xCEA27E, 0x3695F2, 0x99E9FD, 0x7A3330};
// The schemes no window uses: the blue one's hover and down faces over their own backgrounds.
inline constexpr TMenuScheme Silver{0xEEEEEE, 0xC5C5C5, 0xFAFAFA, 0x202020, 0x4C4C4C, 0x8D8D8D,
                                    0xE8FDFF, 0x95E3FF, 0x4CD8FF, 0x9DE6FF, 0x89BBCE,
                                    0x72B1FB, 0x4085EC, 0x0B5AE1, 0x4C9FFC, 0x44657A,
                                    0xE5E0DD, 0x202020, 0x202020, 0x868686,
                                    0xC8F4FF, 0x79DCFF, 0x69BDFF,
                                    0xF2EFED, 0xB5ADA8, 0x3695F2, 0x99E9FD, 0x404040};
// Shares Blue's hover faces, down faces, menu hover colours and checked fill.
inline constexpr TMenuScheme Sand{0xE9F3F6, 0xB8C9CF, 0xF5FBFD, 0x1E3F5B, 0x4C5A66, 0x8D8D8D,
                                  0xE8FDFF, 0x95E3FF, 0x4CD8FF, 0x9DE6FF, 0x89BBCE,
                                  0x72B1FB, 0x4085EC, 0x0B5AE1, 0x4C9FFC, 0x44657A,
                                  0xC6DDE6, 0x1E3F5B, 0x1E3F5B, 0x868686,
                                  0xC8F4FF, 0x79DCFF, 0x69BDFF,
                                  0xE2EEF2, 0x8FB1BE, 0x3695F2, 0x99E9FD, 0x1E3F5B};
// Flat gives its hover and down faces one colour each, so a gradient between them is drawn solid.
inline constexpr TMenuScheme Flat{0xFFFFFF, 0xC0C0C0, 0xFFFFFF, 0x000000, 0x404040, 0x8D8D8D,
                                  0xF2E1CC, 0xF2E1CC, 0xF2E1CC, 0xF2E1CC, 0xC58E4A,
                                  0xE8C9A4, 0xE8C9A4, 0xE8C9A4, 0xE8C9A4, 0xB27326,
                                  0xF0F0F0, 0x000000, 0x000000, 0x808080,
                                  0xF2E1CC, 0xF2E1CC, 0xC58E4A,
                                  0xF0F0F0, 0xC0C0C0, 0xB27326, 0xF2E1CC, 0x000000};
// From Flat onwards, each scheme brings its own hover and down faces.
inline constexpr TMenuScheme Modern{0xF4F4F4, 0xD0D0D0, 0xFFFFFF, 0x333333, 0x666666, 0xA0A0A0,
                                    0xFBF1E6, 0xF7E3CC, 0xF2D3B0, 0xF7E3CC, 0xE0B27A,
                                    0xF2D3B0, 0xE8BC88, 0xDDA461, 0xE8BC88, 0xB57A38,
                                    0xFAFAFA, 0x333333, 0x333333, 0xB0B0B0,
                                    0xFBF1E6, 0xF2D3B0, 0xE0B27A,
                                    0xFAFAFA, 0xD8D8D8, 0xB57A38, 0xF7E3CC, 0x333333};
// ItemFontColor equals Edit::Arrow and PopupMenu::Office's FontColor.
inline constexpr TMenuScheme Office{0xF7EFE9, 0xC5B7AD, 0xFFFAF6, 0x5B391E, 0x6E5A4C, 0x8D8D8D,
                                    0xDBECFD, 0xB8DEFD, 0x68CEFF, 0x9EEFFF, 0x00B7FF,
                                    0x7BDBF4, 0x57BBF5, 0x299BC2, 0x57BBF5, 0x2F7FA3,
                                    0xF0E2D6, 0x5B391E, 0x5B391E, 0x9F8A79,
                                    0xDBECFD, 0x68CEFF, 0x00B7FF,
                                    0xF6EDE5, 0xD6C0AE, 0x299BC2, 0x9EEFFF, 0x5B391E};
} // namespace Menu

// ---- Tool bar: its own start colours before a designer is bound

namespace ToolBar {
inline constexpr TColor BackColor = 0xFFDBBF;
inline constexpr TColor Frame = 0xDEAE6A;
} // namespace ToolBar

// ---- Ribbon pop-up menu colour styles

struct TPopupMenuScheme {
    // The fields are filled by position; each set below lists all 15.
    TColor BackColor, LineColor, FontColor, HintColor, FontDisabled;
    TColor HoverColor1, HoverColor2, HoverColor3, HoverColor4;
    TColor CheckColor1, CheckColor2, CheckColor3, CheckColor4;
    TColor HoverFrame, CheckFrame;
};

namespace PopupMenu {
// In every set the check colours mirror each other: CheckColor1 equals CheckColor4, and
// CheckColor2 equals CheckColor3.
inline constexpr TPopupMenuScheme Silver{0xFAFAFA, 0xC5C5C5, 0x020000, 0x020000, 0x838180,
                                         0xF7EDE0, 0xF3E1CC, 0xEACEAA, 0xF2E3CE,
                                         0xEEDABF, 0xE5C8A0, 0xE5C8A0, 0xEEDABF,
                                         0xDDAF75, 0xB37B35};
inline constexpr TPopupMenuScheme Black{0xFAFAFA, 0x525252, 0x000000, 0x000000, 0x7D7D7D,
                                        0xD2D2D2, 0xC3C3C3, 0xADADAD, 0xD8D8D8,
                                        0xA5A5A5, 0xB0B0B0, 0xB0B0B0, 0xA5A5A5,
                                        0x9F9F9F, 0x676767};
// rsOffice2010, rsWindows7 and rsSymphony share one set.
inline constexpr TPopupMenuScheme Office{0xFAFAFA, 0xC5C5C5, 0x5B391E, 0x5B391E, 0x8D8D8D,
                                         0xDBECFD, 0xB8DEFD, 0x68CEFF, 0x9EEFFF,
                                         0x7BDBF4, 0x57BBF5, 0x57BBF5, 0x7BDBF4,
                                         0x00B7FF, 0x299BC2};
} // namespace PopupMenu

// ---- Gradient panel

struct TGradColors {
    TColor Start, End, Line;
};

namespace GradPanel {
// These start colours repeat the first Styles row.
inline constexpr TColor StartColor = 0xFFEADC;
inline constexpr TColor EndColor = 0xFFD3B1;
inline constexpr TColor LineColor = 0x7C5E4B;
// In the order of TGradStyle, gsBLUE to gsDARKGRAY (gsDEFAULT takes the panel's own colours).
inline constexpr TGradColors Styles[] = {
    {0xFFEADC, 0xFFD3B1, 0x7C5E4B}, {0xCCE8EF, 0x6ECEF6, 0x7C5E4B}, {0xDFEFDC, 0xA4D29B, 0x7C5E4B},
    {0xDEDEFA, 0xBCBCF5, 0x7C5E4B}, {0xDDE2E6, 0xBEC8CD, 0x7C5E4B}, {0xEEECEB, 0xD3CDCB, 0xAFA99F},
    {0xEBE8D8, 0xD3CAAD, 0x969795}, {0xD99D6F, 0xC17033, 0x7C5E4B}, {0x5898E6, 0x2069D6, 0x7C5E4B},
    {0xBFA152, 0x9E6D20, 0x7C5E4B}, {0x969493, 0x666666, 0x7C5E4B},
};
} // namespace GradPanel

// ---- Collapse bar (TSnapLineColors)

struct TSnapScheme {
    // The nine fields are filled by position.
    TColor StartColor, EndColor, HoverStartColor, HoverEndColor, ArrowColor, ArrowHoverColor;
    TColor CaptionBackColor, LineColor, FontColor;
};

namespace SnapLine {
inline constexpr TSnapScheme Standard{0xF3F1EF, 0xCDC5BE, 0xE7E2DE, 0xA6988E, 0x5A5A5A,
                                      0x000000, 0xF3F1EF, 0xA6988E, 0x000000};
// This scheme takes the edit colours: StartColor and CaptionBackColor equal Edit::Focus, LineColor
// equals Edit::Border, and ArrowColor and FontColor equal Edit::Arrow.
inline constexpr TSnapScheme Windows7{0xFCF5EC, 0xEACDB5, 0xF9E9D5, 0xE3BE9F, 0x5B391E,
                                      0x000000, 0xFCF5EC, 0xC2AE9F, 0x5B391E};
} // namespace SnapLine

} // namespace KitColor

// The families below keep their style enumerations and tables beside their colours; they are
// used by name outside the KitColor namespace.

// ---- Styled list box (ZelvoDsgListBox, ListColors)

enum class TDSGStyle { dsStandard, dsWindows7, dsFlat };

// Same value as KitColor::Edit::Border, but kept as its own constant outside the namespace.
constexpr TColor DsgBorderColor = 0xC2AE9F; // flat frame of the list box and the memo

// The common item painting of every list: bar gradient by selection and focus.
struct TListItemBar {
    TColor top, bottom;
};
constexpr TListItemBar ListItemBarFocused{0xFBF3E5, 0xF7E5C6};
// Selected equals the dsWindows7 style's selected pair.
constexpr TListItemBar ListItemBarSelected{0xEBEBEB, 0xDDDDDD};
// Normal is plain white, like bar1 and bar2 in every style.
constexpr TListItemBar ListItemBarNormal{0xFFFFFF, 0xFFFFFF};

struct TListStyleColors {
    // The ten fields are filled by position in each return below.
    TColor bar1, bar2, selected1, selected2, focused1, focused2, line, lineFocused, mods1, mods2;
};

constexpr TListStyleColors ListStyleColors(TDSGStyle style)
{
    switch (style) {
    case TDSGStyle::dsWindows7:
        // dsWindows7 and dsFlat differ only in their selected and focused pairs. dsFlat gives each
        // pair one colour, so its bars are solid.
        return {0xFFFFFF, 0xFFFFFF, 0xEBEBEB, 0xDDDDDD, 0xFDE8D5, 0xFCD8BA, 0x918B7B, 0xCEA27E, 0xFCF5EC, 0xFCF5EC};
    case TDSGStyle::dsFlat:
        return {0xFFFFFF, 0xFFFFFF, 0xEADACC, 0xEADACC, 0xFFCB9B, 0xFFCB9B, 0x918B7B, 0xCEA27E, 0xFCF5EC, 0xFCF5EC};
    case TDSGStyle::dsStandard:
        break;
    }
    // dsStandard gets this record after the switch, and so does any value the switch does not
    // list.
    return {0xFFFFFF, 0xFFFFFF, 0xF0E8DF, 0xE4D6C5, 0xF4E3CF, 0xECD1AF, 0x918B7B, 0x605B4F, 0xF0F0F0, 0xF0F0F0};
}

// ---- Ribbon tab strip (ZelvoRibbonTabsControl, ZelvoRibbonStyles)

struct TRibbonTabsStyleColors {
    // The 16 fields are filled by position; each return lists 8 per line.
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
        // TabFrameActive equals Edit::Border, TabActive2 equals Edit::Focus, and all three font
        // colours equal Edit::Arrow.
        return {0xF5E8DE, 0xF9F1EC, 0xF9F0EA, 0xF9F0EA, 0xFFFDFB, 0xFCF5EC, 0xC2AE9F, 0xD5C8BD,
                0x00B7FF, 0xFFFFFF, 0xFBF4F0, 0xFCFEFF, 0x5B391E, 0x5B391E, 0x5B391E, 0xF5E9DF};
    case TZelvoRibbonStyle::rsSymphony:
        return {0xA7864E, 0xB3925B, 0xDFC9A4, 0xC8B088, 0xEEE4DB, 0xE8D8BD, 0x705F45, 0x705F45,
                0x705F45, 0xF2EAE3, 0xC2A87C, 0xD8CDBE, 0xEDEBE4, 0x12100A, 0x16140E, 0x957E5C};
    case TZelvoRibbonStyle::rsSilver:
        break;
    }
    // rsSilver, and any unlisted value, end here.
    return {0xF2F2F2, 0xE2E2E2, 0xF7EDE0, 0xF3E1CC, 0xFBFBFB, 0xF0F0F0, 0xAEAEAE, 0xBCBCBC,
            0xDDAF75, 0xFFFFFF, 0xF8F8F8, 0xFCF7EF, 0x1E1E1E, 0x000000, 0x39260D, 0xE5E2DD};
}

constexpr TColor RibbonStripColor = 0xF0F0F0;       // the strip's own colour at creation
constexpr TColor RibbonTabPanelColor = 0xF0F0F0;    // page panel background
// Same value as rsSilver's TabFrameActive.
constexpr TColor RibbonTabPanelFrameColor = 0xAEAEAE;

// ---- Push button (VistaQuadButton)

enum class TVistaButtonStyle { sBLUE, sGRAY, sSILVER };
enum class TVistaFaceState { Normal, Hover, Pressed, Disabled };

// Two gradients: c1 (top) to c2 over the upper half, c3 to c4 over the lower part.
struct TVistaFaceColors {
    TColor c1, c2, c3, c4, frame;
};

// Disabled is checked first and ignores the style. Pressed and Hover choose by style. Normal goes
// to the third switch, and sBLUE's Normal face is the final return. For example, Hover with sGRAY
// yields frame 0xA98832.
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
        // A style that is none of the three falls through to the Normal switch and then to the
        // sBLUE record.
        break;
    case TVistaFaceState::Hover:
        switch (style) {
        case TVistaButtonStyle::sBLUE: return {0xD9FCFF, 0x93E7FF, 0x49D6FF, 0x82E2FF, 0x269FEF};
        case TVistaButtonStyle::sGRAY: return {0xF8F1EE, 0xF4ECE5, 0xE6E2CF, 0xE0D9C5, 0xA98832};
        case TVistaButtonStyle::sSILVER: return {0xEEECEB, 0xDDDAD5, 0xCFC7C0, 0xE2DFDA, 0x969795};
        }
        break;
    // Normal, and any other state, takes the style's resting face below.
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
    // sBLUE's focus frame equals its Pressed frame; sGRAY and sSILVER share the other value.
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

// Same as the sBLUE caption returned by VistaButtonCaptionColor.
constexpr TColor VistaButtonFontColor = 0x512C13;
constexpr TColor VistaDisabledCaption = 0x808080;

// ---- Check box (VistaQuadCheckBox)

enum class TVistaCheckStyle { sBLUE, sGRAY };

constexpr TColor VistaCheckFontColor = 0x000000;

struct TVistaCheckColors {
    TColor top, bottom, frame, focus, hover, mark;
};

// Disabled ignores the style. Any style other than sGRAY gets the last record.
constexpr TVistaCheckColors VistaCheckColors(TVistaCheckStyle style, bool enabled)
{
    // The top and bottom colours are the disabled button's first two, swapped; frame, focus, hover
    // and mark all take the disabled button's frame colour.
    if (!enabled)
        return {0xC1C1C1, 0xD9D9D9, 0x818181, 0x818181, 0x818181, 0x818181};
    if (style == TVistaCheckStyle::sGRAY)
        return {0xCECAC5, 0xEEECEC, 0x707070, 0xA98832, 0xF9DA61, 0x6D5C53};
    // Top and bottom are the sBLUE button's Normal c2 and c1. The frame equals that button's
    // Normal frame, the focus equals its focus frame, and the mark equals its caption.
    return {0xF6DBC3, 0xFCEEDE, 0xD99D6F, 0x0072E2, 0x0099FF, 0x512C13};
}

// Same value as GradPanel::LineColor.
constexpr TColor VistaCheckHighLightCaption = 0x7C5E4B;
// Same value as the disabled check frame.
constexpr TColor VistaCheckDisabledCaption = 0x818181;
