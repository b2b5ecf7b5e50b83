#pragma once
#include "store/TColor.h"

// Colours of the appointment calendar and its day cells, 0x00BBGGRR.
namespace KalenderColor {
constexpr TColor Frame = 0xBA998C;         // cell frames, grey texts, days of other months
constexpr TColor FocusFrame = 0x3785F0;    // frame of the selected day while the calendar has the focus
constexpr TColor Text = 0x663200;          // day numbers and header texts
constexpr TColor Done = 0xC3B9AF;          // done entries
constexpr TColor TodayFrom = 0xDAEFCD;     // today band, top
constexpr TColor TodayTo = 0xC1E4AA;       // today band, bottom
constexpr TColor TitleFrom = 0x9E6D20;     // title row, left
constexpr TColor TitleTo = 0xBD9F50;       // title row, right
constexpr TColor TitleText = 0xFEFEFE;
constexpr TColor AreaFrom = 0xFBF3E5;      // cell area, top
constexpr TColor AreaTo = 0xFFFFFF;        // cell area, bottom
constexpr TColor HeaderFrom = 0xFBF3E5;    // weekday header, top
constexpr TColor HeaderTo = 0xF7E5C6;      // weekday header, bottom
constexpr TColor Black = 0x000000;
} // namespace KalenderColor
