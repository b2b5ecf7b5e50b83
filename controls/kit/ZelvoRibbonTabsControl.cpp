/*
 * Implements a ribbon tab strip from three parts: a collection of tab items (caption, visibility,
 * page widget) with stable IDs, one painted tab record per item, and the widget that lays out,
 * paints, hit-tests and selects them. Collection changes reach the strip through OnNotifyChange,
 * which creates or drops the matching record and wires the item's own signals to LayoutTabs and
 * PanelChanged. LayoutTabs copies caption, colours, font and symbol into each record and fills
 * FTabRects, which painting, hit-testing and hover repaint all read. Selection is kept only as the
 * Active flag of a record; TabIndex maps it back to the item's current collection index.
 */
#include "controls/kit/ZelvoRibbonTabsControl.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/ZelvoRibbonTabPanel.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

// ---- TTabCollectionItem ----------------------------------------------------------------------

TTabCollectionItem::TTabCollectionItem(TTabCollection* collection, int id, int index)
    : FCollection(collection), FID(id), FCaption(QStringLiteral("Tab %1").arg(index))
{
}

// Recomputed by a linear search on each call, so it follows Move; it gives -1 once Extract or
// Delete has cleared FCollection.
int TTabCollectionItem::Index() const
{
    return FCollection ? FCollection->IndexOf(this) : -1;
}

void TTabCollectionItem::SetCaption(const QString& value)
{
    FCaption = value;
    // The setters signal even when the value is unchanged, and the strip answers OnTabItemChange
    // with a full LayoutTabs.
    emit OnTabItemChange(FID);
}

void TTabCollectionItem::SetShowTab(bool value)
{
    FShowTab = value;
    emit OnTabItemChange(FID);
}

void TTabCollectionItem::SetTabPanel(QWidget* panel)
{
    FTabPanel = panel;
    // Panel changes have their own signal so the strip can place the new page and give it the
    // frame colour.
    emit OnTabPanelChange(FID, panel);
}

// ---- TTabCollection --------------------------------------------------------------------------

TTabCollection::TTabCollection(QObject* owner) : QObject(owner) {}

TTabCollection::~TTabCollection()
{
    // The owner is going away too: no notifications into a half-destroyed strip.
    blockSignals(true);
    FItems.clear();
}

TTabCollectionItem* TTabCollection::Items(int index) const
{
    // Out-of-range indices, including the -1 that TabIndex returns for no selection, yield nullptr
    // instead of touching the vector.
    return index >= 0 && index < Count() ? FItems[size_t(index)].get() : nullptr;
}

TTabCollectionItem* TTabCollection::FindItemID(int id) const
{
    // IDs are unique because FNextID only grows; a deleted item's ID is never handed out again.
    for (const auto& item : FItems)
        if (item->ID() == id)
            return item.get();
    return nullptr;
}

int TTabCollection::IndexOf(const TTabCollectionItem* item) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[size_t(i)].get() == item)
            return i;
    return -1;
}

TTabCollectionItem* TTabCollection::Add()
{
    // The ID is taken before the increment and the caption from Count() before the push, so the
    // first item is ID 0 "Tab 0". After deleting it, the next Add gives ID 1 but again "Tab 0".
    FItems.push_back(std::unique_ptr<TTabCollectionItem>(new TTabCollectionItem(this, FNextID++, Count())));
    TTabCollectionItem* item = FItems.back().get();
    // Signalled only after the item is in FItems, so a receiver can already find it by ID and by
    // index.
    emit OnNotifyChange(item, TTabCollectionAction::added);
    return item;
}

std::unique_ptr<TTabCollectionItem> TTabCollection::Extract(int index)
{
    if (index < 0 || index >= Count())
        return {};
    // The item leaves FItems and loses FCollection before the signal, so receivers see Index() -1
    // and FindItemID no longer finds it.
    std::unique_ptr<TTabCollectionItem> item = std::move(FItems[size_t(index)]);
    FItems.erase(FItems.begin() + index);
    item->FCollection = nullptr;
    emit OnNotifyChange(item.get(), TTabCollectionAction::extracting);
    // The caller now owns the item; the strip has already dropped its tab record on the extracting
    // notification.
    return item;
}

void TTabCollection::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    std::unique_ptr<TTabCollectionItem> item = std::move(FItems[size_t(index)]);
    FItems.erase(FItems.begin() + index);
    item->FCollection = nullptr;
    // The item is still alive during the signal and is destroyed only when `item` leaves scope,
    // after every receiver has run.
    emit OnNotifyChange(item.get(), TTabCollectionAction::deleting);
}

