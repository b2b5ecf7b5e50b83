#pragma once
// The kit's combo box: flat frame, white, FocusColor while focused, a small arrow at the right.
#include "controls/kit/DsgEditLook.h"

#include <QComboBox>

class TZelvoDsgComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TZelvoDsgComboBox(QWidget* parent = nullptr);

    TColor BorderColor() const { return FLook.BorderColor(); }
    void SetBorderColor(TColor value) { FLook.SetBorderColor(value); }
    TColor FocusColor() const { return FLook.FocusColor(); }
    void SetFocusColor(TColor value) { FLook.SetFocusColor(value); }
    bool ShowFocusColor() const { return FLook.ShowFocusColor(); }
    void SetShowFocusColor(bool value) { FLook.SetShowFocusColor(value); }
    TColor Color() const { return FLook.Color(); }
    void SetColor(TColor value) { FLook.SetColor(value); }

    // The arrow's column at the right end, inside the frame.
    QRect ArrowRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TDsgEditLook FLook{*this};
};
