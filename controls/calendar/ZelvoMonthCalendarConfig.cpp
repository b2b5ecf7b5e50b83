/*
 * Applies two fixed setups to a month calendar. The main-window setup drops the today link, focus
 * frame and tab stop and sets its own caption, background and frame colours. The drop-down setup
 * shows the today link and takes a tab stop.
 */
#include "controls/calendar/ZelvoMonthCalendarConfig.h"

#include "controls/calendar/ZelvoMonthCalendar.h"

void ConfigureMainWindowMonthCalendar(TZelvoMonthCalendar& calendar)
{
    calendar.SetShowTodayLink(false);
    calendar.SetShowFocusFrame(false);
    calendar.SetTabStop(false);
    calendar.SetShowKW(true);
    calendar.SetShowNaviButtons(true);
    // The colours are edited on a copy and written back with one SetColors, so all eight changes
    // cause one redraw.
    TMonthColorSet colors = calendar.CalendarColors()->Colors();
    auto set = [&](TMonthColor which, TColor value) { colors[static_cast<int>(which)] = value; };
    set(TMonthColor::CaptionColor1, 0xFBF3E5);
    set(TMonthColor::CaptionColor2, 0xF8E8CE);
    set(TMonthColor::CaptionColor3, 0xF7E5C7);
    set(TMonthColor::CaptionColor4, 0xF9EEDA);
    set(TMonthColor::BackColor, 0xFEFDFB);
    set(TMonthColor::DateTextColor, 0xFEFDFB);
    set(TMonthColor::LinkBackColor, 0xFEFDFB);
    set(TMonthColor::FrameColor, 0xBA998C);
    calendar.CalendarColors()->SetColors(colors);
}

void ConfigureDropDownMonthCalendar(TZelvoMonthCalendar& calendar)
{
    calendar.SetShowKW(true);
    calendar.SetShowTodayLink(true);
    calendar.SetTabStop(true);
    calendar.SetShowFocusFrame(false);
}
