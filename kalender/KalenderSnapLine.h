#pragma once
// The bar on top of the month calendar's panel: a click shrinks the panel to the bar or gives it its
// height back. Stands in for the kit's collapse bar until the kit has one.
#include <QWidget>

class TKalenderSnapLine : public QWidget {
    Q_OBJECT
public:
    explicit TKalenderSnapLine(QWidget* parent);

    bool Collapsed() const { return FCollapsed; }
    // Performs a click, for the owner's key.
    void DoClick();

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void UpdateHint();

    static constexpr int SnapSize = 8;
    bool FCollapsed = false;
    bool FHover = false;
    int FParentHeight = 0;
};
