#pragma once
// The calendar program's main window.
#include "controls/calendar/TerminKalenderTypes.h"
#include "kalender/Settings.h"
#include "rules/SeriesCache.h"

#include <QDateTime>
#include <QStringList>
#include <QWidget>

#include <memory>

class QAction;
class QSplitter;
class QTimer;
class QToolButton;
class TKalenderActions;
class TKalenderMenus;
class TKalenderPrinter;
class TVistaGradPanel;
class TZelvoDsgListBox;
class TZelvoMenuDesigner;
class TZelvoSnapLine;
class TZelvoToolBar;
class TZelvoMonthCalendar;
class TZelvoTerminKalender;
struct TOwnerDrawState;

class TForm_Kalender : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Kalender(QWidget* parent = nullptr);
    ~TForm_Kalender() override;

    // The window's part of the start: groups list, settings, status bar, caption. Needs the open
    // database connection and IniFileName.
    void FormCreate();
    // Shows the window as the settings left it (normal or maximized), then FormShow.
    void ShowForm();
    void FormShow();
    // Writes the settings (unless KeepSettingsFile() was called) and frees the list objects; runs
    // once, when the window closes. False when the settings file could not be written (the user has
    // been told).
    bool FormDestroy();
    // For a run without a window (--screenshot): the settings are read as usual, but the end of the
    // run leaves the settings file as it was, or absent. The window's own end saves them.
    void KeepSettingsFile() { FKeepSettingsFile = true; }

    void LoadGruppen();
    void ClearGruppen();
    QString GetGruppenChecked() const;
    void SetGruppenChecked(const QString& text);
    // Quoted identifiers of the checked groups, "," after every line but the last.
    void GetCheckedGruppenIDs(QStringList& list) const;
    QString GetSelectedGruppeID() const;
    int SelectGruppe(const QString& gruppeID);
    // Inverts the check mark of a list entry, repaints and reloads.
    void ToggleGruppe(int index);

    // Reloads the calendar's entries of the shown period and the today list.
    void LoadTermine();
    void GotoDatum(const QDateTime& datum);
    void GotoDatum(const QDate& datum) { GotoDatum(datum.startOfDay()); }
    void ChangeKalenderMode(TermKal::TKalenderMode mode);

    void LoadSettings();
    bool SaveSettings();
    // The settings of this run: read by LoadSettings, written by SaveSettings. Dialogs get them by
    // reference and change them in place.
    TKalenderSettings& Settings() { return FSettings; }
    const TKalenderSettings& Settings() const { return FSettings; }

    // Parts, for start-up and tests.
    TZelvoDsgListBox* GruppenList() const { return ListBox_Gruppen; }
    TZelvoDsgListBox* HeuteList() const { return ListBox_Heute; }
    TZelvoTerminKalender* TerminKalender() const { return ZelvoTerminKalender1; }
    TZelvoMonthCalendar* MonthCalendar() const { return ZelvoMonthCalendar1; }
    TVistaGradPanel* StatusPanel() const { return GradPanel_Status; }
    TZelvoSnapLine* SnapLine() const { return ZelvoSnapLine_MC; }
    TZelvoToolBar* ToolBar() const { return ZelvoToolBar_Kalender; }
    TKalenderActions* Actions() const { return FActions; }
    TKalenderMenus* Menus() const { return FMenus; }
    QWidget* MonthCalendarPanel() const { return Panel_MC; }
    // The tool button of that name (TB_Back ...), nullptr for an unknown name.
    QToolButton* ToolButton(const QString& name) const;
    bool StartMaximized() const { return FStartMaximized; }
    // True once a reload of the calendar failed with a database error (shown to the user).
    bool LoadFailed() const { return FLoadFailed; }
    int GroupsColumnWidth() const;
    int TodayPanelHeight() const;

