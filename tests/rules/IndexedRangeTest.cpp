// The range query through the added indexes gives exactly the rows, in exactly the order, that
// the plain query gives on a file without them.
#include "rules/HeuteTermine.h"
#include "rules/RangeRows.h"
#include "store/SQLiteTable3.h"
#include "store/TerminIndexes.h"
#include "tests/support/MixedTermine.h"

#include <gtest/gtest.h>

namespace {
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

class IndexedRange : public ::testing::Test {
protected:
    void SetUp() override
    {
        InsertMixedTermine(plain);
        InsertMixedTermine(indexed);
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
    const std::optional<QStringList> groups[] = {std::nullopt, QStringList{QStringLiteral("GR00000001")},
                                                 QStringList{}};
    int compared = 0;
    for (QDate from(2023, 12, 25); from < QDate(2026, 2, 1); from = from.addDays(17)) {
        for (int days : {0, 6, 41}) {
            for (const auto& g : groups) {
                SCOPED_TRACE(from.toString(Qt::ISODate).toStdString() + " +" + std::to_string(days));
                const QStringList expected = RowTexts(QueryRangeRows(plain, from, from.addDays(days), g));
                EXPECT_EQ(RowTexts(QueryRangeRows(indexed, from, from.addDays(days), g)).join(QLatin1Char('\n')).toStdString(),
                          expected.join(QLatin1Char('\n')).toStdString());
                compared += int(expected.size());
            }
        }
    }
    EXPECT_GT(compared, 10000); // the fixture does reach the ranges walked
}

TEST_F(IndexedRange, TodayListsAgree)
{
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
