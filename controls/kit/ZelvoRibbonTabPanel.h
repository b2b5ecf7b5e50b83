#pragma once
#include "store/TColor.h"

#include <QWidget>

// A page panel with a frame that matches the ribbon strip: left, right and bottom edge, open at
// the top where the active tab meets it.
class TZelvoRibbonTabPanel : public QWidget {
    Q_OBJECT
public:
    explicit TZelvoRibbonTabPanel(QWidget* parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor value);
    bool ShowFrame() const { return FShowFrame; }
    void SetShowFrame(bool value);
    // Keeps the panel at (0, 25) whatever moves it.
    bool AutoAlign() const { return FAutoAlign; }
    void SetAutoAlign(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    TColor FColor;
    TColor FFrameColor;
    bool FShowFrame = true;
    bool FAutoAlign = true;
};
