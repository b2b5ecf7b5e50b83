/*
 * Implements an owner-drawn QListWidget whose items may own attached objects. A private delegate
 * sends each row's painting to DrawItem, which uses the handler set with SetOnDrawItem or else
 * DefaultDrawItem, and it fixes every row at ItemHeight. The list keeps a focus flag from its
 * focus events and passes it to the painters together with each item's selection. Colours come
 * from a TListColors whose change signal repaints the list. The flat frame is painted over the
 * scroll area after each paint event.
 */
#include "controls/kit/ZelvoDsgListBox.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/FlatFrame.h"
#include "controls/kit/KitFont.h"

#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>

TZelvoListItem::TZelvoListItem(const QString& text, std::unique_ptr<TListItemObject> object)
    : QListWidgetItem(text), FObject(std::move(object))
{
}

namespace {

// Hands every item to the list box's painter and fixes the item height.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    // The list is the delegate's Qt parent, so the delegate is deleted with the list.
    explicit OwnerDrawDelegate(TZelvoDsgListBox* list) : QStyledItemDelegate(list), FList(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Saving and restoring keeps the font set here, and anything the handler changes, out of
        // the next row.
        painter->save();
        painter->setFont(FList->font());
        FList->DrawItem(*painter, index.row(), option.rect, FList->ItemState(index.row()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // The height ignores the content. Because uniform item sizes are on, the view can take one
        // row's size for all rows.
        return {option.rect.width(), FList->ItemHeight()};
    }

private:
    TZelvoDsgListBox* FList;
};

} // namespace

TZelvoDsgListBox::TZelvoDsgListBox(QWidget* parent)
    : QListWidget(parent), FListColors(new TListColors(this))
{
    setItemDelegate(new OwnerDrawDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // One pixel is reserved for the frame we paint ourselves.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFont(KitFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    // The colour set is a child of the list, so this connection lasts as long as the list does.
    connect(FListColors, &TListColors::OnChangeColors, this, [this] { Repaint(); });
}

int TZelvoDsgListBox::AddItem(const QString& text, std::unique_ptr<TListItemObject> object)
{
    addItem(new TZelvoListItem(text, std::move(object)));
    // addItem appends, so the new item is the last row. Example: on a list of three items this
    // returns 3.
    return count() - 1;
}

TListItemObject* TZelvoDsgListBox::ItemObject(int index) const
{
    // Items added through QListWidget's own functions are not TZelvoListItem and give null here,
    // as does an index out of range.
    const auto* zitem = dynamic_cast<const TZelvoListItem*>(item(index));
    return zitem ? zitem->Object() : nullptr;
}

QString TZelvoDsgListBox::ItemText(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void TZelvoDsgListBox::SetItemHeight(int height)
{
    // Heights below 1 are ignored. The delayed layout makes the view query the delegate's sizeHint
    // again.
    if (height < 1 || height == FItemHeight)
        return;
    FItemHeight = height;
    scheduleDelayedItemsLayout();
    Repaint();
}

void TZelvoDsgListBox::SetOnDrawItem(TDrawItemEvent handler)
{
    FOnDrawItem = std::move(handler);
    Repaint();
}

TOwnerDrawState TZelvoDsgListBox::ItemState(int index) const
{
    const QListWidgetItem* it = item(index);
    // The focused part is the list's flag, so every item reports the same value.
    return {it && it->isSelected(), FFocused};
}

void TZelvoDsgListBox::DrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state)
{
    if (FOnDrawItem)
        FOnDrawItem(painter, index, rect, state);
    else
        DefaultDrawItem(painter, index, rect, state);
}

void TZelvoDsgListBox::DefaultDrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state)
{
    const TListColors& c = *FListColors;
    TColor top = c.BarColor1();
    TColor bottom = c.BarColor2();
    // A selected row takes the focused or the unfocused selection gradient. With DrawMods, an
    // unselected odd row (the second, fourth, and so on) takes the Mods colours; every other row
    // takes the bar colours.
    if (state.Selected) {
        top = FFocused ? c.BarFocused1() : c.BarSelected1();
        bottom = FFocused ? c.BarFocused2() : c.BarSelected2();
    } else if (FDrawMods && index % 2 == 1) {
        top = c.ModsColor1();
        bottom = c.ModsColor2();
    }
    FillVerticalGradient(painter, rect, top, bottom);

    painter.save();
    QFont f = font();
    f.setBold(FSelBold && state.Selected);
    painter.setFont(f);
    painter.setPen(palette().color(QPalette::Text));
    painter.setBackgroundMode(Qt::TransparentMode);
    // The horizontal part matches DsgAlignFlags, but the text is aligned to the top of the row
    // instead of centred.
    int align = Qt::AlignLeft;
    if (FAlignment == TDsgAlign::daCenter)
        align = Qt::AlignHCenter;
    else if (FAlignment == TDsgAlign::daRight)
        align = Qt::AlignRight;
    painter.drawText(rect.adjusted(2, 1, -2, 0), align | Qt::AlignTop | Qt::TextSingleLine, ItemText(index));

    if (FShowLines) {
        // Without antialiasing, the zero-width cosmetic pen draws a sharp one-pixel line.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(ToQColor(state.Selected && FFocused ? c.LineFocused() : c.LineColor()), 0));
        // The upper line falls on the previous row's bottom line and redraws it in this row's
        // colour, so a focused selected row is outlined on both sides. Row 0 has nothing above it.
        if (index > 0)
            painter.drawLine(rect.left(), rect.top() - 1, rect.right(), rect.top() - 1);
        painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    }
    painter.restore();
}

void TZelvoDsgListBox::SetBorderColor(TColor value)
{
    if (value == FBorderColor)
        return;
    FBorderColor = value;
    // Only the frame uses this colour, and the frame is painted on the widget itself, so the
    // viewport needs no update.
    update();
}

void TZelvoDsgListBox::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    update();
}

