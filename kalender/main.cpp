// Placeholder entry point until the start-up sequence arrives.
#include <QApplication>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Zelvo Vadazovezivura"));
    w.resize(800, 500);
    const QStringList args = app.arguments();
    const int shot = args.indexOf(QStringLiteral("--screenshot"));
    if (shot > 0 && shot + 1 < args.size()) {
        w.show();
        return w.grab().save(args.at(shot + 1), "PNG") ? 0 : 1;
    }
    w.show();
    return app.exec();
}
