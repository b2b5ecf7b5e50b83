#pragma once
// Writing one row of tab_termine, apart from the dialog so a test can call it. Values are bound,
// so a title holding quotes, "%" or a column name is stored exactly as typed.
#include <QDate>
#include <QString>
#include <QVariant>

class TSQLiteDatabase;

// The values of one appointment as the dialog writes them; an invalid QVariant is NULL.
struct TTerminValues {
    QString Gruppe_ID;
    QVariant Datum;      // "yyyy-mm-dd" or NULL
    QVariant Zeit;       // "HH:nn:00" or NULL
    bool GanzTag = false;
    int Intervall = 0;   // 0 or the repetition code 1 to 8
    QVariant Wochentage; // digit string (possibly empty) or NULL
    bool Holidays = false;
    QVariant EndDatum;   // "yyyy-mm-dd" or NULL
    bool Fest = false;
    QString Bezeichnung;
    QString Beschreibung; // line breaks as CR LF
    QString Farbe;
    bool Erinnerung = false;
    QString Tage = QStringLiteral("0");
    bool Status = false;
};

// UPDATE of every column in one transaction. False when no row had the identifier (nothing
// written); engine errors are raised with the transaction rolled back.
bool UpdateTermin(TSQLiteDatabase& db, const QString& terminID, const TTerminValues& values);

// INSERT with the next "TM" identifier in one transaction; returns that identifier after the
// commit. Empty when no identifier could be made (nothing written); engine errors are raised.
QString InsertTermin(TSQLiteDatabase& db, const TTerminValues& values);

// True when a row with that identifier exists (false also when tab_termine is missing).
bool TerminExists(TSQLiteDatabase& db, const QString& terminID);

// The earliest end date of a series starting on `start`: one interval later (interval item index
// 0 "täglich" … 7 "jährlich"); months are calendar months, the day clamped to the month's end.
QDate MinEndDatum(const QDate& start, int intervallIndex);

// Length of a description as stored: a line break counts as two characters (CR LF).
int StoredTextLength(const QString& plainText);
// The counter below the description: "Noch n Zeichen..." or "Keine Eingabe mehr möglich!";
// `red` when 15 or fewer characters remain.
QString BeschreibungCounterText(int length, bool& red);
inline constexpr int BeschreibungMaxLength = 255;
