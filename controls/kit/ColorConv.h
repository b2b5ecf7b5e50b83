#pragma once
#include "store/TColor.h"

#include <QColor>

// The one place where a stored 0x00BBGGRR colour becomes a QColor.
inline QColor ToQColor(TColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline TColor FromQColor(const QColor& c)
{
    return RGBColor(c.red(), c.green(), c.blue());
}
