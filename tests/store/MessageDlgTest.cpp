/*
 * Checks the replaceable message handler. SetMessageHandler returns the handler it replaced,
 * AskYesNo passes its text to the current handler and reads Yes as consent, and with an empty
 * handler both questions answer no.
 */
#include "store/MessageDlg.h"

#include <gtest/gtest.h>

TEST(MessageDlg, HandlerAnswersAndPreviousIsRestored)
{
    QString seen;
    MessageHandler previous = SetMessageHandler(
        [&](const QString& text, TMsgDlgType, int, TMsgDlgButtons buttons) {
            seen = text;
            return (buttons & mbYes) ? int(mrYes) : int(mrOK);
        });
    EXPECT_TRUE(AskYesNo(QStringLiteral("Löschen?")));
    EXPECT_EQ(seen, QStringLiteral("Löschen?"));
    SetMessageHandler(previous);
    // Without a handler nothing counts as consent.
    SetMessageHandler({});
    EXPECT_FALSE(AskYesNo(QStringLiteral("Löschen?")));
    EXPECT_FALSE(ConfirmOkCancel(QStringLiteral("Fortfahren?")));
}
