// Writes pictures of the appointment calendar to a folder, so its look can be checked by eye:
//   calendar_gallery [folder]
// month.png   month view of November 2024 (Bayern) with a holiday, a done entry, marks and "[...]"
// week.png    week view of the same data
// focused.png a smaller month view whose selected day has the focus frame, two-line entries
// small.png   week view in the small font without the title row
// hover.png   two cells of the month view four times enlarged, the mouse over an entry with both marks
// print.png   the printed page of the month view in colour, played from its recording at a third of its size
// print-week.png  the printed week with DoubleLine, in black
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/KalenderTag.h"
#include "controls/calendar/TerminKalenderPrint.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "store/FormatSettings.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include <cstdio>

namespace {
void AddSample(TZelvoTerminKalender& kalender)
{
    const QDate d(2024, 11, 1);
    kalender.ClearTermine();
    kalender.AddTermin("TM00000001", "GR00000001", d.addDays(3), QTime(9, 0), false, "Zahnarzt", 0x0000C0, false,
                       true, false);
    kalender.AddTermin("TM00000002", "GR00000001", d.addDays(3), QTime(14, 30), false, "Besprechung Projekt",
                       0x800000, true, false, false);
    kalender.AddTermin("TM00000003", "GR00000001", d.addDays(6), {}, true, "Urlaub beantragen", 0x008000, false,
                       false, true);
    kalender.AddTermin("TM00000004", "GR00000001", d.addDays(11), QTime(8, 15), false, "Turnen mit Anna", 0x800080,
                       true, true, false);
    for (int i = 0; i < 8; ++i)
        kalender.AddTermin(QString("TM0000001%1").arg(i), "GR00000001", d.addDays(12), QTime(8 + i, 30), false,
                           QString("Termin Nummer %1").arg(i + 1), 0x000000, false, false, false);
    kalender.AddTermin("TM00000020", "GR00000002", d.addDays(19), QTime(19, 0), false,
                       "Sehr langer Termintitel, der nicht in die Zelle passt", 0x4080C0, false, false, false);
    kalender.AddTermin("TM00000021", "GR00000002", d.addDays(21), {}, true, "Geburtstag Oma", 0x0000FF, true, true,
                       false);
    kalender.AddTermin("TM00000022", "GR00000002", d.addDays(29), QTime(12, 0), false, "Mittagessen", 0x808000,
                       false, false, false);
    kalender.UpdateTermine();
}

bool SavePrintPage(const TZelvoTerminKalender& kalender, const QDir& folder, const QString& name)
{
    const QPicture page = TermKal::RecordPrintPage(TermKal::PrintPageInput(kalender));
    QImage image(TermKal::PageWidth / 3, TermKal::PageHeight / 3, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        TermKal::PlayPrintPage(painter, page, QRectF(image.rect()));
    }
    const QString path = folder.filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "Das Bild \"%s\" konnte nicht geschrieben werden.\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool Save(QWidget& widget, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "Das Bild \"%s\" konnte nicht geschrieben werden.\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Der Ordner \"%s\" konnte nicht angelegt werden.\n", qPrintable(folder.path()));
        return 1;
    }
    SetFormatSettings(GermanFormatSettings(QLocale(QLocale::German, QLocale::Germany)));
    SetKalenderNowProvider([] { return QDateTime(QDate(2024, 11, 13), QTime(10, 0)); });

    bool ok = true;
    TZelvoTerminKalender kalender;
    kalender.SetRegion(2);
    kalender.resize(900, 620);
    kalender.SetDatum(QDate(2024, 11, 13));
    kalender.show();
    AddSample(kalender);
    ok &= Save(kalender, folder, QStringLiteral("month.png"));
    ok &= SavePrintPage(kalender, folder, QStringLiteral("print.png"));

    kalender.SetKalenderMode(TermKal::kmWoche);
    AddSample(kalender);
    ok &= Save(kalender, folder, QStringLiteral("week.png"));

    TZelvoTerminKalender small;
    small.resize(500, 400);
    small.SetRegion(2);
    small.SetDoubleLine(true);
    small.SetDatum(QDate(2024, 11, 20));
    small.show();
    AddSample(small);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&small, &focusIn);
    ok &= Save(small, folder, QStringLiteral("focused.png"));
    small.SetKalenderMode(TermKal::kmWoche);
    AddSample(small);
    small.SetPrintPalette(TermKal::ppMonochrome);
    ok &= SavePrintPage(small, folder, QStringLiteral("print-week.png"));

    TZelvoTerminKalender compact;
    compact.resize(700, 200);
    compact.SetShowTitle(false);
    compact.SetSmallFont(true);
    compact.SetKalenderMode(TermKal::kmWoche);
    compact.SetDatum(QDate(2024, 11, 13));
    compact.show();
    AddSample(compact);
    ok &= Save(compact, folder, QStringLiteral("small.png"));

    // Hover over the entry of 12 November (both marks) and enlarge the cells of 11 and 12 November.
    kalender.SetKalenderMode(TermKal::kmMonat);
    AddSample(kalender);
    for (TKalenderTag* tag : kalender.KalenderTage()) {
        if (tag->Datum().date() != QDate(2024, 11, 12))
            continue;
        kalender.grab(); // paints once, so the cell knows where its entry lines are
        if (tag->TerminRects().empty())
            break;
        const QPointF point = tag->TerminRects().front().center();
        QMouseEvent move(QEvent::MouseMove, point, tag->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(tag, &move);
        const QRect area = tag->geometry().adjusted(-tag->width(), -2, 2, 2 - tag->height() / 2);
        const QImage zoomed = kalender.grab(area).toImage().scaled(area.size() * 4, Qt::IgnoreAspectRatio,
                                                                   Qt::FastTransformation);
        const QString path = folder.filePath(QStringLiteral("hover.png"));
        if (zoomed.save(path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "Das Bild \"%s\" konnte nicht geschrieben werden.\n", qPrintable(path));
            ok = false;
        }
    }

    return ok ? 0 : 1;
}
