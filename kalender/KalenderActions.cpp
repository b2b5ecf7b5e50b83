/*
 * Builds one QAction per command from the Commands table and owns them all, storing them in
 * FActions in table order so that Get can index by the enum value. FKeys runs parallel to FActions
 * and holds each action's function key for ForKey. ToolBarOrder turns ToolBarGroups into a flat
 * button list with separators. The Back, Now and Next hints start as the month view's, matching
 * the initially checked Monat action.
 */
#include "kalender/KalenderActions.h"

#include "kalender/KalenderNavigation.h"
#include "kalender/ToolBarIcons.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>

#include <vector>

namespace {

// One row per command. Get finds an action by its position in Commands, not by the Command field,
// so the rows must stay in TKalenderCommand order. Command only picks the Back, Now and Next rows
// for their hints.
struct TCommandDef {
    TKalenderCommand Command;
    const char* Name;
    const char* Caption;
    const char* Hint;
    int Key; // 0: no key
    const char* Icon;
};

// The month view's hints for Back, Now and Next; the window switches them with the view mode.
const TCommandDef Commands[] = {
    {TKalenderCommand::Gruppe_Add, "TB_Gruppe_Add", "Neu", "Neue Gruppe hinzufügen", 0, "gruppe_add"},
    {TKalenderCommand::Gruppe_Edit, "TB_Gruppe_Edit", "Bearbeiten", "Gewählte Gruppe bearbeiten", 0, "gruppe_edit"},
    {TKalenderCommand::Gruppe_Delete, "TB_Gruppe_Delete", "Entfernen", "Gewählte Gruppe entfernen", 0,
     "gruppe_delete"},
    {TKalenderCommand::Termin_New, "TB_Termin_New", "Neuer Termin", "Neuen Termin hinzufügen", 0, "termin_new"},
    {TKalenderCommand::Back, "TB_Back", "Zurück", nullptr, Qt::Key_F2, "back"},
    {TKalenderCommand::Now, "TB_Now", "Heute", nullptr, Qt::Key_F3, "now"},
    {TKalenderCommand::Next, "TB_Next", "Vor", nullptr, Qt::Key_F4, "next"},
    {TKalenderCommand::Woche, "TB_Woche", "Woche", "Wochenansicht (F5)", Qt::Key_F5, "woche"},
    {TKalenderCommand::Monat, "TB_Monat", "Monat", "Monatsansicht (F6)", Qt::Key_F6, "monat"},
    {TKalenderCommand::Search, "TB_Search", "Suchen", "Termine suchen (F7)", Qt::Key_F7, "search"},
    {TKalenderCommand::Print, "TB_Print", "Drucken", "Dizavove drucken (F8)", Qt::Key_F8, "print"},
    {TKalenderCommand::HTML, "TB_HTML", "Webeite", "Webseite erstellen", 0, "html"},
    {TKalenderCommand::IcsExport, "TB_IcsExport", "Export", "Termine als iCalendar-Datei exportieren", 0, "ics_export"},
    {TKalenderCommand::IcsImport, "TB_IcsImport", "Import", "Termine aus einer iCalendar-Datei importieren", 0,
     "ics_import"},
    {TKalenderCommand::Config, "TB_Config", "Einstellungen", "Einstellungen (F9)", Qt::Key_F9, "config"},
    {TKalenderCommand::Backup, "TB_Backup", "Backup", "Datensicherung (F10)", Qt::Key_F10, "backup"},
    {TKalenderCommand::Help, "TB_Help", "Hilfe", "Hilfe (F1)", Qt::Key_F1, "help"},
    {TKalenderCommand::Info, "TB_Info", "Info", "Information (F11)", Qt::Key_F11, "info"},
    {TKalenderCommand::Close, "TB_Close", "Beenden", "Programm beenden", 0, "close"},
    {TKalenderCommand::MonthCalendar, "AC_MonthCalendar", "Monatskalender", nullptr, Qt::Key_F12, nullptr},
    {TKalenderCommand::Tag_Termin_New, "PM_Termin_New", "&Neuer Termin", "Neuen Termin für diesen Tag erstellen", 0,
     nullptr},
    {TKalenderCommand::Tag_Termine_Edit, "PM_Termine_Edit", "Termine b&earbeiten", "Termine für diesen Tag bearbeiten",
     0, nullptr},
    {TKalenderCommand::Tag_Termine_Delete, "PM_Termine_Delete", "Termine &löschen", "Termine für diesen Tag entfernen",
     0, nullptr},
    {TKalenderCommand::KalenderTermin_Edit, "PM_KalenderTermin_Edit", "&Bearbeiten", "Termindaten ändern", 0, nullptr},
    {TKalenderCommand::KalenderTermin_Delete, "PM_KalenderTermin_Delete", "&Löschen", "Gewählten Termin entfernen", 0,
     nullptr},
};

// Groups of buttons on the bar; a separator between two groups.
using TGroup = std::vector<TKalenderCommand>;
const std::vector<TGroup> ToolBarGroups = {
    {TKalenderCommand::Gruppe_Add, TKalenderCommand::Gruppe_Edit, TKalenderCommand::Gruppe_Delete},
    {TKalenderCommand::Termin_New},
    {TKalenderCommand::Back, TKalenderCommand::Now, TKalenderCommand::Next},
    {TKalenderCommand::Woche, TKalenderCommand::Monat},
    {TKalenderCommand::Search},
    {TKalenderCommand::Print, TKalenderCommand::HTML, TKalenderCommand::IcsExport, TKalenderCommand::IcsImport},
    {TKalenderCommand::Config, TKalenderCommand::Backup},
    {TKalenderCommand::Help, TKalenderCommand::Info},
    {TKalenderCommand::Close},
};

} // namespace

