/*
 * These tests check that LoadHeuteTermine fills a list for one day from tab_termine. The list
 * holds single entries and weekly series, can be limited to a list of groups, and a holiday is
 * skipped by a series. Each fixture has its own TermineDb. The tests also cover unreadable values,
 * a missing table and a damaged table. A garbage test then fills every column with values of mixed
 * storage classes. It checks that LoadHeuteTermine does not throw, and that QueryRangeRows with
 * ForEachEntry gives a bounded count over six weeks.
 */
#include "rules/HeuteTermine.h"
#include "rules/RangeRows.h"
#include "rules/RowDispatch.h"
#include "tests/rules/TermineDb.h"

#include <gtest/gtest.h>

namespace {

// Series and weekday checks below depend on this date being a Wednesday.
const QDate kToday(2024, 12, 11); // a Wednesday

class HeuteTermine : public ::testing::Test {
protected:
    TermineDb t;
};

TEST_F(HeuteTermine, ItemTextsAndEntryObjects)
{
    t.Insert({{"Termin_ID", "TM00000001"}, {"Gruppe_ID", "GR00000001"}, {"Datum", "2024-12-11"},
              {"Zeit", "09:30:00"}, {"GanzTag", "0"}, {"Intervall", "0"}, {"Bezeichnung", "Zahnarzt"},
              {"Farbe", "$003728B8"}, {"Erinnerung", "1"}, {"Status", "0"}});
    t.Insert({{"Termin_ID", "TM00000002"}, {"Gruppe_ID", "GR00000001"}, {"Datum", "2024-12-11"},
              {"Zeit", "00:00:00"}, {"GanzTag", "1"}, {"Intervall", "0"}, {"Bezeichnung", "Urlaub"},
              {"Status", "1"}});
    // A weekly series that started on a Wednesday long ago.
    t.Insert({{"Termin_ID", "TM00000003"}, {"Gruppe_ID", "GR00000002"}, {"Datum", "2019-01-02"},
              {"Zeit", "18:15:00"}, {"Intervall", "2"}, {"Holidays", "0"}, {"Bezeichnung", "Chor & Orchester"}});
    // A weekly series on Tuesdays has nothing today.
    t.Insert({{"Termin_ID", "TM00000004"}, {"Gruppe_ID", "GR00000002"}, {"Datum", "2019-01-01"},
              {"Zeit", "08:00:00"}, {"Intervall", "2"}, {"Bezeichnung", "Sport"}});
    t.Insert({{"Termin_ID", "TM00000005"}, {"Gruppe_ID", "GR00000001"}, {"Datum", "2024-12-12"},
              {"Zeit", "10:00:00"}, {"Intervall", "0"}, {"Bezeichnung", "Morgen"}});

    // The stale "alt" item must vanish: loading replaces the list rather than adding to it.
    TTerminItems items{{QStringLiteral("alt"), {}}};
    ASSERT_TRUE(LoadHeuteTermine(t.db, items, kToday, 0));
    // Only the three entries on 2024-12-11 remain. The Tuesday series and tomorrow's entry are
    // left out.
    ASSERT_EQ(items.size(), 3u);

    // The 00:00 entry comes first, followed by the others in time order.
    EXPECT_EQ(items[0].Text, QStringLiteral(": Urlaub"));
    EXPECT_EQ(items[0].Data.Termin_ID, QStringLiteral("TM00000002"));
    EXPECT_TRUE(items[0].Data.Status);
    EXPECT_FALSE(items[0].Data.GanzTag);

    EXPECT_EQ(items[1].Text, QStringLiteral("09:30  Zahnarzt"));
    EXPECT_EQ(items[1].Data.Intervall, 0);
    EXPECT_TRUE(items[1].Data.Erinnerung);
    EXPECT_FALSE(items[1].Data.Status);
    // The lowest byte becomes red: "$003728B8" gives red 0xB8, green 0x28 and blue 0x37.
    EXPECT_EQ(items[1].Data.Farbe, RGBColor(0xB8, 0x28, 0x37));

    EXPECT_EQ(items[2].Text, QStringLiteral("18:15  Chor & Orchester"));
    EXPECT_EQ(items[2].Data.Intervall, 2);
    EXPECT_FALSE(items[2].Data.Erinnerung);

    // With a group list, only entries of those groups are loaded. An empty list loads nothing,
    // unlike an omitted argument.
    ASSERT_TRUE(LoadHeuteTermine(t.db, items, kToday, 0, QStringList{"GR00000002"}));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Data.Termin_ID, QStringLiteral("TM00000003"));

    ASSERT_TRUE(LoadHeuteTermine(t.db, items, kToday, 0, QStringList{}));
    EXPECT_TRUE(items.empty());

