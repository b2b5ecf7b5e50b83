#pragma once
// The print preview "Dizavove drucken": the calendar's page recorded once, shown scaled whole into
// the window, in colour or black ("Farbdruck"), and printed through the printer choice.
#include <QDialog>
#include <QPicture>

#include <functional>

class QLabel;
class TKalenderPrinter;
class TVistaQuadButton;
class TVistaQuadCheckBox;
class TZelvoTerminKalender;
struct TKalenderSettings;

class TDLG_Preview : public QDialog {
    Q_OBJECT
public:
    // The calendar is not owned; its print palette follows "Farbdruck". PRINTER/Colors takes the
    // tick when the preview is destroyed.
    TDLG_Preview(QWidget* parent, TZelvoTerminKalender& kalender, TKalenderSettings& settings,
                 TKalenderPrinter& printer);
    ~TDLG_Preview() override;

    // Asks for the name of the PDF file ("PDF-Datei"); empty when the user cancels. Tests replace it.
    using TAskPdfFile = std::function<QString(QWidget* parent)>;
    void SetAskPdfFile(TAskPdfFile ask) { FAskPdfFile = std::move(ask); }

    void RenderPage();
    // To the screen (the preview image) or to the chosen printer; false when printing failed.
    bool ShowPage(bool toPrinter);

    const QPicture& Page() const { return FPage; }
    QLabel* PreviewImage() const { return Image_Preview; }
    TVistaQuadCheckBox* PaletteBox() const { return CheckBox_PrintPalette; }
    TVistaQuadButton* HelpButton() const { return Button_Help; }
    TVistaQuadButton* PrintButton() const { return Button_Print; }
    TVistaQuadButton* CancelButton() const { return Button_Cancel; }

private:
    void CheckBox_PrintPaletteClick();
    void Button_PrintClick();
    bool PrintToPrinter();

    TZelvoTerminKalender& FKalender;
    TKalenderSettings& FSettings;
    TKalenderPrinter& FPrinter;
    QPicture FPage;
    bool FLocked = false;
    TAskPdfFile FAskPdfFile;
    QLabel* Image_Preview;
    TVistaQuadCheckBox* CheckBox_PrintPalette;
    TVistaQuadButton* Button_Help;
    TVistaQuadButton* Button_Print;
    TVistaQuadButton* Button_Cancel;
};
