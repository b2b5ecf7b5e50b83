// Which reminders are due: the query together with the row rules, on a scratch database with
// today injected.
#include "reminder/NudoraStart.h"
#include "reminder/ReminderQuery.h"
#include "reminder/ReminderSelection.h"
#include "rules/Holidays.h"
#include "store/SQLiteTable3.h"
#include "tests/reminder/ReminderTestDb.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Turns the due entries into their display lines, so a case can be written as the text the list
// shows.
QStringList DueLines(TSQLiteDatabase& db, const QDate& today, int region)
{
    QStringList lines;
    for (const TRemData& entry : SelectDueReminders(db, today, region))
        lines << RemDisplayText(entry);
    return lines;
}

// A single appointment: the default TTestTermin with its date, lead days and title set. Lead days
// are a QVariant so that a case can store a digit text, an empty text or NULL.
TTestTermin Single(const QString& datum, const QVariant& tage, const QString& title = QStringLiteral("Arzt"))
{
    TTestTermin t;
    t.Datum = datum;
    t.Tage = tage;
    t.Bezeichnung = title;
    return t;
}

// A series on every weekday, so each day of the span has one occurrence.
TTestTermin Daily(const QString& start, const QVariant& tage)
{
    // Intervall 1 with all seven weekday digits gives one occurrence on every day from the start
    // date.
    TTestTermin t;
    t.Intervall = QStringLiteral("1");
    t.Wochentage = QStringLiteral("1234567");
    t.Datum = start;
    t.Tage = tage;
    t.Bezeichnung = QStringLiteral("Serie");
    return t;
}

// Takes the row by value, applies the lambda and returns the changed copy, so a case can alter one
// field of a base row inline.
TTestTermin With(TTestTermin t, auto change)
{
    change(t);
    return t;
}

// One table case: the day taken as today, the holiday region, the only row stored, and the display
// lines expected in that order.
struct TDueCase {
    const char* name;
    QDate today;
    int region;
    TTestTermin termin;
    QStringList expected;
};

// 5 May 2025 is a Monday.
const QDate Mon0505(2025, 5, 5);

