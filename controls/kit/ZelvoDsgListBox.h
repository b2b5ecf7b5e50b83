#pragma once
#include "controls/kit/FlatFrame.h"
#include "controls/kit/ListColors.h"
#include "controls/kit/ListItemObject.h"
#include "controls/kit/ListItemPainting.h"

#include <QListWidget>
#include <functional>
#include <memory>

// An item that owns the object attached to it; deleting the item (removal, clear, destruction
// of the list) frees the object.
class TZelvoListItem : public QListWidgetItem {
public:
    explicit TZelvoListItem(const QString& text, std::unique_ptr<TListItemObject> object = {});
    TListItemObject* Object() const { return FObject.get(); }
    void SetObject(std::unique_ptr<TListItemObject> object) { FObject = std::move(object); }

private:
    std::unique_ptr<TListItemObject> FObject;
};

// Owner-drawn list with fixed item height, a flat one-pixel frame and the kit's colour sets.
// Windows assign their own item painter through SetOnDrawItem (normally calling PaintListItem);
// without one, DefaultDrawItem paints the items.
class TZelvoDsgListBox : public QListWidget {
    Q_OBJECT
public:
    using TDrawItemEvent = std::function<void(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state)>;

    explicit TZelvoDsgListBox(QWidget* parent = nullptr);

    // Items and their owned objects.
    int AddItem(const QString& text, std::unique_ptr<TListItemObject> object = {});
    TListItemObject* ItemObject(int index) const;
    template <class T> T* ItemObjectAs(int index) const { return dynamic_cast<T*>(ItemObject(index)); }
    QString ItemText(int index) const;
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index) { setCurrentRow(index); }

    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int height);

    void SetOnDrawItem(TDrawItemEvent handler);
    // Paints one item with the assigned handler or DefaultDrawItem; the delegate calls this.
    void DrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state);
    void DefaultDrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state);
    // State of the item as the painters see it.
    TOwnerDrawState ItemState(int index) const;

    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    bool SelBold() const { return FSelBold; }
    void SetSelBold(bool value);
    bool DrawMods() const { return FDrawMods; }
    void SetDrawMods(bool value);
    bool ShowLines() const { return FShowLines; }
    void SetShowLines(bool value);
    TDsgAlign Alignment() const { return FAlignment; }
    void SetAlignment(TDsgAlign value);
    TListColors* ListColors() const { return FListColors; }
    TDSGStyle ListStyle() const { return FListColors->Style(); }
    void SetListStyle(TDSGStyle style);
    bool HasFocusFlag() const { return FFocused; }

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void Repaint();
    void SetFocusFlag(bool focused);

    TListColors* FListColors;
    TDrawItemEvent FOnDrawItem;
    TColor FBorderColor = DsgBorderColor;
    TBorderStyle FBorderStyle = TBorderStyle::bsNone; // the platform border is off
    bool FSelBold = true;
    bool FDrawMods = true;
    bool FShowLines = true;
    bool FFocused = false;
    TDsgAlign FAlignment = TDsgAlign::daLeft;
    int FItemHeight = 20;
};
