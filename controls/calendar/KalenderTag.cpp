/*
 * Implements one day cell of the calendar. Each setter that changes something calls Changed, which
 * repaints unless the cell is locked. The tool-tip hint is rebuilt by UpdateHint, or deferred
 * while locked. paintEvent gets all positions from LayoutKalenderTag, draws the cell, and stores
 * each entry line's hit rectangle. Mouse moves test those rectangles to find the hovered entry,
 * move the shared TKalenderShape under it, switch the application cursor to a hand and swap in the
 * entry's tool tip. Presses and releases become either entry signals carrying the entry ID, when a
 * receiver is connected, or plain cell signals. Hit rectangles exist only after a paint, so
 * hovering before the first paint finds no entry.
 */
#include "controls/calendar/KalenderTag.h"

#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/KalenderShape.h"
#include "controls/calendar/KalenderStyle.h"
#include "controls/kit/KitFont.h"
#include "controls/calendar/KalenderTagLayout.h"
#include "controls/kit/ColorConv.h"
#include "controls/kit/ListItemPainting.h"
#include "controls/kit/TextFit.h"
#include "rules/Holidays.h"
#include "store/FormatSettings.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
void DrawTextAt(QPainter& painter, QPoint pos, const QString& text)
{
    // The area is exactly one text line high, and 1 px wider than the text. TextDontClip keeps the
    // text whole even if the measured width falls short.
    const QRect area(pos, QSize(painter.fontMetrics().horizontalAdvance(text) + 1, painter.fontMetrics().height()));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
}
} // namespace

TKalenderTag::TKalenderTag(QWidget* parent)
    : QWidget(parent)
    , FDatum(KalenderNow())
{
    // Without mouse tracking, move events would arrive only while a button is held, and hover
    // underlining would not work.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    // The cell never takes keyboard focus itself; FFocused is set from outside through SetFocused.
    setFocusPolicy(Qt::NoFocus);
    resize(50, 50);
    // Builds the hint for the initial date at once, since SetDatum skips an unchanged value.
    UpdateHint();
}

TKalenderTag::~TKalenderTag()
{
    // The override cursor is application-wide. Restoring it here keeps the hand from outliving the
    // cell, and it is restored only if this cell set it.
    SetHandCursor(false);
}

void TKalenderTag::Changed()
{
    if (!FLocked)
        update();
}

void TKalenderTag::SetSelected(bool value)
{
    if (FSelected == value)
        return;
    FSelected = value;
    Changed();
}

void TKalenderTag::SetFocused(bool value)
{
    if (FFocused == value)
        return;
    FFocused = value;
    Changed();
}

void TKalenderTag::SetDatum(const QDateTime& value)
{
    // The whole QDateTime is compared, so a change of time alone also rebuilds the hint.
    if (FDatum == value)
        return;
    FDatum = value;
    UpdateHint();
    Changed();
}

void TKalenderTag::SetRegion(int value)
{
    if (FRegion == value)
        return;
    FRegion = value;
    Changed();
}

void TKalenderTag::SetSmallFont(bool value)
{
    if (FSmallFont == value)
        return;
    FSmallFont = value;
    Changed();
}

void TKalenderTag::SetDoubleLine(bool value)
{
    if (FDoubleLine == value)
        return;
    FDoubleLine = value;
    Changed();
}

void TKalenderTag::SetDatumImMonat(bool value)
{
    if (FDatumImMonat == value)
        return;
    FDatumImMonat = value;
    Changed();
}

void TKalenderTag::SetTermine(TermKal::TTerminLines lines)
{
    FTermine = std::move(lines);
    // The hit rectangles belong to the lines of the last paint; an index into them could now
    // point past the new lines. The new lines get theirs with the next paint.
    FTerminRect.clear();
    if (FTerminRectIndex >= 0) {
        // The underline is showing exactly when the hand cursor is on, so it is hidden only in
        // that case.
        if (FHandCursor && FShapeLink)
            FShapeLink->hide();
        FTerminRectIndex = -1;
        SetHandCursor(false);
    }
    UpdateHint();
    Changed();
}

