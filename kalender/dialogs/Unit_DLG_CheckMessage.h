#pragma once
// The notice dialog: a longer text, a check box "Diese Meldung nicht mehr zeigen" and OK. The
// window is as tall as its text needs and is centred on the screen.
#include <QDialog>

struct TKalenderSettings;
class QLabel;
class QFontMetrics;
class TVistaQuadButton;
class TVistaQuadCheckBox;

// Height of the text drawn word-wrapped into the notice's picture area (377 pixels wide).
int CheckMessageTextHeight(const QFontMetrics& metrics, const QString& message);

class TDLG_CheckMessage : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 425;
    static constexpr int BottomHeight = 49;

    TDLG_CheckMessage(QWidget* parent, const QString& caption, const QString& message, bool noMessage);

    bool GetNoMessageCheck() const;

    QLabel* MessageImage() const { return Image_Message; }
    QWidget* BottomPanel() const { return Panel_Bottom; }
    TVistaQuadCheckBox* NoMessageBox() const { return CheckBox_NoMessage; }
    TVistaQuadButton* OKButton() const { return Button_OK; }

private:
    void LayoutMessage(const QString& message);

    QLabel* Image_Message;
    QWidget* Panel_Bottom;
    TVistaQuadCheckBox* CheckBox_NoMessage;
    TVistaQuadButton* Button_OK;
};

// Shows the notice modally over the active window and returns the state of its check box.
bool ShowCheckMessage(const QString& caption, const QString& message, bool noMessage);

// The notice about editing a repeating appointment, unless the user chose not to see it again;
// a ticked check box is remembered in the settings (NoSerienHinweis).
void ShowSerienHinweis(TKalenderSettings& settings);
QString SerienHinweisText();
