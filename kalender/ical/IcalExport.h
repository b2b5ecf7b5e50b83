#pragma once
// Appointments as one iCalendar file (RFC 5545), written through libical.
#include <QByteArray>
#include <QDate>
#include <QStringList>

class TSQLiteDatabase;

struct TIcsExport {
    QByteArray Ics;      // the file, UTF-8 with CR LF line ends
    int Count = 0;       // appointments written
    QStringList Skipped; // titles of appointments that can never occur (unreadable date, no weekday)
};

// Every appointment of the groups. Series that skip public holidays get EXDATEs for their
// occurrences on holidays of the region from ten years before to ten years after `today`.
// Engine errors are raised.
TIcsExport ExportIcs(TSQLiteDatabase& db, const QStringList& gruppenIDs, int region, const QDate& today);
