/*
 * Checks LoadTagTermine, which fills a list of display items for one day from the appointment
 * table that TermineDb keeps in an in-memory database. A fixture inserts two series that start on
 * the same Monday. One has an end date and is skipped on holidays; the other is open-ended and
 * keeps holidays. A table-driven test walks days before, inside and after the series. Further
 * tests restrict the list by group ID, check the order of untimed, all-day and timed rows, and
 * check that a missing table returns false and empties the list.
 */
#include "rules/HeuteTermine.h"
#include "tests/rules/TermineDb.h"

#include <gtest/gtest.h>

namespace {

// Collects each item's display text in list order, so one comparison checks both content and
// order.
QStringList Texts(const TTerminItems& items)
{
    QStringList texts;
    for (const TTerminItem& item : items)
        texts << item.Text;
    return texts;
}

// A weekly series that starts on Monday 6 May 2024 and ends on Monday 27 May 2024; Pentecost
// Monday (20 May 2024) is a public holiday everywhere.
class TagTermine : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Chor has Holidays 0, so it is dropped on a public holiday, and its EndDatum makes 27 May
        // the last day it can appear, as the rows below expect.
        t.Insert({{"Termin_ID", "TM00000001"}, {"Gruppe_ID", "GR00000001"}, {"Datum", "2024-05-06"},
                  {"Zeit", "18:00:00"}, {"Intervall", "2"}, {"Holidays", "0"}, {"EndDatum", "2024-05-27"},
                  {"Bezeichnung", "Chor"}, {"Erinnerung", "1"}});
        // Laufen keeps holidays and has no EndDatum, so it continues past 27 May; at 07:00 it
        // sorts before Chor.
        t.Insert({{"Termin_ID", "TM00000002"}, {"Gruppe_ID", "GR00000002"}, {"Datum", "2024-05-06"},
                  {"Zeit", "07:00:00"}, {"Intervall", "2"}, {"Holidays", "1"}, {"Bezeichnung", "Laufen"}});
    }
    TermineDb t;
};

TEST_F(TagTermine, WeeklySeriesOnEveryMondayUpToItsEndAndHolidaysOnlyWhenAsked)
{
    struct Row {
        const char* name;
        QDate day;
        QStringList texts;
    };
    const Row rows[] = {
        {"first day", QDate(2024, 5, 6), {"07:00  Laufen", "18:00  Chor"}},
        {"a Tuesday", QDate(2024, 5, 7), {}},
        {"a Monday in between", QDate(2024, 5, 13), {"07:00  Laufen", "18:00  Chor"}},
        {"Pentecost Monday: only the series that keeps holidays", QDate(2024, 5, 20), {"07:00  Laufen"}},
        {"the end date itself", QDate(2024, 5, 27), {"07:00  Laufen", "18:00  Chor"}},
        {"a Monday after the end", QDate(2024, 6, 3), {"07:00  Laufen"}},
        {"before the start", QDate(2024, 4, 29), {}},
    };
    // SCOPED_TRACE names the failing row; ASSERT_TRUE ends the whole test at the first day whose
    // query fails.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TTerminItems items;
        ASSERT_TRUE(LoadTagTermine(t.db, items, row.day, 1));
        // Text is the stored time cut to HH:mm, two blanks and the Bezeichnung: 18:00:00 and Chor
        // give "18:00  Chor".
        EXPECT_EQ(Texts(items), row.texts);
        for (const TTerminItem& item : items) {
            EXPECT_EQ(item.Data.Intervall, 2);
            EXPECT_FALSE(item.Data.GanzTag);
        }
    }
}

TEST_F(TagTermine, GroupsRestrictTheList)
{
    TTerminItems items;
    // The optional list keeps only rows whose Gruppe_ID is named, so GR00000001 keeps Chor and
    // drops Laufen.
    ASSERT_TRUE(LoadTagTermine(t.db, items, QDate(2024, 5, 6), 1, QStringList{"GR00000001"}));
    EXPECT_EQ(Texts(items), QStringList{"18:00  Chor"});
    // An empty list differs from leaving the argument out: it matches no group, yet the call still
    // succeeds.
    ASSERT_TRUE(LoadTagTermine(t.db, items, QDate(2024, 5, 6), 1, QStringList{}));
    EXPECT_TRUE(items.empty()) << "no group ticked shows nothing";
}

// Ordered by the stored time text: no time first, then all-day rows, then timed ones; a row whose
// Intervall is no code is a single appointment on its Datum.
TEST(TagTermineOrder, StoredTimeOrderAndSingleRows)
{
    TermineDb t;
    // Intervall x is no interval code, so this row reads as Intervall 0 and appears only on its
    // Datum; Status 1 becomes true.
    t.Insert({{"Termin_ID", "TM00000001"}, {"Datum", "2024-05-08"}, {"Zeit", "09:15:00"}, {"Intervall", "x"},
              {"Bezeichnung", "Zahnarzt"}, {"Status", "1"}});
    t.Insert({{"Termin_ID", "TM00000002"}, {"Datum", "2024-05-08"}, {"Zeit", "00:00:00"}, {"GanzTag", "1"},
              {"Bezeichnung", "Urlaub"}});
    // With no Zeit the time part is empty, which leaves just two blanks before the name, and the
    // row sorts first.
    t.Insert({{"Termin_ID", "TM00000003"}, {"Datum", "2024-05-08"}, {"Bezeichnung", "Ohne Zeit"}});
    // A row on the next day must not appear in the 8 May list.
    t.Insert({{"Termin_ID", "TM00000004"}, {"Datum", "2024-05-09"}, {"Zeit", "08:00:00"}, {"Bezeichnung", "Morgen"}});
    TTerminItems items;
    ASSERT_TRUE(LoadTagTermine(t.db, items, QDate(2024, 5, 8), 0));
    EXPECT_EQ(Texts(items), (QStringList{"  Ohne Zeit", "00:00  Urlaub", "09:15  Zahnarzt"}));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].Data.Termin_ID, "TM00000001");
    EXPECT_EQ(items[2].Data.Intervall, 0);
    EXPECT_TRUE(items[2].Data.Status);
}

TEST(TagTermineMissingTable, FalseAndEmpty)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    // The list starts non-empty so the test can see that a failed load still clears it.
    TTerminItems items{{QStringLiteral("alt"), {}}};
    EXPECT_FALSE(LoadTagTermine(db, items, QDate(2024, 5, 8), 0));
    EXPECT_TRUE(items.empty());
}

} // namespace
