#pragma once
// One row of tab_termine as every reader sees it: each column as text, NULL as the empty text.
// Rows written by other tools may hold anything; the reading helpers below never fail.

#include <QDate>
#include <QString>
#include <vector>

class TSQLiteTable;

struct TTerminRow {
    QString Termin_ID;
    QString Gruppe_ID;
    QString Datum;
    QString Zeit;
    QString GanzTag;
    QString Intervall;
    QString Wochentage;
    QString Holidays;
    QString EndDatum;
    QString Fest;
    QString Status;
    QString Bezeichnung;
    QString Beschreibung;
    QString Farbe;
    QString Erinnerung;
    QString Tage;
};

// Every row of the result, read by column name from the first row on; a column the result lacks
// reads as the empty text. The table's position ends past the last row.
std::vector<TTerminRow> ReadTerminRows(TSQLiteTable& table);

// EndDatum as a date; invalid (no end) when empty, shorter than ten characters or unreadable.
QDate ReadEndDatum(const QString& endDatum);
