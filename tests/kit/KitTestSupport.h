#pragma once
// Small helpers of the kit's widget tests: single pixels of grabbed pictures, compared with a
// tolerance where gradients are interpolated.
#include "controls/kit/ColorConv.h"

#include <QImage>
#include <QWidget>
#include <cstdlib>

inline TColor PixelOf(const QImage& image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

inline bool NearColor(TColor a, TColor b, int tolerance = 4)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

#define EXPECT_NEAR_COLOR(actual, expected)                                                        \
    EXPECT_TRUE(NearColor((actual), (expected))) << std::hex << "0x" << (actual) << " vs 0x" << (expected)
