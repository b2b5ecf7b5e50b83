// The range query through the added indexes gives exactly the rows, in exactly the order, that
// the plain query gives on a file without them.
#include "rules/HeuteTermine.h"
#include "rules/RangeRows.h"
#include "rules/SeriesCache.h"
#include "store/SQLiteTable3.h"
#include "store/TerminIndexes.h"
#include "tests/support/MixedTermine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {
// Turns each row into all sixteen columns joined by '|'. Comparing the lists then compares every
// stored value and the row order at once.
QStringList RowTexts(const std::vector<TTerminRow>& rows)
{
    QStringList texts;
    for (const TTerminRow& r : rows)
        texts << QStringList{r.Termin_ID, r.Gruppe_ID, r.Datum, r.Zeit, r.GanzTag, r.Intervall, r.Wochentage,
                             r.Holidays, r.EndDatum, r.Fest, r.Status, r.Bezeichnung, r.Beschreibung, r.Farbe,
                             r.Erinnerung, r.Tage}
                     .join(QLatin1Char('|'));
    return texts;
}

// Two in-memory databases get the same mixed rows, and only the second gets the extra indexes. Any
// difference in results therefore comes from the indexes, not the data.
class IndexedRange : public ::testing::Test {
protected:
    void SetUp() override
    {
        InsertMixedTermine(plain);
        InsertMixedTermine(indexed);
        // A failed index creation stops the test here, since every comparison below assumes the
        // second database really has the indexes.
        ASSERT_TRUE(CreateMissingTerminIndexes(indexed));
    }
    TSQLiteDatabase plain{QStringLiteral(":memory:")};
    TSQLiteDatabase indexed{QStringLiteral(":memory:")};
};
} // namespace

TEST_F(IndexedRange, SameRowsInTheSameOrderForMonthsWeeksAndDays)
{
    ASSERT_FALSE(HasTerminIndexes(plain));
    ASSERT_TRUE(HasTerminIndexes(indexed));
    // Three group settings: no filter at all, one group, and an empty list, which selects no rows.
    const std::optional<QStringList> groups[] = {std::nullopt, QStringList{QStringLiteral("GR00000001")},
                                                 QStringList{}};
    int compared = 0;
    // Starts every 17 days from late 2023 to early 2026, with spans of one day, one week and six
    // weeks. Because 17 is not a multiple of 7, ranges begin on every weekday and cross month and
    // year ends.
    for (QDate from(2023, 12, 25); from < QDate(2026, 2, 1); from = from.addDays(17)) {
        for (int days : {0, 6, 41}) {
            for (const auto& g : groups) {
                SCOPED_TRACE(from.toString(Qt::ISODate).toStdString() + " +" + std::to_string(days));
                const QStringList expected = RowTexts(QueryRangeRows(plain, from, from.addDays(days), g));
                // Joining with newlines makes a failure print both row lists line by line.
                EXPECT_EQ(RowTexts(QueryRangeRows(indexed, from, from.addDays(days), g)).join(QLatin1Char('\n')).toStdString(),
                          expected.join(QLatin1Char('\n')).toStdString());
                // Summing the rows shows the walk really reached data; with an empty fixture every
                // comparison would pass without checking anything.
                compared += int(expected.size());
            }
        }
    }
    EXPECT_GT(compared, 10000); // the fixture does reach the ranges walked
}

TEST_F(IndexedRange, TodayListsAgree)
{
    // Every fifth day over 2024 and 2025 for region 17. The today lists must match item by item in
    // text and row identifier.
    for (QDate today(2024, 1, 1); today < QDate(2025, 12, 31); today = today.addDays(5)) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        TTerminItems a;
        TTerminItems b;
        ASSERT_TRUE(LoadHeuteTermine(plain, a, today, 17));
        ASSERT_TRUE(LoadHeuteTermine(indexed, b, today, 17));
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].Text, b[i].Text);
            EXPECT_EQ(a[i].Data.Termin_ID, b[i].Data.Termin_ID);
        }
    }
}

