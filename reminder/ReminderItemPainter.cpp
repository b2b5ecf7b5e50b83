/*
 * Turns a reminder entry, or its absence, into the text and colour that the common list-item
 * painter draws.
 */
#include "reminder/ReminderItemPainter.h"

#include "reminder/RemData.h"

QString ReminderItemDisplayText(const TRemData* entry)
{
    if (!entry)
        return RemDisplayText(QStringLiteral("00.00.0000"), QStringLiteral("00:00"), QString());
    return RemDisplayText(*entry);
}

void PaintReminderItem(QPainter& painter, const QRect& itemRect, TOwnerDrawState state, const TRemData* entry)
{
    // Without an entry the colour is 0, which the header calls black.
    PaintListItem(painter, itemRect, state, ReminderItemDisplayText(entry), entry ? entry->Farbe : TColor(0));
}
