#pragma once
// Where the calendar page can be printed: the system's printers (CUPS), then "PDF-Datei", so there is
// always a choice. The list is read only when printing needs it.
#include <QString>
#include <QStringList>

inline const QString PdfPrinterName = QStringLiteral("PDF-Datei");

struct TPrinterList {
    QStringList Names;    // the system's printers, then PdfPrinterName
    QString DefaultName;  // the system's default printer, empty when none
};

// Asks the print system; may take as long as the print server takes to answer.
TPrinterList SystemPrinterList();

// The position to preselect: the remembered printer by its name when it is still there, else the
// stored position when it lies in the list, else (none stored: -1) the default printer, else the
// first entry. Always a valid position of a non-empty list.
int ResolvePrinterIndex(const TPrinterList& list, int storedIndex, const QString& storedName);
