/*
 * Printer choice dialog. The list of names, read from the system or passed in, fills the combo
 * box, and ResolvePrinterIndex picks the starting row from the stored index and name.
 * "Eigenschaften" selects that printer in the shared TKalenderPrinter and opens Qt's page setup on
 * it. "Drucken" stores both index and name in the settings and accepts; the caller then prints. A
 * TEnableTimer keeps "Eigenschaften" enabled only while a row is selected.
 */
#include "kalender/dialogs/Unit_DLG_Printer.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgComboBox.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/EnableTimer.h"
#include "kalender/dialogs/KalenderPrinter.h"
#include "platform/WaitCursor.h"

#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>

namespace {
// The wait cursor shows for as long as the system's printer list is being read.
TPrinterList ReadPrinterList()
{
    const TWaitCursor hourglass;
    return SystemPrinterList();
}
} // namespace

TDLG_Printer::TDLG_Printer(QWidget* parent, TKalenderSettings& settings, TKalenderPrinter& printer)
    : TDLG_Printer(parent, settings, printer, ReadPrinterList())
{
}

TDLG_Printer::TDLG_Printer(QWidget* parent, TKalenderSettings& settings, TKalenderPrinter& printer,
                           const TPrinterList& list)
    : QDialog(parent)
    , FSettings(settings)
    , FPrinter(printer)
{
    setObjectName(QStringLiteral("DLG_Printer"));
    setWindowTitle(QStringLiteral("Drucken"));
    setFixedSize(337, 131);
    setFont(KitFont(10));
    QPalette look = palette();
    look.setColor(QPalette::Window, ToQColor(0xF5E9DF));
    setPalette(look);
    setAutoFillBackground(true);

    Label1 = new QLabel(QStringLiteral("Drucker wählen:"), this);
    Label1->setGeometry(12, 12, 313, 18);

    ComboBox_Printer = new TZelvoDsgComboBox(this);
    ComboBox_Printer->setObjectName(QStringLiteral("ComboBox_Printer"));
    ComboBox_Printer->setGeometry(12, 34, 313, 24);
    ComboBox_Printer->addItems(list.Names);
    // The list always ends with "PDF-Datei", so something is always selected.
    ComboBox_Printer->setCurrentIndex(ResolvePrinterIndex(list, FSettings.PrinterIndex, FSettings.PrinterName));

    Button_Setup = new TVistaQuadButton(QStringLiteral("Eigenschaften"), this);
    Button_Setup->setObjectName(QStringLiteral("Button_Setup"));
    Button_Setup->setGeometry(12, 94, 105, 25);
    Button_Print = new TVistaQuadButton(QStringLiteral("Drucken"), this);
    Button_Print->setObjectName(QStringLiteral("Button_Print"));
    Button_Print->setGeometry(139, 94, 90, 25);
    Button_Print->SetDefault(true);
    Button_Cancel = new TVistaQuadButton(QStringLiteral("Abbrechen"), this);
    Button_Cancel->setObjectName(QStringLiteral("Button_Cancel"));
    Button_Cancel->setGeometry(235, 94, 90, 25);
    Button_Cancel->SetCancel(true);

    connect(Button_Setup, &TVistaQuadButton::OnClick, this, &TDLG_Printer::Button_SetupClick);
    connect(Button_Print, &TVistaQuadButton::OnClick, this, &TDLG_Printer::Button_PrintClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &QDialog::reject);

    // The timer's callback re-checks the button state; tests call Timer1Timer directly.
    Timer1 = new TEnableTimer(this, [this] { Timer1Timer(); });
}

void TDLG_Printer::Timer1Timer()
{
    // A current index of -1 means no row is chosen.
    const bool selected = ComboBox_Printer->currentIndex() >= 0;
    // SetEnabled is called only when the state actually changes.
    if (Button_Setup->Enabled() != selected)
        Button_Setup->SetEnabled(selected);
}

void TDLG_Printer::Button_SetupClick()
{
    // Without a row there is no printer name to select.
    if (ComboBox_Printer->currentIndex() < 0)
        return;
    // The settings changed here stay with the one printer object until the print.
    FPrinter.Select(ComboBox_Printer->currentText());
    QPageSetupDialog setup(&FPrinter.Printer(), this);
    // The dialog's result is not checked; whatever it leaves on the printer object stays.
    setup.exec();
}

void TDLG_Printer::Button_PrintClick()
{
    // Both index and name are stored, and ResolvePrinterIndex receives both when the dialog next
    // opens.
    FSettings.PrinterIndex = ComboBox_Printer->currentIndex();
    FSettings.PrinterName = ComboBox_Printer->currentText();
    accept();
}
