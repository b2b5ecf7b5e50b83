/*
 * Draws the tool button pictures at run time: KalenderToolIcon paints onto a transparent 24 by 24
 * pixmap with antialiasing and wraps it in an icon. Paint picks the picture by name and combines
 * small helpers (sheet, plus, cross, pencil, group rows, arrow, letters). All of them draw at
 * fixed pixel positions of that 24 by 24 grid, using the colour constants below. A name that Paint
 * does not know draws nothing and leaves the pixmap fully transparent.
 */
#include "kalender/ToolBarIcons.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
// Colours given as TColor values and converted once by ToQColor; every picture shares them.
const QColor Blue = ToQColor(0x9E6D20);
const QColor DarkBlue = ToQColor(0x512C13);
const QColor Paper = ToQColor(0xFFFFFF);
const QColor Green = ToQColor(0x2E8B2E);
const QColor Red = ToQColor(0x2020C0);
const QColor Yellow = ToQColor(0x40C8F0);

// A small calendar sheet with a coloured head; the common ground of several pictures.
void DrawSheet(QPainter& p, const QRect& r)
{
    p.setPen(QPen(DarkBlue, 1));
    p.setBrush(Paper);
    p.drawRoundedRect(r, 2, 2);
    // The head band starts one pixel inside the frame and is 4 pixels high.
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 1, 4), Blue);
    p.setPen(QPen(ToQColor(0xBA998C), 1));
    // A grid of dots every 4 pixels below the head. For QRect(2, 3, 17, 17), bottom is 19 and
    // right is 18, so y runs 11, 15 and x runs 5, 9, 13: two rows of three dots.
    for (int y = r.top() + 8; y < r.bottom() - 1; y += 4)
        for (int x = r.left() + 3; x < r.right() - 1; x += 4)
            p.drawPoint(x, y);
}

void DrawPlus(QPainter& p, QPoint c)
{
    // Flat caps end the 3-pixel strokes right at the line ends, 4 pixels either side of the
    // centre.
    p.setPen(QPen(Green, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c.x() - 4, c.y(), c.x() + 4, c.y());
    p.drawLine(c.x(), c.y() - 4, c.x(), c.y() + 4);
}

void DrawCross(QPainter& p, QPoint c, const QColor& color, int half = 4)
{
    // Round caps soften the arm ends; half is the distance from the centre to each end along both
    // axes.
    p.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c.x() - half, c.y() - half, c.x() + half, c.y() + half);
    p.drawLine(c.x() - half, c.y() + half, c.x() + half, c.y() - half);
}

void DrawPencil(QPainter& p)
{
    p.setPen(QPen(DarkBlue, 1));
    p.setBrush(Yellow);
    // Fixed points in the lower right, drawn over the group rows of gruppe_edit.
    p.drawPolygon(QPolygon({QPoint(12, 22), QPoint(13, 17), QPoint(21, 9), QPoint(23, 11), QPoint(15, 19)}));
}

void DrawGroups(QPainter& p)
{
    // Three rows with check boxes, like the groups list.
    for (int i = 0; i < 3; ++i) {
        // Rows at y 3, 9 and 15, each a 5 by 5 box at x 2 and a 10 by 3 bar starting at x 9.
        const int y = 3 + i * 6;
        p.setPen(QPen(ToQColor(0xD99D6F), 1));
        p.setBrush(ToQColor(0xF6DBC3));
        p.drawRect(2, y, 5, 5);
        p.fillRect(QRect(9, y + 1, 10, 3), Blue);
    }
}

void DrawArrow(QPainter& p, bool left)
{
    QPolygon arrow({QPoint(4, 12), QPoint(12, 4), QPoint(12, 9), QPoint(20, 9), QPoint(20, 15), QPoint(12, 15),
                    QPoint(12, 20)});
    // The shape points left with its tip at (4, 12); for the right arrow every x becomes 24 - x,
    // so the tip moves to (20, 12).
    if (!left)
        for (QPoint& pt : arrow)
            pt.setX(24 - pt.x());
    p.setPen(QPen(DarkBlue, 1));
    p.setBrush(Blue);
    p.drawPolygon(arrow);
}

void DrawLetters(QPainter& p, const QRect& r, const QString& text, const QColor& color, int size)
{
    p.setPen(color);
    p.setFont(KitFont(size, true));
    p.drawText(r, Qt::AlignCenter, text);
}

