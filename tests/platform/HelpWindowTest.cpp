/*
 * Checks the help system: HelpPageUrl knows every topic the windows use, and ShowHelpContext shows
 * a topic in a single reused window returned by CurrentHelpWindow. A topic without a page gets a
 * notice plus the contents page. A help window opened while a modal dialog runs must stay usable,
 * which is watched through WindowBlocked events. The HTML pages are read from the :/help resources
 * for every known topic, including topics found by scanning the sources. Each page must have
 * enough text, the words of its window and links that resolve.
 */
#include "platform/HelpWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

TEST(HelpWindow, OpensTheTopicPageOrTheContentsForUnknownTopics)
{
    // The topic numbers of the program's windows, listed again in the test further down.
    for (int topic : {1000, 1003, 1004, 1005, 1006, 1007, 1008, 1010, 1012}) {
        SCOPED_TRACE(topic);
        EXPECT_FALSE(HelpPageUrl(topic).isEmpty());
    }
    ShowHelpContext(1003);
    THelpWindow* window = CurrentHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Browser()->toPlainText().contains("Gruppen"));

    // No page exists for 4711, so the window shows a notice and then the contents, which mention
    // Datensicherung.
    ShowHelpContext(4711);
    EXPECT_EQ(CurrentHelpWindow(), window); // one window, reused
    EXPECT_TRUE(window->Browser()->toPlainText().contains("Zum Thema 4711 gibt es keine Hilfeseite."));
    EXPECT_TRUE(window->Browser()->toPlainText().contains("Datensicherung"));
    window->close();
}

namespace {
// Follows which help windows a modal window blocks just now.
class BlockedSpy : public QObject {
public:
    QSet<QObject*> blocked;
    // Only help windows are tracked, and false is always returned so the window still gets its
    // events.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!qobject_cast<THelpWindow*>(watched))
            return false;
        if (event->type() == QEvent::WindowBlocked)
            blocked.insert(watched);
        else if (event->type() == QEvent::WindowUnblocked)
            blocked.remove(watched);
        return false;
    }
};
} // namespace

TEST(HelpWindow, OpenedFromAModalDialogCanBeUsedWhileTheDialogRuns)
{
    // Covers both a help window first created while the dialog runs and an existing one shown
    // again from it.
    for (bool openedBefore : {false, true}) {
        SCOPED_TRACE(openedBefore ? "help window open before" : "first help window");
        if (openedBefore)
            ShowHelpContext(1000);
        BlockedSpy spy;
        qApp->installEventFilter(&spy);
        QDialog dialog;
        THelpWindow* seen = nullptr;
        bool visible = false;
        bool blocked = true;
        // A zero timer fires inside dialog.exec()'s event loop, so ShowHelpContext runs while the
        // dialog is modal.
        QTimer::singleShot(0, &dialog, [&] {
            ShowHelpContext(1004);
            seen = CurrentHelpWindow();
            visible = seen && seen->isVisible();
            // Lets the WindowBlocked or WindowUnblocked event reach the spy before its set is
            // read.
            QApplication::processEvents();
            blocked = spy.blocked.contains(seen);
            // Ends exec() so the loop can go on to its checks.
            dialog.reject();
        });
        dialog.exec();
        // Removed before the spy goes out of scope at the end of the iteration.
        qApp->removeEventFilter(&spy);
        ASSERT_NE(seen, nullptr);
        EXPECT_TRUE(visible);
        EXPECT_FALSE(blocked);
        if (CurrentHelpWindow())
            CurrentHelpWindow()->close();
    }
}

namespace {
QString readPage(int topic)
{
    QFile file(QStringLiteral(":/help/%1.html").arg(topic));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Topic numbers passed literally to ShowHelpContext anywhere in the programs' sources.
QSet<int> topicsCalledInSources()
{
    QSet<int> topics;
    // Matches only literal number arguments; a call with a variable or expression is not found.
    const QRegularExpression call(QStringLiteral(R"(ShowHelpContext\s*\(\s*(\d+)\s*\))"));
    for (const char* folder : {"kalender", "controls", "reminder", "platform"}) {
        // DZ_SOURCE_DIR is given by the build; each folder is searched with its subfolders.
        QDirIterator it(QStringLiteral(DZ_SOURCE_DIR "/") + folder, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& m : call.globalMatch(text))
                topics.insert(m.captured(1).toInt());
        }
    }
    return topics;
}
} // namespace

TEST(HelpWindow, EveryTopicAWindowCallsHasAGermanPageWhoseLinksResolve)
{
    // The windows' topics: main window, groups, appointments, printing, web page, settings, backup,
    // licence, search; plus whatever the sources call.
    QSet<int> topics{1000, 1003, 1004, 1005, 1006, 1007, 1008, 1010, 1012};
    topics.unite(topicsCalledInSources());
    // Links between help pages are by topic number only, so each target can be checked with
    // HelpPageUrl.
    const QRegularExpression link(QStringLiteral(R"(href="(\d+)\.html")"));
    for (int topic : topics) {
        SCOPED_TRACE(topic);
        const QString page = readPage(topic);
        // ASSERT leaves the whole test, so the first missing page stops the check of the remaining
        // topics.
        ASSERT_FALSE(page.isEmpty()) << "no help page";
        EXPECT_TRUE(page.contains(QStringLiteral("<h2>")));
        EXPECT_GT(page.size(), 900) << "a page explains its window's fields and commands";
        // The pages must not mention Windows at all.
        EXPECT_FALSE(page.contains(QStringLiteral("Windows")));
        for (const QRegularExpressionMatch& m : link.globalMatch(page))
            EXPECT_FALSE(HelpPageUrl(m.captured(1).toInt()).isEmpty()) << "dead link to " << m.captured(1).toStdString();
    }
}

TEST(HelpWindow, PagesNameTheFieldsOfTheirWindows)
{
    const struct {
        int topic;
        QStringList words;
    } rows[] = {
        {1000, {"F12", "Gruppen", "Heute", "Region"}},
        {1003, {"Bezeichnung", "50 Zeichen", "Strg+S", "Esc"}},
        {1004, {"Termindaten", "Wiederholung", "Auch an Feiertagen", "Heute", "Diese Meldung nicht mehr zeigen"}},
        {1005, {"Farbdruck", "PDF-Datei", "Eigenschaften"}},
        {1006, {"Titel", "Untertitel", "Server", "Passwort"}},
        {1007, {"Region (Bundesland)", "Alle Bundesländer", "kleiner Schrift", "Übernehmen", "Abbrechen"}},
        {1008, {"Verzeichnis wählen...", "Wiederherstellen", "Letzte Datensicherung"}},
        {1010, {"Lizenzvereinbarung", "Gewährleistung"}},
        {1012, {"Suche nach", "Bezeichnung", "Beschreibung", "Gehe zur Kalenderseite"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.topic);
        // The window is reused, so after each call CurrentHelpWindow shows that row's topic.
        ShowHelpContext(row.topic);
        ASSERT_NE(CurrentHelpWindow(), nullptr);
        const QString shown = CurrentHelpWindow()->Browser()->toPlainText();
        for (const QString& word : row.words)
            EXPECT_TRUE(shown.contains(word)) << word.toStdString();
    }
    CurrentHelpWindow()->close();
}