void TKalenderTag::SetShowHint(bool value)
{
    // Only reapplies the stored hint text; the text itself is not rebuilt.
    FShowHint = value;
    ApplyToolTip(FHint);
}

void TKalenderTag::SetLocked(bool value)
{
    FLocked = value;
    // Catches up a hint that UpdateHint deferred while the cell was locked.
    if (!FLocked && FHintPending)
        UpdateHint();
}

void TKalenderTag::UpdateHint()
{
    // A day of a large file has hundreds of lines: the hint is made once, when the cell is set up.
    if (FLocked) {
        FHintPending = true;
        return;
    }
    FHintPending = false;
    QString hint = FormatDateTime(QStringLiteral("dddd, dd. mmmm yyyy"), FDatum.date());
    if (!FTermine.empty()) {
        // Precomputes the final length: each line plus 2 for CR LF. Example: a 26-character date
        // with lines of 5 and 7 characters gives 26+2+7+9 = 44, so hundreds of lines need one
        // allocation.
        qsizetype size = hint.size() + 2;
        for (const auto& line : FTermine)
            size += line.Text.size() + 2;
        hint.reserve(size);
        hint += QLatin1String("\r\n");
        for (const auto& line : FTermine) {
            hint += line.Text;
            hint += QLatin1String("\r\n");
        }
    }
    FHint = hint;
    ApplyToolTip(FHint);
}

void TKalenderTag::ApplyToolTip(const QString& text)
{
    // Tool tips break lines at line feeds; a carriage return would show as a stray glyph.
    QString shown = text;
    shown.remove(QLatin1Char('\r'));
    // trimmed drops the trailing line break. With hints off, the tool tip is cleared but FHint is
    // kept for when hints come back on.
    setToolTip(FShowHint ? shown.trimmed() : QString());
}

const TermKal::TTerminData* TKalenderTag::TerminAt(int index) const
{
    // Both -1 (nothing hovered) and an index past the current lines yield null.
    if (index < 0 || index >= int(FTermine.size()))
        return nullptr;
    return FTermine[std::size_t(index)].Termin;
}

void TKalenderTag::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Changed();
}

