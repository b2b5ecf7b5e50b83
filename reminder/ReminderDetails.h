#pragma once
#include <QString>
#include <optional>

class TSQLiteDatabase;
class TRemData;

// The date line of the detail view: "Montag, 05. Mai 2025  14:30 Uhr". A Datum that is no date
// is shown as stored.
QString RemDetailDateLine(const TRemData& entry);

struct TRemDetails {
    bool Found = false;       // false: the appointment was deleted meanwhile
    QString Bezeichnung;
    QString Beschreibung;
};

// Title and description of the appointment as stored right now; nothing when the database has no
// tab_termine. Errors of the database layer are raised.
std::optional<TRemDetails> ReadRemDetails(TSQLiteDatabase& database, const QString& terminID);
