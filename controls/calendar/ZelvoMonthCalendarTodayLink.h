/*
 * Declares the link widget the calendar owns. It keeps the caption and three colours set from
 * outside, tracks hovering in FEnter to switch its look, and reports a left click inside as
 * Clicked.
 */
#pragma once
#include "store/TColor.h"

#include <QWidget>

// "Heute: …" at the bottom of the month navigation calendar.
class TCalendarTodayLink : public QWidget {
    Q_OBJECT
public:
    explicit TCalendarTodayLink(QWidget* parent);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    void SetColors(TColor back, TColor link, TColor hot);

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString FCaption;
    TColor FBackColor = 0xF2F4F4;
    TColor FLinkColor = 0x96724A;
    TColor FLinkSelColor = 0x7C603C;
    bool FEnter = false;
};
