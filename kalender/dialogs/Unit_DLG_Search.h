#pragma once
// The search dialog: appointments whose title or description contains a word, listed by stored
// date and time. A hit can be edited or deleted; "Gehe zur Kalenderseite " hands its date back.
//
//   TDLG_Search dialog(parentWindow, db, settings);
//   if (dialog.exec() == QDialog::Accepted && dialog.GetFindDatum().isValid())
//       gotoDatum(dialog.GetFindDatum());
//   else if (dialog.GetTermineChange())
//       reload();
#include <QDate>
#include <QDialog>

class QLabel;
class TEnableTimer;
class TSQLiteDatabase;
class TVistaQuadButton;
class TZelvoDsgComboBox;
class TZelvoDsgLabeledEdit;
class TZelvoDsgListBox;
struct TKalenderSettings;
struct TOwnerDrawState;

class TDLG_Search : public QDialog {
    Q_OBJECT
public:
    TDLG_Search(QWidget* parent, TSQLiteDatabase& db, const TKalenderSettings& settings);
    ~TDLG_Search() override;

    // The selected hit's date; invalid when nothing is selected or the hit has no date.
    QDate GetFindDatum() const;
    // True once a hit was edited or deleted here.
    bool GetTermineChange() const { return FTermineChange; }

    // Parts, for tests.
    TZelvoDsgLabeledEdit* WordEdit() const { return Edit_Suchwort; }
    TZelvoDsgComboBox* ColumnBox() const { return ComboBox_Kategorie; }
    QLabel* CountLabel() const { return Label_Termine; }
    TZelvoDsgListBox* List() const { return ListBox_Termine; }
    TVistaQuadButton* EditButton() const { return Button_Edit; }
    TVistaQuadButton* DeleteButton() const { return Button_Delete; }
    TVistaQuadButton* OkButton() const { return Button_OK; }
    TVistaQuadButton* CancelButton() const { return Button_Cancel; }
    void CheckEnabling();

    // The commands, as the buttons and keys run them.
    void EditTermin();
    void DeleteTermin();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadEntries();
    QString GetSelectedTerminID() const;
    void DrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state);

    TSQLiteDatabase& FDB;
    bool FTermineChange = false;
    QLabel* Image1;
    QLabel* Label_Titel;
    TZelvoDsgLabeledEdit* Edit_Suchwort;
    QLabel* Label_Kategorie;
    TZelvoDsgComboBox* ComboBox_Kategorie;
    QLabel* Label_Termine;
    TZelvoDsgListBox* ListBox_Termine;
    TVistaQuadButton* Button_Help;
    TVistaQuadButton* Button_Edit;
    TVistaQuadButton* Button_Delete;
    TVistaQuadButton* Button_OK;
    TVistaQuadButton* Button_Cancel;
    TEnableTimer* Timer1 = nullptr;
};
