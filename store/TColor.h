#pragma once
#include <cstdint>

// A colour as the data files and settings know it: 0x00BBGGRR, blue in the high byte.
// Widgets convert it at the painting edge (controls/kit/ColorConv.h), nowhere else.
using TColor = std::uint32_t;

constexpr TColor RGBColor(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
