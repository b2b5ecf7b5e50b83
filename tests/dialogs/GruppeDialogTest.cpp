/*
 * Tests the group dialog against an in-memory SQLite database. The fixture creates the tables and
 * writes "Familie" and "Arbeit", so a new group receives GR00000003. Each dialog gets the list of
 * existing names for its duplicate check, and text is entered with real key events. Every message
 * box is recorded by a TMessageRecorder that answers OK, so tests can compare the exact texts
 * while the dialog keeps running.
 */
#include "DialogTestSupport.h"

#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "kalender/dialogs/GruppeWrite.h"
#include "kalender/dialogs/Unit_DLG_Gruppe.h"
#include "platform/HelpWindow.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

#include <QTextBrowser>
#include <gtest/gtest.h>
#include <memory>

namespace {

class GruppeDialogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateTables(db));
        QString id;
        // The first group's identifier is not needed; the second is kept in `arbeit` to open the
        // dialog in rename mode.
        WriteGruppe(db, QString(), QStringLiteral("Familie"), id);
        WriteGruppe(db, QString(), QStringLiteral("Arbeit"), arbeit);
    }
    std::unique_ptr<TDLG_Gruppe> Open(const QString& id)
    {
        // The duplicate check uses this list, not the table, so it must match the names written in
        // SetUp.
        auto dialog = std::make_unique<TDLG_Gruppe>(nullptr, db, id, QStringList{"Familie", "Arbeit"});
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }
    void Type(TDLG_Gruppe& dialog, const QString& text)
    {
        // Clearing first stops one row's typing from adding to the previous row's text.
        dialog.NameEdit()->clear();
        TypeText(dialog.NameEdit(), text);
    }
    QStringList Names()
    {
        QStringList names;
        // Ordering by identifier lists the names in the order they were written.
        TSQLiteTable t = db.GetTable("SELECT Bezeichnung FROM tab_gruppen ORDER BY Gruppe_ID");
        for (; !t.Eof(); t.Next())
            names << t.FieldAsString(0);
        return names;
    }

    TSQLiteDatabase db{":memory:"};
    QString arbeit;
    // Declared after `db`, so it is destroyed first and restores the previous message handler
    // while the database still exists.
    TMessageRecorder messages;
};

TEST_F(GruppeDialogFixture, NewGroupIsStoredTrimmedAndTakesItsIdentifierAfterTheCommit)
{
    auto dialog = Open(QString());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Neue Gruppe erstellen..."));
    EXPECT_EQ(dialog->Mode(), TGruppeDLGMode::gmNew);
    EXPECT_TRUE(dialog->GetGruppeID().isEmpty());
    // Outer blanks are trimmed on save; inner quotes and umlauts must survive unchanged.
    Type(*dialog, QStringLiteral("  Ärzte \"Süd\"  "));
    ClickWidget(dialog->SaveButton());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetBezeichnung(), QStringLiteral("Ärzte \"Süd\""));
    // This is the third identifier because SetUp already wrote two groups.
    EXPECT_EQ(dialog->GetGruppeID(), QStringLiteral("GR00000003"));
    EXPECT_EQ(LoadGruppeBezeichnung(db, dialog->GetGruppeID()), QStringLiteral("Ärzte \"Süd\""));
    EXPECT_TRUE(messages.Texts.isEmpty());
}

TEST_F(GruppeDialogFixture, RefusedNamesKeepTheDialogOpenWithTheirMessage)
{
    const struct {
        const char* typed;
        const char* message;
    } rows[] = {
        {"familie", "Die Gruppe \"familie\" existiert bereits!"},
        {"  FAMILIE ", "Die Gruppe \"FAMILIE\" existiert bereits!"},
        {"   ", "Bitte geben Sie eine Bezeichnung für die Gruppe an!"},
        {"", "Bitte geben Sie eine Bezeichnung für die Gruppe an!"},
    };
    auto dialog = Open(QString());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        messages.Texts.clear();
        Type(*dialog, QString::fromUtf8(row.typed));
        ClickWidget(dialog->SaveButton());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(messages.Texts, QStringList{QString::fromUtf8(row.message)});
        // A refused name creates no identifier, and the table stays as SetUp left it.
        EXPECT_TRUE(dialog->GetGruppeID().isEmpty());
    }
    EXPECT_EQ(Names(), (QStringList{"Familie", "Arbeit"}));
}

TEST_F(GruppeDialogFixture, RenamingLoadsTheNameAndMayTakeANameOfTheList)
{
    auto dialog = Open(arbeit);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Gruppe bearbeiten..."));
    EXPECT_EQ(dialog->NameEdit()->text(), QStringLiteral("Arbeit"));
    Type(*dialog, QStringLiteral("Familie"));
    // Ctrl+S saves exactly as the save button does.
    QTest::keyClick(dialog.get(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetGruppeID(), arbeit);
    // Rename mode skips the duplicate check, so two rows may end up named "Familie".
    EXPECT_EQ(Names(), (QStringList{"Familie", "Familie"}));
}

TEST_F(GruppeDialogFixture, AFailingInsertShowsTheErrorKeepsTheDialogOpenAndHandsOutNoIdentifier)
{
    // The trigger aborts every insert, so the write throws and the dialog must report it as an
    // error and stay open.
    db.ExecSQL("CREATE TRIGGER voll BEFORE INSERT ON tab_gruppen BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END");
    auto dialog = Open(QString());
    Type(*dialog, QStringLiteral("Sport"));
    ClickWidget(dialog->SaveButton());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->GetGruppeID().isEmpty());
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts.first().contains(QStringLiteral("Datenträger voll")));
    EXPECT_EQ(messages.Types.first(), TMsgDlgType::mtError);
    EXPECT_EQ(Names(), (QStringList{"Familie", "Arbeit"}));

    // Once the cause is gone the same dialog saves.
    db.ExecSQL("DROP TRIGGER voll");
    // The failed insert used up no identifier, so the retry still receives GR00000003.
    QTest::keyClick(dialog.get(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetGruppeID(), QStringLiteral("GR00000003"));
}

TEST_F(GruppeDialogFixture, EscapeCancelsFiftyCharactersAtMostAndHelpOpensTheGroupsPage)
{
    auto dialog = Open(QString());
    // Sixty characters are typed, but the edit keeps only the first 50.
    QTest::keyClicks(dialog->NameEdit(), QString(60, QLatin1Char('x')));
    EXPECT_EQ(dialog->NameEdit()->text().size(), 50);

    ClickWidget(dialog->HelpButton());
    ASSERT_NE(CurrentHelpWindow(), nullptr);
    EXPECT_TRUE(CurrentHelpWindow()->Browser()->source().toString().endsWith(QStringLiteral("1003.html")));
    CurrentHelpWindow()->close();

    // Focus goes back to the dialog after the help window has had it, so Escape reaches the name
    // edit.
    dialog->activateWindow();
    dialog->NameEdit()->setFocus();
    QTest::keyClick(dialog->NameEdit(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Names(), (QStringList{"Familie", "Arbeit"}));
}

} // namespace
