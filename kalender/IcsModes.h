#pragma once
// "Dizavove --export-ics DATEI [--group NAME]..." and "Dizavove --import-ics DATEI --group NAME".
#include "kalender/Agenda.h"

#include <QDate>
#include <QStringList>

struct TCommandLine;

// The appointments of the named groups (none named: the ticked ones) as an iCalendar file.
TAgendaResult ExportIcsFile(const QString& databaseFile, const QString& iniFileName, const QString& icsFile,
                            const QStringList& gruppenNamen, const QDate& today);
int RunExportIcs(int argc, char** argv, const TCommandLine& cmd);

TAgendaResult ImportIcsFile(const QString& databaseFile, const QString& iniFileName, const QString& icsFile,
                            const QString& gruppenName, const QDate& today);
int RunImportIcs(int argc, char** argv, const TCommandLine& cmd);
