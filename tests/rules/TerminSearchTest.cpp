/*
 * Checks SearchTermine, which looks up one word in either the name or the description column of
 * the appointment table and fills a list of display items ordered by date and time. The fixture
 * stores rows with umlauts, quotes, percent and underscore text, a series, a row with Intervall x
 * and a row without a date. The helper Search runs one query and returns only the texts. Other
 * tests cover a blank word and a missing table, which both return false with an empty list, and
 * the Data read back into each item.
 */
#include "rules/TerminSearch.h"
#include "store/SQLiteTable3.h"
#include "tests/rules/TermineDb.h"

#include <gtest/gtest.h>

namespace {

QStringList Texts(const TTerminItems& items)
{
    QStringList texts;
    for (const TTerminItem& item : items)
        texts << item.Text;
    return texts;
}

class TerminSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The description holds a comma and a percent sign, which the wildcard rows below match.
        t.Insert({{"Termin_ID", "TM00000001"}, {"Datum", "2024-05-08"}, {"Zeit", "09:15:00"},
                  {"Bezeichnung", "Zahnarzt"}, {"Beschreibung", "Kontrolle, 50% Zuzahlung"}});
        t.Insert({{"Termin_ID", "TM00000002"}, {"Datum", "2024-03-01"}, {"Zeit", "14:00:00"},
                  {"Bezeichnung", "Arzttermin"}, {"Intervall", "5"}, {"Erinnerung", "1"}});
        // The name has an upper-case umlaut and double quotes; Intervall x is read as no code.
        t.Insert({{"Termin_ID", "TM00000003"}, {"Datum", "2024-03-01"}, {"Zeit", "08:00:00"},
                  {"Bezeichnung", "Ärger mit \"Müller\""}, {"Intervall", "x"}});
        // No Datum and no Zeit: its text starts with three blanks, made of the empty date, one
        // blank, the empty time and two blanks.
        t.Insert({{"Termin_ID", "TM00000004"}, {"Bezeichnung", "Ohne Datum: Gärtner"}});
        t.Insert({{"Termin_ID", "TM00000005"}, {"Datum", "2024-01-02"}, {"Zeit", "10:00:00"},
                  {"Bezeichnung", "50 Jahre"}, {"Beschreibung", "a_b"}});
    }
    // Ignores SearchTermine's result, so a failing query shows up only as an empty list.
    QStringList Search(const QString& word, TSearchColumn column = TSearchColumn::Bezeichnung)
    {
        TTerminItems items;
        SearchTermine(t.db, items, word, column);
        return Texts(items);
    }
    TermineDb t;
};

TEST_F(TerminSearch, WordsWildcardsAndCase)
{
    using C = TSearchColumn;
    struct Row {
        const char* name;
        QString word;
        C column;
        QStringList texts;
    };
    // Case is ignored only for ASCII letters, as SQLite's LIKE does: arzt finds Arzttermin, while
    // ä finds Gärtner but not Ärger. Percent and underscore act as wildcards, so _ matches every
    // stored row with a non-empty Beschreibung.
    const Row rows[] = {
        {"ASCII letters ignore case, ordered by date and time", "arzt", C::Bezeichnung,
         {"01.03.2024 14:00  Arzttermin", "08.05.2024 09:15  Zahnarzt"}},
        {"umlauts keep their case; no date and time give blanks", "ä", C::Bezeichnung, {"   Ohne Datum: Gärtner"}},
        {"upper-case umlaut", "Ä", C::Bezeichnung, {"01.03.2024 08:00  Ärger mit \"Müller\""}},
        {"a double quote is an ordinary character", "\"Müller\"", C::Bezeichnung,
         {"01.03.2024 08:00  Ärger mit \"Müller\""}},
        {"blanks around the word are trimmed", "  Jahre ", C::Bezeichnung, {"02.01.2024 10:00  50 Jahre"}},
        {"percent is a wildcard", "50%Zu", C::Beschreibung, {"08.05.2024 09:15  Zahnarzt"}},
        {"underscore is a wildcard", "_", C::Beschreibung,
         {"02.01.2024 10:00  50 Jahre", "08.05.2024 09:15  Zahnarzt"}},
        {"the description column", "kontrolle", C::Beschreibung, {"08.05.2024 09:15  Zahnarzt"}},
        {"nothing found", "Urlaub", C::Bezeichnung, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Search(row.word, row.column), row.texts);
    }
}

TEST_F(TerminSearch, BlankWordRunsNoQuery)
{
    // Pre-filled so the test sees that a blank word both returns false and clears the list.
    TTerminItems items{{QStringLiteral("alt"), {}}};
    EXPECT_FALSE(SearchTermine(t.db, items, QStringLiteral("   "), TSearchColumn::Bezeichnung));
    EXPECT_TRUE(items.empty());
}

TEST_F(TerminSearch, EntryObjects)
{
    TTerminItems items;
    ASSERT_TRUE(SearchTermine(t.db, items, QStringLiteral("r"), TSearchColumn::Bezeichnung));
    // operator[] creates an empty entry for an ID the search missed, so a missing row fails
    // through its default values.
    std::map<QString, Unit_Var::TTerminData> byId;
    for (const TTerminItem& item : items)
        byId[item.Data.Termin_ID] = item.Data;
    EXPECT_EQ(byId["TM00000002"].Intervall, 5) << "a series is found once, with its code";
    EXPECT_TRUE(byId["TM00000002"].Erinnerung);
    EXPECT_EQ(byId["TM00000003"].Intervall, 0) << "no code: a single appointment";
}

TEST(TerminSearchMissingTable, NoQuery)
{
    // A fresh in-memory database has no appointment table, so the query cannot run.
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    TTerminItems items;
    EXPECT_FALSE(SearchTermine(db, items, QStringLiteral("a"), TSearchColumn::Bezeichnung));
    EXPECT_TRUE(items.empty());
}

} // namespace
