// The start after the documents folder moved while the last run's database stayed at its old place:
// the user's answer to the question decides which calendar the window shows and which file the
// settings remember.
#include "controls/calendar/KalenderClock.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "kalender/Startup.h"
#include "kalender/Unit_Kalender.h"
#include "kalender/Unit_Var.h"
#include "platform/IniFile.h"
#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"
#include "store/MessageDlg.h"
#include "tests/kalender/KalenderFixture.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {
// The program's title as text; the lock files in TearDown and the refusal message in the last test
// are both built from it.
const QString Title = QString::fromUtf8(KalenderTitle);

// One message box the start would have shown, as recorded by the handler that Start puts in place
// of a real dialog.
struct TQuestion {
    QString text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
};

class MovedDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The clock is fixed at 31 January 2024, 10:00, so the fixture's 09:00 appointment on that
        // date falls on today and shows up in the today list.
        SetKalenderNowProvider([] { return QDateTime(QDate(2024, 1, 31), QTime(10, 0)); });
        // The last run's calendar under the old documents folder, remembered in the settings.
        FPaths = ProductPathsIn(FDir.file("Konfig/Zelvo Vadazovezivura"), FDir.file("Eigene Dateien/Zelvo Vadazovezivura"));
        // The old database lies outside both the config folder and the usual data folder, so the
        // usual database path stays empty until the start creates something there.
        FOld = FDir.file("Alte Dokumente/Zelvo Vadazovezivura/Dizavove.dbs");
        ASSERT_TRUE(ForceDirectories(FPaths.ConfigPath));
        ASSERT_TRUE(ForceDirectories(QFileInfo(FOld).absolutePath()));
        {
            TSQLiteDatabase db(FOld);
            ASSERT_TRUE(CreateTables(db));
            InsertGruppe(db, "GR00000001", "Meine Termine");
            InsertGruppe(db, "GR00000002", "Arbeit");
            InsertTermin(db, {"TM00000001", "GR00000001", "2024-01-31", "09:00:00", "Zahnarzt"});
        }
        QFile ini(FPaths.IniFileName);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The settings name the old file as the last run's database; it differs from
        // FPaths.DatabaseFile, and that difference is what the start asks about.
        ini.write("[GRUPPEN]\nChecked=11\n[CONFIG]\nDatabase=" + FOld.toUtf8() + "\n");
    }
    void TearDown() override
    {
        // The form is released before SQLiteDB is reset, and the path globals and the clock
        // provider are cleared, so no state from this test reaches the next one; lock files for
        // both possible databases are removed because either may have been locked.
        FForm.reset();
        FMovedInstance.reset();
        SQLiteDB.reset();
        for (QString* global : {&ProgramPath, &ConfigPath, &DataPath, &DatabaseFile, &IniFileName})
            global->clear();
        SetKalenderNowProvider({});
        for (const QString& db : {FOld, FPaths.DatabaseFile})
            QFile::remove(TSingleInstance::LockFileFor(Title, db));
    }

    // The start as the program makes it, up to the shown window, with `answer` to every box.
    bool Start(int answer)
    {
        // Every box is answered with `answer` and recorded in FBoxes; the previous handler is put
        // back before Start returns, whether the start succeeded or not.
        const MessageHandler previous =
            SetMessageHandler([&](const QString& text, TMsgDlgType type, int, TMsgDlgButtons buttons) {
                FBoxes << TQuestion{text, type, buttons};
                return answer;
            });
        // FollowMovedDatabase runs first and may fill FMovedInstance with the old file's lock;
        // PrepareStart runs only if it returned true, and a false from either skips the form
        // entirely.
        bool started = FollowMovedDatabase(FPaths, FMovedInstance)
                       && PrepareStart(FDir.file("Programm/Dizavove"), FPaths);
        if (started) {
            FForm = std::make_unique<TForm_Kalender>();
            FForm->FormCreate();
            FForm->ShowForm();
            // The start only counts as successful once the window is actually exposed.
            started = QTest::qWaitForWindowExposed(FForm.get());
        }
        SetMessageHandler(previous);
        return started;
    }

    // Group names in the order the window lists them.
    QStringList Groups() const
    {
        QStringList names;
        for (int i = 0; i < FForm->GruppenList()->count(); ++i)
            names << FForm->GruppenList()->ItemText(i);
        return names;
    }

    TempDir FDir;
    TProductPaths FPaths;
    QString FOld;
    std::unique_ptr<TSingleInstance> FMovedInstance;
    std::unique_ptr<TForm_Kalender> FForm;
    QList<TQuestion> FBoxes;
};
} // namespace

