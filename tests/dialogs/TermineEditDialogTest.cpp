/*
 * Tests the day editor TDLG_Termine_Edit, which lists one day's appointments and lets them be
 * edited or deleted. The fixture fills an in-memory database with a weekly series that has an end
 * date, an endless series with Holidays set, and three single rows on 8 May. The dialog's list
 * texts are compared with fixed expectations and with what LoadTagTermine yields for the same day,
 * region and groups. The fixture's recorder answers yes, so delete questions are confirmed unless
 * a test installs its own recorder answering no. A last test checks the mark and text geometry
 * from TerminItemMarks.
 */
#include "DialogTestSupport.h"

#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/Unit_DLG_Termine_Edit.h"
#include "rules/HeuteTermine.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A weekly series from Monday 6 May 2024 to Monday 27 May 2024 (Pentecost Monday, 20 May, is a
// public holiday), a series that keeps holidays, and single rows of one day in another group.
class TermineEditFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateTables(db));
        // The region is set before any dialog opens because holidays depend on it, and it is
        // passed to LoadTagTermine as well.
        settings.Region = 1;
        // Values follow Insert's column order: id, group, date, time, Intervall, Holidays,
        // EndDatum, title, Erinnerung.
        Insert({"TM00000001", "GR00000001", "2024-05-06", "18:00:00", "2", "0", "2024-05-27", "Chor", "1"});
        Insert({"TM00000002", "GR00000002", "2024-05-06", "07:00:00", "2", "1", QVariant(), "Laufen", "0"});
        Insert({"TM00000003", "GR00000002", "2024-05-08", "10:00:00", "0", "0", QVariant(), "Arzt", "0"});
        Insert({"TM00000004", "GR00000002", "2024-05-08", "00:00:00", "0", "0", QVariant(), "Feiertag", "0"});
        // A NULL time lists with blanks in place of the time, ahead of the all-day row.
        Insert({"TM00000005", "GR00000002", "2024-05-08", QVariant(), "0", "0", QVariant(), "Ohne Zeit", "0"});
    }
    void Insert(const QVariantList& values)
    {
        db.ExecSQL("INSERT INTO tab_termine (Termin_ID,Gruppe_ID,Datum,Zeit,Intervall,Holidays,EndDatum,Bezeichnung,"
                   "Erinnerung) VALUES (?,?,?,?,?,?,?,?,?)",
                   values);
    }
    // std::nullopt shows every group; an empty list shows nothing, as the "no group ticked" case
    // expects.
    std::unique_ptr<TDLG_Termine_Edit> Open(const QDate& day, const std::optional<QStringList>& groups = std::nullopt)
    {
        auto dialog = std::make_unique<TDLG_Termine_Edit>(nullptr, db, settings, day, groups);
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }
    static QStringList Texts(const TDLG_Termine_Edit& dialog)
    {
        QStringList texts;
        for (int i = 0; i < dialog.List()->count(); ++i)
            texts << dialog.List()->ItemText(i);
        return texts;
    }

    TSQLiteDatabase db{":memory:"};
    TKalenderSettings settings;
    // Every question asked through the recorder is answered yes.
    TMessageRecorder messages{mrYes};
};

