#pragma once
// Loading the appointment calendar's entries for a shown period, free of any window: the main
// window hands the entries to its calendar control, the agenda prints them.
#include "controls/calendar/TerminKalenderTypes.h"
#include "rules/TerminRow.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TSQLiteDatabase;
class TSeriesCache;

using TTerminSink = std::function<void(const TermKal::TTerminData&)>;

// A stored time the program cannot show (shorter than six characters, or no clock time): such a
// row stops the loading and is reported for correction.
bool IsFaultyZeit(const QString& zeit);

// The entry of a row on Datum, as it goes to the calendar control; a series occurrence when
// `intervall` is a repetition code (1..8).
TermKal::TTerminData TerminEntry(const TTerminRow& row, const QDate& datum, int intervall);
// The same with the row's time already read.
TermKal::TTerminData TerminEntry(const TTerminRow& row, const QDate& datum, int intervall, const QTime& zeit);

// Runs the range query for From..To restricted to the groups (plain identifiers; an empty list
// selects nothing) and hands every entry of the rows to `add` in row order: a single appointment
// once, a series once per occurrence in From..To. Stops at the first row with a faulty time and
// returns its Termin_ID; the empty text when every row was read. Nothing when tab_termine is
// missing. Engine errors are raised as ESQLiteException. A window that reloads again and again
// passes its series cache, which gives the same rows.
QString LoadKalenderEntries(TSQLiteDatabase& db, const QDate& From, const QDate& To, const QStringList& GroupIDs,
                            int Region, const TTerminSink& add, TSeriesCache* series = nullptr);

struct TGruppeRow {
    QString Gruppe_ID;
    QString Bezeichnung;
};

// Every group in stored order; none when tab_gruppen is missing. Engine errors are raised as
// ESQLiteException.
std::vector<TGruppeRow> QueryGruppen(TSQLiteDatabase& db);

// The quoted lines of GetCheckedGruppenIDs ("\"GR00000001\",") back as plain identifiers.
QStringList UnquoteGruppenIDs(const QStringList& quoted);

// The groups a check-mark text (GRUPPEN/Checked) ticks in a freshly loaded list: position p is
// ticked exactly when character p is "1"; groups beyond the text stay unticked.
QStringList CheckedGruppenIDs(const QStringList& gruppenIDs, const QString& checkedText);

inline const QString FaultyTerminMessage =
    QStringLiteral("Es wurde ein fehlerhafter Termin gefunden! Bitte korrigieren Sie die Zeitangabe.");
