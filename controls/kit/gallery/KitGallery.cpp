// kit_gallery <folder> [yyyy-mm-dd]: writes pictures of the kit's controls in their states and of
// both month calendar configurations, each also enlarged three times, with "today" pinned to the
// given date.
#include "GalleryTabsButtons.h"
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/ZelvoMonthCalendar.h"
#include "controls/calendar/ZelvoMonthCalendarConfig.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "controls/kit/ZelvoDsgMemo.h"
#include "controls/kit/gallery/KitGalleryPanels.h"
#include "store/FormatSettings.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

bool Save(QWidget& widget, const QDir& dir, const QString& name)
{
    // Each widget is shown before grabbing, so callers need not show it themselves.
    widget.show();
    QApplication::processEvents();
    const QImage image = widget.grab().toImage();
    const bool ok = image.save(dir.filePath(name + QStringLiteral(".png")))
        && image.scaled(image.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
               .save(dir.filePath(name + QStringLiteral("_x3.png")));
    if (!ok)
        std::fprintf(stderr, "Bild %s konnte nicht geschrieben werden.\n", qPrintable(name));
    return ok;
}

void Focus(QWidget& widget, bool in)
{
    QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless the caller chose one, so no display is needed; it has to
    // be set before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Exit code 2 marks bad arguments (missing folder, unreadable date), 1 a folder that cannot be
    // made or a picture that cannot be written.
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: kit_gallery <Ordner> [yyyy-mm-dd]\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "Ordner %s konnte nicht angelegt werden.\n", argv[1]);
        return 1;
    }
    QDate today = QDate::currentDate();
    if (argc > 2)
        today = QDate::fromString(QString::fromLatin1(argv[2]), Qt::ISODate);
    if (!today.isValid()) {
        std::fprintf(stderr, "Ungültiges Datum: %s\n", argv[2]);
        return 2;
    }
    // "Today" becomes the given day at 10:00 for every calendar drawn below.
    SetKalenderNowProvider([today] { return QDateTime(today, QTime(10, 0)); });
    SetFormatSettings(GermanFormatSettings(QLocale(QLocale::German, QLocale::Germany)));

    bool ok = true;
    {
        TZelvoDsgListBox list;
        list.resize(220, 130);
        list.SetListStyle(TDSGStyle::dsWindows7);
        for (const char* text : {"Neujahr", "Zahnarzt & Kieferchirurgie Dr. Müller-Lüdenscheidt", "Geburtstag Anna",
                                 "Steuererklärung abgeben", "Elternabend", "Müll rausbringen"})
            list.AddItem(QString::fromUtf8(text));
        // The third item is selected, so the pictures show a selection.
        list.SetItemIndex(2);
        Focus(list, true);
        ok &= Save(list, dir, QStringLiteral("list_default_focused"));
        Focus(list, false);
        ok &= Save(list, dir, QStringLiteral("list_default_unfocused"));

        // The program's own item painting, as the today list does it: done items in grey.
        list.SetOnDrawItem([&list](QPainter& painter, int index, const QRect& rect, TOwnerDrawState state) {
            PaintListItem(painter, rect, state, list.ItemText(index), index == 3 ? TColor(0x808080) : TColor(0));
        });
        Focus(list, true);
        ok &= Save(list, dir, QStringLiteral("list_common_focused"));
        Focus(list, false);
        ok &= Save(list, dir, QStringLiteral("list_common_unfocused"));
    }
    {
        TZelvoDsgMemo memo;
        memo.resize(220, 80);
        memo.setPlainText(QStringLiteral("Bitte Unterlagen mitbringen.\nTermin ist bestätigt."));
        ok &= Save(memo, dir, QStringLiteral("memo"));
    }
    {
        TZelvoMonthCalendar calendar;
        ConfigureMainWindowMonthCalendar(calendar);
        calendar.SetRegion(13);
        ok &= Save(calendar, dir, QStringLiteral("month_main"));
        // Moves one month ahead for the second main-window picture.
        calendar.StepMonth(1);
        ok &= Save(calendar, dir, QStringLiteral("month_main_next"));
    }
    {
        TZelvoMonthCalendar calendar;
        ConfigureDropDownMonthCalendar(calendar);
        calendar.SetRegion(13);
        ok &= Save(calendar, dir, QStringLiteral("month_dropdown"));
        calendar.OpenQuickChange(1);
        ok &= Save(calendar, dir, QStringLiteral("month_quick_months"));
        calendar.OpenQuickChange(2);
        ok &= Save(calendar, dir, QStringLiteral("month_quick_years"));
        // The quick change is closed first so the last picture shows the plain calendar without
        // the week-number column.
        calendar.CloseQuickChange();
        calendar.SetShowKW(false);
        ok &= Save(calendar, dir, QStringLiteral("month_dropdown_nokw"));
    }
    {
        // The defaults with the focus: dotted focus frame inside the outer frame.
        TZelvoMonthCalendar calendar;
        // The calendar keeps its default configuration; it is shown before the focus event is
        // sent.
        calendar.show();
        Focus(calendar, true);
        ok &= Save(calendar, dir, QStringLiteral("month_default_focused"));
    }
    ok &= SaveTabsAndButtons(dir);
    ok &= RenderEditsHintsAndLinks(dir);
    ok &= RenderMenusAndToolBar(dir);
    ok &= RenderPanels(dir);
    // Any failed picture in any group gives exit code 1.
    return ok ? 0 : 1;
}
