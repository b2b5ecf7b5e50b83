// The search dialog on an in-memory table: what each word finds, the count line, the enabling of
// the hit buttons, deleting, and the date handed back.
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgComboBox.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/Unit_DLG_Search.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/rules/TermineDb.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Each test gets a fresh table of seven appointments and a dialog on it. A recorder answers every
// question with Yes and keeps its text.
class SearchDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetFormatSettings();
        // Fills every column the dialog reads. The repetition interval defaults to "0", meaning a
        // single appointment.
        auto row = [this](const char* id, const char* datum, const char* zeit, const char* titel,
                          const char* beschreibung = "", const char* intervall = "0") {
            t.Insert({{"Termin_ID", id},
                      {"Datum", datum},
                      {"Zeit", zeit},
                      {"Bezeichnung", QString::fromUtf8(titel)},
                      {"Beschreibung", QString::fromUtf8(beschreibung)},
                      {"Intervall", intervall},
                      {"Farbe", "$00000000"},
                      {"Status", "0"},
                      {"Erinnerung", "0"}});
        };
        row("TM00000001", "2024-05-08", "09:15:00", "Arzttermin", "Praxis Dr. Huber");
        row("TM00000002", "2024-03-01", "14:00:00", "Zahnarzt");
        row("TM00000003", "2024-03-01", "08:00:00", "Äpfel kaufen");
        // Lower-case ä, while row 3 starts with upper-case Ä; together they show how case folding
        // treats umlauts.
        row("TM00000004", "2024-02-01", "08:00:00", "ärgerlich");
        // Interval "2" makes this a series; the quote in the title tests quoting in the search.
        row("TM00000005", "2024-02-02", "08:00:00", "Sag a\"b laut", "", "2");
        // Interval "x" is not a number, so deleting it is treated as deleting a single
        // appointment.
        row("TM00000006", "2024-02-03", "08:00:00", "50 Euro zahlen", "", "x");
        // An empty date: the hit is listed with a blank date and GetFindDatum returns an invalid
        // date.
        row("TM00000007", "", "10:00:00", "Ohne Datum");
        dialog = std::make_unique<TDLG_Search>(nullptr, t.db, settings);
    }

    QStringList Items() const
    {
        QStringList items;
        for (int i = 0; i < dialog->List()->count(); ++i)
            items << dialog->List()->ItemText(i);
        return items;
    }

    TermineDb t;
    TKalenderSettings settings;
    // Declared before the dialog, so it is destroyed after it and catches questions for the
    // dialog's whole life.
    TMessageRecorder messages{mrYes};
    std::unique_ptr<TDLG_Search> dialog;
};
} // namespace