void Paint(QPainter& p, const QString& name)
{
    // The three group pictures share the rows and differ only in the mark at the lower right: a
    // plus, the pencil or a red cross.
    if (name == QLatin1String("gruppe_add")) {
        DrawGroups(p);
        DrawPlus(p, QPoint(17, 17));
    } else if (name == QLatin1String("gruppe_edit")) {
        DrawGroups(p);
        DrawPencil(p);
    } else if (name == QLatin1String("gruppe_delete")) {
        DrawGroups(p);
        DrawCross(p, QPoint(17, 17), Red);
    } else if (name == QLatin1String("termin_new")) {
        DrawSheet(p, QRect(2, 3, 17, 17));
        DrawPlus(p, QPoint(17, 17));
    } else if (name == QLatin1String("back")) {
        DrawArrow(p, true);
    } else if (name == QLatin1String("next")) {
        DrawArrow(p, false);
    } else if (name == QLatin1String("now")) {
        DrawSheet(p, QRect(2, 2, 20, 20));
        p.setPen(QPen(Green, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(7, 9, 10, 10));
    } else if (name == QLatin1String("woche")) {
        DrawSheet(p, QRect(2, 4, 20, 16));
        // Seven day bars 3 pixels apart, since the offset term equals i for every i; the first
        // five are blue and the last two red.
        for (int i = 0; i < 7; ++i)
            p.fillRect(QRect(4 + i * 2 + (i > 0 ? i : 0), 11, 2, 6), i < 5 ? Blue : Red);
    } else if (name == QLatin1String("monat")) {
        DrawSheet(p, QRect(2, 2, 20, 20));
        DrawLetters(p, QRect(2, 7, 20, 15), QStringLiteral("31"), DarkBlue, 8);
    } else if (name == QLatin1String("search")) {
        p.setPen(QPen(DarkBlue, 2));
        p.setBrush(ToQColor(0xFBF3E5));
        p.drawEllipse(QRect(3, 3, 12, 12));
        p.setPen(QPen(DarkBlue, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(15, 15, 20, 20);
    } else if (name == QLatin1String("print")) {
        p.setPen(QPen(DarkBlue, 1));
        p.setBrush(Paper);
        p.drawRect(7, 2, 10, 8);
        p.setBrush(ToQColor(0xBA998C));
        p.drawRoundedRect(QRect(2, 9, 20, 9), 2, 2);
        p.setBrush(Paper);
        p.drawRect(7, 15, 10, 7);
    } else if (name == QLatin1String("html")) {
        p.setPen(QPen(DarkBlue, 1));
        p.setBrush(ToQColor(0xF0C890));
        p.drawEllipse(QRect(2, 2, 20, 20));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(8, 2, 8, 20));
        p.drawLine(2, 12, 22, 12);
        p.drawLine(4, 7, 20, 7);
        p.drawLine(4, 17, 20, 17);
    } else if (name == QLatin1String("ics_export") || name == QLatin1String("ics_import")) {
        // A calendar sheet with an arrow out of it or into it.
        DrawSheet(p, QRect(2, 2, 16, 18));
        DrawLetters(p, QRect(2, 6, 16, 14), QStringLiteral("ics"), DarkBlue, 6);
        p.setPen(QPen(Green, 2, Qt::SolidLine, Qt::RoundCap));
        // Both pictures share the shaft from x 13 to 22 at y 18. The arrow head sits at x 22,
        // pointing out, for export, and at x 13, pointing back into the sheet, for import.
        const bool out = name == QLatin1String("ics_export");
        p.drawLine(13, 18, 22, 18);
        const int tip = out ? 22 : 13;
        const int back = out ? 19 : 16;
        p.drawLine(tip, 18, back, 15);
        p.drawLine(tip, 18, back, 21);
    } else if (name == QLatin1String("config")) {
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(0x808080));
        // Eight teeth around the centre (12, 12), each drawn after a further 45 degree turn. The
        // eight turns add up to a full circle, and resetTransform then also drops the move to the
        // centre.
        p.translate(12, 12);
        for (int i = 0; i < 8; ++i) {
            p.drawRect(-2, -11, 4, 6);
            p.rotate(45);
        }
        p.drawEllipse(QPoint(0, 0), 7, 7);
        p.setBrush(Paper);
        p.drawEllipse(QPoint(0, 0), 3, 3);
        p.resetTransform();
    } else if (name == QLatin1String("backup")) {
        p.setPen(QPen(DarkBlue, 1));
        p.setBrush(Blue);
        p.drawRoundedRect(QRect(3, 3, 18, 18), 2, 2);
        p.setBrush(Paper);
        p.drawRect(7, 3, 10, 7);
        p.fillRect(QRect(6, 14, 12, 7), ToQColor(0xFBF3E5));
    } else if (name == QLatin1String("help")) {
        p.setPen(QPen(DarkBlue, 1));
        p.setBrush(Blue);
        p.drawEllipse(QRect(2, 2, 20, 20));
        DrawLetters(p, QRect(2, 2, 20, 20), QStringLiteral("?"), Paper, 11);
    } else if (name == QLatin1String("info")) {
        p.setPen(QPen(DarkBlue, 1));
        p.setBrush(Blue);
        p.drawEllipse(QRect(2, 2, 20, 20));
        DrawLetters(p, QRect(2, 2, 20, 20), QStringLiteral("i"), Paper, 11);
    } else if (name == QLatin1String("close")) {
        p.setPen(QPen(DarkBlue, 1));
        p.setBrush(Red);
        p.drawRoundedRect(QRect(3, 3, 18, 18), 3, 3);
        DrawCross(p, QPoint(12, 12), Paper, 4);
    }
}
} // namespace

QIcon KalenderToolIcon(const QString& name)
{
    QPixmap pixmap(24, 24);
    // Filled transparent first, so every pixel a picture leaves alone stays see-through.
    pixmap.fill(Qt::transparent);
    {
        // The painter lives in its own block, so it has finished painting before the pixmap goes
        // into the icon.
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        Paint(p, name);
    }
    return QIcon(pixmap);
}
