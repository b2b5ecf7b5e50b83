/*
 * Shows appointments in a grid of day cells for the period set by FDatum and FKalenderMode.
 * Entries live in the deque FTermine and are handed out as pointers. Each rebuild drops the old
 * TKalenderTag children and lays out new ones, gives every cell the lines of its day, wires its
 * signals and shows it, then selects the cell of FDatum. Setters that change the layout call
 * Rebuild, which rebuilds at once unless a TRebuildOnce guard is alive; in that case the last
 * guard to end does a single rebuild. Cell signals come back out as the calendar's own signals
 * carrying the cell's date.
 */
#include "controls/calendar/ZelvoTerminKalender.h"

#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/KalenderShape.h"
#include "controls/calendar/KalenderStyle.h"
#include "controls/kit/KitFont.h"
#include "controls/calendar/KalenderTag.h"
#include "controls/kit/ColorConv.h"
#include "controls/kit/ListItemPainting.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

using namespace TermKal;

TZelvoTerminKalender::TZelvoTerminKalender(QWidget* parent)
    : QWidget(parent)
    , FDatum(KalenderNow())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Only tabbing gives the focus directly; clicks take it through TakeFocus.
    setFocusPolicy(Qt::TabFocus);
    FShapeLink = new TKalenderShape(this);
    // The range must exist before any rebuild reads it.
    CalcDateRange();
    resize(500, 400);
}

TZelvoTerminKalender::~TZelvoTerminKalender()
{
    // Cells point into the entry lists: free them first.
    for (TKalenderTag* tag : FKalendarTage)
        delete tag;
    FKalendarTage.clear();
}

void TZelvoTerminKalender::AddTermin(const QString& aID, const QString& aSouce, QDate aDatum, QTime aZeit,
                                     bool aGanzTag, const QString& aBezeichnung, TColor aFarbe, bool aIntervall,
                                     bool aErinnerung, bool aStatus)
{
    // Appending to a deque leaves earlier entries in place, so the pointers the cells hold stay
    // valid. The new entry shows only after the next rebuild.
    TTerminData& termin = FTermine.emplace_back();
    termin.ID = aID;
    termin.Source = aSouce;
    termin.Datum = aDatum;
    termin.Zeit = aZeit;
    termin.GanzTag = aGanzTag;
    termin.Bezeichnung = aBezeichnung;
    termin.Farbe = aFarbe;
    termin.Intervall = aIntervall;
    termin.Erinnerung = aErinnerung;
    termin.Status = aStatus;
}

void TZelvoTerminKalender::ClearTermine()
{
    // Moving the deque keeps its entries where they are.
    if (!FTermine.empty())
        FRetired.push_back(std::move(FTermine));
    // The moved-from deque is reset to empty. The cells keep showing the retired entries until a
    // rebuild.
    FTermine = {};
}

std::vector<const TTerminData*> TZelvoTerminKalender::Termine() const
{
    std::vector<const TTerminData*> result;
    result.reserve(FTermine.size());
    // In insertion order, and valid while the entries are kept.
    for (const TTerminData& termin : FTermine)
        result.push_back(&termin);
    return result;
}

void TZelvoTerminKalender::CalcDateRange()
{
    FRange = TermKal::CalcDateRange(FDatum.date(), FKalenderMode);
}

void TZelvoTerminKalender::DestroyTage()
{
    FShapeLink->hide();
    // A cell may be the sender of the signal whose handler rebuilds the calendar: delete later.
    for (TKalenderTag* tag : FKalendarTage) {
        tag->hide();
        tag->deleteLater();
    }
    FKalendarTage.clear();
    // Retired entry lists are freed here, once the cells that pointed into them are hidden and
    // queued for deletion.
    FRetired.clear();
}

TZelvoTerminKalender::TRebuildOnce::TRebuildOnce(TZelvoTerminKalender& kalender) : FKalender(kalender)
{
    // Guards nest: each one counts up, and only the outermost one, on ending, runs a pending
    // rebuild.
    ++FKalender.FRebuildLocks;
}