namespace {
// Times and dates of other classes than text, which the kept series must order and compare as the
// engine does: numbers sort before texts, a number date lies before every date text.
void InsertOddlyTypedSeries(TSQLiteDatabase& db)
{
    // Builds 24 rows from six time values (integer, real, blob, NULL and two texts) crossed with
    // four date values (text, integer, real, NULL).
    const QString insert = QStringLiteral("INSERT INTO tab_termine (Termin_ID,Gruppe_ID,Datum,Zeit,Intervall,EndDatum,"
                                          "Bezeichnung) VALUES (?,?,?,?,?,?,?)");
    const QVariant null;
    const QVariantList zeiten{930, 9.5, QByteArray("\x01", 1), null, QStringLiteral("08:00:00"), QStringLiteral("23:59")};
    // The row counter drives the codes: 1 + n % 8 gives 2 to 8 for n = 1 to 7 and 1 for n = 8.
    // Every third row stores its end as the integer 20240701 instead of text.
    int n = 0;
    for (const QVariant& zeit : zeiten) {
        for (const QVariant& datum : QVariantList{QStringLiteral("2024-06-03"), 20240101, 2024.5, null}) {
            ++n;
            db.ExecSQL(insert, {QStringLiteral("TO%1").arg(n), QStringLiteral("GR00000001"), datum, zeit, 1 + n % 8,
                                n % 3 == 0 ? QVariant(20240701) : QVariant(QStringLiteral("2024-08-01")),
                                QStringLiteral("Odd %1").arg(n)});
        }
    }
}

// Asks the cache on one connection and the plain range query on the other for the same range,
// groups and filter. Both must succeed and give identical rows in identical order.
void ExpectSameAsPlain(TSeriesCache& cache, TSQLiteDatabase& indexed, TSQLiteDatabase& plain, QDate from, int days,
                       const std::optional<QStringList>& groups, const TTerminRowFilter& keep = {})
{
    SCOPED_TRACE(from.toString(Qt::ISODate).toStdString() + " +" + std::to_string(days));
    const auto expected = TryQueryRangeRows(plain, from, from.addDays(days), groups, keep);
    const auto got = cache.RangeRows(indexed, from, from.addDays(days), groups, keep);
    ASSERT_TRUE(expected && got);
    EXPECT_EQ(RowTexts(*got).join(QLatin1Char('\n')).toStdString(), RowTexts(*expected).join(QLatin1Char('\n')).toStdString());
}
} // namespace

TEST_F(IndexedRange, KeptSeriesGiveTheSameRowsInTheSameOrder)
{
    InsertOddlyTypedSeries(plain);
    InsertOddlyTypedSeries(indexed);
    const std::optional<QStringList> groups[] = {std::nullopt, QStringList{QStringLiteral("GR00000001")},
                                                 QStringList{}};
    // A filter like the calendar's, which looks at the repetition columns only.
    const TTerminRowFilter everyOther = [](const TTerminRow& row) { return row.Termin_ID.back().digitValue() % 2 == 0; };
    // The filter keeps rows whose identifier ends in an even digit. A last character that is no
    // digit gives digitValue -1, which is odd, so such rows are dropped.
    for (const auto& g : groups) {
        // Also with more series than the cache takes: then it reads through the range query.
        for (std::size_t maxSeries : {std::size_t(50000), std::size_t(10)}) {
            // A fresh cache for each group setting and limit, so the fill count checked below
            // covers only this loop.
            TSeriesCache cache(maxSeries);
            for (QDate from(2023, 12, 25); from < QDate(2026, 2, 1); from = from.addDays(17)) {
                for (int days : {0, 6, 41}) {
                    ExpectSameAsPlain(cache, indexed, plain, from, days, g);
                    ExpectSameAsPlain(cache, indexed, plain, from, days, g, everyOther);
                }
            }
            EXPECT_EQ(cache.Fills(), 1) << "nothing changed, so the series were read once";
            // With the limit of 10 the cache holds nothing. With room it holds over 20 series,
            // except for the empty group list, which selects none to hold.
            if (maxSeries == 10) {
                EXPECT_EQ(cache.Held(), 0u);
            } else if (g != QStringList{}) {
                EXPECT_GT(cache.Held(), 20u);
            }
        }
    }
}

