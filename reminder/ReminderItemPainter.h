#pragma once
#include "controls/kit/ListItemPainting.h"

#include <QRect>
#include <QString>

class QPainter;
class TRemData;

// The text one reminder item shows; an item without entry shows "00.00.0000  00:00  ".
QString ReminderItemDisplayText(const TRemData* entry);

// Paints one item of the reminder list: the common bar gradient, then date, time and title in
// the appointment's colour (black without entry), cut to the width with "...".
void PaintReminderItem(QPainter& painter, const QRect& itemRect, TOwnerDrawState state, const TRemData* entry);
