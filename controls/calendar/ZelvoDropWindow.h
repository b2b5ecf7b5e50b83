#pragma once
// A borderless window that drops down from a control and stays above the other windows. It is a
// Qt pop-up: a press outside it closes it, and it reports where that press landed so that its
// owner can tell a press on its own opening button from one elsewhere.
#include <QWidget>

class TZelvoDropWindow : public QWidget {
    Q_OBJECT
public:
    // `owner` is the control it drops down from; it owns the window and outlives nothing of it.
    explicit TZelvoDropWindow(QWidget* owner);

    // Asks the window to close after the current event has been handled, never from inside it.
    void PostCloseRequest();

signals:
    // A mouse press outside the window is closing it; `globalPos` is where it landed.
    void Deactivated(QPoint globalPos);
    // The window has closed, for whatever reason.
    void Closed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool FClosePosted = false;
};
