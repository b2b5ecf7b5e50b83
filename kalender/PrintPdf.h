#pragma once
// "Dizavove --print-pdf DATEI": the period the main window would show for a date, printed as a
// one-page landscape PDF, without a window.
#include "controls/calendar/TerminKalenderTypes.h"

#include <QDate>
#include <QString>

struct TCommandLine;

struct TPrintPdfResult {
    int ExitCode = 0;
    QString Err; // German messages for standard error
};

// Loads the period as --agenda does (region, ticked groups, DoubleLine from the settings file) into
// a calendar control and prints its page into the file; colour by PRINTER/Colors unless `black`.
// Needs a QApplication.
TPrintPdfResult PrintPeriodPdf(const QString& databaseFile, const QString& iniFileName, const QDate& datum,
                               TermKal::TKalenderMode mode, bool black, const QString& pdfFile);

int RunPrintPdf(int argc, char** argv, const TCommandLine& cmd);
