/*
 * Keeps one message handler in a function-local static; SetMessageHandler swaps it, and
 * MessageDlgSound calls it or falls back to standard error.
 */
#include "store/MessageDlg.h"

#include <cstdio>
#include <utility>

namespace {
MessageHandler& handlerSlot()
{
    static MessageHandler handler;
    return handler;
}
} // namespace

MessageHandler SetMessageHandler(MessageHandler handler)
{
    return std::exchange(handlerSlot(), std::move(handler));
}

int MessageDlgSound(const QString& text, TMsgDlgType type, int sound, TMsgDlgButtons buttons,
                    int /*helpContext*/)
{
    // An empty std::function tests false, so an unset handler falls through.
    if (const MessageHandler& handler = handlerSlot())
        return handler(text, type, sound, buttons);
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    return mrNone;
}
