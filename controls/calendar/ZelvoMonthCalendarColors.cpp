/*
 * Holds the default colour set and a colour object that announces each change through
 * OnChangeColors, so the owning calendar reloads all its colours.
 */
#include "controls/calendar/ZelvoMonthCalendarColors.h"

TMonthColorSet DefaultMonthCalendarColors()
{
    // Values follow TMonthColor order, index 0 through 21.
    return {0xEEEDEA, 0xDFDDD7, 0xDCDAD3, 0xEEEDEA, // caption, another month
            0xECF2E4, 0xD2E0C0, 0xCEDEBB, 0xE2EBD7, // caption, the current month
            0xF2F4F4, 0x673500, 0x827264, 0xDD9B60, 0xF9F9F9, 0x837A7A, 0x2D3A7E,
            0x754A2F, 0x6A5A43, 0x4D4130, 0xF2F4F4, 0x96724A, 0x7C603C, 0xE2EBD7};
}

TMonthCalendarColors::TMonthCalendarColors(QObject* parent)
    : QObject(parent), FColors(DefaultMonthCalendarColors())
{
}

void TMonthCalendarColors::SetColor(TMonthColor which, TColor value)
{
    // There is no range check: `which` must be a TMonthColor value. Each single change emits its
    // own signal.
    FColors[static_cast<int>(which)] = value;
    emit OnChangeColors();
}

void TMonthCalendarColors::SetDefaultColors()
{
    FColors = DefaultMonthCalendarColors();
    emit OnChangeColors();
}

void TMonthCalendarColors::SetColors(const TMonthColorSet& colors)
{
    FColors = colors;
    emit OnChangeColors();
}
