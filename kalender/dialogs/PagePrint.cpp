/*
 * Turns one recorded page into a PDF file or a print job and reports failure as German text. Both
 * paths force landscape and stretch the page over the whole device area with PlayPrintPage.
 */
#include "kalender/dialogs/PagePrint.h"

#include "controls/calendar/TerminKalenderPrint.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace {
const QString JobName = QStringLiteral("Dizavove");

// The reason comes from the file's own error text or is a fixed sentence, and it follows the
// quoted name on its own line.
QString FileError(const QString& fileName, const QString& reason)
{
    return QStringLiteral("Die PDF-Datei \"%1\" konnte nicht geschrieben werden:\n%2").arg(fileName, reason);
}
} // namespace

QPageLayout DefaultPdfLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5),
                       QPageLayout::Millimeter);
}

// Through QSaveFile the target is replaced only by commit(); any return before it leaves an
// existing file untouched.
QString WritePagePdf(const QPicture& page, const QString& fileName, const QPageLayout& layout)
{
    if (fileName.isEmpty())
        return QStringLiteral("Für die PDF-Datei wurde kein Name angegeben.");
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return FileError(fileName, file.errorString());
    {
        QPdfWriter writer(&file);
        QPageLayout landscape = layout;
        // Landscape is forced even when the given layout says portrait, so the page size and
        // margins are kept but never the orientation.
        landscape.setOrientation(QPageLayout::Landscape);
        writer.setPageLayout(landscape);
        // At 600 dpi, width() and height() below are device pixels at that resolution, and the
        // page is stretched to them.
        writer.setResolution(600);
        writer.setTitle(JobName);
        writer.setCreator(JobName);
        QPainter painter;
        if (!painter.begin(&writer)) {
            // Cancelling marks the save as abandoned, so the later commit is never reached and the
            // old file stays.
            file.cancelWriting();
            return FileError(fileName, QStringLiteral("Die Seite konnte nicht angelegt werden."));
        }
        TermKal::PlayPrintPage(painter, page, QRectF(0, 0, writer.width(), writer.height()));
        painter.end();
    }
    if (!file.commit())
        return FileError(fileName, file.errorString());
    return {};
}

QString PrintPageOn(QPrinter& printer, const QPicture& page)
{
    // Kept so the printer's own orientation can be put back at the end.
    const QPageLayout::Orientation before = printer.pageLayout().orientation();
    printer.setDocName(JobName);
    printer.setPageOrientation(QPageLayout::Landscape);
    // For PDF output the file name is quoted in messages, otherwise the printer's name.
    const QString name = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                        : printer.printerName();
    QString error;
    QPainter painter;
    // Without a begun painter nothing is painted, but the code still runs on to restore the
    // orientation.
    if (!painter.begin(&printer)) {
        error = QStringLiteral("Der Druck auf \"%1\" konnte nicht gestartet werden.").arg(name);
    } else {
        TermKal::PlayPrintPage(painter, page, QRectF(0, 0, printer.width(), printer.height()));
        // Ending the job also after a failure, so the printer is free again.
        if (!painter.end() || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
            error = QStringLiteral("Beim Drucken auf \"%1\" ist ein Fehler aufgetreten.").arg(name);
    }
    // Reached on every path, as no branch returns early.
    printer.setPageOrientation(before);
    return error;
}
