#pragma once
// The day appointments dialog: every appointment of one day exactly as the calendar shows it
// (the same range query and occurrence rules, limited to the given groups), with new, edit and
// delete. It reports through GetTermineChange whether anything was written; the caller reloads
// then, whatever the modal result.
//
//   TDLG_Termine_Edit dialog(parentWindow, db, settings, datum, checkedGruppenIDs);
//   dialog.exec();
//   if (dialog.GetTermineChange())
//       reload();
#include "kalender/dialogs/TerminListItems.h"
#include <QDate>
#include <QDialog>
#include <QStringList>
#include <optional>

class QLabel;
class TEnableTimer;
class TSQLiteDatabase;
class TVistaQuadButton;
class TZelvoDsgListBox;
struct TKalenderSettings;
struct TOwnerDrawState;

class TDLG_Termine_Edit : public QDialog {
    Q_OBJECT
public:
    // `gruppenIDs`: the plain identifiers of the groups ticked in the main window; an empty list
    // shows nothing, no list at all every group. The settings give the holiday region.
    TDLG_Termine_Edit(QWidget* parent, TSQLiteDatabase& db, const TKalenderSettings& settings, const QDate& datum,
                      const std::optional<QStringList>& gruppenIDs);
    ~TDLG_Termine_Edit() override;

    // True once anything was created, edited or deleted from this dialog.
    bool GetTermineChange() const { return FTermineChange; }

    // Parts, for tests.
    QLabel* TitleLabel() const { return Label_Titel; }
    TZelvoDsgListBox* List() const { return ListBox_Termine; }
    TVistaQuadButton* NewButton() const { return Button_New; }
    TVistaQuadButton* EditButton() const { return Button_Edit; }
    TVistaQuadButton* DeleteButton() const { return Button_Delete; }
    TVistaQuadButton* CloseButton() const { return Button_Close; }
    TVistaQuadButton* HelpButton() const { return Button_Help; }
    void CheckEnabling();

    // The commands, as the buttons and keys run them.
    void NewTermin();
    void EditTermin();
    void DeleteTermin();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadEntries();
    QString GetSelectedTerminID() const;
    bool IsSerieSelected() const;
    void DrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state);

    TSQLiteDatabase& FDB;
    int FRegion;
    QDate FDatum;
    std::optional<QStringList> FGruppen;
    bool FTermineChange = false;

    QLabel* Label_Titel;
    TZelvoDsgListBox* ListBox_Termine;
    TVistaQuadButton* Button_Help;
    TVistaQuadButton* Button_New;
    TVistaQuadButton* Button_Edit;
    TVistaQuadButton* Button_Delete;
    TVistaQuadButton* Button_Close;
    TEnableTimer* Timer1 = nullptr;
};

