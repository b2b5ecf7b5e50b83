/*
 * A QMenu whose items are sized and painted by its own TZelvoRibbonPopupMenuStyle, with colours
 * kept in a child TZelvoRibbonPopupMenuColors. Each item's hint is stored as its action's status
 * tip. Options that change item size re-run QMenu's layout; BoldCaption and colour changes only
 * repaint. initStyleOption records the action whose option was just built, so the style can look
 * up that item's hint.
 */
#include "controls/kit/ZelvoRibbonPopupMenu.h"

#include "controls/kit/KitFont.h"
#include "controls/kit/ZelvoRibbonPopupMenuStyle.h"

#include <QEvent>
#include <QStyleOptionMenuItem>

TZelvoRibbonPopupMenu::TZelvoRibbonPopupMenu(QWidget* parent)
    : QMenu(parent), FColors(new TZelvoRibbonPopupMenuColors(this))
{
    // The style lives as long as the menu; QWidget keeps only a guarded pointer to it.
    auto* style = new TZelvoRibbonPopupMenuStyle(this);
    style->setParent(this);
    setStyle(style);
    setFont(KitMenuFont());
    // Runs before the connect below, so this first colour change causes no update.
    FColors->ApplyStyle(FStyle);
    connect(FColors, &TZelvoRibbonPopupMenuColors::OnChangeColors, this, [this] { update(); });
}

QAction* TZelvoRibbonPopupMenu::AddItem(const QString& caption, const QString& hint)
{
    QAction* action = addAction(caption);
    action->setStatusTip(hint);
    return action;
}

QString TZelvoRibbonPopupMenu::ItemHint(const QAction* action)
{
    return action ? action->statusTip() : QString();
}

void TZelvoRibbonPopupMenu::SetStyle(TZelvoRibbonStyle style)
{
    FStyle = style;
    // ApplyStyle replaces every colour and emits OnChangeColors, which repaints through the
    // connection made in the constructor.
    FColors->ApplyStyle(style);
}

void TZelvoRibbonPopupMenu::SetBoldCaption(bool value)
{
    FBoldCaption = value;
    update();
}

void TZelvoRibbonPopupMenu::SetShowItemHint(bool value)
{
    FShowItemHint = value;
    Relayout();
}

void TZelvoRibbonPopupMenu::SetMenuButtonMode(bool value)
{
    FMenuButtonMode = value;
    Relayout();
}

void TZelvoRibbonPopupMenu::Relayout()
{
    // QMenu measures its items again when it is told its font or style changed.
    QEvent event(QEvent::StyleChange);
    // Handed straight to QMenu's own event handler, so the items are measured again at once.
    QMenu::event(&event);
    update();
}

void TZelvoRibbonPopupMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenu::initStyleOption(option, action);
    // Mutable because initStyleOption is const; the value matches only the option built last.
    FStyledAction = action;
}
