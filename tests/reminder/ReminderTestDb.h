#pragma once
// A scratch database with the calendar program's tab_termine, and rows written the way the
// calendar program writes them (digit texts into INTEGER and TINYINT columns).
#include <QString>
#include <QVariant>
#include <memory>

class TSQLiteDatabase;

struct TTestTermin {
    QString Termin_ID = QStringLiteral("TM00000001");
    QVariant Datum = QStringLiteral("2025-05-05");
    QVariant Zeit = QStringLiteral("09:00:00");
    QVariant Intervall = QStringLiteral("0");
    QVariant Wochentage;                     // NULL
    QVariant Holidays = QStringLiteral("0");
    QVariant EndDatum;                       // NULL
    QVariant Fest = QStringLiteral("0");
    QVariant Status = QStringLiteral("0");
    QString Bezeichnung = QStringLiteral("Termin");
    QString Beschreibung;
    QString Farbe = QStringLiteral("$00000000");
    QVariant Erinnerung = QStringLiteral("1");
    QVariant Tage = QStringLiteral("0");
};

void CreateTerminTable(TSQLiteDatabase& database);
void InsertTermin(TSQLiteDatabase& database, const TTestTermin& termin);
