/*
 * Turns a date and a week or month mode into a one-page PDF. PrintPeriodPdf loads the period
 * through LoadAgendaPeriod, fills a calendar control that is never shown with its entries, records
 * the print page and writes it to the file. RunPrintPdf builds the GUI application that fonts
 * need, picks date, mode and colour from the command line, and copies the collected messages to
 * standard error. A failed load returns the loader's exit code; a failed write makes it 1.
 */
#include "kalender/PrintPdf.h"

#include "controls/calendar/TerminKalenderPrint.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "kalender/Agenda.h"
#include "kalender/CommandLine.h"
#include "kalender/KalenderLoad.h"
#include "kalender/dialogs/PagePrint.h"
#include "platform/UserFolders.h"
#include "store/FormatSettings.h"

#include <QApplication>

#include <cstdio>

TPrintPdfResult PrintPeriodPdf(const QString& databaseFile, const QString& iniFileName, const QDate& datum,
                               TermKal::TKalenderMode mode, bool black, const QString& pdfFile)
{
    TPrintPdfResult result;
    TAgendaResult read;
    TAgendaPeriod period;
    const bool loaded = LoadAgendaPeriod(databaseFile, iniFileName, datum, mode, read, period);
    // The loader's messages are kept even when loading succeeds, so warnings reach standard error
    // along with any write error.
    result.Err = read.Err;
    if (!loaded) {
        result.ExitCode = read.ExitCode;
        return result;
    }
    // A faulty appointment only adds a warning; the page is still printed and the exit code stays
    // as it was.
    if (!period.FaultyID.isEmpty())
        result.Err += FaultyTerminMessage + QStringLiteral(" (Termin %1)\n").arg(period.FaultyID);

    // The same control and painter as the print preview, never shown.
    TZelvoTerminKalender kalender;
    kalender.SetKalenderMode(mode);
    kalender.SetDatum(datum);
    kalender.SetRegion(period.Region);
    kalender.SetDoubleLine(period.DoubleLine);
    kalender.ClearTermine();
    for (const TermKal::TTerminData& e : period.Entries)
        kalender.AddTermin(e.ID, e.Source, e.Datum, e.Zeit, e.GanzTag, e.Bezeichnung, e.Farbe, e.Intervall,
                           e.Erinnerung, e.Status);
    kalender.UpdateTermine();
    // Colour only when colour is not refused and the settings allow it. For example, black false
    // with PrintColors true gives ppColors; every other combination gives ppMonochrome.
    kalender.SetPrintPalette(!black && period.PrintColors ? TermKal::ppColors : TermKal::ppMonochrome);

    const QPicture page = TermKal::RecordPrintPage(TermKal::PrintPageInput(kalender));
    const QString error = WritePagePdf(page, pdfFile);
    if (!error.isEmpty()) {
        result.ExitCode = 1;
        result.Err += error + QLatin1Char('\n');
    }
    return result;
}

int RunPrintPdf(int argc, char** argv, const TCommandLine& cmd)
{
    // Fonts need a GUI application; without a display it runs on the offscreen platform. No window,
    // no token, nothing written but the PDF file.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetFormatSettings();
    const TProductPaths paths = ProductPaths();
    const QDate given = cmd.Date(QStringLiteral("date"));
    // A missing or unparsable --date prints today's period. --week picks the week view, and
    // anything else the month. The PDF goes to the file named after the option.
    const TPrintPdfResult result =
        PrintPeriodPdf(paths.DatabaseFile, paths.IniFileName, given.isValid() ? given : QDate::currentDate(),
                       cmd.Has(QStringLiteral("week")) ? TermKal::kmWoche : TermKal::kmMonat,
                       cmd.Has(QStringLiteral("black")), cmd.BatchValue);
    const QByteArray err = result.Err.toUtf8();
    // The messages are written as UTF-8 bytes, flushed before returning so they are out before the
    // exit code is handed back.
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    std::fflush(stderr);
    return result.ExitCode;
}