TKalenderActions::TKalenderActions(QWidget* window) : QObject(window)
{
    // Monat is checked below, so the navigation hints begin in month wording.
    const TNavigationHints hints = NavigationHints(TermKal::kmMonat);
    for (const TCommandDef& def : Commands) {
        // Parented to this object, so the actions live exactly as long as TKalenderActions.
        auto* action = new QAction(QString::fromUtf8(def.Caption), this);
        action->setObjectName(QString::fromLatin1(def.Name));
        QString hint = def.Hint ? QString::fromUtf8(def.Hint) : QString();
        // These three rows have no Hint in the table; their text comes from NavigationHints
        // instead.
        if (def.Command == TKalenderCommand::Back)
            hint = hints.Back;
        else if (def.Command == TKalenderCommand::Now)
            hint = hints.Now;
        else if (def.Command == TKalenderCommand::Next)
            hint = hints.Next;
        action->setToolTip(hint);
        // The ribbon pop-up menu shows the hint below the caption.
        action->setStatusTip(hint);
        // Rows without an icon (MonthCalendar and the pop-up menu items) never appear on the tool
        // bar.
        if (def.Icon)
            action->setIcon(KalenderToolIcon(QString::fromLatin1(def.Icon)));
        FActions << action;
        // Appended in the same order as FActions, so an index into FKeys is also an index into
        // FActions.
        FKeys << def.Key;
    }
    // A QActionGroup is exclusive by default, so checking Woche unchecks Monat and the reverse.
    auto* views = new QActionGroup(this);
    for (TKalenderCommand view : {TKalenderCommand::Woche, TKalenderCommand::Monat}) {
        Get(view)->setCheckable(true);
        views->addAction(Get(view));
    }
    Get(TKalenderCommand::Monat)->setChecked(true);
}

QAction* TKalenderActions::Get(TKalenderCommand command) const
{
    // QList::value returns a default-constructed pointer (nullptr) for an index out of range.
    return FActions.value(int(command));
}

QAction* TKalenderActions::Named(const QString& name) const
{
    for (QAction* action : FActions)
        if (action->objectName() == name)
            return action;
    return nullptr;
}

QAction* TKalenderActions::ForKey(int key) const
{
    // indexOf returns the first match, so a key belongs to the earliest row that has it. For
    // example, Qt::Key_F5 gives index 7, which is Woche.
    const int index = FKeys.indexOf(key);
    // Key 0 means "no key" and is shared by many rows, so it must never match one of them.
    return key != 0 && index >= 0 ? FActions.at(index) : nullptr;
}

QList<QAction*> TKalenderActions::ToolBarOrder() const
{
    QList<QAction*> order;
    for (const TGroup& group : ToolBarGroups) {
        // A separator goes before every group except the first. The 9 groups hold 19 buttons and
        // need 8 separators, giving 27 entries.
        if (!order.isEmpty())
            order << nullptr;
        for (TKalenderCommand command : group)
            order << Get(command);
    }
    return order;
}

void TKalenderActions::Run(QAction* action)
{
    // The enabled check makes a key press on a disabled command do nothing, just as clicking its
    // greyed button does.
    if (action && action->isEnabled())
        action->trigger();
}
