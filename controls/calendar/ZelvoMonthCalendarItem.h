#pragma once
#include "controls/calendar/ZelvoMonthCalendarColors.h"

#include <QWidget>

// One day cell of the month navigation calendar (20 x 20). The calendar sets its flags and
// colours on every layout; the cell only paints them and reports clicks (press and release on
// the cell, as a button does).
class TCalendarItem : public QWidget {
    Q_OBJECT
public:
    TCalendarItem(int tag, QWidget* parent);

    struct TFlags {
        bool Sunday = false;    // Sunday or holiday colour
        bool IsToday = false;
        bool IsCalDate = false;
        bool MultiDate = false;
        bool Selected = false;
        bool operator==(const TFlags&) const = default;
    };

    int Tag() const { return FTag; }
    const TFlags& Flags() const { return FFlags; }
    void SetFlags(const TFlags& flags);
    void SetColors(const TMonthColorSet& colors);
    bool MouseOver() const { return FEnter; }

signals:
    void Clicked(int tag);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int FTag;
    TFlags FFlags;
    TMonthColorSet FColors;
    bool FEnter = false;
    bool FDown = false; // left button pressed on this cell
};
