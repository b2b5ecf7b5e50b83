/*
 * Runs a command under a catch-all and shows whatever it throws as a message box; the caller only
 * sees true or false.
 */
#include "platform/CommandBoundary.h"

#include "store/MessageDlg.h"
#include "store/SQLiteException.h"

#include <QString>
#include <exception>

bool RunCommand(const std::function<void()>& command)
{
    QString text;
    try {
        command();
        return true;
    } catch (const ESQLiteException& e) {
        // Database errors keep their own Message() text.
        text = e.Message();
    } catch (const std::exception& e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = QStringLiteral("Unbekannter Fehler");
    }
    // The box itself must not throw out of the boundary either.
    try {
        ShowError(text);
    } catch (...) {
    }
    return false;
}
