/*
 * Formats the detail view's date line and reads an appointment's current title and description
 * from the database.
 */
#include "reminder/ReminderDetails.h"

#include "reminder/RemData.h"
#include "store/FormatSettings.h"
#include "store/SQLiteTable3.h"

QString RemDetailDateLine(const TRemData& entry)
{
    QString dateText = entry.Datum;
    QDate date;
    // When the stored date cannot be parsed, it is shown as it is, still followed by the time and
    // " Uhr".
    if (TryStrToDate(entry.Datum, date))
        dateText = FormatDateTime(QStringLiteral("dddd, dd. mmmm yyyy"), date);
    return dateText + QStringLiteral("  ") + entry.Zeit + QStringLiteral(" Uhr");
}

std::optional<TRemDetails> ReadRemDetails(TSQLiteDatabase& database, const QString& terminID)
{
    if (!database.TableExists(QStringLiteral("tab_termine")))
        return std::nullopt;
    // The ID is bound as a parameter and is not pasted into the SQL.
    TSQLiteTable table = database.GetTable(
        QStringLiteral("SELECT * FROM tab_termine WHERE Termin_ID = ?"), {terminID});
    TRemDetails details;
    // Only the current row is read. With no match, Found stays false and both texts stay empty.
    if (table.Count() > 0) {
        details.Found = true;
        details.Bezeichnung = table.FieldAsString(QStringLiteral("Bezeichnung"));
        details.Beschreibung = table.FieldAsString(QStringLiteral("Beschreibung"));
    }
    return details;
}
