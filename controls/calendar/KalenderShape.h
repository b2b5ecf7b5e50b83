#pragma once
#include "store/TColor.h"

#include <QWidget>

// The one-pixel line that underlines the hovered entry of a day cell. It belongs to the calendar
// and lies above the cells; it lets the mouse through so the cell below keeps its hover.
class TKalenderShape : public QWidget {
    Q_OBJECT
public:
    explicit TKalenderShape(QWidget* parent = nullptr);

    void SetPenColor(TColor color);
    TColor PenColor() const { return FPenColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor FPenColor = 0;
};
