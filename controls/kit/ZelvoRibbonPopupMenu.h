#pragma once
// A pop-up menu in the ribbon look: every item shows a bold caption with a one-line hint below it
// (the action's status tip), 45 pixels high with room for a 32-pixel image. It stays a QMenu, so
// mnemonics ("&Neuer Termin"), keys and accessibility are Qt's own; only item size and painting
// come from the kit (TZelvoRibbonPopupMenuStyle).
#include "controls/kit/ZelvoRibbonPopupMenuColors.h"

#include <QMenu>

class TZelvoRibbonPopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TZelvoRibbonPopupMenu(QWidget* parent = nullptr);

    // An item with its caption (with "&" for the mnemonic) and its hint.
    QAction* AddItem(const QString& caption, const QString& hint);

    TZelvoRibbonStyle Style() const { return FStyle; }
    void SetStyle(TZelvoRibbonStyle style);
    bool BoldCaption() const { return FBoldCaption; }
    void SetBoldCaption(bool value);
    bool ShowItemHint() const { return FShowItemHint; }
    void SetShowItemHint(bool value);
    bool MenuButtonMode() const { return FMenuButtonMode; }
    void SetMenuButtonMode(bool value);
    TZelvoRibbonPopupMenuColors* Colors() const { return FColors; }

    // The action whose option was made last: the style sizes and paints exactly that item.
    const QAction* StyledAction() const { return FStyledAction; }
    static QString ItemHint(const QAction* action);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    void Relayout();

    TZelvoRibbonStyle FStyle = TZelvoRibbonStyle::rsSilver;
    bool FBoldCaption = true;
    bool FShowItemHint = true;
    bool FMenuButtonMode = true;
    TZelvoRibbonPopupMenuColors* FColors;
    mutable const QAction* FStyledAction = nullptr;
};