    // Christmas day is a holiday everywhere: the series skips it, the list is empty.
    ASSERT_TRUE(LoadHeuteTermine(t.db, items, QDate(2024, 12, 25), 0, QStringList{"GR00000002"}));
    EXPECT_TRUE(items.empty());
}

TEST_F(HeuteTermine, UnreadableTimeAndColour)
{
    // "9:30" is not in the HH:MM:SS form, so the time part is empty and the text becomes "  Kurz".
    // Unreadable interval, colour and flag values fall back to 0 and false.
    t.Insert({{"Termin_ID", "TM00000001"}, {"Datum", "2024-12-11"}, {"Zeit", "9:30"}, {"Intervall", "x"},
              {"Bezeichnung", "Kurz"}, {"Farbe", "rot"}, {"Erinnerung", "ja"}});
    TTerminItems items;
    ASSERT_TRUE(LoadHeuteTermine(t.db, items, kToday, 0));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Text, QStringLiteral("  Kurz"));
    EXPECT_EQ(items[0].Data.Intervall, 0);
    EXPECT_EQ(items[0].Data.Farbe, TColor(0));
    EXPECT_FALSE(items[0].Data.Erinnerung);
}

TEST(HeuteTermineWithoutTable, FalseAndCleared)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    TTerminItems items{{QStringLiteral("alt"), {}}};
    // Without tab_termine the result is false, and the stale item is still removed.
    EXPECT_FALSE(LoadHeuteTermine(db, items, kToday, 0));
    EXPECT_TRUE(items.empty());
}

TEST(HeuteTermineBrokenTable, ErrorLeavesListEmpty)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    db.ExecSQL(QStringLiteral("CREATE TABLE tab_termine (Termin_ID VARCHAR(10))"));
    TTerminItems items{{QStringLiteral("alt"), {}}};
    // A table missing its columns throws, but the list is cleared before the exception.
    EXPECT_THROW(LoadHeuteTermine(db, items, kToday, 0), ESQLiteException);
    EXPECT_TRUE(items.empty());
}

// Whatever other tools stored, in whatever storage class, reading and expanding a month ends.
TEST(GarbageRows, NeitherFailNorHang)
{
    const QVariantList garbage{QVariant(),
                               QString(),
                               QStringLiteral("x"),
                               QStringLiteral("1"),
                               QStringLiteral("9"),
                               -1,
                               3.75,
                               Q_INT64_C(9223372036854775807),
                               QStringLiteral("0000-00-00"),
                               QStringLiteral("9999-12-31"),
                               QStringLiteral("2024-12-11"),
                               QStringLiteral("-2024-12-11"),
                               QStringLiteral("2024-12-11 25:99:99 und mehr"),
                               QString(300, QChar(u'\u00e4')),
                               QByteArray("\x00\xff\x01", 3)};
    const char* columns[] = {"Datum", "Zeit", "GanzTag", "Intervall", "Wochentage", "Holidays",
                             "EndDatum", "Fest", "Status", "Bezeichnung", "Farbe", "Erinnerung", "Tage"};
    // Each Intervall code from 0 to 9 gets its own database. There, every row starts as a
    // 2024-12-01 entry with Wochentage '1357', and then exactly one column is overwritten with one
    // garbage value. That gives 13 columns × 15 values = 195 rows.
    for (int code = 0; code <= 9; ++code) {
        TermineDb t;
        int n = 0;
        for (const char* column : columns) {
            for (const QVariant& value : garbage) {
                const QString id = QStringLiteral("TM%1").arg(++n, 8, 10, QLatin1Char('0'));
                t.db.ExecSQL(QStringLiteral("INSERT INTO tab_termine (Termin_ID, Datum, Intervall, Wochentage) "
                                            "VALUES (?, '2024-12-01', ?, '1357')"),
                             {id, code});
                t.db.ExecSQL(QStringLiteral("UPDATE tab_termine SET %1 = ? WHERE Termin_ID = ?").arg(column),
                             {value, id});
            }
        }
        SCOPED_TRACE(code);
        TTerminItems items;
        EXPECT_NO_THROW(LoadHeuteTermine(t.db, items, kToday, 17));
        int entries = 0;
        for (const TTerminRow& row : QueryRangeRows(t.db, QDate(2024, 11, 25), QDate(2025, 1, 5)))
            ForEachEntry(row, QDate(2024, 11, 25), QDate(2025, 1, 5), 17, [&](const QDate&, int) { ++entries; });
        EXPECT_GT(entries, 0);
        // From 2024-11-25 to 2025-01-05 is 42 days, counting both ends. At most one entry per row
        // per day bounds the total by n × 42.
        EXPECT_LE(entries, n * 42);
    }
}

} // namespace
