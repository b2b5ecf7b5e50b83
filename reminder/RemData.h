#pragma once
#include "controls/kit/ListItemObject.h"
#include "store/TColor.h"

#include <QString>

// One due reminder: a single appointment, or one occurrence of a series on one day.
// The reminder list's items own one each.
class TRemData : public TListItemObject {
public:
    QString Termin_ID;
    QString Datum;       // "dd.mm.yyyy"
    QString Zeit;        // "HH:MM"; empty when the stored time is too short
    QString Bezeichnung;
    TColor Farbe = 0;
};

// The list's item text, "dd.mm.yyyy HH:MM": the list sorts by it.
QString RemItemText(const TRemData& entry);

// What the list shows and `Nudora --list` prints: date, two blanks, time, two blanks, title.
QString RemDisplayText(const TRemData& entry);
QString RemDisplayText(const QString& datum, const QString& zeit, const QString& bezeichnung);
