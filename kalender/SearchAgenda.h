#pragma once
// "Dizavove --search": the hits of the search dialog as text, without a window.
#include "kalender/Agenda.h"
#include "rules/TerminSearch.h"

// "Gefundene Termine: N", then one line per hit exactly as the search dialog lists them; the
// database is only read.
TAgendaResult BuildSearchAgenda(const QString& databaseFile, const QString& iniFileName, const QString& word,
                                TSearchColumn column);

struct TCommandLine;
int RunSearchAgenda(int argc, char** argv, const TCommandLine& cmd);
