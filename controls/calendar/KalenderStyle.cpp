/*
 * Builds an upright, non-underlined Arial font of the given point size and weight.
 */
#include "controls/calendar/KalenderStyle.h"

QFont KalenderFont(int pointSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}
