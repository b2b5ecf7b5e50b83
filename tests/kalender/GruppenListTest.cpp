/*
 * Checks the group list of the main calendar form: how LoadGruppen fills it from tab_gruppen, how
 * the check-mark text maps to its items, how mouse and keys toggle them, and how LoadSettings,
 * SaveSettings and FormDestroy carry the marks through the settings file. Each test gets a fresh
 * form on a new in-memory database. The global SQLiteDB and IniFileName are set before the form is
 * built. A replaced message handler collects every message the form would show, so no dialog
 * blocks a test.
 */
#include "controls/kit/ZelvoDsgListBox.h"
#include "kalender/Unit_Kalender.h"
#include "kalender/Unit_Var.h"
#include "platform/IniFile.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A main window on an in-memory database with three groups, its settings file in a scratch folder.
class GruppenListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler answers every message with mrOK and keeps its text in FMessages, so tests
        // can count and read what the form reported.
        FOldHandler = SetMessageHandler([this](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
            FMessages << text;
            return int(mrOK);
        });
        SQLiteDB = std::make_unique<TSQLiteDatabase>(QStringLiteral(":memory:"));
        SQLiteDB->ExecSQL(QStringLiteral("CREATE TABLE tab_gruppen (Gruppe_ID VARCHAR(10) PRIMARY KEY,"
                                         "Bezeichnung VARCHAR(50), Symbol TINYINT)"));
        // The rows go in as IDs 1, 3, 2, so table order differs from ID order; the list tests
        // below rely on that difference.
        for (const auto& [id, name] : {std::pair{"GR00000001", "Meine Termine"}, std::pair{"GR00000003", "Sport & Spiel"},
                                       std::pair{"GR00000002", "Geburtstage"}})
            SQLiteDB->ExecSQL(QStringLiteral("INSERT INTO tab_gruppen (Gruppe_ID,Bezeichnung) VALUES (?,?)"),
                              {QString::fromUtf8(id), QString::fromUtf8(name)});
        // IniFileName must point into the scratch folder before the form exists, so that every
        // settings read and write of this form stays there.
        IniFileName = FDir.file(QStringLiteral("Dizavove.ini"));
        FForm = std::make_unique<TForm_Kalender>();
        FForm->LoadGruppen();
    }
    void TearDown() override
    {
        // The form goes first, while the database and the collecting handler still exist; the
        // handler captures this fixture, so it is put back only after the form is gone.
        FForm.reset();
        SQLiteDB.reset();
        SetMessageHandler(FOldHandler);
    }

    void WriteIni(const QByteArray& bytes)
    {
        // QFile in write-only mode truncates, and the file is closed when f leaves the scope, so
        // the bytes are complete on disk before a test calls LoadSettings.
        QFile f(IniFileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    TempDir FDir;
    std::unique_ptr<TForm_Kalender> FForm;
    QStringList FMessages;
    MessageHandler FOldHandler;
};
} // namespace

TEST_F(GruppenListTest, GroupsComeInTableOrderUncheckedAndTheListOwnsThem)
{
    TZelvoDsgListBox* list = FForm->GruppenList();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->ItemText(0), "Meine Termine");
    EXPECT_EQ(list->ItemText(1), "Sport & Spiel");
    EXPECT_EQ(list->ItemText(2), "Geburtstage");
    // One character per list item, '1' for ticked; a fresh load ticks none.
    EXPECT_EQ(FForm->GetGruppenChecked(), "000");
    // The result is the list position, not the ID order: GR00000002 was inserted third, so it sits
    // at index 2.
    EXPECT_EQ(FForm->SelectGruppe("GR00000002"), 2);
    EXPECT_EQ(FForm->GetSelectedGruppeID(), "GR00000002");
    // A shortened ID matches no row; the result is -1 and the selection is cleared, as the next
    // line shows.
    EXPECT_EQ(FForm->SelectGruppe("GR0000000"), -1);
    EXPECT_EQ(FForm->GetSelectedGruppeID(), "");
    FForm->LoadGruppen(); // reloading replaces, never appends
    EXPECT_EQ(list->count(), 3);
}