TEST_F(IndexedRange, KeptSeriesFollowEveryChange)
{
    // A file on disk, so that a second connection can change the same data. The setup connection
    // is closed by its scope before the tested one opens.
    TempDir dir;
    const QString file = dir.file(QStringLiteral("Dizavove.dbs"));
    {
        TSQLiteDatabase setup(file);
        InsertMixedTermine(setup);
        ASSERT_TRUE(CreateMissingTerminIndexes(setup));
    }
    TSQLiteDatabase db(file);
    TSeriesCache cache;
    const QDate june(2024, 5, 27);
    const std::optional<QStringList> all;
    // Right after a change the month is read through the range query; the next reading keeps the
    // series again.
    auto same = [&](const char* what) {
        // Sequence after a change: the first six-week range is served by the range query and
        // leaves the fill count alone. The range 35 days later refills the kept series (count +
        // 1). The range 35 days earlier is then served from them with no further fill. Each step
        // is also compared against the plain query on the same connection.
        SCOPED_TRACE(what);
        const int before = cache.Fills();
        ExpectSameAsPlain(cache, db, db, june, 41, all);
        EXPECT_EQ(cache.Fills(), before);
        ExpectSameAsPlain(cache, db, db, june.addDays(35), 41, all);
        EXPECT_EQ(cache.Fills(), before + 1);
        ExpectSameAsPlain(cache, db, db, june.addDays(-35), 41, all);
        EXPECT_EQ(cache.Fills(), before + 1);
    };
    same("first reading");
    // The first reading behaves like a change, so exactly one fill has happened after it.
    ASSERT_EQ(cache.Fills(), 1);

    const QString insert = QStringLiteral("INSERT INTO tab_termine (Termin_ID,Gruppe_ID,Datum,Zeit,Intervall,Bezeichnung) "
                                          "VALUES (?,'GR00000001','2024-01-01','07:00:00',1,?)");
    db.ExecSQL(insert, {QStringLiteral("TN1"), QStringLiteral("Neu hier")});
    same("a series added through the same connection");
    db.ExecSQL(QStringLiteral("UPDATE tab_termine SET EndDatum = '2024-06-05' WHERE Termin_ID = 'TN1'"));
    same("its end moved");
    {
        // Insert and delete through another connection, which closes at the end of this scope
        // before the next reading.
        TSQLiteDatabase other(file);
        other.ExecSQL(insert, {QStringLiteral("TN2"), QStringLiteral("Von nebenan")});
        other.ExecSQL(QStringLiteral("DELETE FROM tab_termine WHERE Termin_ID = 'TN1'"));
    }
    same("written by another connection");
    const int fills = cache.Fills();
    // One fill for the first reading and one per change, so at least four.
    EXPECT_GE(fills, 4);
    for (QDate from : {june, june.addDays(35), june.addDays(-35)})
        ExpectSameAsPlain(cache, db, db, from, 41, all);
    EXPECT_EQ(cache.Fills(), fills) << "nothing changed since";

    // The groups are part of what is kept.
    const auto one = cache.RangeRows(db, june, june.addDays(41), QStringList{QStringLiteral("GR00000002")});
    ASSERT_TRUE(one);
    EXPECT_EQ(RowTexts(*one), RowTexts(QueryRangeRows(db, june, june.addDays(41), QStringList{QStringLiteral("GR00000002")})));

    // Another file in its place is another connection.
    TSQLiteDatabase plainFile(dir.file(QStringLiteral("ohne.dbs")));
    InsertMixedTermine(plainFile);
    const auto fromPlain = cache.RangeRows(plainFile, june, june.addDays(41), all);
    ASSERT_TRUE(fromPlain);
    EXPECT_EQ(RowTexts(*fromPlain), RowTexts(QueryRangeRows(plainFile, june, june.addDays(41), all)));
    // With an in-memory database that has no table, the cache reports failure with an empty
    // optional instead of an empty row list.
    TSQLiteDatabase empty(QStringLiteral(":memory:"));
    EXPECT_FALSE(cache.RangeRows(empty, june, june.addDays(41), all).has_value());
}
