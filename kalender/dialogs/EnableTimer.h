#pragma once
// Buttons that depend on a selection are checked by a 300 ms timer rather than after every change,
// so the dialogs stay simple; the check sets a state only when it differs, which keeps the buttons
// from flickering.
#include <QObject>
#include <QTimer>

#include <functional>

class TEnableTimer : public QObject {
public:
    // Runs `check` every 300 ms while `owner` lives, and once at once: create it last in the
    // dialog's constructor. `check` sets each state only when it differs.
    TEnableTimer(QObject* owner, std::function<void()> check);
    void CheckNow() { FCheck(); }

private:
    QTimer FTimer;
    std::function<void()> FCheck;
};
