#pragma once
#include "store/TColor.h"

#include <QObject>
#include <array>

// The 22 colours of the month navigation calendar, in their published order.
enum class TMonthColor {
    CaptionColor1, CaptionColor2, CaptionColor3, CaptionColor4,
    CaptionTodayColor1, CaptionTodayColor2, CaptionTodayColor3, CaptionTodayColor4,
    BackColor, TextColor, FrameColor, DateBackColor, DateTextColor, WeekTextColor, SundayColor,
    NowFrameColor, ButtonColor, ButtonSelColor, LinkBackColor, LinkColor, LinkSelColor, QuickNowColor,
};
constexpr int MonthColorCount = 22;
using TMonthColorSet = std::array<TColor, MonthColorCount>;

TMonthColorSet DefaultMonthCalendarColors();

inline TColor ColorOf(const TMonthColorSet& set, TMonthColor which)
{
    return set[static_cast<int>(which)];
}

// Colour set owned by a calendar; every change is announced so the calendar redraws completely.
class TMonthCalendarColors : public QObject {
    Q_OBJECT
public:
    explicit TMonthCalendarColors(QObject* parent = nullptr);

    TColor Color(TMonthColor which) const { return ColorOf(FColors, which); }
    void SetColor(TMonthColor which, TColor value);
    const TMonthColorSet& Colors() const { return FColors; }
    // Several colours at once, announced once.
    void SetColors(const TMonthColorSet& colors);
    void SetDefaultColors();

signals:
    void OnChangeColors();

private:
    TMonthColorSet FColors;
};
