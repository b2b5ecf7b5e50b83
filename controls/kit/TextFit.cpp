#include "controls/kit/TextFit.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>

QString FitTextToWidth(const QFontMetrics& metrics, const QString& text, int width)
{
    // Nothing to shorten: an empty text never turns into a lone "...".
    if (text.isEmpty() || metrics.horizontalAdvance(text) < width)
        return text;
    // Only whole characters that keep the text with "..." inside the width, so the dots are
    // never clipped at the item's edge.
    const int room = width - metrics.horizontalAdvance(QStringLiteral("...")) - 2;
    // Steps by whole code points, so a character outside the basic plane is never split.
    int length = 0;
    while (length < text.size()) {
        const int next = length + (text[length].isHighSurrogate() && length + 1 < text.size() ? 2 : 1);
        if (metrics.horizontalAdvance(text.left(next)) >= room) // taken only while narrower
            break;
        length = next;
    }
    return text.left(length) + QStringLiteral("...");
}

QString FitTextToWidth(const QPainter& painter, const QString& text, int width)
{
    return FitTextToWidth(painter.fontMetrics(), text, width);
}

void DrawBitmapMark(QPainter& painter, int x, int y, const QString& resourceName)
{
    // Marks are painted for every entry line on every repaint: decode each picture once.
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(resourceName);
    if (it == cache.end()) {
        QPixmap pixmap(resourceName);
        if (!pixmap.isNull()) {
            const QImage image = pixmap.toImage();
            pixmap.setMask(pixmap.createMaskFromColor(QColor(image.pixel(0, 0)), Qt::MaskInColor));
        }
        it = cache.insert(resourceName, pixmap);
    }
    if (!it->isNull())
        painter.drawPixmap(x, y, *it);
}
