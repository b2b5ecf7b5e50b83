#pragma once
#include <QApplication>

// Shows the hourglass while a query runs and restores the normal cursor however the work ends.
// Does nothing in runs without a widget application (text output on the command line).
class TWaitCursor {
public:
    TWaitCursor() : FActive(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (FActive)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TWaitCursor()
    {
        if (FActive)
            QApplication::restoreOverrideCursor();
    }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    bool FActive;
};
