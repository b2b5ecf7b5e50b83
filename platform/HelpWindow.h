#pragma once
// The program's help: one German HTML page per topic number, compiled into the program, shown in a
// window of our own.
#include <QTextBrowser>
#include <QWidget>

// Resource URL of a topic's page; empty when the topic has no page.
QString HelpPageUrl(int topic);

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent = nullptr);
    // Opens the topic's page, or the table of contents with a note when there is none.
    void ShowTopic(int topic);
    QTextBrowser* Browser() const { return FBrowser; }

private:
    QTextBrowser* FBrowser;
};

// Opens (or raises) the one help window of the program at the topic.
void ShowHelpContext(int topic);
// The help window while it is open, for tests; nullptr otherwise.
THelpWindow* CurrentHelpWindow();
