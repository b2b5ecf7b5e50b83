#pragma once
#include "controls/kit/KitColors.h"

#include <QPlainTextEdit>

// Multi-line text with the kit's flat one-pixel frame, white, Arial 10.
class TZelvoDsgMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TZelvoDsgMemo(QWidget* parent = nullptr);

    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor value);

protected:
    bool event(QEvent* event) override;

private:
    TColor FBorderColor = DsgBorderColor;
};