void TTabCollection::Clear()
{
    // Deleting from the end keeps the remaining indices valid, and each step erases at the back of
    // the vector.
    while (Count() > 0)
        Delete(Count() - 1);
}

void TTabCollection::Move(int from, int to)
{
    // Out-of-range or equal indices do nothing and send no signal.
    if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to)
        return;
    std::unique_ptr<TTabCollectionItem> item = std::move(FItems[size_t(from)]);
    FItems.erase(FItems.begin() + from);
    TTabCollectionItem* moved = item.get();
    // Inserting at `to` after the erase puts the item at index `to` in the new order. Example:
    // A,B,C with Move(0, 2) gives B,C,A.
    FItems.insert(FItems.begin() + to, std::move(item));
    // A move sends no OnNotifyChange; the item's own change signal makes the strip relayout in the
    // new order, and IDs stay as they were.
    emit moved->OnTabItemChange(moved->ID());
}

void TTabCollection::Assign(const TTabCollection& other)
{
    // Without this guard, Clear would empty the source before anything was copied.
    if (&other == this)
        return;
    // The new items get fresh IDs; only caption, flag and panel pointer are copied, so two
    // collections can then point at one panel widget.
    Clear();
    for (const auto& source : other.FItems) {
        TTabCollectionItem* item = Add();
        item->SetCaption(source->Caption());
        item->SetShowTab(source->ShowTab());
        item->SetTabPanel(source->TabPanel());
    }
}

// ---- TZelvoRibbonTab -------------------------------------------------------------------------

QFont TZelvoRibbonTab::CaptionFont() const
{
    // A throwaway font object with its signals blocked only turns name and size into a QFont. Its
    // argument is true only for an active tab with ActiveBold set.
    TZelvoRibbonFont font;
    font.blockSignals(true);
    font.Assign(FFontName, FFontSize);
    return font.ToQFont(FActive && FActiveBold);
}

int TZelvoRibbonTab::TabWidth() const
{
    TZelvoRibbonFont font;
    font.blockSignals(true);
    font.Assign(FFontName, FFontSize);
    const int captionWidth = QFontMetrics(font.ToQFont(true)).horizontalAdvance(FCaption);
    // Example: a 40-pixel caption and no symbol (a null pixmap has width 0) gives 40 + 10 + 0 + 4
    // = 54.
    return captionWidth + 10 + FSymbol.width() + 4;
}

void TZelvoRibbonTab::Paint(QPainter& painter, const QRect& rect) const
{
    const TRibbonTabsStyleColors& c = FColors;
    TColor top = c.TabInactive1, bottom = c.TabInactive2, frame = c.TabFrameInactive,
           inner = c.TabInnerFrameInactive, fontColor = c.TabInactiveFont;
    // Inactive colours are the default. Active is checked before hover, so a hovered active tab
    // still paints as active.
    if (FActive) {
        top = c.TabActive1;
        bottom = c.TabActive2;
        frame = c.TabFrameActive;
        inner = c.TabInnerFrameActive;
        fontColor = c.TabActiveFont;
    } else if (FHover) {
        top = c.TabHover1;
        bottom = c.TabHover2;
        frame = c.TabFrameHover;
        inner = c.TabInnerFrameHover;
        fontColor = c.TabHoverFont;
    }
    const int w = rect.width();
    const int h = rect.height();
    painter.save();
    // Translating lets the drawing below use tab-local coordinates; save and restore undo it
    // before the next tab.
    painter.translate(rect.topLeft());
    painter.setRenderHint(QPainter::Antialiasing, false);

    QLinearGradient gradient(0, 0, 0, h);
    gradient.setColorAt(0, ToQColor(top));
    gradient.setColorAt(1, ToQColor(bottom));
    painter.fillRect(QRect(0, 0, w, h), gradient);

    // Outer frame open at the bottom; the inner frame one pixel inside it.
    painter.setPen(ToQColor(frame));
    painter.drawLine(0, 0, w - 2, 0);
    painter.drawLine(0, 0, 0, h - 2);
    painter.drawLine(w - 1, 0, w - 1, h - 2);
    painter.setPen(ToQColor(inner));
    painter.drawLine(1, 1, w - 3, 1);
    painter.drawLine(1, 1, 1, h - 3);
    painter.drawLine(w - 2, 1, w - 2, h - 3);
    // Only an inactive tab is closed at the bottom: the active one opens into its page.
    if (!FActive) {
        // The closing line uses the active frame colour, the same as the strip's baseline in
        // paintEvent, so inactive tabs sit on that baseline.
        painter.setPen(ToQColor(c.TabFrameActive));
        painter.drawLine(0, h - 1, w - 1, h - 1);
    }

    const QFont font = CaptionFont();
    const QFontMetrics metrics(font);
    const int captionWidth = metrics.horizontalAdvance(FCaption);
    // Left x of the centred symbol-gap-caption group. Example: w 54, caption 40, no symbol gives
    // 27 - 44 / 2 = 5.
    const int s = w / 2 - (captionWidth + FSymbol.width() + 4) / 2;
    if (!FSymbol.isNull()) {
        QPixmap symbol = FSymbol;
        const QImage image = symbol.toImage();
        // The symbol's top-left pixel sets the transparent colour: every pixel of that colour is
        // masked out.
        symbol.setMask(symbol.createMaskFromColor(QColor(image.pixel(0, 0)), Qt::MaskInColor));
        painter.drawPixmap(s, 3, symbol);
    }
    if (!FCaption.isEmpty()) {
        painter.setFont(font);
        painter.setPen(ToQColor(fontColor));
        // Centres the height of a capital X, one pixel up; adding the ascent below turns that top
        // into the baseline drawText expects.
        const int y = h / 2 - metrics.boundingRect(QStringLiteral("X")).height() / 2 - 1;
        // The caption starts 4 pixels after the symbol, less one; with no symbol, x is s + 3.
        painter.drawText(s + FSymbol.width() + 4 - 1, y + metrics.ascent(), FCaption);
    }
    painter.restore();
}

