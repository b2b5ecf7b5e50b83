/*
 * Converts between the stored colour text "$00BBGGRR" and QColor, picks the nearest CSS colour
 * name, and names the desktop's time zone, for both export and import.
 */
#include "kalender/ical/IcalCommon.h"

#include <QTimeZone>
#include <limits>

namespace Ical {

QColor FarbeToColor(const QString& farbe)
{
    if (farbe.size() != 9 || !farbe.startsWith(QLatin1Char('$')))
        return {};
    bool ok = false;
    // Eight hex digits after the dollar sign; the lowest byte is red, so "$000000FF" gives pure
    // red and the top byte is ignored.
    const uint value = farbe.mid(1).toUInt(&ok, 16);
    if (!ok)
        return {};
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QString ColorToFarbe(const QColor& color)
{
    const uint value = uint(color.red()) | (uint(color.green()) << 8) | (uint(color.blue()) << 16);
    // The reverse packing, so pure red gives "$000000FF".
    return QStringLiteral("$%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

QString NearestCssName(const QColor& color)
{
    QString best;
    int bestDistance = std::numeric_limits<int>::max();
    // Qt's colour names are the SVG/CSS keywords.
    for (const QString& name : QColor::colorNames()) {
        const QColor c = QColor::fromString(name);
        // Transparent is skipped because it has black's RGB values but is not a visible colour.
        if (name == QLatin1String("transparent") || !c.isValid())
            continue;
        const int dr = c.red() - color.red(), dg = c.green() - color.green(), db = c.blue() - color.blue();
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = name;
        }
    }
    return best;
}

QByteArray LocalZoneId()
{
    QByteArray id = QTimeZone::systemTimeZoneId();
    if (id.isEmpty() || !QTimeZone(id).isValid())
        id = "UTC";
    return id;
}

} // namespace Ical
