#pragma once
#include <QPixmap>
#include <QPoint>
#include <QWidget>

// The window's background picture. Pressing a mouse button on it moves the whole window, as a
// caption bar would; the window system does the move where it can, else the widget follows the
// mouse itself.
class TScreenImage : public QWidget {
    Q_OBJECT
public:
    explicit TScreenImage(const QPixmap& picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap FPicture;
    bool FDragging = false;
    QPoint FPressGlobal;
    QPoint FWindowStart;
};

// Where a window dragged from windowStart lands when the mouse went from pressGlobal to nowGlobal.
QPoint DraggedWindowPos(const QPoint& windowStart, const QPoint& pressGlobal, const QPoint& nowGlobal);
