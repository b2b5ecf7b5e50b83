#pragma once
// The appointment dialog: creates or edits one row of tab_termine, its repetition on a second
// page. It ends with OK only after its write was committed; a failed write leaves it open with
// everything typed, and the next Save tries again.
//
//   if (ShowTerminDialog(db, QString(), gruppeID, datum))   // new appointment on `datum`
//       reload();
//   if (ShowTerminDialog(db, terminID, QString(), QDate())) // edit (a series as a whole)
//       reload();
#include <QDate>
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class TSQLiteDatabase;
class TVistaQuadButton;
class TVistaQuadCheckBox;
class TZelvoDatePickerEdit;
class TZelvoDsgComboBox;
class TZelvoDsgEdit;
class TZelvoDsgMaskEdit;
class TZelvoDsgMemo;
class TZelvoRibbonTabsControl;
class TEnableTimer;
struct TTerminValues;

// The ten appointment colours in list order, as their stored text ("$00201F24" ...).
const QStringList& TerminFarben();

// Shows the appointment dialog modally over the active window and returns true when it ended with
// OK (a committed write). Empty `terminID`: a new appointment on `datum`, `gruppeID` preselected
// (may be empty). Otherwise that appointment is edited; `gruppeID` and `datum` are not used.
// Refuses with a message (and false) when there is no group yet, or when the appointment to edit
// no longer exists. `newTerminID`, when given, receives the written row's identifier.
bool ShowTerminDialog(TSQLiteDatabase& db, const QString& terminID, const QString& gruppeID, const QDate& datum,
                      QString* newTerminID = nullptr);

class TDLG_Termin : public QDialog {
    Q_OBJECT
public:
    // The notice shown when a repeating appointment is opened; tests replace it. Returns the
    // previous one.
    using TNotice = std::function<void(const QString& caption, const QString& text)>;
    static TNotice SetNoticeHandler(TNotice handler);

    TDLG_Termin(QWidget* parent, TSQLiteDatabase& db, const QString& terminID, const QString& gruppeID,
                const QDate& datum);
    ~TDLG_Termin() override;

    QString GetTerminID() const { return FTerminID; }
    QString GetGruppeID() const { return FGruppeID; }

    // Parts, for tests.
    TZelvoRibbonTabsControl* Tabs() const { return TabsControl_Termin; }
    QWidget* PanelTermin() const { return Panel_Termin; }
    QWidget* PanelSerie() const { return Panel_Serie; }
    TZelvoDsgComboBox* GruppeBox() const { return ComboBox_Gruppe; }
    TZelvoDatePickerEdit* DatumEdit() const { return Edit_Datum; }
    TZelvoDsgMaskEdit* ZeitEdit() const { return Edit_Zeit; }
    QLabel* ZeitLabel() const { return Label_Zeit; }
    TVistaQuadCheckBox* GanzTagBox() const { return CheckBox_GanzTag; }
    TZelvoDsgEdit* BezeichnungEdit() const { return Edit_Bezeichnung; }
    TZelvoDsgMemo* BeschreibungMemo() const { return Memo_Beschreibung; }
    QLabel* CounterLabel() const { return Label_Bemerkung_Count; }
    TZelvoDsgComboBox* FarbeBox() const { return ComboBox_Farbe; }
    TVistaQuadCheckBox* ErinnerungBox() const { return CheckBox_Erinnerung; }
    TZelvoDsgEdit* TageEdit() const { return Edit_Tage; }
    TVistaQuadCheckBox* StatusBox() const { return CheckBox_Status; }
    TVistaQuadCheckBox* SerieBox() const { return CheckBox_Serie; }
    TZelvoDsgComboBox* IntervallBox() const { return ComboBox_Intervall; }
    TVistaQuadCheckBox* TagBox(int n) const { return CheckBox_Tag[n - 1]; } // 1 = Montag … 7 = Sonntag
    TVistaQuadCheckBox* HolidaysBox() const { return CheckBox_Holidays; }
    TZelvoDatePickerEdit* EndDatumEdit() const { return Edit_EndDatum; }
    TVistaQuadCheckBox* EndlosBox() const { return CheckBox_Endlos; }
    TVistaQuadCheckBox* FestBox() const { return CheckBox_Fest; }
    TVistaQuadButton* SaveButton() const { return Button_Save; }
    TVistaQuadButton* SaveAsNewButton() const { return Button_SaveAsNew; }
    TVistaQuadButton* CancelButton() const { return Button_Cancel; }
    TVistaQuadButton* HelpButton() const { return Button_Help; }
    // The 300 ms check of the dependent controls, at once.
    void CheckEnabling();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void LoadGruppen();
    void LoadFarben();
    bool LoadTermin();
    bool CheckTermin();
    bool CheckSerie();
    bool SaveTermin();
    void SelectGruppe(const QString& gruppeID);
    QString GetSelectedGruppeID() const;
    QString GetWochentage() const;
    void SetWochentage(const QString& digits);
    void ResetSerie();
    void UpdateZeit();
    void UpdateEndDatum();
    void UpdateWochentage();
    void UpdateSerie();
    void UpdateCounter();
    TTerminValues CollectValues() const;
    void Button_SaveClick();
    void Button_SaveAsNewClick();

    TSQLiteDatabase& FDB;
    QString FTerminID;
    QString FGruppeID;
    QDate FDatum;
    // A stored colour that is none of the ten: kept until the user picks one.
    QString FFarbeKept;
    bool FInCounter = false;

    TZelvoRibbonTabsControl* TabsControl_Termin;
    QWidget* Panel_Termin;
    QWidget* Panel_Serie;
    TZelvoDsgComboBox* ComboBox_Gruppe;
    TZelvoDatePickerEdit* Edit_Datum;
    QLabel* Label_Zeit;
    TZelvoDsgMaskEdit* Edit_Zeit;
    QLabel* Label_Uhr;
    TVistaQuadCheckBox* CheckBox_GanzTag;
    TZelvoDsgEdit* Edit_Bezeichnung;
    TZelvoDsgMemo* Memo_Beschreibung;
    QLabel* Label_Bemerkung_Count;
    TZelvoDsgComboBox* ComboBox_Farbe;
    TVistaQuadCheckBox* CheckBox_Erinnerung;
    TZelvoDsgEdit* Edit_Tage;
    QLabel* Label_Tage;
    TVistaQuadCheckBox* CheckBox_Status;
    TVistaQuadCheckBox* CheckBox_Serie;
    TZelvoDsgComboBox* ComboBox_Intervall;
    TVistaQuadCheckBox* CheckBox_Tag[7];
    TVistaQuadCheckBox* CheckBox_Holidays;
    TZelvoDatePickerEdit* Edit_EndDatum;
    TVistaQuadCheckBox* CheckBox_Endlos;
    TVistaQuadCheckBox* CheckBox_Fest;
    TVistaQuadButton* Button_Help;
    TVistaQuadButton* Button_SaveAsNew;
    TVistaQuadButton* Button_Save;
    TVistaQuadButton* Button_Cancel;
    TEnableTimer* Timer1 = nullptr;
};
