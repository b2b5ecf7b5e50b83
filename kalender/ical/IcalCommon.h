#pragma once
// What export and import share: the names of our own properties, the colour mapping and the local
// time zone. Nothing here knows the database.
#include <QColor>
#include <QString>

namespace Ical {

// Our own properties; other programs keep them untouched, so a round trip restores the values
// iCalendar has no word for.
inline const char* const XFarbe = "X-DIZAVOVE-FARBE";       // the stored colour text, "$00BBGGRR"
inline const char* const XErledigt = "X-DIZAVOVE-ERLEDIGT"; // "1": done
inline const char* const XFeiertage = "X-DIZAVOVE-FEIERTAGE"; // "0": the series skips public holidays

// The stored colour text ("$00BBGGRR") as a colour; invalid for any other form.
QColor FarbeToColor(const QString& farbe);
// The colour as the stored text.
QString ColorToFarbe(const QColor& color);
// The CSS colour name nearest to the colour (plain distance in RGB).
QString NearestCssName(const QColor& color);

// The IANA name of the desktop's time zone ("Europe/Berlin"); "UTC" when it has none.
QByteArray LocalZoneId();

} // namespace Ical