void TZelvoDsgListBox::SetSelBold(bool value)
{
    // These setters have no equality check and always repaint.
    FSelBold = value;
    Repaint();
}

void TZelvoDsgListBox::SetDrawMods(bool value)
{
    FDrawMods = value;
    Repaint();
}

void TZelvoDsgListBox::SetShowLines(bool value)
{
    FShowLines = value;
    Repaint();
}

void TZelvoDsgListBox::SetAlignment(TDsgAlign value)
{
    if (value == FAlignment)
        return;
    FAlignment = value;
    Repaint();
}

void TZelvoDsgListBox::SetListStyle(TDSGStyle style)
{
    FListColors->ApplyStyle(style); // notifies, which repaints
}

void TZelvoDsgListBox::Repaint()
{
    // Items are painted on the viewport and the frame on the widget, so both are updated.
    viewport()->update();
    update();
}

void TZelvoDsgListBox::SetFocusFlag(bool focused)
{
    if (focused == FFocused)
        return;
    FFocused = focused;
    Repaint();
}

void TZelvoDsgListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListWidget::selectionChanged(selected, deselected);
    // The separator above an item lies in the row of the item before it, outside the rectangle
    // the view repaints for a selection change: repaint the whole (small) list instead.
    viewport()->update();
}

void TZelvoDsgListBox::focusInEvent(QFocusEvent* event)
{
    SetFocusFlag(true);
    QListWidget::focusInEvent(event);
}

void TZelvoDsgListBox::focusOutEvent(QFocusEvent* event)
{
    SetFocusFlag(false);
    QListWidget::focusOutEvent(event);
}

bool TZelvoDsgListBox::event(QEvent* event)
{
    // The base result is returned unchanged; the frame is only painted on top.
    const bool result = QListWidget::event(event);
    // The scroll area paints its own frame area here; ours goes on top of it.
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        DrawFlatFrame(painter, size(), FBorderColor);
    }
    return result;
}
