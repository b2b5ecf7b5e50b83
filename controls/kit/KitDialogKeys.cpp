/*
 * Routes unmodified Enter and Escape presses that reach a window to its visible Default or Cancel
 * kit button. InstallKitDialogKeys attaches one event-filter object as a named direct child of the
 * window, and the name is how a second install is detected. For each key the filter first checks
 * the focused widget through TakesEnterItself and OpenDropDown, then picks a button with
 * FindButton and clicks it. Keys it declines pass on to the window's normal handling.
 */
#include "controls/kit/KitDialogKeys.h"

#include "controls/kit/VistaQuadButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

const char* const HelperName = "KitDialogKeys";

// Walks every descendant in findChildren order and returns the first match, so with two Default
// buttons the first one found wins.
TVistaQuadButton* FindButton(QWidget* window, bool wantDefault)
{
    if (!window)
        return nullptr;
    for (TVistaQuadButton* button : window->findChildren<TVistaQuadButton*>()) {
        // Buttons whose top-level window differs (a child dialog parented to this window) or that
        // are hidden relative to it are skipped.
        if (button->window() != window || !button->isVisibleTo(window))
            continue;
        if (wantDefault ? button->Default() : button->Cancel())
            return button;
    }
    return nullptr;
}

bool TakesEnterItself(const QWidget* focus)
{
    // Multi-line edits: Enter is a line break there.
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(focus))
        return !memo->isReadOnly();
    if (const auto* memo = qobject_cast<const QTextEdit*>(focus))
        return !memo->isReadOnly();
    return false;
}

bool OpenDropDown(const QWidget* focus)
{
    // Any active pop-up, such as a menu or a combo list, keeps both keys.
    if (QApplication::activePopupWidget())
        return true;
    // Walks up from the focus so a combo's embedded editor counts as the combo; the search stops
    // at the first combo found.
    for (const QWidget* w = focus; w; w = w->parentWidget())
        if (const auto* combo = qobject_cast<const QComboBox*>(w))
            return combo->view() && combo->view()->isVisible();
    return false;
}

class TKitDialogKeys : public QObject {
public:
    explicit TKitDialogKeys(QWidget* window) : QObject(window), FWindow(window)
    {
        setObjectName(QLatin1String(HelperName));
        // The window is the QObject parent, so the filter is destroyed with it.
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses delivered to the window itself count, which are the ones no focused
        // child consumed.
        if (watched != FWindow || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out so the numeric pad's Enter still counts; any other
        // modifier declines the key.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const QWidget* focus = QApplication::focusWidget();
        TVistaQuadButton* button = nullptr;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (TakesEnterItself(focus) || OpenDropDown(focus))
                return false;
            button = KitDefaultButton(FWindow);
            break;
        case Qt::Key_Escape:
            if (OpenDropDown(focus))
                return false;
            button = KitCancelButton(FWindow);
            break;
        default:
            return false;
        }
        // With no matching button the key is left for the window's own handling.
        if (!button)
            return false;
        button->Click();
        // Consuming the key keeps QDialog's own Enter and Escape handling from acting on it as
        // well.
        return true;
    }

private:
    QWidget* FWindow;
};

} // namespace

void InstallKitDialogKeys(QWidget* window)
{
    // A direct child carrying HelperName means a filter is already installed, so repeated calls
    // add nothing.
    if (!window || window->findChild<QObject*>(QLatin1String(HelperName), Qt::FindDirectChildrenOnly))
        return;
    new TKitDialogKeys(window);
}

TVistaQuadButton* KitDefaultButton(QWidget* window)
{
    return FindButton(window, true);
}

TVistaQuadButton* KitCancelButton(QWidget* window)
{
    return FindButton(window, false);
}
