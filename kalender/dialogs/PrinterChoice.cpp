/*
 * Builds the printer list from the print system with the PDF entry appended last, and picks which
 * entry to preselect.
 */
#include "kalender/dialogs/PrinterChoice.h"

#include <QPrinterInfo>

TPrinterList SystemPrinterList()
{
    TPrinterList list;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        list.Names << info.printerName();
    list.DefaultName = QPrinterInfo::defaultPrinterName();
    // Appended after the system printers, so the list has at least this one entry even when no
    // printer is installed.
    list.Names << PdfPrinterName;
    return list;
}

int ResolvePrinterIndex(const TPrinterList& list, int storedIndex, const QString& storedName)
{
    if (list.Names.isEmpty())
        return -1;
    if (!storedName.isEmpty()) {
        const int byName = int(list.Names.indexOf(storedName));
        if (byName >= 0)
            return byName;
    }
    // Example: with [A, B, PDF-Datei], stored index 5 and a vanished name "X", neither the name
    // nor the index fits and 5 is not -1, so the result is 0.
    if (storedIndex >= 0 && storedIndex < list.Names.size())
        return storedIndex;
    if (storedIndex == -1 && !list.DefaultName.isEmpty()) {
        const int byDefault = int(list.Names.indexOf(list.DefaultName));
        if (byDefault >= 0)
            return byDefault;
    }
    return 0;
}
