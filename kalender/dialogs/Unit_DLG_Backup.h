#pragma once
// The dialog "Datensicherung": copies the database into a folder of the user's choice and restores
// it from there. The operations themselves are BackupData and RestoreData (platform/Datensicherung.h),
// which the command line shares.
#include <QDialog>

#include <memory>

class QLabel;
class TEnableTimer;
class TSQLiteDatabase;
class TVistaQuadButton;
class TZelvoDsgLabeledEdit;
struct TKalenderSettings;

class TDLG_Backup : public QDialog {
    Q_OBJECT
public:
    // `connection` is the program's connection to the database in `dataPath`; a restore replaces it
    // by one on the restored file. `settings` gives and takes BackupPath and BackupDate.
    TDLG_Backup(QWidget* parent, std::unique_ptr<TSQLiteDatabase>& connection, TKalenderSettings& settings,
                const QString& dataPath);

    // Set after a successful restore: the caller shows the restored data.
    bool RestoreLoaded() const { return FRestoreLoaded; }

    TZelvoDsgLabeledEdit* Edit_BackupPath = nullptr;
    QLabel* Label_BackupDate = nullptr;
    TVistaQuadButton* Button_BackupPath = nullptr;
    TVistaQuadButton* Button_Help = nullptr;
    TVistaQuadButton* Button_Backup = nullptr;
    TVistaQuadButton* Button_Restore = nullptr;
    TVistaQuadButton* Button_Cancel = nullptr;

private:
    void Button_BackupPathClick();
    void Button_BackupClick();
    void Button_RestoreClick();
    void Timer1Timer();
    void SetBackupPathText(const QString& path);

    std::unique_ptr<TSQLiteDatabase>& FConnection;
    TKalenderSettings& FSettings;
    QString FDataPath;
    bool FRestoreLoaded = false;
    TEnableTimer* Timer1 = nullptr;
};