signals:
    // Every completed or broken-off LoadTermine, for whoever counts reloads.
    void TermineLoaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateToolBar();

    bool FormKeyDown(QWidget* target, QKeyEvent* event);
    void Timer1Timer();
    void TB_BackClick();
    void TB_NowClick();
    void TB_NextClick();
    void TB_WocheClick();
    void TB_MonatClick();
    void TB_BackupClick();
    void TB_Gruppe_AddClick();
    void TB_Gruppe_EditClick();
    void TB_Gruppe_DeleteClick();
    void TB_ConfigClick();
    void TB_PrintClick();
    void TB_HTMLClick();
    void TB_HelpClick();
    void TB_IcsExportClick();
    void TB_IcsImportClick();
    void TB_InfoClick();
    void TB_CloseClick();
    void ZelvoSnapLine_MCClick();
    // Region, font size and wrapping of the settings to the calendars and the status bar.
    void ApplyDisplaySettings();
    void TB_SearchClick();

    // Appointment commands; they take dates and identifiers, never a day cell.
    void ConnectKalenderEvents();
    void ZelvoTerminKalender1TagKeyDown(int key, const QDate& datum);
    void PopupSelectedTag();
    void NewTermin(const QDate& datum);
    void EditTermin(const QString& terminID);
    void DeleteTagTermine(const QDate& datum);
    void PM_Termin_NewClick();
    void PM_Termine_EditClick();
    void PM_Termine_DeleteClick();
    void PM_KalenderTermin_EditClick();
    void PM_KalenderTermin_DeleteClick();

    void ListBox_GruppenDrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state);
    void ListBox_GruppenMouseUp(QPoint position);
    bool ListBox_GruppenKeyDown(int key);
    void ListBox_HeuteDrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state);
    void Panel_HeuteResize();
    void Panel_MCResize();
    void ZelvoTerminKalender1ChangeMode();
    void ZelvoTerminKalender1DatumChange(const QDateTime& datum);
    void ZelvoTerminKalender1Selected(const QDate& datum);
    void ZelvoMonthCalendar1ItemClick(const QString& dateText);
    void ZelvoMonthCalendar1MonthChange();
    void LoadHeute(const QStringList& gruppenIDs);
    void UpdateStatus();
    void ApplySplitterSizes();

    TKalenderActions* FActions = nullptr;
    TKalenderMenus* FMenus = nullptr;
    TZelvoMenuDesigner* ZelvoMenuDesigner1 = nullptr;
    TZelvoToolBar* ZelvoToolBar_Kalender = nullptr;
    QWidget* Panel_Back = nullptr;
    QSplitter* Splitter_Kalender = nullptr;
    QWidget* Panel_Gruppen = nullptr;
    QSplitter* Splitter_Gruppen = nullptr;
    TVistaGradPanel* VCap_Gruppen = nullptr;
    TZelvoDsgListBox* ListBox_Gruppen = nullptr;
    QWidget* Panel_Heute = nullptr;
    TVistaGradPanel* GradPanel_Heute = nullptr;
    TZelvoDsgListBox* ListBox_Heute = nullptr;
    QWidget* Panel_MC = nullptr;
    TZelvoSnapLine* ZelvoSnapLine_MC = nullptr;
    TZelvoMonthCalendar* ZelvoMonthCalendar1 = nullptr;
    QWidget* Panel_Kalender = nullptr;
    TZelvoTerminKalender* ZelvoTerminKalender1 = nullptr;
    TVistaGradPanel* GradPanel_Status = nullptr;
    QTimer* Timer1 = nullptr;
    QObject* FKeyPreview = nullptr;

    bool FChangeLocked = false;
    bool FStartMaximized = false;
    bool FDestroyed = false;
    bool FSettingsSaved = false;
    bool FKeepSettingsFile = false;
    bool FSettingsUnreadable = false;
    bool FLoadFailed = false;
    bool FSplittersApplied = false;
    // Until the splitters show them, SplitterDizavove and SplitterGruppen hold the sizes to apply.
    TKalenderSettings FSettings;
    // The printer of the run: the choice and its page settings last from one print to the next.
    std::unique_ptr<TKalenderPrinter> FPrinter;
    // The running series between reloads: a step to the next month reads only its dated rows.
    TSeriesCache FSeriesCache;
};