void TKalenderTag::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    // A cell of zero width or height paints nothing and leaves the previous hit rectangles in
    // place.
    if (w < 1 || h < 1)
        return;

    QPainter painter(this);
    const QFont regular = KitFont(FSmallFont ? 8 : 10);
    QFont bold = regular;
    bold.setBold(true);
    painter.setFont(regular);
    painter.setBrush(Qt::NoBrush);

    const QDate day = FDatum.date();
    // The layout is measured with the regular font set just above, so positions stay the same
    // whether the day number is drawn bold or not.
    const TermKal::TTagLayout layout = TermKal::LayoutKalenderTag(
        painter.fontMetrics(), size(), day, HolidayName(day, FRegion), FTermine, FDoubleLine, FSmallFont);
    const int lineHeight = layout.LineHeight;

    if (day == KalenderToday()) {
        // The band lies inside the frame and covers the day-number row. With lineHeight 16 it
        // spans rows 1 to 19, and the layout's first entry line starts at 20.
        const QRect band(QPoint(1, 1), QPoint(w - 2, lineHeight + 3));
        FillVerticalGradient(painter, band, KalenderColor::TodayFrom, KalenderColor::TodayTo);
    }

    // The focus colour needs both flags; a selected cell in an unfocused calendar keeps the normal
    // frame.
    const TColor frame = FSelected && FFocused ? KalenderColor::FocusFrame : KalenderColor::Frame;
    painter.setPen(QPen(ToQColor(frame), 1));
    // With a 1-pixel pen, a w-1 by h-1 rectangle puts the frame on the last pixel column and row.
    painter.drawRect(QRect(0, 0, w - 1, h - 1));

    // Days outside the shown month get the grey frame colour for their number.
    painter.setPen(ToQColor(FDatumImMonat ? KalenderColor::Text : KalenderColor::Frame));
    painter.setFont(FSelected ? bold : regular);
    DrawTextAt(painter, QPoint(2, 2), layout.DayText);
    painter.setFont(regular);

    painter.setPen(ToQColor(KalenderColor::Frame));
    if (!layout.WeekText.isEmpty())
        DrawTextAt(painter, layout.WeekPos, layout.WeekText);
    if (!layout.HolidayText.isEmpty())
        DrawTextAt(painter, layout.HolidayPos, layout.HolidayText);

    // The rectangles are rebuilt in layout order. Because the layout numbers its lines from 0
    // without gaps, FTerminRect[i] belongs to FTermine[i], which UpdateHover relies on.
    FTerminRect.clear();
    for (const auto& line : layout.Lines) {
        FTerminRect.push_back(line.HitRect);
        painter.setPen(ToQColor(line.Color));
        const int flags = Qt::AlignLeft | Qt::AlignTop | (line.Wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
        painter.drawText(line.TextRect, flags, line.Text);
        if (line.ReminderMark.x() >= 0)
            DrawBitmapMark(painter, line.ReminderMark.x(), line.ReminderMark.y(), QStringLiteral(":/TERMKAL_REM"));
        if (line.SeriesMark.x() >= 0)
            DrawBitmapMark(painter, line.SeriesMark.x(), line.SeriesMark.y(), QStringLiteral(":/TERMKAL_SER"));
    }

    // "[...]" goes directly below the last drawn line, in the row the layout kept free.
    if (layout.Overflow) {
        painter.setPen(ToQColor(KalenderColor::Black));
        DrawTextAt(painter, layout.OverflowPos, QStringLiteral("[...]"));
    }
}

void TKalenderTag::SetHandCursor(bool on)
{
    // Override cursors stack. The guard makes each set matched by exactly one restore, however
    // often this is called.
    if (on == FHandCursor)
        return;
    FHandCursor = on;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void TKalenderTag::UpdateHover(QPoint point)
{
    // Tests against the rectangles of the last paint.
    const int index = TermKal::HitTerminRect(FTerminRect, point);
    // Re-entering onto the line that was hovered before leaving must underline it again.
    if (index >= 0 && (index != FTerminRectIndex || !FHandCursor)) {
        FTerminRectIndex = index;
        // Hides the tool tip that is showing so the entry's own text can replace it.
        QToolTip::hideText();
        update();
        if (FShapeLink) {
            const TermKal::TTerminData* termin = TerminAt(index);
            TColor color = KalenderColor::Black;
            // The underline takes the entry's text colour: the Done colour for done entries, black
            // when the line has no entry data.
            if (termin)
                color = termin->Status ? KalenderColor::Done : termin->Farbe;
            // The shape is a child of the calendar, not of this cell, so the rectangle is shifted
            // by the cell's position. Example: a cell at (100,40) with rectangle left 2 and bottom
            // 35 puts the shape at (102,76).
            const QRect& r = FTerminRect[std::size_t(index)];
            FShapeLink->SetPenColor(color);
            // The rectangle's bottom edge is exclusive there, so the line sits just below the text.
            FShapeLink->setGeometry(x() + r.left(), y() + r.bottom() + 1, r.width(), 1);
            FShapeLink->show();
            // Raised so that neighbouring cells, which lie on the same parent, cannot cover the
            // line.
            FShapeLink->raise();
        }
        // While an entry is hovered the tool tip shows only that entry's line; UpdateHint restores
        // the full hint when the mouse leaves the lines.
        ApplyToolTip(FTermine[std::size_t(index)].Text);
        SetHandCursor(true);
    } else if (index < 0 && FTerminRectIndex >= 0) {
        if (FShapeLink)
            FShapeLink->hide();
        FTerminRectIndex = -1;
        QToolTip::hideText();
        update();
        UpdateHint();
        SetHandCursor(false);
    }
}

void TKalenderTag::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    UpdateHover(point);
    // MouseMove is sent on every move, whether or not an entry is hovered.
    emit MouseMove(this, event->modifiers(), point.x(), point.y());
}

