/*
 * Checks the SQL text and bound values that BuildRangeQuery produces, then runs QueryRangeRows
 * over rows placed just inside and just outside the range from 1 June to 12 July 2024. The rows
 * cover single entries, running and ended series, unreadable end dates, unknown repetition codes,
 * another group and a row without time. Results are checked for membership, order by stored time
 * and the group clause.
 */
#include "rules/RangeQuery.h"
#include "rules/RangeRows.h"
#include "tests/rules/TermineDb.h"

#include <gtest/gtest.h>

namespace {

// Parses ISO text; malformed text gives an invalid QDate.
QDate D(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

TEST(BuildRangeQuery, ValuesAreBoundInPlaceholderOrder)
{
    // Dates never appear in the SQL text. They are bound in placeholder order, which mixes end and
    // start as the list shows, and the count of '?' must equal the number of values.
    const TRangeQuery plain = BuildRangeQuery(D("2024-06-01"), D("2024-07-12"));
    EXPECT_TRUE(plain.SQL.startsWith(QStringLiteral("SELECT * FROM tab_termine\r\nWHERE ((\r\n")));
    EXPECT_TRUE(plain.SQL.endsWith(QStringLiteral("))\r\nORDER BY Zeit\r\n")));
    EXPECT_FALSE(plain.SQL.contains(QStringLiteral("Gruppe_ID")));
    EXPECT_FALSE(plain.SQL.contains(QStringLiteral("2024")));
    EXPECT_EQ(plain.SQL.count(QLatin1Char('?')), plain.Params.size());
    EXPECT_EQ(plain.Params, (QVariantList{"2024-07-12", "2024-06-01", "2024-06-01", "2024-07-12", "2024-06-01",
                                          "2024-07-12"}));

    // With groups, one placeholder per identifier is added before ORDER BY, and their values
    // follow the six date values.
    const TRangeQuery groups = BuildRangeQuery(D("2024-06-01"), D("2024-06-01"),
                                               QStringList{"GR00000001", "GR00000003"});
    EXPECT_TRUE(groups.SQL.contains(QStringLiteral("\r\nAND (Gruppe_ID IN (?,?))\r\nORDER BY Zeit\r\n")));
    EXPECT_EQ(groups.Params.mid(6), (QVariantList{"GR00000001", "GR00000003"}));
}

class RangeRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every row is stored with Holidays set to 1, so no occurrence is dropped for falling on a
        // holiday.
        auto add = [&](const char* id, const char* gruppe, const char* datum, QVariant intervall, QVariant endDatum,
                       QVariant zeit) {
            t.Insert({{"Termin_ID", id}, {"Gruppe_ID", gruppe}, {"Datum", datum}, {"Intervall", intervall},
                      {"EndDatum", endDatum}, {"Zeit", zeit}, {"Holidays", "1"}});
        };
        add("single_in_range", "GR00000001", "2024-06-12", "0", {}, "14:00:00");
        add("single_before", "GR00000001", "2024-05-31", "0", {}, "10:00:00");
        add("single_after", "GR00000001", "2024-07-13", "0", {}, "10:00:00");
        add("single_null_code", "GR00000001", "2024-06-30", {}, {}, "09:30:00");
        add("series_running", "GR00000001", "2020-01-01", "2", {}, "08:00:00");
        add("series_ended_before", "GR00000001", "2020-01-01", "2", "2024-05-31", "08:00:00");
        // Its end equals the first day of the range, so it must be fetched because the end is
        // inclusive. With an end one day earlier, as in the row above, the series is left out.
        add("series_ends_inside", "GR00000001", "2020-01-01", "2", "2024-06-01", "08:00:00");
        add("series_starts_after", "GR00000001", "2024-07-13", "2", {}, "08:00:00");
        add("series_end_empty", "GR00000001", "2020-01-01", "5", "", "08:00:00");
        add("series_end_text", "GR00000001", "2020-01-01", "5", "bald", "08:00:00");
        add("series_end_number", "GR00000001", "2020-01-01", "5", 20200101, "08:00:00");
        add("series_end_impossible", "GR00000001", "2020-01-01", "5", "2020-02-30", "08:00:00");
        // Code 9 is no repetition code, so this row is a single entry on 1 January 2020, before
        // the range.
        add("code_9_before", "GR00000001", "2020-01-01", "9", {}, "08:00:00");
        // A text code also makes a single entry, here dated inside the range.
        add("code_text_inside", "GR00000001", "2024-06-20", "x", {}, "07:00:00");
        add("all_day_other_group", "GR00000002", "2024-06-15", "0", {}, "00:00:00");
        // No time at all, so the column stays NULL.
        add("no_time", "GR00000002", "2024-06-15", "0", {}, {});
    }

    QStringList Ids(const std::optional<QStringList>& groups = std::nullopt)
    {
        QStringList ids;
        for (const TTerminRow& row : QueryRangeRows(t.db, D("2024-06-01"), D("2024-07-12"), groups))
            ids.append(row.Termin_ID);
        return ids;
    }

    TermineDb t;
};

TEST_F(RangeRows, SelectsRunningSeriesAndRowsInRange)
{
    const QStringList ids = Ids();
    for (const char* id : {"single_in_range", "single_null_code", "series_running", "series_ends_inside",
                           "code_text_inside", "all_day_other_group", "no_time"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(ids.contains(QLatin1String(id)));
    }
    for (const char* id : {"single_before", "single_after", "series_ended_before", "series_starts_after",
                           "code_9_before"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(ids.contains(QLatin1String(id)));
    }
}

// An end that is no date means no end, so the series must not be lost by the text comparison.
TEST_F(RangeRows, SeriesWithUnreadableEndAreFetched)
{
    const QStringList ids = Ids();
    for (const char* id : {"series_end_empty", "series_end_text", "series_end_number", "series_end_impossible"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(ids.contains(QLatin1String(id)));
    }
}

TEST_F(RangeRows, OrderedByStoredTime)
{
    const QStringList ids = Ids();
    ASSERT_GE(ids.size(), 3);
    // NULL sorts before any text in ascending order, so the row without time comes first, then
    // midnight. 14:00 is the latest time in the range.
    EXPECT_EQ(ids.at(0), QStringLiteral("no_time"));
    EXPECT_EQ(ids.at(1), QStringLiteral("all_day_other_group"));
    EXPECT_EQ(ids.last(), QStringLiteral("single_in_range"));
}

TEST_F(RangeRows, GroupClause)
{
    EXPECT_EQ(Ids(QStringList{"GR00000002"}), (QStringList{"no_time", "all_day_other_group"}));
    // An empty group list selects nothing rather than everything.
    EXPECT_TRUE(Ids(QStringList{}).isEmpty());
    // A group identifier is a value, never SQL.
    EXPECT_TRUE(Ids(QStringList{"GR00000002\")) OR ((1=1"}).isEmpty());
    EXPECT_TRUE(Ids(QStringList{"x\"); DROP TABLE tab_termine; --"}).isEmpty());
    // The table must still exist after the second string has been used as a group identifier.
    EXPECT_TRUE(t.db.TableExists(QStringLiteral("tab_termine")));
}

TEST(RangeRowsWithoutTable, NoRows)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    // Without the table the query gives an empty result instead of failing.
    EXPECT_TRUE(QueryRangeRows(db, D("2024-06-01"), D("2024-06-30")).empty());
}

} // namespace
