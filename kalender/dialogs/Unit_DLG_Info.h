#pragma once
// The information window: a borderless picture with the version, the licence and the maker's
// links. It fades in when opened and fades out before it closes.
#include "kalender/dialogs/InfoBlend.h"

#include <QDialog>

class QLabel;
class QTimer;
class TVistaQuadButton;
class TZelvoLinkLabel;
class TZelvoMailLabel;
class TZelvoUrlLabel;

// The program's JPEG resource of that name, for a picture label; false when it is missing.
bool LoadJPGResource(QLabel* image, const QString& name);

class TDLG_Info : public QDialog {
    Q_OBJECT
public:
    explicit TDLG_Info(QWidget* parent);
    ~TDLG_Info() override;

    // The fade's state and its timer, for tests.
    const TInfoBlend& Blend() const { return FBlend; }
    QTimer* BlendTimer() const { return FBlendTimer; }
    void BlendTimerTimer();

    TVistaQuadButton* OKButton() const { return Button_OK; }
    TZelvoLinkLabel* LicenceLink() const { return ZelvoLinkLabel1; }
    TZelvoMailLabel* MailLink() const { return ZelvoMailLabel1; }
    TZelvoUrlLabel* WebLink() const { return ZelvoUrlLabel1; }
    QLabel* VersionLabel() const { return Label_Version; }
    QLabel* SystemLabel() const { return Label_BS; }
    QLabel* Screen() const { return Image_Screen; }

public slots:
    // Escape and the window manager's close request fade out too.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Button_OKClick();

    TInfoBlend FBlend;
    QTimer* FBlendTimer;
    bool FFinished = false;
    QPoint FDragOffset;
    bool FDragging = false;
    QLabel* Image_Screen;
    QLabel* Label_Version;
    QLabel* Label_BS;
    QLabel* Label1;
    QLabel* Label6;
    TZelvoLinkLabel* ZelvoLinkLabel1;
    QLabel* Label4;
    TZelvoMailLabel* ZelvoMailLabel1;
    QLabel* Label5;
    TZelvoUrlLabel* ZelvoUrlLabel1;
    QLabel* Label_Notice;
    TVistaQuadButton* Button_OK;
};