void TKalenderTag::RightButton(QMouseEvent* event, bool down)
{
    const QPoint point = event->position().toPoint();
    const QMetaMethod link = down ? QMetaMethod::fromSignal(&TKalenderTag::LinkMouseDown)
                                  : QMetaMethod::fromSignal(&TKalenderTag::LinkMouseUp);
    // If no receiver is connected for the link signal, a right click on an entry falls back to the
    // plain cell signal with button and position.
    if (FTerminRectIndex >= 0 && isSignalConnected(link)) {
        // An entry line without data emits nothing, and the return still suppresses the cell
        // signal.
        if (const TermKal::TTerminData* termin = TerminAt(FTerminRectIndex)) {
            if (down)
                emit LinkMouseDown(this, termin->ID);
            else
                emit LinkMouseUp(this, termin->ID);
        }
        return;
    }
    if (down)
        emit MouseDown(this, event->button(), event->modifiers(), point.x(), point.y());
    else
        emit MouseUp(this, event->button(), event->modifiers(), point.x(), point.y());
}

void TKalenderTag::mousePressEvent(QMouseEvent* event)
{
    // A press without a move before it (touch, synthetic input) still finds its entry.
    UpdateHover(event->position().toPoint());
    // FLeftPressed ties the click to a press inside this cell; a release after a press elsewhere
    // is not a click.
    if (event->button() == Qt::LeftButton) {
        FLeftPressed = true;
        FDoubleClicked = false;
    } else if (event->button() == Qt::RightButton) {
        RightButton(event, true);
    }
    event->accept();
}

void TKalenderTag::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        RightButton(event, false);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // A click needs a press here, no double click in between, and a release inside the cell. The
    // release is delivered here even outside the cell, because the pressed widget holds the mouse.
    const bool click = FLeftPressed && !FDoubleClicked && rect().contains(event->position().toPoint());
    FLeftPressed = false;
    FDoubleClicked = false;
    if (!click)
        return;
    // Same rule as for the right button: entry ID when a link receiver exists, otherwise the
    // cell's Click.
    if (FTerminRectIndex >= 0 && isSignalConnected(QMetaMethod::fromSignal(&TKalenderTag::LinkClick))) {
        if (const TermKal::TTerminData* termin = TerminAt(FTerminRectIndex))
            emit LinkClick(this, termin->ID);
        return;
    }
    emit Click(this);
}

void TKalenderTag::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends press, release, double click, release. A double click therefore reports Click from
    // the first release and then DblClick.
    if (event->button() != Qt::LeftButton)
        return;
    // The release that follows a double click is no click of its own.
    FLeftPressed = false;
    FDoubleClicked = true;
    emit DblClick(this);
}

void TKalenderTag::enterEvent(QEnterEvent* event)
{
    // Backs MouseInside.
    FEnter = true;
    QWidget::enterEvent(event);
}

void TKalenderTag::leaveEvent(QEvent* event)
{
    FEnter = false;
    // FTerminRectIndex is kept on leaving. This is why UpdateHover also reacts to the same index
    // while the hand cursor is off.
    if (FShapeLink)
        FShapeLink->hide();
    SetHandCursor(false);
    update();
    QWidget::leaveEvent(event);
}

void TKalenderTag::hideEvent(QHideEvent* event)
{
    // A cell that is hidden under the mouse may get no leave event, so the cursor is restored here
    // as well.
    SetHandCursor(false);
    QWidget::hideEvent(event);
}

void TKalenderTag::contextMenuEvent(QContextMenuEvent* event)
{
    // Without a menu the event is not accepted here.
    if (!FPopupMenu)
        return;
    FPopupMenu->popup(event->globalPos());
    event->accept();
}
