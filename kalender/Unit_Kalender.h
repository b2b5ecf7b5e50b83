#pragma once
// The calendar program's main window.
#include <QStringList>
#include <QWidget>

class QLabel;
class TZelvoDsgListBox;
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
    // Writes the settings and frees the list objects; runs once, when the window closes.
    // False when the settings file could not be written (the user has been told).
    bool FormDestroy();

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

    void LoadTermine();

    void LoadSettings();
    bool SaveSettings();

    TZelvoDsgListBox* GruppenList() const { return ListBox_Gruppen; }
    bool StartMaximized() const { return FStartMaximized; }
    int GroupsColumnWidth() const { return FSplitterDizavove; }
    int TodayPanelHeight() const { return FSplitterGruppen; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListBox_GruppenDrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state);
    void ListBox_GruppenMouseUp(QPoint position);
    bool ListBox_GruppenKeyDown(int key);
    void UpdateStatus();

    QWidget* ZelvoToolBar_Kalender;
    QWidget* Panel_Back;
    QWidget* Panel_Gruppen;
    QLabel* VCap_Gruppen;
    TZelvoDsgListBox* ListBox_Gruppen;
    QWidget* Panel_Heute;
    QLabel* GradPanel_Heute;
    TZelvoDsgListBox* ListBox_Heute;
    QWidget* Panel_MC;
    QWidget* Panel_Kalender;
    QLabel* GradPanel_Status;

    bool FChangeLocked = false;
    QString FPopupID;
    bool FStartMaximized = false;
    bool FDestroyed = false;
    bool FSettingsSaved = false;
    // Sizes of the left column and the today panel, kept until their splitters can change them.
    int FSplitterDizavove = 180;
    int FSplitterGruppen = 100;
};