// A display line is the date, two spaces, the time, two spaces and the title. Lead days count from
// today. For a single appointment on 7 May seen on 5 May, Tage 2 reaches it, but Tage 1 ends on 6
// May. A daily series with Tage 3 lists today and the next three days, four lines. A series that
// starts on 7 May with Tage 5 lists 7 to 10 May, since its days before the start do not exist.
std::vector<TDueCase> DueCases()
{
    return {
        {"single_after_tomorrow_tage2_listed", Mon0505, 0, Single("2025-05-07", "2"),
         {"07.05.2025  09:00  Arzt"}},
        {"single_after_tomorrow_tage1_not_listed", Mon0505, 0, Single("2025-05-07", "1"), {}},
        {"single_tage_empty_never_listed", Mon0505, 0, Single("2025-05-05", ""), {}},
        {"single_tage_null_never_listed", Mon0505, 0, Single("2025-05-05", QVariant()), {}},
        {"single_today_early_morning_still_listed", Mon0505, 0,
         With(Single("2025-05-05", "0"), [](TTestTermin& t) { t.Zeit = QStringLiteral("08:00:00"); }),
         {"05.05.2025  08:00  Arzt"}},
        {"single_yesterday_not_listed", Mon0505, 0, Single("2025-05-04", "5"), {}},
        {"single_short_time_shows_no_time", Mon0505, 0,
         With(Single("2025-05-05", "0"), [](TTestTermin& t) { t.Zeit = QStringLiteral("9:00"); }),
         {"05.05.2025    Arzt"}},
        {"intervall_9_is_single", Mon0505, 0,
         With(Single("2025-05-06", "1"), [](TTestTermin& t) { t.Intervall = QStringLiteral("9"); }),
         {"06.05.2025  09:00  Arzt"}},
        {"intervall_text_is_single", Mon0505, 0,
         With(Single("2025-05-06", "1"), [](TTestTermin& t) { t.Intervall = QStringLiteral("x"); }),
         {"06.05.2025  09:00  Arzt"}},
        // The engine counts 2.5 between 1 and 8, the row rule does not: a single appointment, past.
        {"intervall_fraction_past_is_not_due", Mon0505, 0,
         With(Single("2025-04-28", "3"), [](TTestTermin& t) { t.Intervall = QStringLiteral("2.5"); }), {}},
        {"intervall_fraction_today_is_due", Mon0505, 0,
         With(Single("2025-05-05", "0"), [](TTestTermin& t) { t.Intervall = QStringLiteral("2.5"); }),
         {"05.05.2025  09:00  Arzt"}},
        {"series_from_last_year_tage0_today_only", Mon0505, 0, Daily("2024-03-01", "0"),
         {"05.05.2025  09:00  Serie"}},
        {"series_from_last_year_tage3_each_day", Mon0505, 0, Daily("2024-03-01", "3"),
         {"05.05.2025  09:00  Serie", "06.05.2025  09:00  Serie", "07.05.2025  09:00  Serie",
          "08.05.2025  09:00  Serie"}},
        {"series_tage_not_a_number_counts_0", Mon0505, 0, Daily("2024-03-01", "x"),
         {"05.05.2025  09:00  Serie"}},
        {"series_negative_tage_nothing", Mon0505, 0, Daily("2024-03-01", "-3"), {}},
        {"series_starting_in_two_days_tage5_from_its_start", Mon0505, 0, Daily("2025-05-07", "5"),
         {"07.05.2025  09:00  Serie", "08.05.2025  09:00  Serie", "09.05.2025  09:00  Serie",
          "10.05.2025  09:00  Serie"}},
        {"series_starting_in_two_days_tage1_not_listed", Mon0505, 0, Daily("2025-05-07", "1"), {}},
        {"series_ended_yesterday_nothing", Mon0505, 0,
         With(Daily("2024-03-01", "5"), [](TTestTermin& t) { t.EndDatum = QStringLiteral("2025-05-04"); }), {}},
        {"series_ending_tomorrow_up_to_tomorrow", Mon0505, 0,
         With(Daily("2024-03-01", "5"), [](TTestTermin& t) { t.EndDatum = QStringLiteral("2025-05-06"); }),
         {"05.05.2025  09:00  Serie", "06.05.2025  09:00  Serie"}},
        // An end that is no date means no end; the query must not drop such a series.
        {"series_end_empty_runs_on", Mon0505, 0,
         With(Daily("2024-03-01", "1"), [](TTestTermin& t) { t.EndDatum = QStringLiteral(""); }),
         {"05.05.2025  09:00  Serie", "06.05.2025  09:00  Serie"}},
        {"series_end_display_form_runs_on", Mon0505, 0,
         With(Daily("2024-03-01", "1"), [](TTestTermin& t) { t.EndDatum = QStringLiteral("01.01.2030"); }),
         {"05.05.2025  09:00  Serie", "06.05.2025  09:00  Serie"}},
        {"series_end_impossible_runs_on", Mon0505, 0,
         With(Daily("2024-03-01", "0"), [](TTestTermin& t) { t.EndDatum = QStringLiteral("2025-02-30"); }),
         {"05.05.2025  09:00  Serie"}},
        {"series_unreadable_start_nothing", Mon0505, 0,
         With(Daily("2024-03-01", "5"), [](TTestTermin& t) { t.Datum = QStringLiteral("2024-02-30"); }), {}},
        // Thursdays from 5 June 2025; 19 June 2025 is Fronleichnam in Bayern (2), not in Berlin (3).
        {"weekly_on_holiday_dropped", QDate(2025, 6, 16), 2,
         With(Daily("2025-06-05", "10"), [](TTestTermin& t) { t.Intervall = QStringLiteral("2"); }),
         {"26.06.2025  09:00  Serie"}},
        {"weekly_on_holiday_kept_with_flag", QDate(2025, 6, 16), 2,
         With(Daily("2025-06-05", "10"),
              [](TTestTermin& t) {
                  t.Intervall = QStringLiteral("2");
                  // Holidays 1 keeps an occurrence that falls on a holiday of the region.
                  t.Holidays = QStringLiteral("1");
              }),
         {"19.06.2025  09:00  Serie", "26.06.2025  09:00  Serie"}},
        {"weekly_same_day_no_holiday_in_other_region", QDate(2025, 6, 16), 3,
         With(Daily("2025-06-05", "10"), [](TTestTermin& t) { t.Intervall = QStringLiteral("2"); }),
         {"19.06.2025  09:00  Serie", "26.06.2025  09:00  Serie"}},
        {"status_done_never_listed", Mon0505, 0,
         With(Single("2025-05-05", "3"), [](TTestTermin& t) { t.Status = QStringLiteral("1"); }), {}},
        {"series_done_never_listed", Mon0505, 0,
         With(Daily("2024-03-01", "3"), [](TTestTermin& t) { t.Status = QStringLiteral("1"); }), {}},
        {"reminder_off_never_listed", Mon0505, 0,
         With(Single("2025-05-05", "3"), [](TTestTermin& t) { t.Erinnerung = QStringLiteral("0"); }), {}},
        {"series_reminder_off_never_listed", Mon0505, 0,
         With(Daily("2024-03-01", "3"), [](TTestTermin& t) { t.Erinnerung = QStringLiteral("0"); }), {}},
        // A title that equals a column name must stay a title: values are bound, never pasted.
        {"title_like_column_name", Mon0505, 0, Single("2025-05-05", "0", "Datum"), {"05.05.2025  09:00  Datum"}},
    };
}