TEST_F(SearchDialogTest, WordsFindTheirHitsInDateAndTimeOrder)
{
    struct Row {
        const char* word;
        int column;
        QStringList items;
    };
    const Row rows[] = {
        {"arzt", 0, {"01.03.2024 14:00  Zahnarzt", "08.05.2024 09:15  Arzttermin"}},
        {"ä", 0, {"01.02.2024 08:00  ärgerlich"}},
        {"a\"b", 0, {"02.02.2024 08:00  Sag a\"b laut"}},
        {"   ", 0, {}},
        {"50%", 0, {"03.02.2024 08:00  50 Euro zahlen"}},
        {"5_ E", 0, {"03.02.2024 08:00  50 Euro zahlen"}},
        {"huber", 1, {"08.05.2024 09:15  Arzttermin"}},
        {"arzt", 1, {}},
        {"datum", 0, {" 10:00  Ohne Datum"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        dialog->ColumnBox()->setCurrentIndex(row.column);
        dialog->WordEdit()->setText(QString::fromUtf8(row.word));
        EXPECT_EQ(Items(), row.items);
        EXPECT_EQ(dialog->CountLabel()->text(), "Gefundene Termine: " + QString::number(row.items.size()));
    }
    // "_" alone matches every title of at least one character.
    dialog->ColumnBox()->setCurrentIndex(0);
    dialog->WordEdit()->setText("_");
    // All seven rows, including the one without a date.
    EXPECT_EQ(dialog->List()->count(), 7);
    // The quote and the wildcard words must not cause any message, such as a database error.
    EXPECT_TRUE(messages.Texts.isEmpty()) << messages.Texts.join('|').toStdString();
}

TEST_F(SearchDialogTest, SwitchingTheColumnSearchesAgainAtOnce)
{
    dialog->WordEdit()->setText("praxis");
    EXPECT_EQ(dialog->List()->count(), 0);
    // Changing only the column reruns the search with the word already typed.
    dialog->ColumnBox()->setCurrentIndex(1);
    EXPECT_EQ(Items(), QStringList{"08.05.2024 09:15  Arzttermin"});
}

TEST_F(SearchDialogTest, ButtonsFollowTheSelectionAndTheDateComesBack)
{
    dialog->show();
    EXPECT_FALSE(dialog->OkButton()->Enabled());
    // The trailing space belongs to the caption.
    EXPECT_EQ(dialog->OkButton()->Caption(), "Gehe zur Kalenderseite ");
    dialog->WordEdit()->setText("arzttermin");
    dialog->List()->SetItemIndex(0);
    // The buttons are enabled by a polling timer, so the test waits past its period.
    QTest::qWait(400);
    EXPECT_TRUE(dialog->OkButton()->Enabled());
    EXPECT_TRUE(dialog->EditButton()->Enabled());
    EXPECT_TRUE(dialog->DeleteButton()->Enabled());
    EXPECT_EQ(dialog->GetFindDatum(), QDate(2024, 5, 8));

    dialog->WordEdit()->setText("ohne datum");
    dialog->List()->SetItemIndex(0);
    EXPECT_FALSE(dialog->GetFindDatum().isValid());

    // Deleting the last hit empties the list and disables the buttons within 300 ms.
    QTest::keyClick(dialog->List(), Qt::Key_Delete);
    EXPECT_EQ(messages.Texts.last(), "Sind Sie sicher, dass der gewählte Termin gelöscht werden soll?");
    EXPECT_EQ(dialog->List()->count(), 0);
    EXPECT_EQ(dialog->CountLabel()->text(), "Gefundene Termine: 0");
    // Tells the caller that the table changed, so it can reload its view.
    EXPECT_TRUE(dialog->GetTermineChange());
    QTest::qWait(400);
    EXPECT_FALSE(dialog->OkButton()->Enabled());
    EXPECT_FALSE(dialog->DeleteButton()->Enabled());
}

TEST_F(SearchDialogTest, DeleteAsksBySeriesAndNoKeepsTheRow)
{
    struct Row {
        const char* word;
        int answer;
        const char* question;
        int countAfter;
    };
    // The rows run in order on the same table. "sag" answered No keeps its row; then "euro" and
    // "sag" are deleted. That leaves 5 of the 7 rows.
    const Row rows[] = {
        {"sag", mrNo,
         "Sie löschen einen Wiederholungstermin! Alle Termine dieses Intervalls sind dann nicht mehr "
         "verfügbar.\n\nSind Sie sicher, dass der Termin gelöscht werden soll?",
         1},
        // A repetition that is not a number counts as a single appointment.
        {"euro", mrYes, "Sind Sie sicher, dass der gewählte Termin gelöscht werden soll?", 0},
        {"sag", mrYes,
         "Sie löschen einen Wiederholungstermin! Alle Termine dieses Intervalls sind dann nicht mehr "
         "verfügbar.\n\nSind Sie sicher, dass der Termin gelöscht werden soll?",
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        // While it lives, this recorder gives the row's answer and catches the one question asked.
        TMessageRecorder answers(row.answer);
        dialog->WordEdit()->setText(row.word);
        dialog->List()->SetItemIndex(0);
        dialog->DeleteTermin();
        ASSERT_EQ(answers.Texts.size(), 1);
        EXPECT_EQ(answers.Texts[0], QString::fromUtf8(row.question));
        EXPECT_EQ(dialog->List()->count(), row.countAfter);
    }
    EXPECT_EQ(t.db.GetTable("SELECT COUNT(*) FROM tab_termine").FieldAsInteger(0), 5);
}
