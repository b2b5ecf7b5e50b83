#pragma once
#include "controls/kit/ColorConv.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>

inline TColor PixelOf(const QImage& image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

// Gradients are interpolated, so rows next to the edges may differ by a step or two.
inline bool NearColor(TColor a, TColor b, int tolerance = 3)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

inline QImage Grab(QWidget& widget)
{
    QApplication::processEvents();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether some pixel of the area has exactly the colour (text is anti-aliased at its edges only).
inline bool HasPixel(const QImage& image, const QRect& area, TColor color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelOf(image, x, y) == color)
                return true;
    return false;
}

// Text drawn without anti-aliasing, so its pixels carry exactly the pen colour.
inline void PlainTextFont(QWidget& widget)
{
    QFont font = widget.font();
    font.setStyleStrategy(QFont::NoAntialias);
    widget.setFont(font);
}
