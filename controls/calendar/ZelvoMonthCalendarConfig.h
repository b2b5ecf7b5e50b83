#pragma once

class TZelvoMonthCalendar;

// The main window's navigation calendar: 180 x 174, week numbers and arrows, no today link,
// no focus frame, not a tab stop, in the main window's blue-tinted colours.
void ConfigureMainWindowMonthCalendar(TZelvoMonthCalendar& calendar);

// The date picker's drop-down calendar: the defaults (180 x 180, week numbers, today link,
// tab stop) without the focus frame.
void ConfigureDropDownMonthCalendar(TZelvoMonthCalendar& calendar);
