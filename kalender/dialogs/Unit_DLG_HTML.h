#pragma once
// The web page dialog "HTML-Assistent": writes the shown period as a web page and uploads it by FTP.
#include "platform/FtpUpload.h"

#include <QDialog>
#include <QString>

class QLabel;
class QWidget;
struct TKalenderSettings;
class TVistaQuadButton;
class TZelvoDsgLabeledEdit;
class TZelvoRibbonTabsControl;
class TZelvoTerminKalender;

// Reads the calendar's shown period and remembers HTMLTitle, HTMLFilename, FTPHost and FTPUsername
// in the settings it is given; the password lives only in its edit. Nothing needs reloading after it.
class TDLG_HTML : public QDialog {
    Q_OBJECT
public:
    TDLG_HTML(QWidget* parent, TKalenderSettings& settings, const TZelvoTerminKalender& kalender);
    ~TDLG_HTML() override;

    // Full path of the page file; empty while none is chosen.
    QString FileName() const { return FFileName; }
    // The upload's time-outs (the program keeps the defaults).
    void SetFtpTimeouts(const TFtpTimeouts& timeouts) { FTimeouts = timeouts; }
    bool Uploading() const { return FUploading; }

    bool CheckCreateInput();
    bool CheckUploadInput();
    void CreatePage();
    void UploadPage();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void CreateControls();
    void SetFileName(const QString& fileName);
    void Button_OKClick();
    void Button_FileNameClick();
    void Button_HelpClick();
    void TabsControl_HTMLBeforeChange(int newIndex, bool& allowChange);
    void TabsControl_HTMLChange();

    TKalenderSettings& FSettings;
    const TZelvoTerminKalender& FTerminKalender;
    QString FFileName;
    TFtpTimeouts FTimeouts;
    bool FUploading = false;

    TZelvoRibbonTabsControl* TabsControl_HTML;
    QWidget* Panel_Erstellen;
    QWidget* Panel_Hochladen;
    QLabel* Label_Titel;
    TZelvoDsgLabeledEdit* Edit_Title;
    TZelvoDsgLabeledEdit* Edit_SubTitle;
    TZelvoDsgLabeledEdit* Edit_FileName;
    TVistaQuadButton* Button_FileName;
    QLabel* Label1;
    TZelvoDsgLabeledEdit* Edit_Server;
    TZelvoDsgLabeledEdit* Edit_Port;
    TZelvoDsgLabeledEdit* Edit_Username;
    TZelvoDsgLabeledEdit* Edit_Password;
    TVistaQuadButton* Button_Help;
    TVistaQuadButton* Button_OK;
    TVistaQuadButton* Button_Close;
};
