#pragma once
// "Dizavove --restore ORDNER": the restore of the dialog, without a window.
struct TCommandLine;

// Replaces the database by the copy in the folder. Takes the calendar program's single-instance
// token first: while the program runs it would go on writing into the replaced file, so the
// restore is refused then with the program's second-start message. Prints the restored file on
// standard output and returns 0; on failure the German message goes to standard error and the
// result is 1. Writes no settings.
int RunRestore(int argc, char** argv, const TCommandLine& cmd);
