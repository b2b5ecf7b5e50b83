#pragma once
// The kit's masked edit. An entry left incomplete is cleared when the focus leaves; with ShowError
// the user also hears a beep and reads "Falsche Eingabe!".
#include "controls/kit/ZelvoDsgEdit.h"

class TZelvoDsgMaskEdit : public TZelvoDsgEdit {
    Q_OBJECT
public:
    explicit TZelvoDsgMaskEdit(QWidget* parent = nullptr);

    // The mask as the forms write it ("!90:00;1;_", "##.##.####"); see TranslateEditMask.
    QString EditMask() const { return FEditMask; }
    void SetEditMask(const QString& classicMask);
    bool ShowError() const { return FShowError; }
    void SetShowError(bool value) { FShowError = value; }

    // Something typed, but not every position the mask needs.
    bool IsIncomplete() const;
    // The check on leaving: clears an incomplete entry (and reports it with ShowError).
    // False when the entry was cleared.
    bool ValidateEdit();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString FEditMask;
    bool FShowError = true;
    bool FReporting = false;
};
