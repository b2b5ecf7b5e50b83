#pragma once
// The appointment calendar's two pop-up menus: the day cell's and the entry's. They hold the
// window's actions, so their items are the same commands as everywhere else. The day menu keeps
// the cell's date and entry count, never the cell: a command may rebuild the cells.
#include <QDate>
#include <QObject>
#include <QString>

class QPoint;
class QWidget;
class TKalenderActions;
class TZelvoRibbonPopupMenu;

struct TDayMenuState {
    bool TerminNew = false;     // "&Neuer Termin": there is a group to put it in
    bool TermineEdit = false;   // "Termine b&earbeiten": the cell shows an entry
    bool TermineDelete = false; // "Termine &löschen": the cell shows an entry
};

TDayMenuState DayMenuState(int gruppenCount, int termineCount);

class TKalenderMenus : public QObject {
    Q_OBJECT
public:
    TKalenderMenus(QWidget* window, TKalenderActions& actions);

    // Opens the day menu for a cell showing `termineCount` entries; non-blocking.
    void PopupDay(const QDate& datum, int termineCount, int gruppenCount, const QPoint& globalPos);
    // Opens the entry menu for `terminID`; the identifier stays until the next entry menu.
    void PopupTermin(const QString& terminID, const QPoint& globalPos);

    QDate PopupDatum() const { return FPopupDatum; }
    QString PopupID() const { return FPopupID; }
    TZelvoRibbonPopupMenu* DayMenu() const { return PopupMenu_Kalender; }
    TZelvoRibbonPopupMenu* TerminMenu() const { return PopupMenu_KalenderTermin; }

private:
    TKalenderActions& FActions;
    TZelvoRibbonPopupMenu* PopupMenu_Kalender;
    TZelvoRibbonPopupMenu* PopupMenu_KalenderTermin;
    QDate FPopupDatum;
    QString FPopupID;
};
