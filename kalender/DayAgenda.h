#pragma once
// "Dizavove --day": the day appointments list of one day as text, without a window.
#include "kalender/Agenda.h"

#include <QDate>

// The title line, then one line per item exactly as the day appointments dialog lists them, from
// the user's files, both only read.
TAgendaResult BuildDayAgenda(const QString& databaseFile, const QString& iniFileName, const QDate& datum);

struct TCommandLine;
int RunDayAgenda(int argc, char** argv, const TCommandLine& cmd);
