#pragma once
// "Dizavove --backup ORDNER": the backup of the dialog, for cron jobs and timers.
struct TCommandLine;

// Copies the database into the folder (relative to the working folder when not absolute). Takes
// no single-instance token, so it may run beside the calendar program, and writes no settings.
// Prints the written file on standard output and returns 0; on failure the German message goes to
// standard error and the result is 1.
int RunBackup(int argc, char** argv, const TCommandLine& cmd);
