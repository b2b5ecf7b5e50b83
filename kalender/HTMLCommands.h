#pragma once
// "Dizavove --export-html" and "--upload": the web page dialog's two actions without a window.
#include "kalender/Agenda.h"
#include "platform/FtpUpload.h"

#include <QDate>
#include <QString>

// Writes the page of the period that the main window would show for `datum`, loaded as --agenda
// loads it; title = HTML/Title trimmed, sub-title = the calendar's title, footer = the dialog's
// credit. Writes no settings. Exit code 1 with the German message when the database cannot be read
// or the file cannot be written.
TAgendaResult ExportHTML(const QString& databaseFile, const QString& iniFileName, const QDate& datum,
                         TermKal::TKalenderMode mode, const QString& fileName);

// Uploads the file as the dialog does: the same input check and messages. Success prints the
// dialog's message on standard output (exit 0), anything else goes to standard error (exit 1).
TAgendaResult UploadHTML(const QString& fileName, const TFtpZugang& zugang, const TFtpTimeouts& timeouts = {});

// The password: the first line of standard input, without its line end.
QString ReadPasswordLine(FILE* stream);

struct TCommandLine;
int RunExportHTML(int argc, char** argv, const TCommandLine& cmd);
int RunUpload(int argc, char** argv, const TCommandLine& cmd);
