#pragma once
// The main window's list of today's appointments, built without widgets: the window shows the
// items' texts in its list box and keeps each item's TTerminData with it.
#include "rules/TerminData.h"
#include "rules/TerminRow.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class TSQLiteDatabase;

struct TTerminItem {
    QString Text;
    Unit_Var::TTerminData Data;
};

using TTerminItems = std::vector<TTerminItem>;

// Frees the entry objects of the items and clears the list.
void FreeListObjects(TTerminItems& Items);

// Appends the item of the row's entry on D: "HH:nn" + two blanks + Bezeichnung, or for an all-day
// appointment ": " + Bezeichnung.
void AddHeuteEntry(TTerminItems& Items, const TTerminRow& row, const QDate& D);

// Appends the day appointments list's item: "HH:nn" (empty for a stored time shorter than six
// characters) + two blanks + Bezeichnung; Intervall is the series code of an occurrence, 0 for a
// single appointment, and GanzTag stays false.
void AddTerminEntry(TTerminItems& Items, const TTerminRow& row, int Intervall);

// Rebuilds Items with the entries of day D exactly as the calendar shows them on that day (the same
// range query and occurrence rules), each built by `add` with its date and series code. False when tab_termine is missing. Engine
// errors are raised as ESQLiteException and leave Items empty.
using TItemAdd = std::function<void(TTerminItems& Items, const TTerminRow& row, const QDate& D, int Intervall)>;
bool LoadDayItems(TSQLiteDatabase& db, TTerminItems& Items, const QDate& D, int Region,
                  const std::optional<QStringList>& GroupIDs, TItemAdd add);

// The day appointments list of D (AddTerminEntry items).
bool LoadTagTermine(TSQLiteDatabase& db, TTerminItems& Items, const QDate& D, int Region,
                    const std::optional<QStringList>& GroupIDs = std::nullopt);

// Rebuilds Items with today's entries of the given groups (plain identifiers; no list: every
// group), in the order of the stored times. False when tab_termine is missing. Engine errors are
// raised as ESQLiteException and leave Items empty.
bool LoadHeuteTermine(TSQLiteDatabase& db, TTerminItems& Items, const QDate& Today, int Region,
                      const std::optional<QStringList>& GroupIDs = std::nullopt);
