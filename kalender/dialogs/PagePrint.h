#pragma once
// Sending the recorded calendar page to a printer or into a PDF file. Both stretch the page over the
// whole printable area of one landscape sheet and answer with a German error text (empty on success).
#include <QPageLayout>
#include <QPicture>
#include <QString>

class QPrinter;

// A4 landscape with a small margin, for PDF files written without page settings of their own.
QPageLayout DefaultPdfLayout();

// Writes one landscape page as PDF. The file is replaced only when it was written completely.
QString WritePagePdf(const QPicture& page, const QString& fileName, const QPageLayout& layout = DefaultPdfLayout());

// Prints one page as the job "Dizavove", in landscape; the printer's own orientation is restored
// afterwards, whatever happened.
QString PrintPageOn(QPrinter& printer, const QPicture& page);
