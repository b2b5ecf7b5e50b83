// The due reminders through the added indexes are exactly those of the plain query on a file
// without them, in the same order; lead times that are no small number included.
#include "reminder/ReminderQuery.h"
#include "reminder/ReminderSelection.h"
#include "store/SQLiteTable3.h"
#include "store/TerminIndexes.h"
#include "tests/support/MixedTermine.h"

#include <gtest/gtest.h>

namespace {
// Reduces each row of a query to its id, date and lead days, which is enough to compare the row
// sets and their order between the two databases.
QStringList RowIDs(TSQLiteDatabase& db, const QString& sql, const QVariantList& params)
{
    QStringList ids;
    for (const TTerminRow& row : QueryTerminRows(db, sql, params))
        ids << row.Termin_ID + QLatin1Char(' ') + row.Datum + QLatin1Char(' ') + row.Tage;
    return ids;
}

// Lists the final due entries with their display text; the region argument is the same for both
// databases, so both apply the same holiday rules.
QStringList DueTexts(TSQLiteDatabase& db, const QDate& today)
{
    QStringList texts;
    for (const TRemData& entry : SelectDueReminders(db, today, 17))
        texts << entry.Termin_ID + QLatin1Char(' ') + RemDisplayText(entry);
    return texts;
}
} // namespace

TEST(IndexedReminders, SameRowsAndEntriesAsThePlainQuery)
{
    TSQLiteDatabase plain(QStringLiteral(":memory:"));
    TSQLiteDatabase indexed(QStringLiteral(":memory:"));
    InsertMixedTermine(plain);
    InsertMixedTermine(indexed);
    // Only this copy gets the extra indexes, so any difference in results comes from the indexed
    // query.
    ASSERT_TRUE(CreateMissingTerminIndexes(indexed));
    int rows = 0;
    int entries = 0;
    // Steps every third day across two years, so many lead-time windows and month and year ends
    // are crossed.
    for (QDate today(2023, 12, 1); today < QDate(2026, 1, 1); today = today.addDays(3)) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        const QStringList expected = RowIDs(plain, ReminderQueryText(), {ReminderTodayValue(today)});
        // The indexed query takes a second bound derived from today. Each list is joined into one
        // string so that a mismatch is shown in full.
        EXPECT_EQ(RowIDs(indexed, ReminderIndexedQueryText(), {ReminderTodayValue(today), ReminderLimitValue(today)})
                      .join(QLatin1Char('\n')).toStdString(),
                  expected.join(QLatin1Char('\n')).toStdString());
        const QStringList due = DueTexts(plain, today);
        EXPECT_EQ(DueTexts(indexed, today).join(QLatin1Char('\n')).toStdString(),
                  due.join(QLatin1Char('\n')).toStdString());
        rows += int(expected.size());
        entries += int(due.size());
    }
    // Guards against a vacuous pass: together, the comparisons must have covered more than a
    // thousand rows and a thousand entries.
    EXPECT_GT(rows, 1000);
    EXPECT_GT(entries, 1000);
}