TZelvoTerminKalender::TRebuildOnce::~TRebuildOnce()
{
    if (--FKalender.FRebuildLocks > 0 || !FKalender.FRebuildPending)
        return;
    try {
        FKalender.UpdateTermine();
    } catch (...) {
        // Left for the next rebuild; a destructor must not throw.
    }
}

void TZelvoTerminKalender::Rebuild()
{
    if (FRebuildLocks > 0)
        FRebuildPending = true;
    else
        UpdateTermine();
}

void TZelvoTerminKalender::UpdateTermine()
{
    // Cleared first, so only requests made after this rebuild starts count as pending.
    FRebuildPending = false;
    ++FRebuildCount;
    DestroyTage();
    const auto cells = LayoutKalenderTage(FRange, FDatum.date().month(), width(), height(), FShowTitle);
    std::vector<TTerminLines> lines = FillTageTermine(Termine(), FRange.First, FRange.Last);
    FKalendarTage.reserve(cells.size());
    for (const TCellPlacement& cell : cells) {
        auto* tag = new TKalenderTag(this);
        // Locked, the cell neither repaints nor makes its hint until everything is set.
        tag->SetLocked(true);
        // Negative sizes from a calendar that is too small become zero.
        tag->setGeometry(cell.Rect.x(), cell.Rect.y(), std::max(0, cell.Rect.width()),
                         std::max(0, cell.Rect.height()));
        tag->SetSmallFont(FSmallFont);
        tag->SetDoubleLine(FDoubleLine);
        const qint64 day = FRange.First.daysTo(cell.Datum);
        // Lines are indexed by days since FRange.First: a cell four days after it takes lines[4],
        // moved out. A cell outside the range gets empty lines.
        tag->SetTermine(day >= 0 && day < qint64(lines.size()) ? std::move(lines[std::size_t(day)]) : TTerminLines());
        tag->SetDatum(cell.Datum.startOfDay());
        tag->SetTagIndex(cell.TagIndex);
        tag->SetShapeLink(FShapeLink);
        tag->SetRegion(FRegion);
        tag->SetDatumImMonat(cell.DatumImMonat);
        tag->SetPopupMenu(FPopupMenu);
        tag->SetShowHint(FShowHint);
        tag->SetLocked(false);
        ConnectTag(tag);
        tag->show();
        FKalendarTage.push_back(tag);
    }
    // FDatum is selected again among the new cells. When no cell matches, nothing is selected and
    // Selected is not emitted.
    SetSelectedTag(FDatum);
    PropagateFocus();
}

void TZelvoTerminKalender::ConnectTag(TKalenderTag* tag)
{
    connect(tag, &TKalenderTag::Click, this, [this](TKalenderTag* sender) {
        const QDate datum = sender->Datum().date();
        // Focus and selection come before TagClick, so its handlers see this day already selected.
        TakeFocus();
        SetSelectedTag(sender->Datum());
        emit TagClick(sender, datum);
    });
    connect(tag, &TKalenderTag::DblClick, this,
            [this](TKalenderTag* sender) { emit TagDblClick(sender, sender->Datum().date()); });
    connect(tag, &TKalenderTag::MouseDown, this,
            [this](TKalenderTag* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                const QDate datum = sender->Datum().date();
                TakeFocus();
                SetSelectedTag(sender->Datum());
                emit TagMouseDown(sender, button, shift, x, y, datum);
            });
    connect(tag, &TKalenderTag::MouseUp, this,
            [this](TKalenderTag* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                emit TagMouseUp(sender, button, shift, x, y, sender->Datum().date());
            });
    connect(tag, &TKalenderTag::LinkClick, this, [this](TKalenderTag* sender, const QString& id) {
        // An empty id marks no entry, so nothing is signalled.
        if (!id.isEmpty())
            emit TerminClick(sender, id);
    });
    connect(tag, &TKalenderTag::LinkMouseDown, this, [this](TKalenderTag* sender, const QString& id) {
        // A press on an entry link also selects its day and takes the focus, even when the id is
        // empty.
        TakeFocus();
        SetSelectedTag(sender->Datum());
        if (!id.isEmpty())
            emit TerminMouseDown(sender, id);
    });
    connect(tag, &TKalenderTag::LinkMouseUp, this, [this](TKalenderTag* sender, const QString& id) {
        if (!id.isEmpty())
            emit TerminMouseUp(sender, id);
    });
}

