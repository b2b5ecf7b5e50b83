#include "platform/HelpWindow.h"

#include <QApplication>
#include <QDialog>
#include <QSet>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

TEST(HelpWindow, OpensTheTopicPageOrTheContentsForUnknownTopics)
{
    for (int topic : {1000, 1003, 1004, 1005, 1006, 1007, 1008, 1010, 1012}) {
        SCOPED_TRACE(topic);
        EXPECT_FALSE(HelpPageUrl(topic).isEmpty());
    }
    ShowHelpContext(1003);
    THelpWindow* window = CurrentHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Browser()->toPlainText().contains("Gruppen"));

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
        QTimer::singleShot(0, &dialog, [&] {
            ShowHelpContext(1004);
            seen = CurrentHelpWindow();
            visible = seen && seen->isVisible();
            QApplication::processEvents();
            blocked = spy.blocked.contains(seen);
            dialog.reject();
        });
        dialog.exec();
        qApp->removeEventFilter(&spy);
        ASSERT_NE(seen, nullptr);
        EXPECT_TRUE(visible);
        EXPECT_FALSE(blocked);
        if (CurrentHelpWindow())
            CurrentHelpWindow()->close();
    }
}
