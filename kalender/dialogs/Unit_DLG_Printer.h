#pragma once
// The printer choice "Drucken": the system's printers and "PDF-Datei", the printer's own settings
// dialog, and the choice stored in the settings (PRINTER/Index and PRINTER/Name).
#include "kalender/dialogs/PrinterChoice.h"

#include <QDialog>

class QLabel;
class TEnableTimer;
class TKalenderPrinter;
class TVistaQuadButton;
class TZelvoDsgComboBox;
struct TKalenderSettings;

class TDLG_Printer : public QDialog {
    Q_OBJECT
public:
    // Reads the printer list from the system.
    TDLG_Printer(QWidget* parent, TKalenderSettings& settings, TKalenderPrinter& printer);
    TDLG_Printer(QWidget* parent, TKalenderSettings& settings, TKalenderPrinter& printer, const TPrinterList& list);

    TZelvoDsgComboBox* PrinterBox() const { return ComboBox_Printer; }
    TVistaQuadButton* SetupButton() const { return Button_Setup; }
    TVistaQuadButton* PrintButton() const { return Button_Print; }
    TVistaQuadButton* CancelButton() const { return Button_Cancel; }
    // The 300 ms check of "Eigenschaften", callable at once by tests.
    void Timer1Timer();

private:
    void Button_SetupClick();
    void Button_PrintClick();

    TKalenderSettings& FSettings;
    TKalenderPrinter& FPrinter;
    QLabel* Label1;
    TZelvoDsgComboBox* ComboBox_Printer;
    TVistaQuadButton* Button_Setup;
    TVistaQuadButton* Button_Print;
    TVistaQuadButton* Button_Cancel;
    TEnableTimer* Timer1;
};
