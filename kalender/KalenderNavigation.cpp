#include "kalender/KalenderNavigation.h"

TNavigationHints NavigationHints(TermKal::TKalenderMode mode)
{
    if (mode == TermKal::kmWoche)
        return {QStringLiteral("Eine Woche zurück (F2)"), QStringLiteral("Aktuelle Woche (F3)"),
                QStringLiteral("Eine Woche vor (F4)")};
    return {QStringLiteral("Einen Monat zurück (F2)"), QStringLiteral("Aktueller Monat (F3)"),
            QStringLiteral("Einen Monat vor (F4)")};
}

QDateTime StepKalenderDatum(const QDateTime& datum, TermKal::TKalenderMode mode, int direction)
{
    const int step = direction < 0 ? -1 : 1;
    // QDate::addMonths clamps the day to the end of a shorter month.
    const QDateTime moved = mode == TermKal::kmWoche ? datum.addDays(7 * step) : datum.addMonths(step);
    // Beyond the years 1 to 9999 no date can be shown or stored: the calendar stays where it is.
    const int year = moved.date().year();
    return moved.isValid() && year >= 1 && year <= 9999 ? moved : datum;
}
