/*
 * Tests for the store operations that delete a day's appointments, delete a group with its
 * appointments, and tell series appointments apart. The fixture creates the tables, then sends
 * every message box to a handler that records its text and returns the reply set in answer, so
 * confirmations can be accepted or refused. Each write operation must leave no transaction open,
 * also when it fails.
 */
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"
#include "store/StoreOps.h"

#include <gtest/gtest.h>

namespace {
class StoreOps : public ::testing::Test {
protected:
    TSQLiteDatabase db{QStringLiteral(":memory:")};
    MessageHandler previous;
    QStringList asked;
    // The reply returned to every box; tests change it before a call to refuse or accept.
    int answer = mrYes;

    void SetUp() override
    {
        ASSERT_TRUE(CreateTables(db));
        // Installed after CreateTables, so only boxes shown by the tested operations are recorded.
        previous = SetMessageHandler([this](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
            asked << text;
            return answer;
        });
    }
    // Putting the previous handler back keeps the redirection from outliving the test.
    void TearDown() override { SetMessageHandler(previous); }

    // Every appointment gets the same time; only id, group, date and interval vary.
    void addTermin(const QString& id, const QString& gruppe, const QString& datum, const QVariant& intervall)
    {
        db.ExecSQL(QStringLiteral("INSERT INTO tab_termine (Termin_ID, Gruppe_ID, Datum, Zeit, Intervall) "
                                  "VALUES (?, ?, ?, '09:00:00', ?)"),
                   {id, gruppe, datum, intervall});
    }
    QStringList termine()
    {
        QStringList ids;
        for (TSQLiteTable t = db.GetTable(QStringLiteral("SELECT Termin_ID FROM tab_termine ORDER BY Termin_ID"));
             !t.Eof(); t.Next())
            ids << t.FieldAsString(0);
        return ids;
    }
};
} // namespace

TEST_F(StoreOps, DeleteDayTermineKeepsRepeatingAndOtherDays)
{
    addTermin("TM00000001", "GR00000001", "2016-04-30", 0);
    addTermin("TM00000002", "GR00000001", "2016-04-30", 3);          // series starting that day
    addTermin("TM00000003", "GR00000001", "2016-05-01", 0);          // other day
    addTermin("TM00000004", "GR00000001", "2016-04-30", QVariant()); // NULL is left alone
    addTermin("TM00000005", "GR00000002", "2016-04-30", QStringLiteral("0"));

    // A refused confirmation makes the call return false and delete nothing, as the count of 5
    // shows.
    answer = mrNo;
    EXPECT_FALSE(DeleteDayTermine(db, QDate(2016, 4, 30), true));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first(), QStringLiteral("Sollen die Termine für den 30.04.2016 gelöscht werden?\n\n"
                                            "Wiederholungstermine werden nicht gelöscht! "
                                            "Bitte bearbeiten Sie diese Termine im Dialog."));
    EXPECT_EQ(termine().size(), 5);

    answer = mrYes;
    EXPECT_TRUE(DeleteDayTermine(db, QDate(2016, 4, 30), true));
    // Only single appointments of that day go, across groups, and the text "0" counts as single;
    // the series and the NULL interval stay.
    EXPECT_EQ(termine(), QStringList({"TM00000002", "TM00000003", "TM00000004"}));
    EXPECT_FALSE(db.IsTransactionOpen());

    asked.clear();
    // With false no confirmation is shown and the day's single appointment goes at once.
    EXPECT_TRUE(DeleteDayTermine(db, QDate(2016, 5, 1), false));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(termine(), QStringList({"TM00000002", "TM00000004"}));
}

TEST_F(StoreOps, DeleteDayTermineFailsQuietlyAndLeavesNoTransaction)
{
    db.ExecSQL(QStringLiteral("DROP TABLE tab_termine"));
    // With the table dropped the call returns false without a message.
    EXPECT_FALSE(DeleteDayTermine(db, QDate(2016, 4, 30), false));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(db.IsTransactionOpen());
    EXPECT_TRUE(CreateDefaultGroup(db)); // the next write works
}

TEST_F(StoreOps, IsSerienTerminOnlyForCodesOneToEight)
{
    struct Row {
        const char* name;
        QVariant intervall;
        bool serie;
    } rows[] = {
        {"single", 0, false},   {"weekdays", 1, true}, {"yearly", 8, true},          {"nine", 9, false},
        {"null", QVariant(), false}, {"text", QStringLiteral("x"), false}, {"negative", -1, false},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Ids are padded to eight digits, such as TM00000001.
        const QString id = QStringLiteral("TM%1").arg(++n, 8, 10, QLatin1Char('0'));
        addTermin(id, "GR00000001", "2016-04-30", row.intervall);
        EXPECT_EQ(IsSerienTermin(db, id), row.serie);
        // Leading and trailing blanks around the id do not change the result.
        EXPECT_EQ(IsSerienTermin(db, QStringLiteral("  ") + id + QStringLiteral(" ")), row.serie);
    }
    EXPECT_FALSE(IsSerienTermin(db, QStringLiteral("TM99999999")));
    // Blank or unknown ids, and a missing table, give false rather than an error.
    EXPECT_FALSE(IsSerienTermin(db, QStringLiteral("   ")));
    db.ExecSQL(QStringLiteral("DROP TABLE tab_termine"));
    EXPECT_FALSE(IsSerienTermin(db, QStringLiteral("TM00000002")));
}

TEST_F(StoreOps, DeleteGruppeRemovesGroupAndItsAppointments)
{
    ASSERT_TRUE(CreateDefaultGroup(db));
    // The second call numbers from the largest id, creating GR00000002 next to GR00000001.
    ASSERT_TRUE(CreateDefaultGroup(db));
    addTermin("TM00000001", "GR00000001", "2016-04-30", 0);
    addTermin("TM00000002", "GR00000001", "2016-04-30", 8);
    addTermin("TM00000003", "GR00000002", "2016-04-30", 0);

    // The group's appointments go with it, series included, while the other group's appointment
    // stays.
    EXPECT_TRUE(DeleteGruppe(db, QStringLiteral("GR00000001")));
    EXPECT_EQ(termine(), QStringList({"TM00000003"}));
    TSQLiteTable groups = db.GetTable(QStringLiteral("SELECT Gruppe_ID FROM tab_gruppen"));
    ASSERT_EQ(groups.Count(), 1);
    EXPECT_EQ(groups.FieldAsString(0), QStringLiteral("GR00000002"));
    EXPECT_TRUE(asked.isEmpty());

    // A blank id is refused with a message and nothing is deleted.
    EXPECT_FALSE(DeleteGruppe(db, QStringLiteral(" ")));
    EXPECT_EQ(asked, QStringList({QStringLiteral("Keine \"Gruppe_ID\" zum Löschen vorhanden!")}));
}

TEST_F(StoreOps, DeleteGruppeIsAllOrNothing)
{
    ASSERT_TRUE(CreateDefaultGroup(db));
    addTermin("TM00000001", "GR00000001", "2016-04-30", 0);
    // A trigger that refuses the group delete makes the second statement fail after the first ran.
    db.ExecSQL(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON tab_gruppen BEGIN SELECT RAISE(ABORT, 'nein'); END"));
    EXPECT_FALSE(DeleteGruppe(db, QStringLiteral("GR00000001")));
    // The appointment deleted before the refused group delete is back, so both deletes run in one
    // transaction that is rolled back as a whole.
    EXPECT_EQ(termine(), QStringList({"TM00000001"}));
    EXPECT_FALSE(db.IsTransactionOpen());
}
