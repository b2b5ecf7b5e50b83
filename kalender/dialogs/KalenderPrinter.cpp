#include "kalender/dialogs/KalenderPrinter.h"

#include "kalender/dialogs/PrinterChoice.h"

#include <QPrinter>

TKalenderPrinter::TKalenderPrinter() = default;
TKalenderPrinter::~TKalenderPrinter() = default;

QPrinter& TKalenderPrinter::Printer()
{
    if (!FPrinter)
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *FPrinter;
}

bool TKalenderPrinter::IsPdf() const
{
    return FName == PdfPrinterName;
}

void TKalenderPrinter::Select(const QString& name)
{
    QPrinter& printer = Printer();
    FName = name;
    if (name == PdfPrinterName) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        return;
    }
    // A file name left from a PDF print would send the job into that file.
    printer.setOutputFileName(QString());
    printer.setPrinterName(name);
}