TEST_F(MovedDatabaseTest, NeinKeepsTheRememberedCalendar)
{
    const QString usual = FPaths.DatabaseFile;
    // Answering No gives exactly one Yes/No confirmation that names the old path; the global
    // DatabaseFile stays on the old file, and no file appears at the usual path.
    ASSERT_TRUE(Start(mrNo));
    ASSERT_EQ(FBoxes.size(), 1);
    EXPECT_EQ(FBoxes[0].type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(FBoxes[0].buttons, TMsgDlgButtons(mbYes | mbNo));
    EXPECT_TRUE(FBoxes[0].text.contains(FOld)) << FBoxes[0].text.toStdString();

    EXPECT_EQ(DatabaseFile, FOld);
    EXPECT_EQ(Groups(), QStringList({"Meine Termine", "Arbeit"}));
    ASSERT_EQ(FForm->HeuteList()->count(), 1);
    EXPECT_EQ(FForm->HeuteList()->ItemText(0), "09:00  Zahnarzt");
    EXPECT_FALSE(QFileInfo::exists(usual)); // no new, empty calendar beside it

    // The remembered calendar is guarded like the usual one: a second copy on it is refused.
    ASSERT_TRUE(FMovedInstance);
    EXPECT_TRUE(FMovedInstance->Acquired());
    EXPECT_FALSE(TSingleInstance(Title, FOld).Acquired());

    // FormDestroy writes the settings, and the remembered database is still the old file.
    ASSERT_TRUE(FForm->FormDestroy());
    EXPECT_EQ(TIniFile(FPaths.IniFileName).ReadString("CONFIG", "Database", ""), FOld);
}

TEST_F(MovedDatabaseTest, JaStartsANewEmptyCalendarAtTheUsualPlace)
{
    const QString usual = FPaths.DatabaseFile;
    // Answering Yes creates a database at the usual path that holds only the default group, drops
    // any lock on the old file, and switches the settings to the usual path.
    ASSERT_TRUE(Start(mrYes));
    ASSERT_EQ(FBoxes.size(), 1);
    EXPECT_EQ(FBoxes[0].type, TMsgDlgType::mtConfirmation);

    EXPECT_EQ(DatabaseFile, usual);
    EXPECT_FALSE(FMovedInstance);
    EXPECT_TRUE(QFileInfo(usual).isFile());
    EXPECT_EQ(Groups(), QStringList({"Meine Termine"}));
    EXPECT_EQ(FForm->HeuteList()->count(), 0);

    ASSERT_TRUE(FForm->FormDestroy());
    EXPECT_EQ(TIniFile(FPaths.IniFileName).ReadString("CONFIG", "Database", ""), usual);
    // The old calendar is left as it was.
    TSQLiteDatabase old(FOld);
    // The old file still holds its single appointment.
    EXPECT_EQ(old.GetTable("SELECT Termin_ID FROM tab_termine").Count(), 1);
}

TEST_F(MovedDatabaseTest, ARememberedCalendarInUseByAnotherCopyIsNotOpenedTwice)
{
    const QString usual = FPaths.DatabaseFile;
    // Another holder of the old file's lock: after the No answer, a second, custom box reports the
    // refusal, and the start ends with no database opened and nothing created at the usual path.
    const TSingleInstance other(Title, FOld);
    ASSERT_TRUE(other.Acquired());
    EXPECT_FALSE(Start(mrNo));
    ASSERT_EQ(FBoxes.size(), 2);
    EXPECT_EQ(FBoxes[1].type, TMsgDlgType::mtCustom);
    EXPECT_EQ(FBoxes[1].text, Title + " wurde bereits gestartet!");
    EXPECT_FALSE(SQLiteDB);
    EXPECT_FALSE(QFileInfo::exists(usual));
}
