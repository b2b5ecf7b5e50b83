/*
 * Gives the calendar's current time from a settable function held in a function-local static, else
 * from the system clock.
 */
#include "controls/calendar/KalenderClock.h"

namespace {
std::function<QDateTime()>& Provider()
{
    static std::function<QDateTime()> provider;
    return provider;
}
} // namespace

QDateTime KalenderNow()
{
    const auto& provider = Provider();
    return provider ? provider() : QDateTime::currentDateTime();
}

void SetKalenderNowProvider(std::function<QDateTime()> provider)
{
    Provider() = std::move(provider);
}
