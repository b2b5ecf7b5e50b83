// Paints the pictures of both programs' desktop entries and Nudora's window background:
//   nudora-icon-<size>.png, dizavove-icon-<size>.png, nudora-background.png
// Build and run by hand (see the command at the end); the programs ship the generated files.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// A calendar sheet: white page, red header with two rings, a small grid of days.
void PaintSheet(QPainter& p, const QRectF& r, bool withGrid)
{
    // Every measure is given in units of a 64-pixel design, and u scales them to the actual
    // square: at size 32, u is 0.5, so the page starts 3 px from the left and 4.5 px from the top
    // and is 26 px wide.
    const qreal u = r.width() / 64.0;
    QRectF page(r.left() + 6 * u, r.top() + 9 * u, 52 * u, 49 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // The shadow is the page shape shifted right and down, drawn first so the page covers most of
    // it.
    p.drawRoundedRect(page.translated(1.5 * u, 2 * u), 5 * u, 5 * u);
    QLinearGradient paper(page.topLeft(), page.bottomLeft());
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(226, 232, 240));
    p.setBrush(paper);
    p.setPen(QPen(QColor(120, 130, 145), 1.0 * u));
    p.drawRoundedRect(page, 5 * u, 5 * u);

    QPainterPath head;
    QRectF headRect(page.left(), page.top(), page.width(), 13 * u);
    head.addRoundedRect(headRect, 5 * u, 5 * u);
    QPainterPath cut;
    cut.addRect(page.left(), page.top() + 7 * u, page.width(), 6 * u);
    // A rounded rectangle joined with a plain band over its lower 6 units gives a header with
    // rounded top corners and a straight bottom edge.
    head = head.united(cut);
    QLinearGradient red(headRect.topLeft(), headRect.bottomLeft());
    red.setColorAt(0, QColor(230, 70, 60));
    red.setColorAt(1, QColor(178, 34, 34));
    p.setBrush(red);
    p.setPen(Qt::NoPen);
    p.drawPath(head);

    p.setBrush(QColor(90, 90, 100));
    for (qreal x : {18.0, 46.0}) {
        // Each ring is 4 units wide, centred on x 18 or 46, and spans 5 to 15 units from the top,
        // so it crosses the page's top edge at 9 units and looks bound into it.
        p.drawRoundedRect(QRectF(r.left() + (x - 2) * u, r.top() + 5 * u, 4 * u, 10 * u), 2 * u, 2 * u);
    }

    if (withGrid) {
        p.setBrush(QColor(70, 110, 170));
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 5; ++col) {
                // Five columns 8.6 units apart and four rows 7.4 apart, each cell 6 × 5 units; the
                // last column ends at 6 + 4 × 8.6 + 6 = 46.4 of the page's 52 units.
                QRectF cell(page.left() + (6 + col * 8.6) * u, page.top() + (18 + row * 7.4) * u, 6 * u, 5 * u);
                // Only the cell in the third row and fourth column is red; the brush goes back to
                // blue right after it.
                if (row == 2 && col == 3)
                    p.setBrush(QColor(200, 40, 40));
                p.drawRect(cell);
                if (row == 2 && col == 3)
                    p.setBrush(QColor(70, 110, 170));
            }
    }
}

