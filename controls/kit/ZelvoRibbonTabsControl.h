#pragma once
#include "controls/kit/ZelvoRibbonFont.h"
#include "controls/kit/ZelvoRibbonStyles.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class TTabCollection;

enum class TTabCollectionAction { added, extracting, deleting };

// One tab definition: caption, visibility and the panel that forms its page.
class TTabCollectionItem : public QObject {
    Q_OBJECT
public:
    // The collection's unique ID; it stays when items are reordered.
    int ID() const { return FID; }
    int Index() const;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    bool ShowTab() const { return FShowTab; }
    void SetShowTab(bool value);
    QWidget* TabPanel() const { return FTabPanel; }
    void SetTabPanel(QWidget* panel);

signals:
    void OnTabItemChange(int id);
    void OnTabPanelChange(int id, QWidget* panel);

private:
    friend class TTabCollection;
    TTabCollectionItem(TTabCollection* collection, int id, int index);

    TTabCollection* FCollection;
    int FID;
    QString FCaption;
    bool FShowTab = true;
    QPointer<QWidget> FTabPanel; // cleared by itself when the panel goes away
};

// The tab definitions of a strip, owned by it. OnNotifyChange follows every added, extracted or
// deleted item.
class TTabCollection : public QObject {
    Q_OBJECT
public:
    explicit TTabCollection(QObject* owner);
    ~TTabCollection() override;

    QObject* Owner() const { return parent(); }
    int Count() const { return int(FItems.size()); }
    TTabCollectionItem* Items(int index) const;
    TTabCollectionItem* FindItemID(int id) const;
    int IndexOf(const TTabCollectionItem* item) const;

    TTabCollectionItem* Add();
    // Takes the item out of the collection and hands it to the caller.
    std::unique_ptr<TTabCollectionItem> Extract(int index);
    void Delete(int index);
    void Clear();
    void Move(int from, int to);
    // Replaces the items by copies of the other collection's captions, flags and panels.
    void Assign(const TTabCollection& other);

signals:
    void OnNotifyChange(TTabCollectionItem* item, TTabCollectionAction action);

private:
    std::vector<std::unique_ptr<TTabCollectionItem>> FItems;
    int FNextID = 0;
};

// The state of one tab of the strip. The strip paints and hit-tests its tabs itself, from one
// rectangle per tab (TZelvoRibbonTabsControl::tabRect), so the tab is a record, not a window.
class TZelvoRibbonTab {
public:
    explicit TZelvoRibbonTab(int itemID) : FItemID(itemID) {}

    int ItemID() const { return FItemID; }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value) { FCaption = value; }
    bool Active() const { return FActive; }
    void SetActive(bool value) { FActive = value; }
    bool Hover() const { return FHover; }
    void SetHover(bool value) { FHover = value; }
    bool ActiveBold() const { return FActiveBold; }
    void SetActiveBold(bool value) { FActiveBold = value; }
    QPixmap Symbol() const { return FSymbol; }
    void SetSymbol(const QPixmap& value) { FSymbol = value; }
    void SetColors(const TRibbonTabsStyleColors& colors) { FColors = colors; }
    void SetMenuFont(const QString& name, int size)
    {
        FFontName = name;
        FFontSize = size;
    }

    // Caption measured in bold whatever the state, so a tab keeps its width when it becomes active.
    int TabWidth() const;
    int TabHeight() const { return FActive ? 24 : 22; }
    int TabTop() const { return FActive ? 1 : 3; }
    void Paint(QPainter& painter, const QRect& rect) const;

private:
    QFont CaptionFont() const;

    int FItemID;
    QString FCaption = QStringLiteral("Tab");
    bool FActive = false;
    bool FHover = false;
    bool FActiveBold = false;
    QPixmap FSymbol;
    TRibbonTabsStyleColors FColors = RibbonTabsStyleColors(TZelvoRibbonStyle::rsSilver);
    QString FFontName;
    int FFontSize = 8;
};

// A 25-pixel ribbon tab strip. Selecting a tab shows its item's panel and hides the others, after
// asking OnBeforeChange. Pages that are children of the strip are laid out below the strip's row
// 25 (with CustomizePanels); pages elsewhere only have their visibility switched.
class TZelvoRibbonTabsControl : public QWidget {
    Q_OBJECT
public:
    // Asked before a change; set allowChange false to refuse it.
    using TOnBeforeChange = std::function<void(QObject* sender, int newIndex, bool& allowChange)>;

    static constexpr int StripHeight = 25;

    explicit TZelvoRibbonTabsControl(QWidget* parent = nullptr);
    ~TZelvoRibbonTabsControl() override;

    int TabIndex() const;
    void SetTabIndex(int index);
    int TabCount() const { return FMenuTabs->Count(); }

    bool CustomizePanels() const { return FCustomizePanels; }
    void SetCustomizePanels(bool value) { FCustomizePanels = value; }
    void SetOnBeforeChange(TOnBeforeChange handler) { FOnBeforeChange = std::move(handler); }
    // Symbols, one per tab index; not owned, must outlive the strip or be reset.
    const QList<QPixmap>* Images() const { return FImages; }
    void SetImages(const QList<QPixmap>* images);
    bool ActiveBold() const { return FActiveBold; }
    void SetActiveBold(bool value);
    TZelvoRibbonFont* MenuFont() const { return FMenuFont; }
    TZelvoRibbonStyle TabsStyle() const { return FTabsStyle; }
    void SetTabsStyle(TZelvoRibbonStyle style);
    TZelvoRibbonFontStyle FontStyle() const { return FFontStyle; }
    void SetFontStyle(TZelvoRibbonFontStyle style);
    TZelvoRibbonTabsColors* TabColors() const { return FTabColors; }
    TTabCollection* MenuTabs() const { return FMenuTabs; }
    void SetMenuTabs(const TTabCollection& tabs) { FMenuTabs->Assign(tabs); }

    // The one rectangle of the tab of collection index `index`: painting, hit-testing and
    // repainting all use it. Empty for a hidden tab or an index without a tab.
    QRect tabRect(int index) const;
    // Collection index of the tab under a point, -1 for none.
    int TabAt(const QPoint& pos) const;
    // The tab record of collection index `index`, nullptr for none.
    const TZelvoRibbonTab* Tab(int index) const;

    void LayoutTabs();
    QSize sizeHint() const override;

signals:
    void OnChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TZelvoRibbonTab* TabOfItem(int itemID) const;
    int TabPosition(int index) const;
    void TabsNotify(TTabCollectionItem* item, TTabCollectionAction action);
    void PlacePage(QWidget* panel);
    void PanelChanged(int id, QWidget* panel);
    void ColorsChanged();
    void SetHoverIndex(int index);

    bool FCustomizePanels = true;
    TOnBeforeChange FOnBeforeChange;
    const QList<QPixmap>* FImages = nullptr;
    bool FActiveBold = false;
    TZelvoRibbonFont* FMenuFont;
    TZelvoRibbonStyle FTabsStyle = TZelvoRibbonStyle::rsSilver;
    TZelvoRibbonFontStyle FFontStyle = TZelvoRibbonFontStyle::rfsSystem;
    TZelvoRibbonTabsColors* FTabColors;
    TTabCollection* FMenuTabs;
    // In creation order; the item ID ties a tab to its definition.
    std::vector<std::unique_ptr<TZelvoRibbonTab>> FTabs;
    std::vector<QRect> FTabRects; // parallel to FTabs, computed by LayoutTabs
    int FHoverIndex = -1;
};
