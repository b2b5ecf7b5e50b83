#pragma once
// The same row dispatch in every consumer: a row whose Intervall is a code 1..8 is a series and
// yields its occurrences in the range; any other row is a single appointment dated Datum.
#include "rules/TerminRow.h"

#include <QDate>
#include <functional>

// Date of the entry and the repetition code (0 for a single appointment).
using TEntryEmit = std::function<void(const QDate& datum, int intervall)>;

// Calls OnEntry for every entry the row has in From..To (inclusive), ascending. A single
// appointment whose Datum cannot be read, or lies outside the range, yields nothing.
void ForEachEntry(const TTerminRow& row, const QDate& From, const QDate& To, int Region, const TEntryEmit& OnEntry);

// True when the row has an entry in From..To: ForEachEntry would call OnEntry at least once.
bool HasEntry(const TTerminRow& row, const QDate& From, const QDate& To, int Region);
