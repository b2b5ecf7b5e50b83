#pragma once
// Events of an iCalendar file (from any program) as appointments of one group.
#include <QByteArray>
#include <QDate>
#include <QStringList>

class TSQLiteDatabase;

// The table that remembers which event became which appointment, so a second import of the same
// file adds nothing. Other readers of the file ignore it.
inline const char* const IcalLinkTable = "tab_ical_uid";

struct TIcsImport {
    bool Ok = false;
    QString Error;           // German, with the line number when the file is damaged
    int Events = 0;          // events imported
    int Termine = 0;         // appointments written
    int Skipped = 0;         // events imported before (same UID)
    int ExpandedEvents = 0;  // recurring events written as single appointments
    int ExpandedTermine = 0; // the single appointments they gave
    QStringList Report;      // the lines of the report, without the counts
    bool NewGruppe = false;  // the group did not exist and was created
};

// Reads the whole file first; writes in one transaction, so a file that cannot be read changes
// nothing. Recurring events that no repetition code matches exactly are expanded from a year
// before to ten years after `today`. Engine errors are raised, the transaction rolled back.
TIcsImport ImportIcs(TSQLiteDatabase& db, const QByteArray& data, const QString& gruppenName, int region,
                     const QDate& today);

// The report as the user reads it: the counts, then the report lines, each line ended by '\n'.
QString ImportReportText(const TIcsImport& result, const QString& gruppenName);
