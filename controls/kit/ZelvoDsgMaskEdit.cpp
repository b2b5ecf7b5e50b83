/*
 * Adds a completeness check to the flat edit. The mask given in the forms' notation is stored and
 * translated into a Qt input mask. When the focus leaves, an incomplete entry is cleared, and with
 * ShowError it is also reported by a beep and a message box.
 */
#include "controls/kit/ZelvoDsgMaskEdit.h"

#include "controls/kit/EditMask.h"
#include "store/MessageDlg.h"

#include <QApplication>
#include <QFocusEvent>

TZelvoDsgMaskEdit::TZelvoDsgMaskEdit(QWidget* parent) : TZelvoDsgEdit(parent) {}

void TZelvoDsgMaskEdit::SetEditMask(const QString& classicMask)
{
    FEditMask = classicMask;
    setInputMask(TranslateEditMask(classicMask));
}

bool TZelvoDsgMaskEdit::IsIncomplete() const
{
    return IsMaskEntryIncomplete(inputMask(), displayText());
}

bool TZelvoDsgMaskEdit::ValidateEdit()
{
    if (FReporting || !IsIncomplete())
        return true;
    clear();
    if (FShowError) {
        // The box takes the focus and gives it back: that must not report a second time.
        FReporting = true;
        QApplication::beep();
        MessageDlgSound(QStringLiteral("Falsche Eingabe!"), TMsgDlgType::mtError, -1, mbOK);
        FReporting = false;
    }
    return false;
}

void TZelvoDsgMaskEdit::focusOutEvent(QFocusEvent* event)
{
    // Focus that moves to a popup, such as a context menu, leaves the entry unchecked.
    if (event->reason() != Qt::PopupFocusReason)
        ValidateEdit();
    TZelvoDsgEdit::focusOutEvent(event);
}
