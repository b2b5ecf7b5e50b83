#pragma once
// "Dizavove --agenda": the period the main window would show for a date, as text, without a window.
#include "controls/calendar/TerminKalenderLayout.h"
#include "controls/calendar/TerminKalenderTypes.h"
#include "kalender/Settings.h"

#include <QDate>
#include <QStringList>
#include <vector>

// One line per shown day ("dd.mm.yyyy", a blank and the holiday name of the region when there is
// one), each followed by its entry lines as the day cell shows them, indented by two blanks.
QStringList AgendaLines(const TermKal::TDateRange& range, const std::vector<TermKal::TTerminData>& entries,
                        int Region);

// The period the main window would show for a date, read from the user's files without writing.
struct TAgendaPeriod {
    int ExitCode = 0;   // 1 when the database is missing or cannot be read
    QString Err;        // German messages for standard error (also a faulty entry when ExitCode is 0)
    TKalenderSettings Settings;
    TermKal::TDateRange Range;
    std::vector<TermKal::TTerminData> Entries; // in the order the main window adds them
};

// Reads CONFIG/Region, CONFIG/DoubleLine, PRINTER/Colors and GRUPPEN/Checked from the settings file
// and the entries of the ticked groups from the database file, both only read.
TAgendaPeriod LoadAgendaPeriod(const QString& databaseFile, const QString& iniFileName, const QDate& datum,
                               TermKal::TKalenderMode mode);

struct TAgendaResult {
    int ExitCode = 0;
    QString Out; // the agenda, lines ended by '\n'
    QString Err; // German messages for standard error
};

// The period of LoadAgendaPeriod as text; a missing or unreadable database gives exit code 1.
TAgendaResult BuildAgenda(const QString& databaseFile, const QString& iniFileName, const QDate& datum,
                          TermKal::TKalenderMode mode);
