/*
 * Runs the check on a repeating 300 ms timer, and once straight away.
 */
#include "kalender/dialogs/EnableTimer.h"

TEnableTimer::TEnableTimer(QObject* owner, std::function<void()> check) : QObject(owner), FCheck(std::move(check))
{
    FTimer.setInterval(300);
    connect(&FTimer, &QTimer::timeout, this, [this] { FCheck(); });
    FTimer.start();
    FCheck();
}
