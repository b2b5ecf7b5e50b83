// The web page dialog driven through its real widgets: tabs, edits, buttons and the file chooser.
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/ColorConv.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "controls/kit/ZelvoLinkLabel.h"
#include "controls/kit/ZelvoRibbonTabsControl.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/HTMLAssistent.h"
#include "kalender/dialogs/Unit_DLG_HTML.h"
#include "platform/HelpWindow.h"
#include "store/MessageDlg.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace {

// Counts paint events on the widgets it watches without consuming them, since it returns false.
// The upload test uses it to prove the window keeps repainting while it waits.
class PaintCounter : public QObject {
public:
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Count;
        return false;
    }
};

// One recorded message-box call, holding all four arguments passed to the handler.
struct TMessage {
    QString Text;
    TMsgDlgType Type;
    int Sound;
    TMsgDlgButtons Buttons;
};

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened reads as a marker, so it never compares equal to an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& fileName, const QByteArray& data)
{
    QFile file(fileName);
    // ASSERT inside a helper returns only from the helper; the test goes on but is marked failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

class HTMLDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // Proxy variables are cleared so nothing from the environment sits between the dialog and
        // the local test servers.
        for (const char* name : {"ftp_proxy", "FTP_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(name);
        // A fixed current time keeps the generated page and the preset dates the same on every
        // run.
        SetKalenderNowProvider([] { return QDateTime(QDate(2024, 10, 2), QTime(10, 0)); });
        // Each message is recorded and answered from the front of FAnswers. Once the queue is
        // empty, the handler answers OK when an OK button is offered and No otherwise; for
        // example, a Yes/No question gets mrNo.
        FOldHandler = SetMessageHandler([this](const QString& text, TMsgDlgType type, int sound, TMsgDlgButtons buttons) {
            FMessages.push_back({text, type, sound, buttons});
            if (FAnswers.empty())
                return int(buttons & mbOK ? mrOK : mrNo);
            const int answer = FAnswers.front();
            FAnswers.pop_front();
            return answer;
        });
        // The URL is recorded instead of opened, and FOpenSucceeds decides whether the open is
        // reported as failed.
        SetUrlOpener([this](const QUrl& url) {
            FOpened << url;
            return FOpenSucceeds;
        });
        // A week view on 2 October with one 9:00 appointment gives the page its "09:00 Arzt &amp;
        // Co" line.
        FKalender.SetKalenderMode(TermKal::kmWoche);
        FKalender.SetDatum(QDate(2024, 10, 2));
        FKalender.AddTermin("TM00000001", "GR00000001", QDate(2024, 10, 2), QTime(9, 0), false, "Arzt & Co", 0,
                            false, false, false);
        FKalender.UpdateTermine();
        // Preset FTP values let tests check that the dialog shows them and replaces them only
        // after an upload attempt.
        FSettings.FTPHost = "ftp.example.org";
        FSettings.FTPUsername = "web";
    }

    void TearDown() override
    {
        // The hooks capture `this`, so they are reset before the fixture is destroyed.
        SetMessageHandler(FOldHandler);
        SetUrlOpener({});
        SetKalenderNowProvider({});
    }

    template <typename T>
    static T* Child(const QWidget& dialog, const char* name)
    {
        // Children are found by object name. A missing one is reported and null is returned, so
        // callers still need their own ASSERT.
        T* child = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    static void Click(TVistaQuadButton* button)
    {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    static void ClickTab(TDLG_HTML& dialog, int index)
    {
        auto* tabs = Child<TZelvoRibbonTabsControl>(dialog, "TabsControl_HTML");
        ASSERT_NE(tabs, nullptr);
        // The click goes through the control's mouse handling, so the dialog's own tab-change
        // check runs.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    static void Type(QLineEdit* edit, const QString& text)
    {
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        // Select-all then Backspace clears the edit by key events, so typing an empty string
        // leaves it empty.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Answers the save dialog that the next click opens, choosing `name` in `folder`. Looks for it for
    // five seconds at most, so a chooser that never shows cannot hang the test.
    static void ChooseInSaveDialog(const QString& folder, const QString& name, bool* seen)
    {
        // Looks for the chooser every 50 ms, at most 100 times; the timer goes with the last look.
        auto* timer = new QTimer;
        // The count is shared so every timeout of the copied lambda sees the same number.
        auto tries = std::make_shared<int>(0);
        // With the timer as context, the connection ends when the timer is deleted.
        QObject::connect(timer, &QTimer::timeout, timer, [=] {
            // The first look runs at once; each later look waits 50 ms.
            timer->setInterval(50);
            QFileDialog* chooser = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* candidate = qobject_cast<QFileDialog*>(widget); candidate && candidate->isVisible())
                    chooser = candidate;
            }
            if (!chooser) {
                if (++*tries >= 100)
                    timer->deleteLater();
                return;
            }
            // The timer is stopped before its deferred deletion so no second timeout answers
            // again.
            timer->stop();
            timer->deleteLater();
            *seen = chooser->windowTitle() == "Speichern unter"
                    && chooser->nameFilters() == QStringList{"Webseite (*.htm *.html)"}
                    && chooser->testOption(QFileDialog::DontConfirmOverwrite)
                    && chooser->selectedFiles().value(0).endsWith("/kalender.html");
            chooser->setDirectory(folder);
            chooser->selectFile(name);
            static_cast<QDialog*>(chooser)->accept(); // the chooser's own check of the name runs
        });
        // The timer is started before the click, so it fires inside the event loop of the chooser
        // the click opens.
        timer->start(0);
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const TMessage& m : FMessages)
            texts << m.Text;
        return texts;
    }

    TempDir FDir;
    TZelvoTerminKalender FKalender;
    TKalenderSettings FSettings;
    std::vector<TMessage> FMessages;
    std::deque<int> FAnswers;
    QList<QUrl> FOpened;
    bool FOpenSucceeds = true;
    MessageHandler FOldHandler;
};

} // namespace

TEST_F(HTMLDialogTest, OpensWithTheRememberedValues)
{
    const QString page = FDir.file("alt ü.html");
    WriteFile(page, "x");
    FSettings.HTMLTitle = "Mein Plan";
    FSettings.HTMLFilename = page;
    TDLG_HTML dialog(nullptr, FSettings, FKalender);

    EXPECT_EQ(dialog.windowTitle(), "HTML-Assistent");
    EXPECT_EQ(dialog.size(), QSize(409, 252));
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit_Title")->text(), "Mein Plan");
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit_SubTitle")->text(), FKalender.GetKalenderTitle());
    // The edit shows only the file name; the tooltip keeps the full path.
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit_FileName")->text(), "alt ü.html");
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit_FileName")->toolTip(), page);
    EXPECT_TRUE(Child<QLineEdit>(dialog, "Edit_FileName")->isReadOnly());
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit_Server")->text(), "ftp.example.org");
    // No port is stored in the settings, and the edit shows 21.
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit_Port")->text(), "21");
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit_Username")->text(), "web");
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit_Password")->text(), "");
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit_Password")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Child<TZelvoRibbonTabsControl>(dialog, "TabsControl_HTML")->TabIndex(), 0);
    EXPECT_EQ(Child<TVistaQuadButton>(dialog, "Button_OK")->Caption(), "Erstellen ");
    EXPECT_EQ(Child<TVistaQuadButton>(dialog, "Button_Close")->Caption(), "Schließen ");
    EXPECT_EQ(Child<TVistaQuadButton>(dialog, "Button_FileName")->toolTip(), "Datei wählen");
    EXPECT_EQ(Child<QLabel>(dialog, "Label_Titel")->text(), "Webseite erstellen");
    EXPECT_EQ(Child<QLabel>(dialog, "Label1")->text(), "Datei hochladen");

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage image = dialog.grab().toImage();
    // A point near the bottom of the 252-pixel-high dialog must have the bottom strip's colour.
    EXPECT_EQ(image.pixelColor(200, 245), ToQColor(0xF5E9DF));
    EXPECT_TRUE(Child<QWidget>(dialog, "Panel_Erstellen")->isVisible());
    EXPECT_FALSE(Child<QWidget>(dialog, "Panel_Hochladen")->isVisible());
}

TEST_F(HTMLDialogTest, UploadTabNeedsAnExistingPage)
{
    FSettings.HTMLFilename = FDir.file("geloescht.html"); // remembered, but gone
    TDLG_HTML dialog(nullptr, FSettings, FKalender);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // A remembered file that no longer exists is not shown.
    EXPECT_EQ(Child<QLineEdit>(dialog, "Edit_FileName")->text(), "");

    ClickTab(dialog, 1);
    // Switching to the upload tab is refused with one information message, and tab 0 stays active.
    EXPECT_EQ(Texts(), QStringList{"Die Datei wurde nicht gefunden!"});
    EXPECT_EQ(FMessages.at(0).Type, TMsgDlgType::mtInformation);
    EXPECT_EQ(Child<TZelvoRibbonTabsControl>(dialog, "TabsControl_HTML")->TabIndex(), 0);
    EXPECT_TRUE(Child<QWidget>(dialog, "Panel_Erstellen")->isVisible());

    // Once the page exists the tab opens and the action button follows it.
    WriteFile(FDir.file("geloescht.html"), "x");
    bool seen = false;
    // The chooser does not ask before overwriting, so picking the now-existing file goes through.
    ChooseInSaveDialog(FDir.path(), "geloescht.html", &seen);
    Click(Child<TVistaQuadButton>(dialog, "Button_FileName"));
    EXPECT_TRUE(seen);
    ClickTab(dialog, 1);
    EXPECT_EQ(Child<TZelvoRibbonTabsControl>(dialog, "TabsControl_HTML")->TabIndex(), 1);
    EXPECT_TRUE(Child<QWidget>(dialog, "Panel_Hochladen")->isVisible());
    EXPECT_EQ(Child<TVistaQuadButton>(dialog, "Button_OK")->Caption(), "Hochladen ");
    ClickTab(dialog, 0);
    EXPECT_EQ(Child<TVistaQuadButton>(dialog, "Button_OK")->Caption(), "Erstellen ");
    // After the file exists, switching tabs shows no further message.
    EXPECT_EQ(FMessages.size(), 1u);
}

TEST_F(HTMLDialogTest, FileChooserAddsThePageExtension)
{
    struct Row {
        const char* chosen;
        const char* stored;
    };
    // A chosen name keeps an .htm or .html ending in any case; otherwise ".html" is appended.
    const Row rows[] = {{"plan", "plan.html"}, {"plan.HTM", "plan.HTM"}, {"plan.txt", "plan.txt.html"},
                        {"plan.html", "plan.html"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chosen);
        TDLG_HTML dialog(nullptr, FSettings, FKalender);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        bool seen = false;
        ChooseInSaveDialog(FDir.path(), row.chosen, &seen);
        Click(Child<TVistaQuadButton>(dialog, "Button_FileName"));
        EXPECT_TRUE(seen);
        EXPECT_EQ(dialog.FileName(), FDir.file(row.stored));
        EXPECT_EQ(Child<QLineEdit>(dialog, "Edit_FileName")->text(), row.stored);
        EXPECT_EQ(Child<QLineEdit>(dialog, "Edit_FileName")->toolTip(), FDir.file(row.stored));
    }
    EXPECT_TRUE(FMessages.empty());
}

TEST(HTMLFileName, ExtensionRule)
{
    struct Row {
        const char* chosen;
        const char* stored;
    };
    // Endings h, ht, htm and html are kept in any case. A bare trailing dot becomes ".html". A dot
    // in a folder name or an earlier dot in the name does not count.
    const Row rows[] = {{"/a/plan", "/a/plan.html"},          {"/a/plan.HTM", "/a/plan.HTM"},
                        {"/a/plan.txt", "/a/plan.txt.html"},  {"/a/plan.htm", "/a/plan.htm"},
                        {"/a/plan.Html", "/a/plan.Html"},     {"/a/plan.h", "/a/plan.h"},
                        {"/a/plan.ht", "/a/plan.ht"},         {"/a/plan.tml", "/a/plan.tml.html"},
                        {"/a/plan.", "/a/plan.html"},         {"/a.b/plan", "/a.b/plan.html"},
                        {"/a/plan.html.bak", "/a/plan.html.bak.html"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chosen);
        EXPECT_EQ(HTMLFileName(row.chosen), row.stored);
    }
}

TEST_F(HTMLDialogTest, MissingEntriesAreListedTogether)
{
    TDLG_HTML dialog(nullptr, FSettings, FKalender);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // A title of blanks counts as missing, just like the empty subtitle.
    Type(Child<QLineEdit>(dialog, "Edit_Title"), "   ");
    Type(Child<QLineEdit>(dialog, "Edit_SubTitle"), "");
    Click(Child<TVistaQuadButton>(dialog, "Button_OK"));
    ASSERT_EQ(FMessages.size(), 1u);
    // All missing entries go into one message: a heading, a blank line, then one line each, ending
    // in CRLF.
    EXPECT_EQ(FMessages[0].Text, "Folgende Angaben fehlen oder sind unvollständig:\n\n"
                                 "Es wurde kein Titel angegeben!\r\n"
                                 "Es wurde kein Untertitel angegeben!\r\n"
                                 "Es wurde keine Datei angegeben!\r\n");
    EXPECT_EQ(FMessages[0].Type, TMsgDlgType::mtInformation);
    EXPECT_EQ(FMessages[0].Sound, msInformation);
    EXPECT_EQ(FMessages[0].Buttons, TMsgDlgButtons(mbOK));
}

TEST_F(HTMLDialogTest, CreateWritesThePageAndOffersTheBrowser)
{
    const QString page = FDir.file("kalender.html");
    FSettings.HTMLFilename = page;
    WriteFile(page, "alt");
    TDLG_HTML dialog(nullptr, FSettings, FKalender);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The typed title must be stored trimmed and written HTML-escaped into the page.
    Type(Child<QLineEdit>(dialog, "Edit_Title"), "  Neuer Titel <b> ");

    // No to the overwrite question: nothing changes.
    FAnswers = {mrNo};
    Click(Child<TVistaQuadButton>(dialog, "Button_OK"));
    ASSERT_EQ(FMessages.size(), 1u);
    EXPECT_EQ(FMessages[0].Text, "Die Datei \"kalender.html\" existiert bereits! Überschreiben?");
    EXPECT_EQ(FMessages[0].Type, TMsgDlgType::mtWarning);
    EXPECT_EQ(FMessages[0].Sound, msWarning);
    EXPECT_EQ(FMessages[0].Buttons, TMsgDlgButtons(mbYes | mbNo));
    EXPECT_EQ(ReadAll(page), QByteArray("alt"));
    // Declining the overwrite stores nothing, so the title keeps its previous value.
    EXPECT_EQ(FSettings.HTMLTitle, "Zelvo Vadazovezivura");

    // Yes, then No to the browser.
    FMessages.clear();
    FAnswers = {mrYes, mrNo};
    Click(Child<TVistaQuadButton>(dialog, "Button_OK"));
    ASSERT_EQ(FMessages.size(), 2u);
    EXPECT_EQ(FMessages[1].Text, "Die HTML-Datei wurde erstellt. Soll die Datei im Webbrowser geöffnet werden?");
    EXPECT_EQ(FMessages[1].Type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(FMessages[1].Sound, msInformation);
    EXPECT_EQ(FMessages[1].Buttons, TMsgDlgButtons(mbYes | mbNo));
    const QByteArray bytes = ReadAll(page);
    EXPECT_TRUE(bytes.startsWith("<!DOCTYPE html PUBLIC"));
    // The trimmed title appears with its angle brackets escaped.
    EXPECT_TRUE(bytes.contains("<p style=\"font-size: 16px;text-align: center;\">Neuer Titel &lt;b&gt;</p>\r\n"));
    EXPECT_TRUE(bytes.contains("09:00 Arzt &amp; Co<br />\r\n"));
    EXPECT_TRUE(bytes.contains("Erstellt mit Zelvo Vadazovezivura"));
    EXPECT_EQ(FSettings.HTMLTitle, "Neuer Titel <b>");
    EXPECT_EQ(FSettings.HTMLFilename, page);
    // With No to the browser question, no URL is opened.
    EXPECT_TRUE(FOpened.isEmpty());

    // Yes to both: the page opens in the browser; a failure to open says so.
    FMessages.clear();
    FAnswers = {mrYes, mrYes};
    Click(Child<TVistaQuadButton>(dialog, "Button_OK"));
    // With Yes to both questions, the page is opened as a local file URL.
    EXPECT_EQ(FOpened, QList<QUrl>{QUrl::fromLocalFile(page)});
    EXPECT_EQ(FMessages.size(), 2u);
    FMessages.clear();
    FOpenSucceeds = false;
    FAnswers = {mrYes, mrYes};
    Click(Child<TVistaQuadButton>(dialog, "Button_OK"));
    // The failed open adds an error as the third message, after the overwrite and browser
    // questions.
    ASSERT_EQ(FMessages.size(), 3u);
    EXPECT_EQ(FMessages[2].Text, "Die Datei \"kalender.html\" konnte nicht im Webbrowser geöffnet werden!");
    EXPECT_EQ(FMessages[2].Type, TMsgDlgType::mtError);
}

TEST_F(HTMLDialogTest, AFailedWriteAsksNoBrowserQuestion)
{
    TDLG_HTML dialog(nullptr, FSettings, FKalender);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QDir(FDir.path()).mkdir("weg");
    bool seen = false;
    // The folder is chosen while it exists and removed afterwards, so the later write must fail.
    ChooseInSaveDialog(FDir.path() + "weg", "seite", &seen);
    Click(Child<TVistaQuadButton>(dialog, "Button_FileName"));
    ASSERT_TRUE(seen);
    QDir(FDir.path() + "weg").removeRecursively();

    Click(Child<TVistaQuadButton>(dialog, "Button_OK"));
    ASSERT_EQ(FMessages.size(), 1u);
    EXPECT_TRUE(FMessages[0].Text.contains("konnte nicht geschrieben werden")) << FMessages[0].Text.toStdString();
    EXPECT_EQ(FMessages[0].Type, TMsgDlgType::mtError);
    // The chosen name, extended to "seite.html", is remembered even though the write failed.
    EXPECT_EQ(FSettings.HTMLFilename, FDir.file("weg/seite.html"));
    // A failed write must not create the missing folder again.
    EXPECT_FALSE(QFileInfo::exists(FDir.file("weg")));
}

TEST_F(HTMLDialogTest, UploadReportsEveryOutcomeAndRemembersServerAndUser)
{
    TempDir remote;
    FtpTestServer server;
    ASSERT_TRUE(server.Start(remote.path(), "web user", "geheim", "elradfmw")) << server.Error().toStdString();
    const QString page = FDir.file("Kalender #1 ü.html");
    // Line ends and a non-ASCII byte in the page show that the upload copies bytes unchanged, as
    // the final comparison checks.
    WriteFile(page, "<html>\r\n\xFC</html>\r\n");
    FSettings.HTMLFilename = page;

    TDLG_HTML dialog(nullptr, FSettings, FKalender);
    // Short timeouts keep the failing attempts quick.
    dialog.SetFtpTimeouts({2000, 2000});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ClickTab(dialog, 1);
    ASSERT_EQ(Child<TZelvoRibbonTabsControl>(dialog, "TabsControl_HTML")->TabIndex(), 1);

    // Server and user given, the password not.
    Type(Child<QLineEdit>(dialog, "Edit_Server"), " 127.0.0.1 ");
    Type(Child<QLineEdit>(dialog, "Edit_Port"), QString::number(server.Port()));
    Type(Child<QLineEdit>(dialog, "Edit_Username"), "web user");
    Click(Child<TVistaQuadButton>(dialog, "Button_OK"));
    ASSERT_EQ(FMessages.size(), 1u);
    EXPECT_EQ(FMessages[0].Text, "Folgende Angaben fehlen oder sind unvollständig:\n\nEs wurde kein Passwort angegeben!\r\n");
    // The request failed validation before any connection, so the preset host is still stored.
    EXPECT_EQ(FSettings.FTPHost, "ftp.example.org"); // nothing tried, nothing remembered

    struct Row {
        const char* name;
        QString password;
        QString text;
        TMsgDlgType type;
    };
    const Row rows[] = {
        {"WrongPassword", "falsch", "Die Anmeldung ist fehlgeschlagen! Bitte überprüfen Sie die Angaben.",
         TMsgDlgType::mtError},
        {"Uploaded", "geheim", "Die HTML-Datei wurde erfolgreich hochgeladen!", TMsgDlgType::mtInformation},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FMessages.clear();
        Type(Child<QLineEdit>(dialog, "Edit_Password"), row.password);
        Click(Child<TVistaQuadButton>(dialog, "Button_OK"));
        ASSERT_EQ(FMessages.size(), 1u);
        EXPECT_EQ(FMessages[0].Text, row.text);
        EXPECT_EQ(FMessages[0].Type, row.type);
        // Host and user are stored untrimmed after every attempt, whether it failed or succeeded.
        EXPECT_EQ(FSettings.FTPHost, " 127.0.0.1 "); // as typed
        EXPECT_EQ(FSettings.FTPUsername, "web user");
        EXPECT_TRUE(dialog.isVisible()); // open for another try
    }
    // The uploaded copy must equal the local page byte for byte, under its non-ASCII name.
    EXPECT_EQ(ReadAll(remote.file("Kalender #1 ü.html")), ReadAll(page));
}

TEST_F(HTMLDialogTest, ARefusedStoreAndASilentServer)
{
    TempDir remote;
    FtpTestServer readOnly;
    ASSERT_TRUE(readOnly.Start(remote.path(), "web", "geheim", "elr")) << readOnly.Error().toStdString();
    // This server accepts connections but never answers, so only the dialog's timeouts can end the
    // attempt.
    const SilentTcpServer silent;
    const QString page = FDir.file("kalender.html");
    WriteFile(page, "x");
    FSettings.HTMLFilename = page;
    TDLG_HTML dialog(nullptr, FSettings, FKalender);
    dialog.SetFtpTimeouts({1500, 1500});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ClickTab(dialog, 1);
    Type(Child<QLineEdit>(dialog, "Edit_Server"), "127.0.0.1");
    Type(Child<QLineEdit>(dialog, "Edit_Username"), "web");
    Type(Child<QLineEdit>(dialog, "Edit_Password"), "geheim");

    Type(Child<QLineEdit>(dialog, "Edit_Port"), QString::number(readOnly.Port()));
    Click(Child<TVistaQuadButton>(dialog, "Button_OK"));
    ASSERT_EQ(FMessages.size(), 1u);
    // A refused store reports an error whose first line names the file.
    EXPECT_TRUE(FMessages[0].Text.startsWith("Fehler beim Hochladen der Datei \"kalender.html\"!\r\n"))
        << FMessages[0].Text.toStdString();
    EXPECT_EQ(FMessages[0].Type, TMsgDlgType::mtError);
    EXPECT_EQ(FMessages[0].Sound, msError);

    // While the silent server is waited for, the window keeps painting and refuses to close.
    FMessages.clear();
    Type(Child<QLineEdit>(dialog, "Edit_Port"), QString::number(silent.Port()));
    PaintCounter paints;
    auto* heading = Child<QLabel>(dialog, "Label1");
    heading->installEventFilter(&paints);
    int paintsWhileWaiting = 0;
    bool closedWhileWaiting = false;
    QTimer probe;
    // Every 100 ms while an upload runs: record the paint count, ask for a repaint and try to
    // close the dialog.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!dialog.Uploading())
            return;
        paintsWhileWaiting = paints.Count;
        heading->update();
        dialog.close();
        closedWhileWaiting = closedWhileWaiting || !dialog.isVisible();
    });
    probe.start(100);
    paints.Count = 0;
    QElapsedTimer clock;
    clock.start();
    Click(Child<TVistaQuadButton>(dialog, "Button_OK"));
    probe.stop();
    // With 1.5-second timeouts, the silent server must be given up on well within 15 seconds.
    EXPECT_LT(clock.elapsed(), 15000);
    ASSERT_EQ(FMessages.size(), 1u);
    // A server that never answers is reported as a failed login.
    EXPECT_EQ(FMessages[0].Text, "Die Anmeldung ist fehlgeschlagen! Bitte überprüfen Sie die Angaben.");
    // More than three paints show that events kept being processed while the upload waited.
    EXPECT_GT(paintsWhileWaiting, 3);
    EXPECT_FALSE(closedWhileWaiting);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(HTMLDialogTest, KeysHelpAndClose)
{
    const QString page = FDir.file("kalender.html");
    TDLG_HTML dialog(nullptr, FSettings, FKalender);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    bool seen = false;
    // "kalender" becomes kalender.html, the same path as `page`.
    ChooseInSaveDialog(FDir.path(), "kalender", &seen);
    Click(Child<TVistaQuadButton>(dialog, "Button_FileName"));

    // Enter in an edit acts like the default button.
    FAnswers = {mrNo};
    // Return in an edit runs the create action, as the default button would.
    QTest::keyClick(Child<QLineEdit>(dialog, "Edit_Title"), Qt::Key_Return);
    EXPECT_TRUE(QFileInfo::exists(page));
    EXPECT_EQ(Texts(), QStringList{"Die HTML-Datei wurde erstellt. Soll die Datei im Webbrowser geöffnet werden?"});

    Click(Child<TVistaQuadButton>(dialog, "Button_Help"));
    ASSERT_NE(CurrentHelpWindow(), nullptr);
    // The help page is matched by its number only.
    EXPECT_TRUE(CurrentHelpWindow()->Browser()->source().toString().contains("1006"));
    CurrentHelpWindow()->close();

    // Escape in an edit closes the dialog as rejected.
    QTest::keyClick(Child<QLineEdit>(dialog, "Edit_Title"), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}
