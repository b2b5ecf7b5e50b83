/*
 * Builds the day list's title from the date through the program's FormatDateTime.
 */
#include "kalender/dialogs/DayListText.h"

#include "store/FormatSettings.h"

QString TermineAmTitle(const QDate& datum)
{
    return QStringLiteral("Termine am ") + FormatDateTime(QStringLiteral("dddd, \"dem\" dd. mmmm yyyy"), datum);
}