TEST_F(GruppenListTest, CheckMarkTextShorterOrLongerThanTheList)
{
    struct Row {
        const char* name;
        QString before;
        QString text;
        QString after;
    };
    // Worked example for the second row: before is "111", and "0" sets only item 0, so items 1 and
    // 2 keep their marks, giving "011".
    const Row rows[] = {
        {"shorter leaves the rest unchecked", "000", "10", "100"},
        {"shorter keeps the rest as it was", "111", "0", "011"},
        {"longer checks all", "000", "111111", "111"},
        {"empty changes nothing", "101", "", "101"},
        {"only '1' counts as checked", "111", "1x 0", "100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FForm->SetGruppenChecked(row.before);
        FForm->SetGruppenChecked(row.text);
        // In the last row, "1x 0" reads as 1, x, space: only the first character is '1', so the
        // result is "100".
        EXPECT_EQ(FForm->GetGruppenChecked(), row.after);
    }
}

TEST_F(GruppenListTest, CheckedIdentifiersAreQuotedAndCommaSeparated)
{
    QStringList ids{"alt"};
    FForm->SetGruppenChecked("000");
    FForm->GetCheckedGruppenIDs(ids);
    // The call replaces the list's contents; the placeholder "alt" is gone even though nothing is
    // ticked.
    EXPECT_TRUE(ids.isEmpty());
    FForm->SetGruppenChecked("101");
    FForm->GetCheckedGruppenIDs(ids);
    // "101" ticks list items 0 and 2, which are GR00000001 and GR00000002 in table order; every ID
    // is quoted, and every one but the last gets a trailing comma.
    EXPECT_EQ(ids, QStringList({"\"GR00000001\",", "\"GR00000002\""}));
}

TEST_F(GruppenListTest, ClickOnTheGlyphOrSpaceTogglesAClickBesideItOnlySelects)
{
    // The form must be shown and given a size so the list has laid-out rows whose rectangles can
    // be clicked.
    FForm->resize(800, 500);
    FForm->show();
    TZelvoDsgListBox* list = FForm->GruppenList();
    QWidget* viewport = list->viewport();
    // Each click goes to the vertical centre of the second row, in viewport coordinates.
    const int y = list->visualRect(list->model()->index(1, 0)).center().y();
    struct Row {
        const char* name;
        int x;
        QString after;
    };
    const Row rows[] = {
        {"left of the glyph", 2, "000"},
        {"first glyph column", 3, "010"},
        {"last glyph column", 14, "000"},
        {"beside the glyph", 15, "000"},
        {"on the text", 60, "000"},
    };
    FForm->SetGruppenChecked("000");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(row.x, y));
        // Columns 3 through 14 toggle: the click at 3 ticks row 1, the click at 14 unticks it
        // again, and clicks at 2, 15 and 60 change nothing.
        EXPECT_EQ(FForm->GetGruppenChecked(), row.after);
    }
    // The clicks beside the glyph and on the text still made row 1 the current item.
    EXPECT_EQ(list->ItemIndex(), 1);
    // A right-button click inside the glyph columns toggles as well.
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(8, y));
    EXPECT_EQ(FForm->GetGruppenChecked(), "010");

    list->setFocus();
    list->SetItemIndex(2);
    // Space toggles the current item (row 2) and leaves the selection where it is.
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(FForm->GetGruppenChecked(), "011");
    EXPECT_EQ(list->ItemIndex(), 2);
}

