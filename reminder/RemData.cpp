/*
 * Builds the text forms of a reminder entry: the list's sort text and the display line.
 */
#include "reminder/RemData.h"

QString RemItemText(const TRemData& entry)
{
    // One blank between the parts, for example "05.05.2025 14:30".
    return entry.Datum + QLatin1Char(' ') + entry.Zeit;
}

QString RemDisplayText(const QString& datum, const QString& zeit, const QString& bezeichnung)
{
    return datum + QStringLiteral("  ") + zeit + QStringLiteral("  ") + bezeichnung;
}

QString RemDisplayText(const TRemData& entry)
{
    return RemDisplayText(entry.Datum, entry.Zeit, entry.Bezeichnung);
}
