// The main window's iCalendar commands: their buttons in the file group of the tool bar, and an
// import through the dialog that shows its appointments in a new, ticked group at once.
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "controls/kit/ZelvoToolBar.h"
#include "kalender/KalenderActions.h"
#include "kalender/Unit_Kalender.h"
#include "kalender/Unit_Var.h"
#include "kalender/dialogs/Unit_DLG_IcsImport.h"
#include "store/FormatSettings.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class IcsCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler only collects message texts and answers mrOK, so no message box blocks a
        // test.
        FOldHandler = SetMessageHandler([this](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
            FMessages << text;
            return int(mrOK);
        });
        // The clock is fixed at 5 May 2025, 14:30, and German formats are set, so what the form
        // shows does not depend on the day or machine the test runs on.
        SetKalenderNowProvider([] { return QDateTime(QDate(2025, 5, 5), QTime(14, 30)); });
        SetFormatSettings(GermanFormatSettings(QLocale(QLocale::German, QLocale::Germany)));
        // Unlike the group list tests, the database is a file in the scratch folder, with the full
        // schema and one group.
        SQLiteDB = std::make_unique<TSQLiteDatabase>(FDir.file("k.dbs"));
        CreateTables(*SQLiteDB);
        SQLiteDB->ExecSQL("INSERT INTO tab_gruppen (Gruppe_ID,Bezeichnung) VALUES ('GR00000001','Meine Termine')");
        IniFileName = FDir.file(QStringLiteral("Dizavove.ini"));
        FForm = std::make_unique<TForm_Kalender>();
        // FormCreate and ShowForm run the form's start, and the window must be exposed before its
        // buttons have a geometry to click.
        FForm->FormCreate();
        FForm->ShowForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
        FMessages.clear(); // the start's notice that no printer is set up
    }
    void TearDown() override
    {
        FForm.reset();
        SQLiteDB.reset();
        // An empty clock provider and default format settings are handed back, so the fixed date
        // and German formats do not carry into later tests.
        SetKalenderNowProvider({});
        SetFormatSettings();
        SetMessageHandler(FOldHandler);
    }

    TempDir FDir;
    MessageHandler FOldHandler;
    QStringList FMessages;
    std::unique_ptr<TForm_Kalender> FForm;
};

} // namespace

TEST_F(IcsCommandsTest, ExportAndImportSitInTheFileGroupWithTheirHints)
{
    const QList<QAction*> order = FForm->Actions()->ToolBarOrder();
    const int html = int(order.indexOf(FForm->Actions()->Get(TKalenderCommand::HTML)));
    ASSERT_GE(html, 0);
    // The two iCalendar actions must follow the HTML action directly in tool bar order.
    EXPECT_EQ(order.value(html + 1), FForm->Actions()->Get(TKalenderCommand::IcsExport));
    EXPECT_EQ(order.value(html + 2), FForm->Actions()->Get(TKalenderCommand::IcsImport));
    EXPECT_EQ(order.value(html + 3), nullptr); // the group ends there
    struct TRow {
        const char* Name;
        const char* Hint;
    };
    QToolButton* previous = FForm->ToolButton("TB_HTML");
    for (const TRow& row : {TRow{"TB_IcsExport", "Termine als iCalendar-Datei exportieren"},
                            TRow{"TB_IcsImport", "Termine aus einer iCalendar-Datei importieren"}}) {
        SCOPED_TRACE(row.Name);
        QToolButton* button = FForm->ToolButton(row.Name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.Hint));
        // Each button starts at or right of the previous button's last column, so they appear in
        // order from left to right.
        EXPECT_GT(button->geometry().left(), previous->geometry().right() - 1);
        previous = button;
    }
}

TEST_F(IcsCommandsTest, ImportThroughTheDialogShowsTheAppointmentsInANewTickedGroup)
{
    const QString file = FDir.file("ferien.ics");
    QFile ics(file);
    ASSERT_TRUE(ics.open(QIODevice::WriteOnly));
    // One all-day event on 7 May 2025, two days after the fixed date.
    ics.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:f1\r\nDTSTAMP:20250101T000000Z\r\n"
              "DTSTART;VALUE=DATE:20250507\r\nSUMMARY:Ferienbeginn\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    ics.close();
    const int entriesBefore = int(FForm->TerminKalender()->Termine().size());

    bool dialogSeen = false;
    // Clicking the import button blocks until the modal dialog closes; this single shot runs
    // inside the dialog's event loop, fills it in and confirms. An ASSERT here leaves only the
    // lambda, so dialogSeen is checked afterwards.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TDLG_IcsImport*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogSeen = true;
        EXPECT_FALSE(dialog->Button_OK->isEnabled()); // no file yet
        EXPECT_EQ(dialog->ComboBox_Gruppe->findText("Meine Termine"), 0);
        dialog->Edit_Datei->setText(file); // the scratch path holds umlauts, which key clicks cannot type
        // Typing over the selected text in the group box gives a name that does not exist yet, so
        // the import goes into a new group.
        dialog->ComboBox_Gruppe->lineEdit()->selectAll();
        QTest::keyClicks(dialog->ComboBox_Gruppe->lineEdit(), "Ferien");
        ASSERT_TRUE(dialog->Button_OK->isEnabled());
        QTest::mouseClick(dialog->Button_OK, Qt::LeftButton);
    });
    QTest::mouseClick(FForm->ToolButton("TB_IcsImport"), Qt::LeftButton);
    ASSERT_TRUE(dialogSeen);

    ASSERT_EQ(FMessages.size(), 1) << FMessages.join("\n---\n").toStdString();
    // Exactly one message, the import summary, with one event turned into one appointment.
    EXPECT_TRUE(FMessages[0].startsWith("1 Ereignisse wurden als 1 Termine in die Gruppe \"Ferien\" importiert."))
        << FMessages[0].toStdString();
    ASSERT_EQ(FForm->GruppenList()->count(), 2);
    // The new group is added to the list already ticked, and the calendar holds one more
    // appointment at once.
    EXPECT_EQ(FForm->GetGruppenChecked(), "11");
    EXPECT_EQ(int(FForm->TerminKalender()->Termine().size()), entriesBefore + 1);
}
