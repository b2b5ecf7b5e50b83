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
    // Characters are taken while the text so far is narrower than the room before the dots, so
    // the last one taken may reach past it; only when that makes the whole result wider than the
    // space is it given back, so the dots are never clipped at the item's edge.
    const int room = width - metrics.horizontalAdvance(QStringLiteral("...")) - 2;
    // Steps by whole code points, so a character outside the basic plane is never split.
    auto nextAfter = [&text](int at) { return at + (text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1); };
    int length = 0;
    int previous = 0;
    while (length < text.size() && metrics.horizontalAdvance(text.left(length)) < room) {
        previous = length;
        length = nextAfter(length);
    }
    if (length > 0 && metrics.horizontalAdvance(text.left(length) + QStringLiteral("...")) > width)
        length = previous;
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
