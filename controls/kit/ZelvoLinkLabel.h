#pragma once
// A label that acts as a link: hand cursor, blue, underlined while the mouse is over it, clicked()
// on a left click released inside it. Its text is always plain text.
#include "store/TColor.h"

#include <QLabel>
#include <functional>

class QUrl;

class TZelvoLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TZelvoLinkLabel(QWidget* parent = nullptr);
    explicit TZelvoLinkLabel(const QString& caption, QWidget* parent = nullptr);

    void SetFontColor(TColor color);
    bool MouseOver() const { return FMouseOver; }

signals:
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // After clicked(): what the link opens (nothing for the plain label).
    virtual void OpenTarget() {}

private:
    bool FMouseOver = false;
};

// Opens web and mail addresses through the desktop (QDesktopServices). Tests put a recorder in
// its place; an empty function restores the desktop.
using TUrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(TUrlOpener opener);
bool OpenUrlWithDesktop(const QUrl& url);
