// The print preview and the printer choice driven through their controls.
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/VistaQuadCheckBox.h"
#include "controls/kit/ZelvoDsgComboBox.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/KalenderPrinter.h"
#include "kalender/dialogs/Unit_DLG_Preview.h"
#include "kalender/dialogs/Unit_DLG_Printer.h"
#include "store/FormatSettings.h"
#include "store/MessageDlg.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The colour given to every appointment; RedPixels later looks for it on the rendered page.
constexpr TColor Red = 0x0000FF;

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QApplication::processEvents();
}

// Counts pixels whose red channel exceeds both green and blue by more than 60. Black, grey and
// white text and lines never count, so a monochrome page gives 0.
int RedPixels(const QLabel* label)
{
    const QImage image = label->pixmap().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison is a bool and adds 0 or 1.
            red += c.red() > c.green() + 60 && c.red() > c.blue() + 60;
        }
    return red;
}

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // German formats and a fixed clock make the month title and the day shown the same on
        // every machine.
        SetFormatSettings(GermanFormatSettings(QLocale(QLocale::German, QLocale::Germany)));
        SetKalenderNowProvider([] { return QDateTime(QDate(2021, 5, 12), QTime(9, 0)); });
        FKalender.resize(700, 500);
        FKalender.SetDatum(QDate(2021, 5, 12));
        // Days 3, 8, 13, 18, 23 and 28 give six appointments. The ID is padded to eight digits,
        // for example TM00000003.
        for (int day = 3; day <= 28; day += 5)
            FKalender.AddTermin(QStringLiteral("TM%1").arg(day, 8, 10, QLatin1Char('0')), "GR00000001",
                                QDate(2021, 5, day), QTime(10, 0), false, QStringLiteral("Roter Termin mit Text"),
                                Red, false, false, false);
        FKalender.UpdateTermine();
    }
    // Puts back the global clock and format providers, so later tests do not see 12 May 2021.
    void TearDown() override
    {
        SetKalenderNowProvider({});
        SetFormatSettings();
    }

    TZelvoTerminKalender FKalender;
    TKalenderSettings FSettings;
    TKalenderPrinter FPrinter;
};

TEST_F(PreviewTest, OpensInBlackWithoutColoursAndReRendersInColourWhenTicked)
{
    FSettings.PrintColors = false;
    {
        TDLG_Preview preview(nullptr, FKalender, FSettings, FPrinter);
        EXPECT_EQ(preview.windowTitle(), QStringLiteral("Dizavove drucken"));
        EXPECT_EQ(preview.size(), QSize(622, 496));
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        EXPECT_FALSE(preview.PaletteBox()->Checked());
        // The calendar's print palette follows the box: unticked means monochrome.
        EXPECT_EQ(FKalender.PrintPalette(), TermKal::ppMonochrome);
        const QLabel* image = preview.PreviewImage();
        ASSERT_FALSE(image->pixmap().isNull());
        // The page is scaled to exactly the label's size, not cropped or left smaller.
        EXPECT_EQ(image->pixmap().size(), image->size()) << "the whole page scaled into the image";
        EXPECT_EQ(RedPixels(image), 0);

        Click(preview.PaletteBox());
        EXPECT_TRUE(preview.PaletteBox()->Checked());
        EXPECT_EQ(FKalender.PrintPalette(), TermKal::ppColors);
        // The threshold only asks that some red appears; the exact count depends on font and
        // antialiasing.
        EXPECT_GT(RedPixels(image), 20);

        Click(preview.PaletteBox());
        EXPECT_EQ(RedPixels(image), 0);
        // A third click leaves the box ticked when the preview is destroyed.
        Click(preview.PaletteBox());
    }
    // The tick outlives the preview through the settings.
    EXPECT_TRUE(FSettings.PrintColors);
}

TEST_F(PreviewTest, EscapeAndSchliessenCloseWithoutPrinting)
{
    // Both ways out must reject, so the caller prints nothing.
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Schließen");
        TDLG_Preview preview(nullptr, FKalender, FSettings, FPrinter);
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        if (escape)
            QTest::keyClick(&preview, Qt::Key_Escape);
        else
            Click(preview.CancelButton());
        EXPECT_FALSE(preview.isVisible());
        EXPECT_EQ(preview.result(), QDialog::Rejected);
    }
}