TKalenderTag* TZelvoTerminKalender::GetSelectedTag() const
{
    for (TKalenderTag* tag : FKalendarTage) {
        if (tag->Selected())
            return tag;
    }
    return nullptr;
}

TKalenderTag* TZelvoTerminKalender::SetSelectedTag(const QDateTime& aDatum)
{
    TKalenderTag* found = nullptr;
    for (TKalenderTag* tag : FKalendarTage) {
        // Only the first cell with an equal date and time is selected; every other cell is
        // cleared.
        const bool selected = !found && tag->Datum() == aDatum;
        tag->SetSelected(selected);
        if (selected)
            found = tag;
    }
    if (!found)
        return nullptr;
    // Neighbours overlap by one pixel: the selected frame must lie on top.
    found->raise();
    if (FShapeLink->isVisible())
        FShapeLink->raise();
    // Selected is emitted only when a cell matched.
    emit Selected(this, aDatum.date());
    return found;
}

QString TZelvoTerminKalender::GetKalenderTitle() const
{
    return KalenderTitle(FDatum.date(), FKalenderMode);
}

void TZelvoTerminKalender::SetDatum(const QDateTime& value)
{
    if (value == FDatum)
        return;
    FDatum = value;
    // The range is recalculated before the rebuild that lays it out.
    CalcDateRange();
    Rebuild();
    update();
    emit DatumChange(this, FDatum);
}

void TZelvoTerminKalender::SetRegion(int value)
{
    if (value == FRegion)
        return;
    FRegion = value;
    Rebuild();
    update();
}

void TZelvoTerminKalender::SetShowTitle(bool value)
{
    if (value == FShowTitle)
        return;
    FShowTitle = value;
    Rebuild();
    update();
}

void TZelvoTerminKalender::SetSmallFont(bool value)
{
    // Pushed straight into the existing cells without a rebuild, and kept for cells built later.
    FSmallFont = value;
    for (TKalenderTag* tag : FKalendarTage)
        tag->SetSmallFont(value);
}

void TZelvoTerminKalender::SetDoubleLine(bool value)
{
    FDoubleLine = value;
    for (TKalenderTag* tag : FKalendarTage)
        tag->SetDoubleLine(value);
}

void TZelvoTerminKalender::SetKalenderMode(TKalenderMode value)
{
    if (value == FKalenderMode)
        return;
    FShapeLink->hide();
    FKalenderMode = value;
    CalcDateRange();
    Rebuild();
    update();
    emit ChangeMode(this);
}

void TZelvoTerminKalender::SetPopupMenu(QMenu* menu)
{
    FPopupMenu = menu;
    for (TKalenderTag* tag : FKalendarTage)
        tag->SetPopupMenu(menu);
}

void TZelvoTerminKalender::SetShowHint(bool value)
{
    FShowHint = value;
    for (TKalenderTag* tag : FKalendarTage)
        tag->SetShowHint(value);
}

void TZelvoTerminKalender::PropagateFocus()
{
    for (TKalenderTag* tag : FKalendarTage)
        tag->SetFocused(FFocused);
}

void TZelvoTerminKalender::SetFocusedState(bool value)
{
    if (value == FFocused)
        return;
    FFocused = value;
    update();
    PropagateFocus();
}

void TZelvoTerminKalender::TakeFocus()
{
    // Takes the focus only when enabled, visible and not already focused.
    if (isEnabled() && isVisible() && !hasFocus())
        setFocus(Qt::MouseFocusReason);
}

void TZelvoTerminKalender::focusInEvent(QFocusEvent* event)
{
    SetFocusedState(true);
    QWidget::focusInEvent(event);
}

