#pragma once
#include <QDate>

class QTextStream;
struct TProductPaths;

// `Nudora --list`: the reminders due from `today`, one line each in the list's order, as the list
// shows them (date, two blanks, time, two blanks, title). No window, no sound, no single-instance
// token. Returns the exit code: 0 also when nothing is due; 1 with a German message on `err` when
// a folder is missing or the database cannot be opened or read.
int RunNudoraList(const TProductPaths& paths, const QDate& today, QTextStream& out, QTextStream& err);