// A round clock face in the lower right corner of the sheet.
void PaintClock(QPainter& p, const QRectF& r)
{
    const qreal u = r.width() / 64.0;
    // Centre at 42 units with radius 17 puts the face over the sheet's lower right corner; it
    // reaches 59 units, just past the page's right edge at 58.
    const QPointF c(r.left() + 42 * u, r.top() + 42 * u);
    const qreal rad = 17 * u;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(c + QPointF(1.5 * u, 2 * u), rad, rad);
    // The gradient's centre lies 5 units up and left of the face's centre, so the ring looks lit
    // from the top left.
    QRadialGradient ring(c - QPointF(5 * u, 5 * u), rad * 1.6);
    ring.setColorAt(0, QColor(90, 160, 235));
    ring.setColorAt(1, QColor(20, 70, 150));
    p.setBrush(ring);
    p.drawEllipse(c, rad, rad);
    p.setBrush(QColor(255, 255, 255));
    // A white disc 3 units smaller than the ring leaves the blue only as a rim.
    p.drawEllipse(c, rad - 3 * u, rad - 3 * u);
    p.setPen(QPen(QColor(40, 50, 70), 1.2 * u, Qt::SolidLine, Qt::RoundCap));
    for (int h = 0; h < 12; ++h) {
        // Each hour mark is 30 degrees on from the last; sin and minus cos turn angle 0 into
        // straight up on a y-down image.
        const qreal a = h * M_PI / 6;
        // The marks at 12, 3, 6 and 9 are 3 units long, the others 1.5, all starting 4.5 units
        // inside the rim.
        const qreal len = (h % 3 == 0) ? 3.0 : 1.5;
        p.drawLine(c + QPointF(std::sin(a), -std::cos(a)) * (rad - 4.5 * u),
                   c + QPointF(std::sin(a), -std::cos(a)) * (rad - (4.5 + len) * u));
    }
    p.setPen(QPen(QColor(30, 30, 40), 2.2 * u, Qt::SolidLine, Qt::RoundCap));
    // The long hand points to 12; the short one goes 6 units right and 2.5 down, between 3 and 4.
    p.drawLine(c, c + QPointF(0, -8.5 * u));
    p.drawLine(c, c + QPointF(6 * u, 2.5 * u));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(c, 1.8 * u, 1.8 * u);
}

// A size × size picture on a transparent ground: the calendar sheet with its grid, with the clock
// for the nudora icons and without it for the dizavove icons.
QImage Icon(int size, bool clock)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size, size);
    PaintSheet(p, r, true);
    if (clock)
        PaintClock(p, r);
    return img;
}

QImage Background()
{
    // RGB32 without alpha, since the picture fills the whole 420 × 300 window background.
    QImage img(420, 300, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0.0, QColor(28, 86, 160));
    sky.setColorAt(0.3, QColor(46, 118, 196));
    sky.setColorAt(1.0, QColor(16, 58, 118));
    p.fillRect(img.rect(), sky);
    // Soft light streaks give the plain blue some depth without disturbing the list.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        QPainterPath wave;
        const qreal y = 40 + i * 26;
        wave.moveTo(0, y);
        wave.cubicTo(140, y - 40, 280, y + 50, 420, y - 10);
        wave.lineTo(420, y + 12);
        wave.cubicTo(280, y + 62, 140, y - 28, 0, y + 14);
        wave.closeSubpath();
        p.setBrush(QColor(255, 255, 255, 14 + i * 4));
        p.drawPath(wave);
    }
    // A thin lighter frame so the borderless window has a visible edge.
    p.setPen(QPen(QColor(120, 170, 230), 1));
    p.setBrush(Qt::NoBrush);
    // With a 1-pixel pen, a rectangle of 419 × 299 puts the frame on the outermost pixel rows and
    // columns.
    p.drawRect(0, 0, 419, 299);

    // The 64-pixel icon with the clock sits top left; the title starts just right of it at x 94.
    p.drawImage(QPoint(18, 10), Icon(64, true));

    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(25);
    title.setBold(true);
    p.setFont(title);
    // The title is drawn twice: a translucent black copy one pixel right and down as a shadow,
    // then the white text over it.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QPointF(95, 41), QStringLiteral("Zelvo Vadazovezivura"));
    p.setPen(QColor(255, 255, 255));
    p.drawText(QPointF(94, 40), QStringLiteral("Zelvo Vadazovezivura"));

    QFont sub(QStringLiteral("Liberation Sans"));
    sub.setPixelSize(15);
    p.setFont(sub);
    p.setPen(QColor(205, 225, 250));
    p.drawText(QPointF(95, 64), QStringLiteral("Erinnerung an Termine"));
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets the tool run without a display; the QGuiApplication is still
    // needed for fonts and text painting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // An optional first argument names the output folder; without it the files go to the current
    // directory.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) + '/' : QString();
    bool ok = true;
    // ok gathers every save result with &=, so one failed file gives exit code 1 while the rest
    // are still written.
    for (int size : {32, 48, 64, 128, 256}) {
        ok &= Icon(size, true).save(dir + QStringLiteral("nudora-icon-%1.png").arg(size));
        ok &= Icon(size, false).save(dir + QStringLiteral("dizavove-icon-%1.png").arg(size));
    }
    ok &= Background().save(dir + QStringLiteral("nudora-background.png"));
    return ok ? 0 : 1;
}
// g++ -std=c++20 -fPIC nudora-make-pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/pics && /tmp/pics ..
