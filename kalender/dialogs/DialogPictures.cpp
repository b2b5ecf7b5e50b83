/*
 * Paints the dialogs' small pictures with antialiasing on transparent pixmaps: a blue circle with
 * a white question mark, and a gear.
 */
#include "kalender/dialogs/DialogPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

QPixmap HelpButtonPicture()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 80, 160), 1));
    p.setBrush(QColor(60, 130, 215));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The whole 16 × 16 rectangle with AlignCenter centres the mark in the circle.
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

QPixmap SettingsTitlePicture()
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath gear;
    const QPointF c(12, 12);
    for (int i = 0; i < 16; ++i) {
        // Alternating outer and inner radius makes eight teeth.
        const double r = (i / 2) % 2 == 0 ? 11.0 : 8.0;
        // The 16 points lie 22.5° apart, shifted half a step; i / 2 pairs them, so i = 0, 1 sit on
        // radius 11 and i = 2, 3 on radius 8.
        const double a = (i * 22.5 - 11.25) * M_PI / 180.0;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i == 0 ? gear.moveTo(pt) : gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 3.5, 3.5);
    p.setPen(QPen(QColor(60, 60, 90), 1));
    p.setBrush(QColor(128, 128, 150));
    // Subtracting the hole leaves the centre transparent instead of painting over it.
    p.drawPath(gear.subtracted(hole));
    return pixmap;
}
