/*
 * Paints the backup dialog's title picture with QPainter on a transparent 24 by 24 pixmap.
 */
#include "kalender/dialogs/BackupPictures.h"

#include <QPainter>
#include <QPainterPath>

QPixmap BackupTitlePicture()
{
    // A database cylinder with a green arrow going into it.
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body(70, 120, 190);
    const QColor top(150, 190, 235);
    p.setPen(QPen(QColor(30, 60, 110), 1));
    p.setBrush(body);
    p.drawRect(QRectF(3.5, 7.5, 14, 13));
    p.drawEllipse(QRectF(3.5, 17.5, 14, 5));
    p.setPen(Qt::NoPen);
    // Fills the inside without a pen, hiding the rectangle's bottom edge and the lower ellipse's
    // upper arc, so body and base read as one cylinder.
    p.drawRect(QRectF(4, 8, 13, 12));
    p.setPen(QPen(QColor(30, 60, 110), 1));
    p.setBrush(top);
    p.drawEllipse(QRectF(3.5, 4.5, 14, 5));
    QPainterPath arrow;
    // The shaft runs from x 14 to 20 and the head widens to 11..23, putting the tip at (17, 15) on
    // the body.
    arrow.moveTo(14, 1);
    arrow.lineTo(20, 1);
    arrow.lineTo(20, 8);
    arrow.lineTo(23, 8);
    arrow.lineTo(17, 15);
    arrow.lineTo(11, 8);
    arrow.lineTo(14, 8);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(20, 100, 20), 1));
    p.setBrush(QColor(60, 170, 60));
    p.drawPath(arrow);
    return picture;
}