// ---- TZelvoRibbonTabsControl -----------------------------------------------------------------

TZelvoRibbonTabsControl::TZelvoRibbonTabsControl(QWidget* parent)
    : QWidget(parent),
      FMenuFont(new TZelvoRibbonFont(this)),
      FTabColors(new TZelvoRibbonTabsColors(this)),
      FMenuTabs(new TTabCollection(this))
{
    resize(400, StripHeight);
    // Tracking makes mouseMoveEvent arrive without a pressed button, which hover needs.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(FTabColors, &TZelvoRibbonTabsColors::OnChangeColors, this, [this] { ColorsChanged(); });
    connect(FMenuFont, &TZelvoRibbonFont::OnChangeFont, this, [this] { LayoutTabs(); });
    connect(FMenuTabs, &TTabCollection::OnNotifyChange, this,
            [this](TTabCollectionItem* item, TTabCollectionAction action) { TabsNotify(item, action); });
}

TZelvoRibbonTabsControl::~TZelvoRibbonTabsControl()
{
    // The collection is a child, deleted by the base class destructor after FTabs is already gone,
    // so nothing from it may reach TabsNotify then.
    disconnect(FMenuTabs, nullptr, this, nullptr);
}

int TZelvoRibbonTabsControl::TabIndex() const
{
    // Finds the active record and maps it through its item ID, so the result is the item's current
    // index even after Move; -1 when no tab is active.
    for (const auto& tab : FTabs)
        if (tab->Active())
            if (TTabCollectionItem* item = FMenuTabs->FindItemID(tab->ItemID()))
                return item->Index();
    return -1;
}

void TZelvoRibbonTabsControl::SetTabIndex(int index)
{
    // Starts true so that, without a handler, every change is allowed; the handler sees the
    // requested index before anything changes.
    bool allowChange = true;
    if (FOnBeforeChange)
        FOnBeforeChange(this, index, allowChange);
    if (!allowChange)
        return;
    for (const auto& tab : FTabs) {
        TTabCollectionItem* item = FMenuTabs->FindItemID(tab->ItemID());
        // Matched by the item's place in the collection, so reordered items still select right.
        const bool active = item && item->Index() == index;
        tab->SetActive(active);
        if (!item || !item->TabPanel())
            continue;
        QWidget* panel = item->TabPanel();
        panel->setVisible(active);
        if (active && FCustomizePanels)
            PlacePage(panel);
        if (active)
            panel->raise();
    }
    // A relayout is needed because the active tab is taller and higher than an inactive one:
    // height 24 at y 1 against 22 at y 3.
    LayoutTabs();
    update();
    // Sent even when the requested tab was already active.
    emit OnChange();
}

void TZelvoRibbonTabsControl::SetImages(const QList<QPixmap>* images)
{
    // Passing the same pointer again does nothing, so a list changed in place needs an explicit
    // LayoutTabs call.
    if (images == FImages)
        return;
    FImages = images;
    LayoutTabs();
}

