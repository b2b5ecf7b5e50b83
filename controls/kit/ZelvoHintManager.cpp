/*
 * Shows tool tips in one TZelvoHintWindow owned by a manager that filters events for the whole
 * application. A ToolTip event on a widget that has tool-tip text shows that text below the
 * pointer and starts a single-shot timer. The timer, a tool-tip change, leave or hide of the
 * anchor widget, or any click, key, wheel or application deactivation hides the hint again.
 */
#include "controls/kit/ZelvoHintManager.h"

#include "controls/kit/ZelvoHintWindow.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTimer>
#include <QWidget>

namespace {
// The hint goes below the mouse pointer, as far as the pointer is high.
constexpr int PointerHeight = 20;
constexpr int HideAfterMs = 10000;
} // namespace

TZelvoHintManager::TZelvoHintManager(QObject* parent)
    : QObject(parent), FWindow(new TZelvoHintWindow), FHideTimer(new QTimer(this))
{
    FHideTimer->setSingleShot(true);
    FHideTimer->setInterval(HideAfterMs);
    connect(FHideTimer, &QTimer::timeout, this, &TZelvoHintManager::HideHint);
}

TZelvoHintManager::~TZelvoHintManager()
{
    // The manager owns the hint window and deletes it with itself.
    delete FWindow;
}

void TZelvoHintManager::ShowHintFor(QWidget* anchor, QPoint globalPos, const QString& text)
{
    // Blank or whitespace-only text hides any current hint instead of showing an empty window.
    if (text.trimmed().isEmpty()) {
        HideHint();
        return;
    }
    FAnchor = anchor;
    QScreen* screen = anchor ? anchor->screen() : nullptr;
    // Example: a pointer at (300, 200) anchors the hint at (300, 220). Without an anchor, the
    // screen passed is null.
    FWindow->ActivateHint(QRect(globalPos + QPoint(0, PointerHeight), QSize(1, 1)), text, screen);
    FHideTimer->start();
}

void TZelvoHintManager::HideHint()
{
    FHideTimer->stop();
    FAnchor = nullptr;
    FWindow->hide();
}

bool TZelvoHintManager::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A widget without a hint of its own passes the event on to its parent.
        if (!widget || widget->toolTip().isEmpty())
            return false;
        ShowHintFor(widget, static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip());
        event->accept();
        return true;
    }
    case QEvent::ToolTipChange:
    case QEvent::Leave:
    case QEvent::Hide:
        // Only events of the widget whose hint is showing close it. FAnchor is a QPointer, so a
        // deleted anchor reads as null.
        if (FAnchor && watched == FAnchor)
            HideHint();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
        if (FWindow->isVisible())
            HideHint();
        break;
    default: break;
    }
    // The filter only watches these events and never consumes them.
    return false;
}

TZelvoHintManager* InstallZelvoHintWindow()
{
    auto* app = qApp;
    if (!app)
        return nullptr;
    // Only direct children of the application are searched, which is where this function places
    // the manager.
    if (auto* existing = app->findChild<TZelvoHintManager*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    auto* manager = new TZelvoHintManager(app);
    app->installEventFilter(manager);
    return manager;
}
