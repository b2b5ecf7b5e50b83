#pragma once
// The kit's single-line edits: flat frame, white, FocusColor while focused.
#include "controls/kit/DsgEditLook.h"
#include "controls/kit/ListColors.h"

#include <QLineEdit>

class QLabel;

class TZelvoDsgEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TZelvoDsgEdit(QWidget* parent = nullptr);

    TDsgAlign Alignment() const { return FAlignment; }
    void SetAlignment(TDsgAlign value);
    TColor BorderColor() const { return FLook.BorderColor(); }
    void SetBorderColor(TColor value) { FLook.SetBorderColor(value); }
    TColor FocusColor() const { return FLook.FocusColor(); }
    void SetFocusColor(TColor value) { FLook.SetFocusColor(value); }
    bool ShowFocusColor() const { return FLook.ShowFocusColor(); }
    void SetShowFocusColor(bool value) { FLook.SetShowFocusColor(value); }
    TColor Color() const { return FLook.Color(); }
    void SetColor(TColor value) { FLook.SetColor(value); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TDsgEditLook FLook{*this};
    TDsgAlign FAlignment = TDsgAlign::daLeft;
};

// An edit with its caption label above it (3 pixels between them); the label lives on the edit's
// parent and follows the edit when it moves, hides or shows.
class TZelvoDsgLabeledEdit : public TZelvoDsgEdit {
    Q_OBJECT
public:
    explicit TZelvoDsgLabeledEdit(QWidget* parent = nullptr);

    QLabel* EditLabel() const { return FLabel; }
    void SetLabelCaption(const QString& caption);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    void PlaceLabel();

    QLabel* FLabel;
};

// Qt alignment flags of a kit alignment, vertically centred.
Qt::Alignment DsgAlignFlags(TDsgAlign align);
