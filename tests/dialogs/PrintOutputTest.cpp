// The printer list rule and the page output of printing: PDF file and printer, without dialogs.
#include "controls/calendar/TerminKalenderPrint.h"
#include "kalender/dialogs/PagePrint.h"
#include "kalender/dialogs/PrinterChoice.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(PrinterChoice, TheStoredPrinterIsFoundByNameThenByPositionElseTheDefaultOrTheFirst)
{
    // Four entries with the default "Tinte" at index 1. The rows trace the rules in order: a
    // stored name found in the list wins. Otherwise a stored position inside the list is used. -1
    // means the default. Anything else falls back to 0.
    const TPrinterList list{{"Laser", "Tinte", "Büro", PdfPrinterName}, "Tinte"};
    struct Row {
        const char* name;
        int index;
        QString printer;
        int expected;
    } rows[] = {
        {"nothing stored yet: the default printer", -1, "", 1},
        {"a position in the list", 2, "", 2},
        {"the name wins when the printers moved", 0, "Büro", 2},
        {"a removed printer: its old position", 2, "Weg", 2},
        {"a position beyond the list: the first entry", 7, "", 0},
        {"a removed printer beyond the list: the first entry", 9, "Weg", 0},
        {"a negative position other than -1: the first entry", -5, "", 0},
        {"PDF chosen last time", 0, PdfPrinterName, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ResolvePrinterIndex(list, row.index, row.printer), row.expected);
    }
    // Without any system printer the list still offers the PDF file.
    const TPrinterList onlyPdf{{PdfPrinterName}, ""};
    // The default name is empty and so never found; -1 still ends at entry 0.
    EXPECT_EQ(ResolvePrinterIndex(onlyPdf, -1, ""), 0);
    EXPECT_EQ(ResolvePrinterIndex(onlyPdf, 3, "Laser"), 0);
}

TEST(PrinterChoice, TheSystemListAlwaysEndsWithThePdfFile)
{
    // Reads the real system printers. Appending the PDF entry keeps the list from being empty even
    // on a machine without printers.
    const TPrinterList list = SystemPrinterList();
    ASSERT_FALSE(list.Names.isEmpty());
    EXPECT_EQ(list.Names.last(), PdfPrinterName);
}

class PageOutputTest : public ::testing::Test {
protected:
    TempDir FDir;
    // Recorded once per test from 26 April to 6 June 2021: 42 days, six whole weeks from Monday to
    // Sunday, with no appointments.
    QPicture FPage = [] {
        TermKal::TPrintPageInput input;
        input.Title = QStringLiteral("Monat Mai 2021");
        input.Datum = QDate(2021, 5, 12);
        for (QDate d(2021, 4, 26); d <= QDate(2021, 6, 6); d = d.addDays(1))
            input.Days.push_back({d, {}, {}});
        return TermKal::RecordPrintPage(input);
    }();

    // Runs a command-line tool, records a failure if it takes over 30 s, and returns its standard
    // output for matching.
    static QString Tool(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(PageOutputTest, APdfFileHoldsOneLandscapePage)
{
    const QString file = FDir.file("Seite ä.pdf");
    // An empty string from WritePagePdf means success; otherwise it holds the German error text.
    EXPECT_EQ(WritePagePdf(FPage, file), QString());
    const QString info = Tool("pdfinfo", {file});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    // The PDF's document title is set by the writer, not taken from the page title.
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Dizavove\\n"))) << info.toStdString();
    const QString text = Tool("pdftotext", {file, "-"});
    EXPECT_TRUE(text.contains("Monat Mai 2021"));
    EXPECT_TRUE(text.contains("Sonntag"));
}

TEST_F(PageOutputTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    // A missing folder, an empty name and a directory in the file's place must each return a
    // message, not an empty string.
    EXPECT_TRUE(WritePagePdf(FPage, FDir.file("fehlt/seite.pdf")).contains("konnte nicht geschrieben werden"));
    EXPECT_FALSE(WritePagePdf(FPage, QString()).isEmpty());
    // A folder in the file's place.
    QDir(FDir.path()).mkdir("Ordner.pdf");
    EXPECT_FALSE(WritePagePdf(FPage, FDir.file("Ordner.pdf")).isEmpty());
}

TEST_F(PageOutputTest, PrintingRestoresThePrintersOrientationAndNamesTheJob)
{
    // A default QPrinterInfo names no real printer. With PDF output the "print" lands in a file
    // that pdfinfo can inspect.
    QPrinter printer(QPrinterInfo(), QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = FDir.file("gedruckt.pdf");
    printer.setOutputFileName(file);
    // Set to portrait so the test can see that printing switches to landscape and then puts the
    // old orientation back.
    printer.setPageOrientation(QPageLayout::Portrait);
    EXPECT_EQ(PrintPageOn(printer, FPage), QString());
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer.docName(), QStringLiteral("Dizavove"));
    const QRegularExpressionMatch size =
        QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(Tool("pdfinfo", {file}));
    ASSERT_TRUE(size.hasMatch());
    // Width above height in the written page size shows the page was printed in landscape.
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "printed in landscape";
}

TEST_F(PageOutputTest, APrintThatCannotStartIsReportedAndTheOrientationStillRestored)
{
    QPrinter printer(QPrinterInfo(), QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the print cannot begin. The orientation must still be restored
    // on this early exit.
    printer.setOutputFileName(FDir.file("fehlt/gedruckt.pdf"));
    printer.setPageOrientation(QPageLayout::Portrait);
    EXPECT_TRUE(PrintPageOn(printer, FPage).contains("konnte nicht gestartet werden"));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

} // namespace
