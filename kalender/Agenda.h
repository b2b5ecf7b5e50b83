#pragma once
// "Dizavove --agenda": the period the main window would show for a date, as text, without a window.
#include "controls/calendar/TerminKalenderLayout.h"
#include "controls/calendar/TerminKalenderTypes.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <vector>

// One line per shown day ("dd.mm.yyyy", a blank and the holiday name of the region when there is
// one), each followed by its entry lines as the day cell shows them, indented by two blanks.
QStringList AgendaLines(const TermKal::TDateRange& range, const std::vector<TermKal::TTerminData>& entries,
                        int Region);

struct TAgendaResult {
    int ExitCode = 0;
    QString Out; // the agenda, lines ended by '\n'
    QString Err; // German messages for standard error
};

// Writes Out to standard output and Err to standard error, both UTF-8; returns the exit code, 1 also
// when standard output could not be written (a full disk, a closed pipe).
int PrintAgendaResult(TAgendaResult result);

struct TKalenderSettings;
class TSQLiteDatabase;

// What the modes without a window read: the settings file and the database, both only read. Runs
// `read` with the open database, the settings and the ticked groups (plain identifiers). A missing
// or unreadable database sets exit code 1 with the German message and returns false.
using TAgendaRead = std::function<void(TSQLiteDatabase& db, const TKalenderSettings& settings,
                                       const QStringList& checkedIDs)>;
bool ReadAgendaSource(const QString& databaseFile, const QString& iniFileName, TAgendaResult& result,
                      const TAgendaRead& read);

// The period the main window would show for a date, loaded as the window loads it: region and ticked
// groups from the settings file, the entries from the database, both only read.
struct TAgendaPeriod {
    TermKal::TDateRange Range;
    std::vector<TermKal::TTerminData> Entries;
    int Region = 0;
    bool SmallFont = false;
    bool DoubleLine = false;
    bool PrintColors = true;
    QString HTMLTitle;
    QString FaultyID; // set when a row with a faulty time stopped the loading
};
// A missing or unreadable database sets exit code 1 with the German message and returns false.
bool LoadAgendaPeriod(const QString& databaseFile, const QString& iniFileName, const QDate& datum,
                      TermKal::TKalenderMode mode, TAgendaResult& result, TAgendaPeriod& period);

// Reads CONFIG/Region and GRUPPEN/Checked from the settings file and the entries from the database
// file, both only read; a missing or unreadable database gives exit code 1.
TAgendaResult BuildAgenda(const QString& databaseFile, const QString& iniFileName, const QDate& datum,
                          TermKal::TKalenderMode mode);
