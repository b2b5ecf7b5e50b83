// Paints the picture of Dizavove's information window: dizavove-info.jpg (420 × 300).
// The window writes its version line, links and notice over the lower part, so that part stays calm.
// Build and run by hand (see the command at the end); the program ships the generated file.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage InfoPicture(const QImage& icon)
{
    QImage img(420, 300, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The window colour $B79647 (R 71, G 150, B 183) runs through the middle of the gradient, so
    // the labels' own background matches wherever they sit.
    QLinearGradient sea(0, 0, 0, 300);
    sea.setColorAt(0.0, QColor(40, 110, 150));
    sea.setColorAt(0.45, QColor(71, 150, 183));
    sea.setColorAt(1.0, QColor(71, 150, 183));
    p.fillRect(img.rect(), sea);

    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        QPainterPath wave;
        const qreal y = 70 + i * 22;
        wave.moveTo(0, y);
        wave.cubicTo(150, y - 35, 270, y + 45, 420, y - 5);
        wave.lineTo(420, y + 10);
        wave.cubicTo(270, y + 58, 150, y - 22, 0, y + 12);
        wave.closeSubpath();
        p.setBrush(QColor(255, 255, 255, 16 + i * 5));
        p.drawPath(wave);
    }
    p.setPen(QPen(QColor(150, 205, 225), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 419, 299);

    p.drawImage(QRect(20, 16, 64, 64), icon);

    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(25);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QPointF(99, 47), QStringLiteral("Zelvo Vadazovezivura"));
    p.setPen(Qt::white);
    p.drawText(QPointF(98, 46), QStringLiteral("Zelvo Vadazovezivura"));

    QFont sub(QStringLiteral("Liberation Sans"));
    sub.setPixelSize(15);
    p.setFont(sub);
    p.setPen(QColor(220, 240, 250));
    p.drawText(QPointF(99, 70), QStringLiteral("Terminkalender Dizavove"));
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') : QString();
    const QImage icon(dir + QStringLiteral("dizavove-icon-64.png"));
    return InfoPicture(icon).save(dir + QStringLiteral("dizavove-info.jpg"), "JPG", 92) ? 0 : 1;
}
// g++ -std=c++20 -fPIC dizavove-make-info.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/info && /tmp/info ..
