#pragma once
// The search of the search dialog and of "Dizavove --search": stored rows whose title or
// description contains a word. A series is found once, with its start date.
#include "rules/HeuteTermine.h"

#include <QString>

class TSQLiteDatabase;

enum class TSearchColumn { Bezeichnung, Beschreibung };

// Rebuilds Items with the hits ordered by stored date and time; item text "dd.mm.yyyy HH:nn  Titel"
// (date or time empty when the stored text is too short). The word is trimmed; "%" and "_" in it
// are wildcards and only A to Z match without regard to case (the engine's LIKE). False without a
// query: a blank word or no tab_termine. Engine errors are raised and leave Items empty.
bool SearchTermine(TSQLiteDatabase& db, TTerminItems& Items, const QString& word, TSearchColumn column);
