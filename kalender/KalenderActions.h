#pragma once
// The main window's commands as actions: each has its caption, hint, key, enabled state and one
// slot. The tool bar shows them, the window's keys trigger them, and menus can hold them too, so
// enabling or disabling a command acts on every way to reach it.
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QWidget;

enum class TKalenderCommand {
    Gruppe_Add,
    Gruppe_Edit,
    Gruppe_Delete,
    Termin_New,
    Back,
    Now,
    Next,
    Woche,
    Monat,
    Search,
    Print,
    HTML,
    IcsExport, // the appointments as an iCalendar file
    IcsImport, // an iCalendar file into a group
    Config,
    Backup,
    Help,
    Info,
    Close,
    MonthCalendar, // F12: shows or hides the month calendar; no button
    // The day cell's pop-up menu.
    Tag_Termin_New,
    Tag_Termine_Edit,
    Tag_Termine_Delete,
    // An entry's pop-up menu.
    KalenderTermin_Edit,
    KalenderTermin_Delete,
};

class TKalenderActions : public QObject {
    Q_OBJECT
public:
    explicit TKalenderActions(QWidget* window);

    QAction* Get(TKalenderCommand command) const;
    // The action named like its button ("TB_Back"), nullptr for an unknown name.
    QAction* Named(const QString& name) const;
    // The action a function key runs (F1 to F12), nullptr for any other key.
    QAction* ForKey(int key) const;
    // The tool bar's actions from left to right, nullptr where a separator goes.
    QList<QAction*> ToolBarOrder() const;

    // Runs the action when it is enabled; a disabled command's key does nothing.
    static void Run(QAction* action);

private:
    QList<QAction*> FActions; // in the order of TKalenderCommand
    QList<int> FKeys;
};