TEST_F(GruppenListTest, SettingsRestoreTheCheckMarksAndTheEndWritesThemBack)
{
    WriteIni("[GRUPPEN]\nChecked=10\n[SPLITTER]\nDizavove=230\nGruppen=3000\n[CONFIG]\nRegion=18\n");
    FForm->LoadSettings();
    // "10" is shorter than the three groups, so the third group stays unticked.
    EXPECT_EQ(FForm->GetGruppenChecked(), "100");
    // A region of 18 is not kept: it reads back as 0, and 0 is what gets written at the end.
    EXPECT_EQ(FForm->Settings().Region, 0);
    // Ticking the third group turns "100" into "101", the value expected in the file.
    FForm->ToggleGruppe(2);
    ASSERT_TRUE(FForm->FormDestroy());
    EXPECT_TRUE(FForm->FormDestroy()); // once only

    TIniFile ini(IniFileName);
    EXPECT_EQ(ini.ReadString("GRUPPEN", "Checked", ""), "101");
    // A window never shown gives the splitter sizes back as they came.
    EXPECT_EQ(ini.ReadInteger("SPLITTER", "Dizavove", 0), 230);
    EXPECT_EQ(ini.ReadInteger("SPLITTER", "Gruppen", 0), 3000);
    EXPECT_EQ(ini.ReadInteger("CONFIG", "Region", -5), 0);
    // The window width is written to the WINDOW section even though the form was never shown.
    EXPECT_EQ(ini.ReadInteger("WINDOW", "Width", 0), FForm->width());
}

TEST_F(GruppenListTest, AFormThatKeepsTheSettingsFileEndsWithoutWritingIt)
{
    struct Row {
        const char* name;
        bool fileBefore;
        bool byClose; // the close box's way, else FormDestroy as the start code calls it
    } rows[] = {{"existing file, closed", true, true},
                {"existing file, FormDestroy", true, false},
                {"no file, closed", false, true},
                {"no file, FormDestroy", false, false}};
    const QByteArray own = "[GRUPPEN]\nChecked=10\n[WINDOW]\nWidth=900\n";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(IniFileName);
        if (row.fileBefore)
            WriteIni(own);
        TForm_Kalender form;
        // With KeepSettingsFile the end leaves an existing file byte for byte and creates no file
        // where none was, by either way of closing, and reports nothing.
        form.KeepSettingsFile();
        form.LoadGruppen();
        form.LoadSettings();
        form.ToggleGruppe(2);
        form.show();
        if (row.byClose)
            form.close();
        EXPECT_TRUE(form.FormDestroy());
        if (row.fileBefore) {
            QFile f(IniFileName);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), own);
        } else {
            EXPECT_FALSE(QFile::exists(IniFileName));
        }
        EXPECT_EQ(FMessages, QStringList());
    }
    // Without it the same end writes them.
    FForm->LoadSettings();
    FForm->show();
    FForm->close();
    EXPECT_EQ(TIniFile(IniFileName).ReadString("GRUPPEN", "Checked", ""), "100");
}

TEST_F(GruppenListTest, WithoutASettingsFileOnlyTheFirstGroupIsChecked)
{
    FForm->LoadSettings();
    EXPECT_EQ(FForm->GetGruppenChecked(), "100");
    // Without a file the form takes the default size, column width and panel height.
    EXPECT_EQ(FForm->size(), QSize(800, 500));
    EXPECT_EQ(FForm->GroupsColumnWidth(), 180);
    EXPECT_EQ(FForm->TodayPanelHeight(), 100);
    EXPECT_FALSE(QFile::exists(IniFileName)); // nothing is written before the end
}

TEST_F(GruppenListTest, SettingsThatCannotBeWrittenAreReported)
{
    // The folder "fehlt" does not exist in the scratch folder, so the file cannot be created.
    IniFileName = FDir.file(QStringLiteral("fehlt/Dizavove.ini"));
    FMessages.clear();
    // SaveSettings returns false and reports the failure through one message.
    EXPECT_FALSE(FForm->SaveSettings());
    ASSERT_EQ(FMessages.size(), 1);
    EXPECT_TRUE(FMessages.first().startsWith("Die Einstellungen konnten nicht gespeichert werden!"));
}