void TZelvoRibbonTabsControl::SetActiveBold(bool value)
{
    FActiveBold = value;
    for (const auto& tab : FTabs)
        tab->SetActiveBold(value);
    // Widths need no relayout, because TabWidth always measures the caption in bold.
    update();
}

void TZelvoRibbonTabsControl::SetTabsStyle(TZelvoRibbonStyle style)
{
    FTabsStyle = style;
    // The new colours come back through OnChangeColors to ColorsChanged, which relayouts and
    // recolours the page frames.
    FTabColors->ApplyStyle(style);
}

void TZelvoRibbonTabsControl::SetFontStyle(TZelvoRibbonFontStyle style)
{
    FFontStyle = style;
    FMenuFont->ApplyStyle(style);
}

int TZelvoRibbonTabsControl::TabPosition(int index) const
{
    const TTabCollectionItem* item = FMenuTabs->Items(index);
    if (!item)
        return -1;
    // Matched by ID because FTabs keeps creation order while the collection can be reordered.
    for (size_t k = 0; k < FTabs.size(); ++k)
        if (FTabs[k]->ItemID() == item->ID())
            return int(k);
    return -1;
}

QRect TZelvoRibbonTabsControl::tabRect(int index) const
{
    const int k = TabPosition(index);
    // The bounds check gives an empty rect instead of reading past FTabRects.
    return k >= 0 && size_t(k) < FTabRects.size() ? FTabRects[size_t(k)] : QRect();
}

int TZelvoRibbonTabsControl::TabAt(const QPoint& pos) const
{
    // The active tab lies in front of its neighbours: it wins where they touch.
    const int active = TabIndex();
    if (active >= 0 && tabRect(active).contains(pos))
        return active;
    for (int i = 0; i < FMenuTabs->Count(); ++i)
        if (tabRect(i).contains(pos))
            return i;
    return -1;
}

const TZelvoRibbonTab* TZelvoRibbonTabsControl::Tab(int index) const
{
    const int k = TabPosition(index);
    return k >= 0 ? FTabs[size_t(k)].get() : nullptr;
}

TZelvoRibbonTab* TZelvoRibbonTabsControl::TabOfItem(int itemID) const
{
    for (const auto& tab : FTabs)
        if (tab->ItemID() == itemID)
            return tab.get();
    return nullptr;
}

void TZelvoRibbonTabsControl::LayoutTabs()
{
    // Every rect is first reset to empty, so hidden tabs keep an empty rect and are neither
    // painted nor hit.
    FTabRects.assign(FTabs.size(), QRect());
    // Tabs are laid out in collection order, starting at x 5 with 2 pixels between them. Widths 54
    // and 60 give rects at x 5 and x 61.
    int x = 5;
    for (int i = 0; i < FMenuTabs->Count(); ++i) {
        const TTabCollectionItem* item = FMenuTabs->Items(i);
        const int k = TabPosition(i);
        if (k < 0 || !item->ShowTab())
            continue; // hidden tabs take no room
        TZelvoRibbonTab& tab = *FTabs[size_t(k)];
        tab.SetColors(FTabColors->Values());
        tab.SetMenuFont(FMenuFont->Name(), FMenuFont->Size());
        tab.SetCaption(item->Caption());
        tab.SetActiveBold(FActiveBold);
        // The symbol is chosen by collection index, so after a Move the symbol stays with the
        // position, not with the item.
        tab.SetSymbol(FImages && i < FImages->size() ? FImages->at(i) : QPixmap());
        const int width = tab.TabWidth();
        // Both states end at row 24, the strip's baseline (StripHeight - 1). The active tab's open
        // bottom therefore covers the baseline.
        FTabRects[size_t(k)] = QRect(x, tab.TabTop(), width, tab.TabHeight());
        x += width + 2;
    }
    update();
}

QSize TZelvoRibbonTabsControl::sizeHint() const
{
    int pageHeight = 0;
    for (int i = 0; i < FMenuTabs->Count(); ++i) {
        const QWidget* panel = FMenuTabs->Items(i)->TabPanel();
        // Only pages laid out under the strip count; the result is 25 plus the tallest such page's
        // hint, with a fixed width of 400.
        if (panel && panel->parentWidget() == this)
            pageHeight = std::max(pageHeight, panel->sizeHint().height());
    }
    return QSize(400, StripHeight + pageHeight);
}

void TZelvoRibbonTabsControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TRibbonTabsStyleColors& c = FTabColors->Values();
    // Background and baseline are drawn first; the tabs paint over them.
    painter.fillRect(rect(), ToQColor(c.TabBackColor));
    painter.setPen(ToQColor(c.TabFrameActive));
    painter.drawLine(0, StripHeight - 1, width() - 1, StripHeight - 1);
    // The active tab last: it covers the strip's bottom line and lies in front.
    const int active = TabIndex();
    for (int i = 0; i < FMenuTabs->Count(); ++i)
        if (i != active && !tabRect(i).isEmpty())
            Tab(i)->Paint(painter, tabRect(i));
    if (active >= 0 && !tabRect(active).isEmpty())
        Tab(active)->Paint(painter, tabRect(active));
}

void TZelvoRibbonTabsControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The active page follows the strip like a page aligned to fill it.
    if (FCustomizePanels) {
        const int index = TabIndex();
        // Items(-1) is nullptr, so with no active tab nothing is placed.
        if (const TTabCollectionItem* item = FMenuTabs->Items(index); item && item->TabPanel())
            PlacePage(item->TabPanel());
    }
    update();
}

void TZelvoRibbonTabsControl::mousePressEvent(QMouseEvent* event)
{
    // Any mouse button selects, as a press on a tab always did.
    const int index = TabAt(event->position().toPoint());
    // Pressing the tab that is already active still calls SetTabIndex, so OnBeforeChange and
    // OnChange fire again.
    if (index >= 0)
        SetTabIndex(index);
    else
        QWidget::mousePressEvent(event);
}

void TZelvoRibbonTabsControl::mouseMoveEvent(QMouseEvent* event)
{
    SetHoverIndex(TabAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void TZelvoRibbonTabsControl::leaveEvent(QEvent* event)
{
    SetHoverIndex(-1);
    QWidget::leaveEvent(event);
}

void TZelvoRibbonTabsControl::SetHoverIndex(int index)
{
    if (index == FHoverIndex)
        return;
    // Tab gives a const pointer to a record the strip itself owns. Tab(-1) is nullptr, and only
    // the old and new rects are repainted.
    if (TZelvoRibbonTab* old = const_cast<TZelvoRibbonTab*>(Tab(FHoverIndex))) {
        old->SetHover(false);
        update(tabRect(FHoverIndex));
    }
    FHoverIndex = index;
    if (TZelvoRibbonTab* now = const_cast<TZelvoRibbonTab*>(Tab(index))) {
        now->SetHover(true);
        update(tabRect(index));
    }
}

void TZelvoRibbonTabsControl::TabsNotify(TTabCollectionItem* item, TTabCollectionAction action)
{
    if (action == TTabCollectionAction::added) {
        // The new record goes to the end of FTabs, and the item's own signals are wired to this
        // strip.
        FTabs.push_back(std::make_unique<TZelvoRibbonTab>(item->ID()));
        FTabs.back()->SetActiveBold(FActiveBold);
        connect(item, &TTabCollectionItem::OnTabItemChange, this, [this] { LayoutTabs(); });
        connect(item, &TTabCollectionItem::OnTabPanelChange, this,
                [this](int id, QWidget* panel) { PanelChanged(id, panel); });
    } else {
        // Extracted or deleted items are still alive during this notification, so their ID can be
        // read and their connections dropped.
        disconnect(item, nullptr, this, nullptr);
        for (auto it = FTabs.begin(); it != FTabs.end(); ++it)
            if ((*it)->ItemID() == item->ID()) {
                FTabs.erase(it);
                break;
            }
        // After removal, the stored index may name a different tab, so it is dropped.
        FHoverIndex = -1;
    }
    LayoutTabs();
}

void TZelvoRibbonTabsControl::PlacePage(QWidget* panel)
{
    // Only a page inside the strip can be laid out under it; others stay where their layout puts them.
    if (panel->parentWidget() == this)
        panel->setGeometry(0, StripHeight, width(), std::max(0, height() - StripHeight));
}

void TZelvoRibbonTabsControl::PanelChanged(int, QWidget* panel)
{
    // Clearing an item's panel changes nothing on screen here.
    if (!panel)
        return;
    PlacePage(panel);
    if (auto* tabPanel = qobject_cast<TZelvoRibbonTabPanel*>(panel))
        tabPanel->SetFrameColor(FTabColors->TabFrameActive());
}

void TZelvoRibbonTabsControl::ColorsChanged()
{
    update();
    // The relayout copies the new colour set into every tab record, which paints only from its own
    // copy.
    LayoutTabs();
    for (int i = 0; i < FMenuTabs->Count(); ++i)
        if (auto* tabPanel = qobject_cast<TZelvoRibbonTabPanel*>(FMenuTabs->Items(i)->TabPanel()))
            tabPanel->SetFrameColor(FTabColors->TabFrameActive());
}