// Each test gets a fresh database file in its own temp folder, holding an empty tab_termine.
class ReminderSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before db is used if the temp folder could not be
        // made.
        ASSERT_TRUE(dir.isValid());
        db = std::make_unique<TSQLiteDatabase>(dir.file(QStringLiteral("Dizavove.dbs")));
        CreateTerminTable(*db);
    }

    TempDir dir;
    std::unique_ptr<TSQLiteDatabase> db;
};

TEST_F(ReminderSelectionTest, DueEntriesPerRowRule)
{
    // Confirms the holiday fact that the region cases rest on before any case runs.
    ASSERT_TRUE(IsHoliday(QDate(2025, 6, 19), 2));
    ASSERT_FALSE(IsHoliday(QDate(2025, 6, 19), 3));
    for (const TDueCase& row : DueCases()) {
        SCOPED_TRACE(row.name);
        // Every case starts from an empty table, so only its own row can be due.
        db->ExecSQL(QStringLiteral("DELETE FROM tab_termine"));
        InsertTermin(*db, row.termin);
        EXPECT_EQ(DueLines(*db, row.today, row.region), row.expected);
    }
}

TEST_F(ReminderSelectionTest, ListIsOrderedByItemTextDayOfMonthFirst)
{
    // The list sorts its item texts "dd.mm.yyyy HH:MM": across a month end the 1st comes before
    // the 30th, and within one day the earlier time first, whatever order the rows came in.
    const QDate today(2025, 5, 29);
    InsertTermin(*db, With(Single("2025-05-30", "5", "Ende Mai"), [](TTestTermin& t) {
                     t.Termin_ID = QStringLiteral("TM00000001");
                     t.Zeit = QStringLiteral("10:00:00");
                 }));
    InsertTermin(*db, With(Single("2025-06-01", "5", "Juni"), [](TTestTermin& t) {
                     t.Termin_ID = QStringLiteral("TM00000002");
                     t.Zeit = QStringLiteral("09:00:00");
                 }));
    InsertTermin(*db, With(Single("2025-05-30", "5", "Früh"), [](TTestTermin& t) {
                     t.Termin_ID = QStringLiteral("TM00000003");
                     t.Zeit = QStringLiteral("07:30:00");
                 }));
    // The rows were inserted as 30 May 10:00, 1 June, 30 May 07:30. The text sort puts 01.06 first
    // because 0 sorts before 3, then the two 30 May times by their time.
    EXPECT_EQ(DueLines(*db, today, 0),
              QStringList({"01.06.2025  09:00  Juni", "30.05.2025  07:30  Früh", "30.05.2025  10:00  Ende Mai"}));
}