void TZelvoTerminKalender::focusOutEvent(QFocusEvent* event)
{
    // A pop-up menu over the calendar does not take the focus away from the user's point of view.
    if (event->reason() != Qt::PopupFocusReason)
        SetFocusedState(false);
    QWidget::focusOutEvent(event);
}

void TZelvoTerminKalender::keyPressEvent(QKeyEvent* event)
{
    TKalenderTag* tag = GetSelectedTag();
    if (!tag) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int index = tag->TagIndex();
    // For a negative target, the key goes out as TagKeyDown with the selected day instead of
    // moving the selection.
    const int target = ArrowKeyTarget(event->key(), index, int(FKalendarTage.size()));
    if (target < 0) {
        emit TagKeyDown(tag, event->key(), event->modifiers(), tag->Datum().date());
        event->accept();
        return;
    }
    // The selection stays inside the shown period; Datum itself does not move.
    if (target != index && target < int(FKalendarTage.size()))
        SetSelectedTag(FKalendarTage[std::size_t(target)]->Datum());
    event->accept();
}

void TZelvoTerminKalender::mousePressEvent(QMouseEvent* event)
{
    TakeFocus();
    if (event->button() == Qt::LeftButton)
        FLeftPressed = true;
    QWidget::mousePressEvent(event);
}

void TZelvoTerminKalender::mouseReleaseEvent(QMouseEvent* event)
{
    // A Click needs a left press on the calendar's own area and a left release inside it. The flag
    // is reset on every left release.
    const bool click = FLeftPressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        FLeftPressed = false;
    if (click)
        emit Click(this);
    QWidget::mouseReleaseEvent(event);
}

void TZelvoTerminKalender::contextMenuEvent(QContextMenuEvent* event)
{
    // Without a menu there is nothing to show.
    if (!FPopupMenu)
        return;
    FPopupMenu->popup(event->globalPos());
    event->accept();
}

void TZelvoTerminKalender::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first, then the cells are rebuilt for the new size.
    QWidget::resizeEvent(event);
    Rebuild();
    update();
}

void TZelvoTerminKalender::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    // A widget with no area paints nothing.
    if (w < 1 || h < 1)
        return;
    QPainter painter(this);
    painter.setPen(QPen(ToQColor(KalenderColor::Frame), 1));
    painter.setFont(KitFont(10));
    painter.setBrush(Qt::NoBrush);

    // bottom is where the weekday header ends: one row down without a title, two rows down with
    // one.
    int bottom = KalenderRowHeight;
    if (FShowTitle) {
        const QRect title(0, 0, w, KalenderRowHeight);
        FillHorizontalGradient(painter, title, KalenderColor::TitleFrom, KalenderColor::TitleTo);
        painter.setPen(ToQColor(KalenderColor::TitleText));
        painter.drawText(title.adjusted(2, 2, -2, -2), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                         GetKalenderTitle());
        painter.setPen(QPen(ToQColor(KalenderColor::Frame), 1));
        painter.drawRect(QRect(0, 0, w - 1, KalenderRowHeight));
        bottom = 2 * KalenderRowHeight;
    }

    const QRect area(QPoint(0, bottom), QPoint(w - 1, h - 1));
    // The area below the header is filled only when there is room for it.
    if (area.height() > 0)
        FillVerticalGradient(painter, area, KalenderColor::AreaFrom, KalenderColor::AreaTo);
    const QRect header(QPoint(0, bottom - KalenderRowHeight), QPoint(w - 1, bottom - 1));
    FillVerticalGradient(painter, header, KalenderColor::HeaderFrom, KalenderColor::HeaderTo);

    painter.setPen(ToQColor(KalenderColor::Text));
    const QStringList names = WeekdayHeaderNames(w);
    for (int k = 0; k < 7; ++k)
        painter.drawText(WeekdayHeaderRect(k, w, bottom), Qt::AlignCenter | Qt::TextSingleLine, names[k]);

    painter.setPen(QPen(ToQColor(KalenderColor::Frame), 1));
    // The outer frame is drawn last, over the title and header.
    painter.drawRect(QRect(0, 0, w - 1, bottom));
}
