#include "platform/HelpWindow.h"

#include <QTextBrowser>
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
