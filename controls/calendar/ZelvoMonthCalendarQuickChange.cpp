/*
 * Shows a chooser of twelve labels in a three-column grid over the month calendar. Setup stores
 * the mode and the shown month, then gives every label its text. It also marks the current month
 * or year with the now colour and hides years the calendar cannot show. A click on a label emits
 * Chosen with the mode and the ValueAt of its index, read when the click happens. A left release
 * on the chooser's own area emits CloseRequested.
 */
#include "controls/calendar/ZelvoMonthCalendarQuickChange.h"

#include "controls/calendar/ZelvoMonthCalendar.h"
#include "controls/calendar/ZelvoMonthCalendarGeometry.h"
#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"
#include "store/FormatSettings.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <functional>

namespace {

// One opaque entry; under the mouse it grows to 12 pt bold and moves 3 pixels left so the
// bigger text stays roughly in place.
class QuickLabel : public QWidget {
public:
    QuickLabel(QWidget* parent, QPoint home, std::function<void()> onClick)
        : QWidget(parent), FHome(home), FOnClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
        ApplyLook(false);
    }

    void SetContent(const QString& text, TColor back, TColor textColor)
    {
        FText = text;
        FBack = back;
        FTextColor = textColor;
        // Applies the current hover look again, so a hot label resizes to fit its new text.
        ApplyLook(FHot);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(FBack));
        painter.setPen(ToQColor(FTextColor));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FText);
    }
    void enterEvent(QEnterEvent*) override { ApplyLook(true); }
    void leaveEvent(QEvent*) override { ApplyLook(false); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Dragging off the label before releasing chooses nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            FOnClick(); // may free this label: nothing may follow
    }

private:
    void ApplyLook(bool hot)
    {
        FHot = hot;
        setFont(hot ? KitFont(12, true) : KitFont(10));
        const QFontMetrics metrics(font());
        // The label is exactly as big as its text in the current font.
        resize(metrics.horizontalAdvance(FText), metrics.height());
        move(hot ? FHome - QPoint(3, 0) : FHome);
        update();
    }

    QPoint FHome;
    std::function<void()> FOnClick;
    QString FText;
    TColor FBack = 0xFFFFFF;
    TColor FTextColor = 0;
    bool FHot = false;
};

} // namespace

TCalendarQuickChange::TCalendarQuickChange(QWidget* parent, TColor backColor, TColor textColor, TColor nowColor)
    : QWidget(parent), FBackColor(backColor), FTextColor(textColor), FNowColor(nowColor)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Each label gets its own index through the lambda capture. The labels are children of this
    // widget and are freed with it.
    for (int i = 0; i < 12; ++i)
        FLabels[i] = new QuickLabel(this, MonthCalendarGeometry::QuickLabelPos(i),
                                    [this, i] { emit Chosen(FMode, ValueAt(i)); });
}

void TCalendarQuickChange::Setup(int mode, const QDate& exDate, const QDate& today)
{
    FMode = mode;
    FExDate = exDate;
    const QStringList& names = FormatSettings().ShortMonthNames;
    for (int i = 0; i < 12; ++i) {
        const int value = ValueAt(i);
        // Mode 1 compares months; every other mode compares years.
        const bool now = mode == 1 ? value == today.month() : value == today.year();
        // A month-name list that is too short falls back to the month number.
        const QString text = mode == 1 ? (i < names.size() ? names[i] : QString::number(value)) : QString::number(value);
        static_cast<QuickLabel*>(FLabels[i])->SetContent(text, now ? FNowColor : FBackColor, FTextColor);
        // Near year 1 and 9999 the list would run into years the calendar cannot show.
        FLabels[i]->setVisible(mode == 1
                               || (value >= TZelvoMonthCalendar::MinYear && value <= TZelvoMonthCalendar::MaxYear));
    }
    update();
}

int TCalendarQuickChange::ValueAt(int index) const
{
    // For years, the shown year is label 6: a shown year Y gives labels Y - 6 to Y + 5.
    return FMode == 1 ? index + 1 : FExDate.year() - 6 + index;
}

QWidget* TCalendarQuickChange::Label(int index) const
{
    // Out-of-range indexes give nullptr.
    return index >= 0 && index < 12 ? FLabels[index] : nullptr;
}

void TCalendarQuickChange::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(FBackColor));
}

void TCalendarQuickChange::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit CloseRequested();
}