TEST_F(ReminderSelectionTest, EntryCarriesIdColourAndTitle)
{
    // The ampersand must come back as plain text in the title.
    InsertTermin(*db, With(Single("2025-05-05", "0", "Zahnarzt & Co"), [](TTestTermin& t) {
                     t.Termin_ID = QStringLiteral("TM00000042");
                     t.Farbe = QStringLiteral("$003728B8");
                 }));
    const std::vector<TRemData> entries = SelectDueReminders(*db, Mon0505, 0);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Termin_ID, QStringLiteral("TM00000042"));
    // The stored text $003728B8 gives a colour with 0xB8 as the first component and 0x37 as the
    // third, the reverse of the byte order in the text.
    EXPECT_EQ(entries[0].Farbe, RGBColor(0xB8, 0x28, 0x37));
    EXPECT_EQ(entries[0].Bezeichnung, QStringLiteral("Zahnarzt & Co"));
    // The item text that the list sorts on has a single space between date and time, while the
    // display line has two.
    EXPECT_EQ(RemItemText(entries[0]), QStringLiteral("05.05.2025 09:00"));
}

TEST_F(ReminderSelectionTest, HugeLeadTimeIsBounded)
{
    // The lead days are capped at MaxLeadDays, so this daily series gives today plus MaxLeadDays
    // entries. Holidays 1 keeps holidays from removing any of those days.
    InsertTermin(*db, With(Daily("2024-03-01", "2147483647"), [](TTestTermin& t) { t.Holidays = QStringLiteral("1"); }));
    EXPECT_EQ(SelectDueReminders(*db, Mon0505, 0).size(), std::size_t(MaxLeadDays + 1));
}

TEST(ReminderSelectionNoTable, EmptyDatabaseGivesNothing)
{
    // A database file without tab_termine gives an empty list rather than an exception.
    TempDir dir;
    TSQLiteDatabase db(dir.file(QStringLiteral("leer.dbs")));
    EXPECT_TRUE(SelectDueReminders(db, Mon0505, 0).empty());
}

TEST(ReminderQuery, FifteenLinesEndedByCrLf)
{
    // The plain query is fifteen lines, each ending in CR LF, with the status and reminder filters
    // together on one line.
    EXPECT_EQ(ReminderQueryLines().size(), 15);
    const QString sql = ReminderQueryText();
    EXPECT_TRUE(sql.endsWith(QStringLiteral("ORDER BY Zeit\r\n")));
    EXPECT_EQ(sql.count(QStringLiteral("\r\n")), 15);
    EXPECT_TRUE(sql.contains(QStringLiteral("AND Status=0 AND Erinnerung=1\r\n")));
}

// The calendar program may be saving at the very moment the reminder reads: the reminder waits
// for the lock instead of failing (and ending as if nothing were due).
TEST_F(ReminderSelectionTest, LockedDatabaseIsWaitedFor)
{
    InsertTermin(*db, Single("2025-05-05", "0"));
    const QString file = dir.file(QStringLiteral("Dizavove.dbs"));
    QString error;
    // Opened the way the reminder opens its database, which waits on a locked file; error receives
    // the reason if opening fails.
    std::unique_ptr<TSQLiteDatabase> patient = OpenNudoraDatabase(file, &error);
    ASSERT_TRUE(patient) << error.toStdString();
    TSQLiteDatabase impatient(file);
    // A busy timeout of zero makes this connection fail at once when the file is locked.
    impatient.SetBusyTimeout(0);

    std::promise<void> locked;
    std::atomic<bool> release{false};
    // The writer takes an exclusive lock, signals through the promise, and then holds the lock
    // until release is set plus 300 ms. The patient read therefore starts while the lock is still
    // held and has to wait it out.
    std::thread writer([&] {
        TSQLiteDatabase other(file);
        other.ExecSQL(QStringLiteral("BEGIN EXCLUSIVE"));
        locked.set_value();
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.ExecSQL(QStringLiteral("COMMIT"));
    });
    // Waiting on the future makes sure the lock is held before either read starts.
    locked.get_future().wait();

    // Without waiting, the read fails at once while the lock is held.
    EXPECT_THROW(SelectDueReminders(impatient, Mon0505, 0), ESQLiteException);

    // Setting release starts the writer's last 300 ms, during which the patient read begins.
    release = true;
    std::vector<TRemData> entries;
    EXPECT_NO_THROW(entries = SelectDueReminders(*patient, Mon0505, 0));
    EXPECT_EQ(entries.size(), 1u);
    // A std::thread must be joined before it is destroyed; joining after the checks keeps the read
    // running while the lock is held.
    writer.join();
}

} // namespace