TEST_F(TermineEditFixture, ListsTheDayAsTheCalendarDoes)
{
    struct Case {
        const char* name;
        QDate day;
        std::optional<QStringList> groups;
        QStringList texts;
    };
    // Each entry reads as the time, two spaces and the title. The series with Holidays 1 stays
    // listed on Pentecost Monday, and the series without it is dropped that day.
    const Case cases[] = {
        {"first Monday", {2024, 5, 6}, std::nullopt, {"07:00  Laufen", "18:00  Chor"}},
        {"a Tuesday", {2024, 5, 7}, std::nullopt, {}},
        {"a Monday in between", {2024, 5, 13}, std::nullopt, {"07:00  Laufen", "18:00  Chor"}},
        {"Pentecost Monday", {2024, 5, 20}, std::nullopt, {"07:00  Laufen"}},
        {"the end date", {2024, 5, 27}, std::nullopt, {"07:00  Laufen", "18:00  Chor"}},
        {"after the end", {2024, 6, 3}, std::nullopt, {"07:00  Laufen"}},
        {"order: no time, all-day, timed", {2024, 5, 8}, std::nullopt, {"  Ohne Zeit", "00:00  Feiertag", "10:00  Arzt"}},
        {"one group", {2024, 5, 6}, QStringList{"GR00000001"}, {"18:00  Chor"}},
        {"no group ticked", {2024, 5, 6}, QStringList{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = Open(c.day, c.groups);
        EXPECT_EQ(Texts(*dialog), c.texts);
        TTerminItems items;
        LoadTagTermine(db, items, c.day, settings.Region, c.groups);
        QStringList agenda;
        for (const TTerminItem& item : items)
            agenda << item.Text;
        EXPECT_EQ(Texts(*dialog), agenda) << "the same items as \"Dizavove --day\"";
    }
    // The German settings are active only while the dialog is built; the title is read after they
    // are restored, so it must be fixed at opening.
    const TFormatSettings previous = FormatSettings();
    SetFormatSettings(GermanFormatSettings(QLocale(QLocale::German))); // German names pinned
    auto dialog = Open({2024, 5, 6});
    SetFormatSettings(previous);
    EXPECT_EQ(dialog->windowTitle(), "Termine bearbeiten");
    EXPECT_EQ(dialog->TitleLabel()->text(), "Termine am Montag, dem 06. Mai 2024");
}

TEST_F(TermineEditFixture, DeletingAnOccurrenceDeletesTheSeriesAfterTheQuestion)
{
    auto dialog = Open({2024, 5, 13});
    dialog->CheckEnabling();
    EXPECT_FALSE(dialog->EditButton()->Enabled());
    EXPECT_FALSE(dialog->DeleteButton()->Enabled());
    dialog->List()->setFocus();
    // Index 1 on 13 May is the Chor series occurrence.
    dialog->List()->SetItemIndex(1); // Chor
    dialog->CheckEnabling();
    EXPECT_TRUE(dialog->DeleteButton()->Enabled());
    QTest::keyClick(dialog->List(), Qt::Key_Delete);
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(messages.Texts[0], "Sie löschen einen Wiederholungstermin! Alle Termine dieses Intervalls sind dann "
                                 "nicht mehr verfügbar.\n\nSoll der Termin wirklich gelöscht werden?");
    // Confirming removes the series row itself, so no date of that series remains.
    EXPECT_EQ(Texts(*dialog), QStringList{"07:00  Laufen"});
    EXPECT_TRUE(dialog->GetTermineChange());
    EXPECT_TRUE(db.GetTable("SELECT 1 FROM tab_termine WHERE Termin_ID='TM00000001'").Eof());
}

TEST_F(TermineEditFixture, AnswerNoOrCloseChangesNothing)
{
    // The test expects this later recorder, answering no, to receive the question instead of the
    // fixture's.
    TMessageRecorder no(mrNo);
    auto dialog = Open({2024, 5, 8});
    // Index 2 on 8 May is the single "Arzt" row, which gets the plain question rather than the
    // series one.
    dialog->List()->SetItemIndex(2);
    dialog->CheckEnabling();
    ClickWidget(dialog->DeleteButton());
    EXPECT_EQ(no.Texts, QStringList{"Soll der gewählte Termin wirklich gelöscht werden?"});
    EXPECT_EQ(dialog->List()->count(), 3);
    ClickWidget(dialog->CloseButton());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->GetTermineChange());
}

TEST_F(TermineEditFixture, EditingAnEntryThatIsGoneShowsAMessage)
{
    auto dialog = Open({2024, 5, 8});
    // Index 0 on 8 May is "Ohne Zeit" (TM00000005). Its group is added so that only the deleted
    // row can cause the message.
    dialog->List()->SetItemIndex(0);
    db.ExecSQL("INSERT INTO tab_gruppen (Gruppe_ID,Bezeichnung) VALUES ('GR00000002','Arbeit')");
    db.ExecSQL("DELETE FROM tab_termine WHERE Termin_ID='TM00000005'");
    dialog->List()->setFocus();
    QTest::keyClick(dialog->List(), Qt::Key_Return);
    EXPECT_EQ(messages.Texts, QStringList{"Der Termin ist nicht mehr vorhanden!"});
    EXPECT_FALSE(dialog->GetTermineChange());
}

TEST(TermineEditMarks, TextStopsBeforeTheMarks)
{
    const QRect item(0, 0, 300, 20);
    struct Case {
        bool serie, erinnerung;
        int remX, serX, textRight;
    };
    // The item's right edge is 299. Without marks the text ends at 297; one mark sits at x 284 and
    // the text ends at 279; with both, reminder at 284, series at 267 and text at 261. -1 means
    // that mark is absent.
    const Case cases[] = {{false, false, -1, -1, 297}, {true, false, -1, 284, 279}, {false, true, 284, -1, 279},
                          {true, true, 284, 267, 261}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.serie << c.erinnerung);
        const TTerminItemMarks marks = TerminItemMarks(item, c.serie, c.erinnerung);
        EXPECT_EQ(marks.RemX, c.remX);
        EXPECT_EQ(marks.SerX, c.serX);
        EXPECT_EQ(marks.TextRect.right(), c.textRight);
    }
}

} // namespace
