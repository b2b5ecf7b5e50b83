#pragma once
#include "controls/kit/KitColors.h"

#include <QWidget>

enum class TCheckSymbol { sCross, sHook };

// The kit's check box: a 15 x 15 gradient box with a cross or hook, its caption beside it. With
// RadioCheck it behaves as a radio button among all radio-check boxes of its window. Enabled is
// the box's own state, as with TVistaQuadButton.
class TVistaQuadCheckBox : public QWidget {
    Q_OBJECT
public:
    using TStyle = TVistaCheckStyle;

    explicit TVistaQuadCheckBox(QWidget* parent = nullptr);
    TVistaQuadCheckBox(const QString& caption, QWidget* parent);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    TStyle Style() const { return FStyle; }
    void SetStyle(TStyle value);
    // Caption dimmed until the mouse is over the box.
    bool HighLight() const { return FHighLight; }
    void SetHighLight(bool value);
    TCheckSymbol CheckSymbol() const { return FCheckSymbol; }
    void SetCheckSymbol(TCheckSymbol value);
    // Setting the state by program raises no event; only a click does.
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    bool RadioCheck() const { return FRadioCheck; }
    void SetRadioCheck(bool value);
    bool RoundEdge() const { return FRoundEdge; }
    void SetRoundEdge(bool value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    // Width follows the caption (its width + 22), height 15.
    bool Autosize() const { return FAutosize; }
    void SetAutosize(bool value);
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);

    bool HoverFlag() const { return FHover; }
    bool FocusFlag() const { return FFocused; }

    // Toggles (or, as a radio box, checks) when enabled, then raises OnClick. Mouse and Space end here.
    void Click();

    QSize sizeHint() const override;

signals:
    void OnChangeCheck(TVistaQuadCheckBox* sender, bool isChecked);
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyAutosize();
    void UpdateFocusPolicy();
    int AutoWidth() const;
    bool EffectivelyEnabled() const { return FEnabled && isEnabled(); }

    QString FCaption;
    TStyle FStyle = TStyle::sBLUE;
    bool FHighLight = false;
    TCheckSymbol FCheckSymbol = TCheckSymbol::sCross;
    bool FChecked = false;
    bool FRadioCheck = false;
    bool FRoundEdge = true;
    bool FEnabled = true;
    bool FAutosize = true;
    bool FTabStop = true;
    TColor FFontColor = VistaCheckFontColor;
    bool FHover = false;
    bool FPressed = false;
    bool FFocused = false;
};
