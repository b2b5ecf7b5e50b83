#pragma once
// Every message box of both programs goes through MessageDlgSound. The library code that needs a
// box (store, rules) stays free of widgets: the program installs the handler that really shows the
// box (platform/), non-interactive runs install one that writes to standard error, tests one that
// answers without a window.
#include <QString>
#include <functional>

// mtCustom: a plain message without icon, captioned with the application title.
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
using TMsgDlgButtons = unsigned;

enum TModalResult : int { mrNone = 0, mrOK = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Sound kinds: 0 information, 1 question, 2 warning, 3 error; any other value plays nothing.
enum TMsgSound : int { msInformation = 0, msQuestion = 1, msWarning = 2, msError = 3 };

using MessageHandler =
    std::function<int(const QString& text, TMsgDlgType type, int sound, TMsgDlgButtons buttons)>;

// Installs the handler and returns the previous one. Without a handler the text goes to standard
// error and the answer is mrNone, which no caller takes as leave to proceed.
MessageHandler SetMessageHandler(MessageHandler handler);

int MessageDlgSound(const QString& text, TMsgDlgType type, int sound, TMsgDlgButtons buttons,
                    int helpContext = 0);

// The combinations used throughout both programs.
inline void ShowMessage(const QString& text) { MessageDlgSound(text, TMsgDlgType::mtCustom, -1, mbOK); }
inline void ShowError(const QString& text) { MessageDlgSound(text, TMsgDlgType::mtError, msError, mbOK); }
inline void ShowInfo(const QString& text)
{
    MessageDlgSound(text, TMsgDlgType::mtInformation, msInformation, mbOK);
}
inline bool AskYesNo(const QString& text)
{
    return MessageDlgSound(text, TMsgDlgType::mtConfirmation, msQuestion, mbYes | mbNo) == mrYes;
}
inline bool ConfirmOkCancel(const QString& text)
{
    return MessageDlgSound(text, TMsgDlgType::mtConfirmation, msQuestion, mbOK | mbCancel) == mrOK;
}
inline bool WarnOkCancel(const QString& text)
{
    return MessageDlgSound(text, TMsgDlgType::mtInformation, msInformation, mbOK | mbCancel) == mrOK;
}