TEST_F(PreviewTest, PrintingToThePdfEntryAsksForAFileAndWritesThePage)
{
    TempDir dir;
    // The PDF entry writes to a file; SetAskPdfFile replaces the file dialog with a fixed answer.
    FSettings.PrinterName = PdfPrinterName;
    TDLG_Preview preview(nullptr, FKalender, FSettings, FPrinter);
    // A space and an umlaut in the name check that the path reaches the PDF writer intact.
    const QString file = dir.file("Kalender ä.pdf");
    preview.SetAskPdfFile([&](QWidget*) { return file; });
    EXPECT_TRUE(preview.ShowPage(true));
    QProcess text;
    // pdftotext must be installed; with "-" it writes the text to standard output.
    text.start("pdftotext", {file, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("Monat Mai 2021"));

    // Cancelling the file choice prints nothing and says nothing.
    preview.SetAskPdfFile([](QWidget*) { return QString(); });
    EXPECT_FALSE(preview.ShowPage(true));
}

TEST_F(PreviewTest, AFailedPrintIsReportedInGerman)
{
    QStringList messages;
    // Records each message and answers OK. The old handler is restored only after the preview is
    // destroyed, so any message from its destructor is still caught.
    const MessageHandler previous = SetMessageHandler([&](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
        messages << text;
        return mrOK;
    });
    FSettings.PrinterName = PdfPrinterName;
    {
        TDLG_Preview preview(nullptr, FKalender, FSettings, FPrinter);
        // The folder does not exist, so writing must fail and be reported once.
        preview.SetAskPdfFile([](QWidget*) { return QStringLiteral("/gibt/es/nicht/seite.pdf"); });
        EXPECT_FALSE(preview.ShowPage(true));
    }
    SetMessageHandler(previous);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("konnte nicht geschrieben werden")) << messages.first().toStdString();
}

class PrinterDialogTest : public ::testing::Test {
protected:
    TKalenderSettings FSettings;
    TKalenderPrinter FPrinter;
    // Three entries with "Tinte" as the system default.
    const TPrinterList FList{{"Laser", "Tinte", PdfPrinterName}, "Tinte"};
};

TEST_F(PrinterDialogTest, AStoredIndexBeyondTheListSelectsTheFirstPrinter)
{
    // Index 7 lies beyond the three entries and no name is stored, so the first printer is chosen.
    FSettings.PrinterIndex = 7;
    TDLG_Printer dialog(nullptr, FSettings, FPrinter, FList);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Drucken"));
    EXPECT_EQ(dialog.size(), QSize(337, 131));
    ASSERT_EQ(dialog.PrinterBox()->count(), 3);
    // The PDF entry is shown with a German label, not its internal name.
    EXPECT_EQ(dialog.PrinterBox()->itemText(2), QStringLiteral("PDF-Datei"));
    EXPECT_EQ(dialog.PrinterBox()->currentIndex(), 0);
}

TEST_F(PrinterDialogTest, DruckenStoresPositionAndNameAbbrechenNothing)
{
    FSettings.PrinterIndex = 0;
    FSettings.PrinterName = QStringLiteral("Tinte");
    {
        TDLG_Printer dialog(nullptr, FSettings, FPrinter, FList);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // The stored name "Tinte" overrides the stored index 0.
        EXPECT_EQ(dialog.PrinterBox()->currentIndex(), 1) << "found again by its name";
        dialog.PrinterBox()->setCurrentIndex(2);
        // Cancelling must not write the changed choice back into the settings.
        Click(dialog.CancelButton());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(FSettings.PrinterIndex, 0);
    EXPECT_EQ(FSettings.PrinterName, QStringLiteral("Tinte"));

    TDLG_Printer dialog(nullptr, FSettings, FPrinter, FList);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.PrinterBox()->setCurrentIndex(2);
    Click(dialog.PrintButton());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Drucken stores both the position and the name, so later lookups can find the printer either
    // way.
    EXPECT_EQ(FSettings.PrinterIndex, 2);
    EXPECT_EQ(FSettings.PrinterName, PdfPrinterName);
}

TEST_F(PrinterDialogTest, EigenschaftenIsEnabledExactlyWhileAPrinterIsSelected)
{
    TDLG_Printer dialog(nullptr, FSettings, FPrinter, FList);
    EXPECT_TRUE(dialog.SetupButton()->Enabled());
    dialog.PrinterBox()->setCurrentIndex(-1);
    // The wait gives the dialog's polling timer time to run. The second time the slot is called
    // directly instead of waiting.
    QTest::qWait(400);
    EXPECT_FALSE(dialog.SetupButton()->Enabled());
    dialog.PrinterBox()->setCurrentIndex(1);
    dialog.Timer1Timer();
    EXPECT_TRUE(dialog.SetupButton()->Enabled());
}

} // namespace
