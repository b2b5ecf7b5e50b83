#pragma once
#include "controls/calendar/ZelvoMonthCalendarColors.h"

#include <QSize>
#include <QString>

class QPainter;

// Everything the month calendar's background image shows: frame, title bar, weekday header,
// week numbers and the focus frame. The day cells paint themselves on top.
struct TMonthBackground {
    QSize Size;
    TMonthColorSet Colors = DefaultMonthCalendarColors();
    QString Caption;
    int Year = 0;
    int Month = 0;
    bool CurrentMonth = false; // the title uses the "today" gradients
    bool Frame = true;
    bool ShowKW = true;
    bool FocusFrame = false;
};

void PaintMonthCalendarBackground(QPainter& painter, const TMonthBackground& b);
