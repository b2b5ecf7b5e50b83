/*
 * Declares the arrow button of the calendar's title bar, which points back or forward and emits
 * Clicked on a completed left click.
 */
#pragma once
#include "store/TColor.h"

#include <QWidget>

enum class TCalButtonMode { bmCalBack, bmCalNext };

// The arrow buttons of the month navigation calendar's title bar.
class TCalendarButton : public QWidget {
    Q_OBJECT
public:
    TCalendarButton(TCalButtonMode mode, QWidget* parent);

    TCalButtonMode Mode() const { return FMode; }
    void SetColors(TColor normal, TColor hot);

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TCalButtonMode FMode;
    // These defaults equal the ButtonColor and ButtonSelColor entries of the default colour set.
    TColor FColor = 0x6A5A43;
    TColor FSelColor = 0x4D4130;
    bool FEnter = false;
    bool FDown = false;
};
