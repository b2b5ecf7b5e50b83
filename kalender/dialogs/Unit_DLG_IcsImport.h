#pragma once
// Asks which iCalendar file goes into which group; the import itself is the caller's.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class TSQLiteDatabase;
struct TKalenderSettings;

// The help page of the iCalendar export and import.
inline constexpr int IcsHelpTopic = 1013;

class TDLG_IcsImport : public QDialog {
public:
    // Offers the database's groups; a name typed in that no group has makes a new group.
    TDLG_IcsImport(QWidget* parent, TSQLiteDatabase& db, const TKalenderSettings& settings);

    QString FileName() const;
    QString GruppenName() const;

    QLineEdit* Edit_Datei = nullptr;
    QPushButton* Button_Datei = nullptr;
    QComboBox* ComboBox_Gruppe = nullptr;
    QPushButton* Button_OK = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Button_DateiClick();
    void UpdateOK();
};
