#pragma once
// Date steps and hints of the main window, as plain functions.
#include "controls/calendar/TerminKalenderTypes.h"

#include <QDateTime>
#include <QString>

struct TNavigationHints {
    QString Back;
    QString Now;
    QString Next;
};

// Hints of TB_Back, TB_Now and TB_Next for the view mode.
TNavigationHints NavigationHints(TermKal::TKalenderMode mode);

// One week (week view) or one month (month view) back (direction < 0) or on; a month step keeps
// the day of the month and clamps it to the last day of a shorter month. A step out of the years
// 1 to 9999 gives the date back unchanged.
QDateTime StepKalenderDatum(const QDateTime& datum, TermKal::TKalenderMode mode, int direction);

// Left edge of the month calendar centred in its panel; 0 when the panel is narrower.
constexpr int MonthCalendarLeft(int panelWidth, int calendarWidth)
{
    return panelWidth < calendarWidth ? 0 : panelWidth / 2 - calendarWidth / 2;
}
