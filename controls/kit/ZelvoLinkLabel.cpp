/*
 * Gives the link label its hover underline and click handling, and keeps one replaceable URL
 * opener for the whole process. FMouseOver makes setFont run only when the mouse enters or leaves,
 * not on every move. A left release inside the label emits clicked() and then calls OpenTarget,
 * which subclasses override.
 */
#include "controls/kit/ZelvoLinkLabel.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitColors.h"
#include "controls/kit/KitFont.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace {
TUrlOpener& Opener()
{
    // Function-local static, made on first use; empty until SetUrlOpener is called, so the desktop
    // is used.
    static TUrlOpener opener;
    return opener;
}
} // namespace

void SetUrlOpener(TUrlOpener opener)
{
    Opener() = std::move(opener);
}

bool OpenUrlWithDesktop(const QUrl& url)
{
    const TUrlOpener& opener = Opener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

TZelvoLinkLabel::TZelvoLinkLabel(QWidget* parent) : TZelvoLinkLabel(QString(), parent) {}

TZelvoLinkLabel::TZelvoLinkLabel(const QString& caption, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(caption);
    setFont(KitFont(10));
    setCursor(Qt::PointingHandCursor);
    // Without mouse tracking, moves with no button pressed would never reach mouseMoveEvent, and
    // no underline would appear.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    SetFontColor(KitColor::Link::Font);
}

void TZelvoLinkLabel::SetFontColor(TColor color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(pal);
}

void TZelvoLinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!FMouseOver) {
        FMouseOver = true;
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
    }
    QLabel::mouseMoveEvent(event);
}

void TZelvoLinkLabel::leaveEvent(QEvent* event)
{
    if (FMouseOver) {
        FMouseOver = false;
        QFont f = font();
        f.setUnderline(false);
        setFont(f);
    }
    QLabel::leaveEvent(event);
}

void TZelvoLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Checking the release point means that pressing, dragging off the label and releasing is no
    // click; clicked() runs before OpenTarget.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
        OpenTarget();
    }
}
