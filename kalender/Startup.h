#pragma once
// Start and end of the calendar program.
#include <QString>

#include <functional>
#include <memory>

// The program's title, which also names its single-instance token.
inline constexpr const char* KalenderTitle = "Zelvo Vadazovezivura";

// The whole life of the program; returns the process exit code.
int RunDizavove(int argc, char** argv);

// The start steps before the main window: format record, both folders, database opened, created or
// upgraded, default group, settings file name. Shows the fatal message and returns false when the
// program cannot go on; nothing has been written then except what the steps created.
bool PrepareStart(const QString& programFile);
struct TProductPaths;
// The same on the given folders and files.
bool PrepareStart(const QString& programFile, const TProductPaths& paths);

class TSingleInstance;
// The documents folder moved while the database of the last run (CONFIG/Database) stayed at its old
// place: asks whether to start a new, empty calendar at the usual place instead. Unless the answer is
// "Ja" (a run without a window answers "Nein"), `paths` move to the remembered database, and
// `movedInstance` takes its token. False after telling the user why this copy must not run.
bool FollowMovedDatabase(TProductPaths& paths, std::unique_ptr<TSingleInstance>& movedInstance);
// The same question for a run that takes no token (--screenshot): only `paths` move.
void FollowMovedDatabase(TProductPaths& paths);

struct TCommandLine;
// "--agenda": prints the period of a date from the user's files; returns the exit code.
int RunAgenda(int argc, char** argv, const TCommandLine& cmd);

// The last net under every event of the program: an error that no handler caught is shown like any
// other error and the program goes on, instead of ending at once without writing its settings.
// Returns deliver()'s result, false after an error.
bool DeliverShowingErrors(const std::function<bool()>& deliver);
