#pragma once
// The small rounded button at the right end of the date picker edit.
#include <QPointer>
#include <QWidget>

#include "store/TColor.h"

enum class TPickerSymbol { psyNone, psyPoints, psyArrow };

// The colours of one painting state: gradient of the upper half, of the lower half, outline.
struct TPickerButtonLook {
    TColor UpperTop, UpperBottom, LowerTop, LowerBottom, Outline;
};

// Which look applies: disabled wins; pressed only while the mouse is over the button.
TPickerButtonLook PickerButtonLook(bool enabled, bool down, bool mouseOver);

class TZelvoPickerButton : public QWidget {
    Q_OBJECT
public:
    explicit TZelvoPickerButton(QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    TPickerSymbol Symbol() const { return FPickerSymbol; }
    void SetSymbol(TPickerSymbol symbol);
    bool Disabled() const { return !isEnabled(); }
    bool IsDown() const { return FDown; }
    QWidget* FocusControl() const { return FFocusControl; }
    void SetFocusControl(QWidget* control) { FFocusControl = control; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyRoundShape();

    QString FCaption;
    TPickerSymbol FPickerSymbol = TPickerSymbol::psyPoints;
    bool FDown = false;
    bool FEnter = false;
    bool FRoundEdgeMode = false;
    QPointer<QWidget> FFocusControl;
};
