#include "platform/HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<THelpWindow>& helpWindow()
{
    static QPointer<THelpWindow> window;
    return window;
}
} // namespace

QString HelpPageUrl(int topic)
{
    const QString path = QStringLiteral(":/help/%1.html").arg(topic);
    return QFile::exists(path) ? QStringLiteral("qrc") + path : QString();
}

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), FBrowser(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Zelvo Vadazovezivura – Hilfe"));
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help window must not keep the program running after its main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(560, 420);
    FBrowser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FBrowser);
}

void THelpWindow::ShowTopic(int topic)
{
    const QString url = HelpPageUrl(topic);
    if (!url.isEmpty()) {
        FBrowser->setSource(QUrl(url));
        return;
    }
    FBrowser->setSource(QUrl(QStringLiteral("qrc:/help/index.html")));
    FBrowser->insertHtml(QStringLiteral("<p><i>Zum Thema %1 gibt es keine Hilfeseite.</i></p>").arg(topic));
}

void ShowHelpContext(int topic)
{
    // A dialog's help button: a window outside the running modal dialog would be blocked by it, so
    // the help window belongs to that dialog while it runs.
    QWidget* owner = QApplication::activeModalWidget();
    QPointer<THelpWindow>& window = helpWindow();
    if (!window)
        window = new THelpWindow(owner);
    else if (window->parentWidget() != owner)
        window->setParent(owner, Qt::Window);
    window->ShowTopic(topic);
    window->show();
    window->raise();
    window->activateWindow();
}

THelpWindow* CurrentHelpWindow()
{
    return helpWindow().data();
}
