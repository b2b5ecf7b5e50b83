/*
 * Print preview of the calendar. The constructor sets the calendar's print palette from the stored
 * colour setting, records the calendar's page once into a QPicture (RenderPage), and draws that
 * recording scaled into the preview label (ShowPage(false)). Toggling "Farbdruck" changes the
 * palette, records again and redraws. "Drucken" opens the printer choice, and only when it is
 * accepted does ShowPage(true) send the same recording either to a PDF file named by FAskPdfFile
 * or to the selected printer, showing any error text. The destructor writes the tick back to the
 * settings.
 */
#include "kalender/dialogs/Unit_DLG_Preview.h"

#include "controls/calendar/TerminKalenderPrint.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/VistaQuadCheckBox.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/KalenderPrinter.h"
#include "kalender/dialogs/PagePrint.h"
#include "kalender/dialogs/Unit_DLG_Printer.h"
#include "platform/HelpWindow.h"
#include "platform/WaitCursor.h"
#include "store/MessageDlg.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

namespace {
// Starts in the user's documents folder with a default name. A chosen name whose suffix is not
// "pdf" in any letter case gets ".pdf" added: "Plan" becomes "Plan.pdf", "Plan.PDF" stays, and
// "Plan.txt" becomes "Plan.txt.pdf". A cancelled dialog returns empty and stays empty.
QString AskPdfFileName(QWidget* parent)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = QFileDialog::getSaveFileName(parent, QStringLiteral("Als PDF-Datei speichern"),
                                                QDir(folder).filePath(QStringLiteral("Dizavove.pdf")),
                                                QStringLiteral("PDF-Dateien (*.pdf)"));
    if (!name.isEmpty() && QFileInfo(name).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        name += QStringLiteral(".pdf");
    return name;
}
} // namespace

TDLG_Preview::TDLG_Preview(QWidget* parent, TZelvoTerminKalender& kalender, TKalenderSettings& settings,
                           TKalenderPrinter& printer)
    : QDialog(parent)
    , FKalender(kalender)
    , FSettings(settings)
    , FPrinter(printer)
    , FAskPdfFile(AskPdfFileName)
{
    setObjectName(QStringLiteral("DLG_Preview"));
    setWindowTitle(QStringLiteral("Dizavove drucken"));
    setFixedSize(622, 496);
    setFont(KitFont(10));
    QPalette look = palette();
    look.setColor(QPalette::Window, ToQColor(0xF5E9DF));
    setPalette(look);
    setAutoFillBackground(true);

    Image_Preview = new QLabel(this);
    Image_Preview->setObjectName(QStringLiteral("Image_Preview"));
    Image_Preview->setGeometry(5, 5, 612, 446);

    CheckBox_PrintPalette = new TVistaQuadCheckBox(QStringLiteral("Farbdruck"), this);
    CheckBox_PrintPalette->setObjectName(QStringLiteral("CheckBox_PrintPalette"));
    CheckBox_PrintPalette->move(10, 466);
    Button_Help = new TVistaQuadButton(QStringLiteral("Hilfe"), this);
    Button_Help->setObjectName(QStringLiteral("Button_Help"));
    Button_Help->setGeometry(331, 461, 90, 25);
    Button_Print = new TVistaQuadButton(QStringLiteral("Drucken"), this);
    Button_Print->setObjectName(QStringLiteral("Button_Print"));
    Button_Print->setGeometry(427, 461, 90, 25);
    Button_Cancel = new TVistaQuadButton(QStringLiteral("Schließen"), this);
    Button_Cancel->setObjectName(QStringLiteral("Button_Cancel"));
    Button_Cancel->setGeometry(523, 461, 90, 25);
    Button_Cancel->SetCancel(true);

    connect(CheckBox_PrintPalette, &TVistaQuadCheckBox::OnClick, this, &TDLG_Preview::CheckBox_PrintPaletteClick);
    connect(Button_Help, &TVistaQuadButton::OnClick, this, [] { ShowHelpContext(1005); });
    connect(Button_Print, &TVistaQuadButton::OnClick, this, &TDLG_Preview::Button_PrintClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &QDialog::reject);

    // While FLocked is set, CheckBox_PrintPaletteClick returns at once, so setting the tick here
    // cannot trigger a render before the palette is set.
    FLocked = true;
    CheckBox_PrintPalette->SetChecked(FSettings.PrintColors);
    FKalender.SetPrintPalette(FSettings.PrintColors ? TermKal::ppColors : TermKal::ppMonochrome);
    FLocked = false;
    // The palette is set before the first recording, so the initial page already uses the stored
    // colour choice.
    RenderPage();
    ShowPage(false);
}

TDLG_Preview::~TDLG_Preview()
{
    // Runs on every way the dialog ends, whether "Schließen" or after printing.
    FSettings.PrintColors = CheckBox_PrintPalette->Checked();
}

void TDLG_Preview::RenderPage()
{
    QPicture page;
    {
        // Closed on every way out, so the picture is complete even when drawing failed.
        QPainter canvas(&page);
        FKalender.PrintKalender(&canvas);
    }
    // Fixing the bounding rect to the full page makes playback scale the whole page, not just the
    // area that happened to be drawn on.
    page.setBoundingRect(QRect(0, 0, TermKal::PageWidth, TermKal::PageHeight));
    // The painter has already ended here, so FPage receives a finished recording.
    FPage = page;
}

bool TDLG_Preview::ShowPage(bool toPrinter)
{
    // The wait cursor covers both the screen path and the printer path.
    const TWaitCursor hourglass;
    if (toPrinter)
        return PrintToPrinter();
    // The whole page first, then averaged down: thin lines and small text stay readable.
    QImage whole(TermKal::PageWidth, TermKal::PageHeight, QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
        QPainter painter(&whole);
        TermKal::PlayPrintPage(painter, FPage, QRectF(whole.rect()));
    }
    Image_Preview->setPixmap(QPixmap::fromImage(
        whole.scaled(Image_Preview->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return true;
}

bool TDLG_Preview::PrintToPrinter()
{
    // The name was written to the settings by the printer choice just before this call.
    FPrinter.Select(FSettings.PrinterName);
    QString error;
    if (FPrinter.IsPdf()) {
        // With no asker set, the name is empty and printing ends with false without an error
        // message.
        const QString fileName = FAskPdfFile ? FAskPdfFile(this) : QString();
        if (fileName.isEmpty())
            return false;
        // The PDF takes its page layout from the selected printer object, including anything set
        // through its setup dialog.
        error = WritePagePdf(FPage, fileName, FPrinter.Printer().pageLayout());
    } else {
        error = PrintPageOn(FPrinter.Printer(), FPage);
    }
    // An empty error text means success.
    if (error.isEmpty())
        return true;
    ShowError(error);
    return false;
}

void TDLG_Preview::CheckBox_PrintPaletteClick()
{
    if (FLocked)
        return;
    // The page must be recorded again because FPage was drawn with the old palette.
    FKalender.SetPrintPalette(CheckBox_PrintPalette->Checked() ? TermKal::ppColors : TermKal::ppMonochrome);
    RenderPage();
    ShowPage(false);
}

void TDLG_Preview::Button_PrintClick()
{
    TDLG_Printer choice(this, FSettings, FPrinter);
    // ShowPage's result is unused here; PrintToPrinter has already shown any error.
    if (choice.exec() == QDialog::Accepted)
        ShowPage(true);
}
