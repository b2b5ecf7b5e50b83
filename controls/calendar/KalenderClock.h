#pragma once
#include <QDateTime>

#include <functional>

// "Now" for the calendar controls. Tests pin it so that the today band and the default date
// do not depend on the day the tests run.
QDateTime KalenderNow();
inline QDate KalenderToday() { return KalenderNow().date(); }

// An empty function restores the system clock.
void SetKalenderNowProvider(std::function<QDateTime()> provider);
