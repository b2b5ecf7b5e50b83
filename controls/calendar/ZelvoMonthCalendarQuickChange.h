#pragma once
#include "store/TColor.h"

#include <QDate>
#include <QWidget>
#include <array>

class QLabel;

// The quick chooser of the month navigation calendar: twelve month names (mode 1) or twelve
// years around the shown one (mode 2). It only reports the choice; the calendar applies it.
class TCalendarQuickChange : public QWidget {
    Q_OBJECT
public:
    TCalendarQuickChange(QWidget* parent, TColor backColor, TColor textColor, TColor nowColor);

    int Mode() const { return FMode; }
    // Mode 1 months, 2 years. ExDate is the 1st of the shown month, today marks the current entry.
    void Setup(int mode, const QDate& exDate, const QDate& today);
    QDate ExDate() const { return FExDate; }
    // Value of label 0 … 11: a month (mode 1) or a year (mode 2).
    int ValueAt(int index) const;
    QWidget* Label(int index) const;

signals:
    void Chosen(int mode, int value);
    void CloseRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TColor FBackColor, FTextColor, FNowColor;
    int FMode = 0;
    QDate FExDate;
    std::array<QWidget*, 12> FLabels{};
};
