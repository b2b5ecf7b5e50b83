/*
 * Builds the day-cell menu and the entry menu from the window's shared actions. The popup methods
 * store the date or identifier before showing a menu, because popup does not block: the command
 * handler reads PopupDatum or PopupID later, when an item fires.
 */
#include "kalender/KalenderMenus.h"

#include "controls/kit/ZelvoRibbonPopupMenu.h"
#include "kalender/KalenderActions.h"

#include <QAction>
#include <QPoint>
#include <QWidget>

// For example, 2 groups and 0 entries enable only "Neuer Termin", and 0 groups with 3 entries
// enable only edit and delete.
TDayMenuState DayMenuState(int gruppenCount, int termineCount)
{
    TDayMenuState state;
    state.TerminNew = gruppenCount > 0;
    state.TermineEdit = termineCount > 0;
    state.TermineDelete = termineCount > 0;
    return state;
}

// Both menus are parented to the window, which owns and destroys them; the actions are only added,
// not copied.
TKalenderMenus::TKalenderMenus(QWidget* window, TKalenderActions& actions) : QObject(window), FActions(actions)
{
    using C = TKalenderCommand;
    PopupMenu_Kalender = new TZelvoRibbonPopupMenu(window);
    PopupMenu_Kalender->setObjectName(QStringLiteral("PopupMenu_Kalender"));
    PopupMenu_Kalender->addAction(actions.Get(C::Tag_Termin_New));
    PopupMenu_Kalender->addSeparator();
    PopupMenu_Kalender->addAction(actions.Get(C::Tag_Termine_Edit));
    PopupMenu_Kalender->addSeparator();
    PopupMenu_Kalender->addAction(actions.Get(C::Tag_Termine_Delete));

    PopupMenu_KalenderTermin = new TZelvoRibbonPopupMenu(window);
    PopupMenu_KalenderTermin->setObjectName(QStringLiteral("PopupMenu_KalenderTermin"));
    PopupMenu_KalenderTermin->addAction(actions.Get(C::KalenderTermin_Edit));
    PopupMenu_KalenderTermin->addSeparator();
    PopupMenu_KalenderTermin->addAction(actions.Get(C::KalenderTermin_Delete));
}

void TKalenderMenus::PopupDay(const QDate& datum, int termineCount, int gruppenCount, const QPoint& globalPos)
{
    using C = TKalenderCommand;
    FPopupDatum = datum;
    // DayMenuState takes the group count first, the reverse of PopupDay's parameter order.
    const TDayMenuState state = DayMenuState(gruppenCount, termineCount);
    // The enabled state lives on the shared action, so it also holds for any other place that
    // shows these actions.
    FActions.Get(C::Tag_Termin_New)->setEnabled(state.TerminNew);
    FActions.Get(C::Tag_Termine_Edit)->setEnabled(state.TermineEdit);
    FActions.Get(C::Tag_Termine_Delete)->setEnabled(state.TermineDelete);
    PopupMenu_Kalender->popup(globalPos);
}

void TKalenderMenus::PopupTermin(const QString& terminID, const QPoint& globalPos)
{
    // Kept after the menu closes, so PopupID still answers once the chosen command runs.
    FPopupID = terminID;
    PopupMenu_KalenderTermin->popup(globalPos);
}
