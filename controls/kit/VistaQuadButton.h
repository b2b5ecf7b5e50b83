#pragma once
#include "controls/kit/KitColors.h"

#include <QPixmap>
#include <QWidget>

// The kit's push button: a two-part gradient face with hover, pressed, focus and disabled looks.
// Enabled is the button's own state: the widget itself stays enabled so it still gets the mouse,
// the focus and its tool tip; only the click is refused and the disabled look painted.
// Enter and Escape of its window reach a Default / Cancel button through KitDialogKeys.h.
class TVistaQuadButton : public QWidget {
    Q_OBJECT
public:
    using TStyle = TVistaButtonStyle;

    explicit TVistaQuadButton(QWidget* parent = nullptr);
    TVistaQuadButton(const QString& caption, QWidget* parent);

    TStyle Style() const { return FStyle; }
    void SetStyle(TStyle value);
    // A "#" splits the caption into two lines.
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    // Latched pressed look.
    bool Downed() const { return FDowned; }
    void SetDowned(bool value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value);
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    bool Disabled() const { return !FEnabled; }
    bool ShowFrame() const { return FShowFrame; }
    void SetShowFrame(bool value);
    bool RoundEdge() const { return FRoundEdge; }
    void SetRoundEdge(bool value);
    QPixmap PicIdle() const { return FPicIdle; }
    void SetPicIdle(const QPixmap& value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);

    // The look painted now, from the flags.
    TVistaFaceState FaceState() const;
    bool HoverFlag() const { return FHover; }
    bool PressedFlag() const { return FPressed; }
    bool FocusFlag() const { return FFocused; }

    // Clicks when enabled: takes the focus and raises OnClick. Mouse, Enter and the window's
    // dialog keys all end here.
    void Click();

    QSize sizeHint() const override { return QSize(100, 24); }

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateRegion();
    void UpdateFocusPolicy();
    bool EffectivelyEnabled() const { return FEnabled && isEnabled(); }

    TStyle FStyle = TStyle::sBLUE;
    QString FCaption;
    bool FDowned = false;
    bool FCancel = false;
    bool FDefault = false;
    bool FEnabled = true;
    bool FShowFrame = true;
    bool FRoundEdge = true;
    bool FTabStop = true;
    QPixmap FPicIdle;
    bool FHover = false;
    bool FPressed = false;
    bool FFocused = false;
    // On at creation without a region: a button rounded from the start keeps a square window.
    bool FRegionRounded = true;
};

// The picture turned grey the way the disabled look shows it (24-bit, luminance 77/151/28).
QPixmap VistaGrayPicture(const QPixmap& picture);
