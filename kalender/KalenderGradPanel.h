#pragma once
// Caption panel of the main window: a two-colour gradient with edge lines and a caption; the status
// bar also shows the date, the calendar week and the time at its right end and keeps them current.
// Stands in for the kit's gradient panel until the kit has one.
#include "store/TColor.h"

#include <QDateTime>
#include <QWidget>

class QTimer;

// Top-left corner of the status text: 4 pixels from the right edge, and 1 pixel above the text
// centred on the panel's middle.
constexpr QPoint StatusTextTopLeft(QSize panel, QSize text)
{
    return {panel.width() - text.width() - 4, panel.height() / 2 - text.height() / 2 - 1};
}

class TKalenderGradPanel : public QWidget {
    Q_OBJECT
public:
    explicit TKalenderGradPanel(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    void SetColors(TColor startColor, TColor endColor, TColor lineColor, TColor fontColor);
    void SetVertical(bool value);
    void SetLines(bool left, bool right, bool top, bool bottom);
    // Date, week and time at the right end, checked every second.
    void SetShowStatus(bool value);
    bool ShowStatus() const { return FShowStatus; }
    // The status text now shown; empty without ShowStatus.
    QString StatusText() const { return FShowStatus ? FStatusText : QString(); }
    // The one-second check, open for tests.
    void CheckClock();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FCaption;
    TColor FStartColor = 0x9E6D20;
    TColor FEndColor = 0xBD9F50;
    TColor FLineColor = 0xBA998C;
    TColor FFontColor = 0xFEFEFE;
    bool FVertical = false;
    bool FLeftLine = false;
    bool FRightLine = false;
    bool FTopLine = false;
    bool FBottomLine = false;
    bool FShowStatus = false;
    QString FStatusText;
    QTimer* FTimer;
};
