#pragma once
// A masked date edit with a picker button at its right end; the button (or F4) drops down a month
// calendar, and a day chosen there is written into the edit as "dd.mm.yyyy".
#include "controls/kit/ZelvoDsgMaskEdit.h"

#include <QPointer>

class TCalendarForm;
class TZelvoPickerButton;

enum class TCalenderAlign { caLEFT, caRIGHT };

// Where the drop-down opens, in screen coordinates. `edit` is the edit's rectangle on the screen,
// `available` the available area of the screen that holds it. The drop-down opens below the edit
// when it fits there, otherwise above it, its lower edge on the edit's top edge. It aligns to the
// edit's left or right edge and is kept inside the screen's left and right edges.
QPoint CalendarDropPosition(const QRect& edit, QSize drop, const QRect& available, TCalenderAlign align);

class TZelvoDatePickerEdit : public TZelvoDsgMaskEdit {
    Q_OBJECT
public:
    explicit TZelvoDatePickerEdit(QWidget* parent = nullptr);
    ~TZelvoDatePickerEdit() override;

    TZelvoPickerButton* Button() const { return FButton; }
    TCalenderAlign CalenderAlign() const { return FCalenderAlign; }
    void SetCalenderAlign(TCalenderAlign align) { FCalenderAlign = align; }

    void ShowCalendar();
    // Frees the open drop-down, if any. Safe from inside the drop-down's own events: the window is
    // hidden at once and deleted once control is back in the event loop.
    void HideCalendar();
    // The open drop-down; nullptr while closed.
    TCalendarForm* CalendarForm() const { return FCalendarForm; }
    // The last closing was a press on the picker button (that press must not reopen it).
    bool CloseClick() const { return FCloseClick; }

    // Minimum height for the font: character height plus a quarter of the smaller of the system
    // font's and this font's character heights.
    int MinimumEditHeight() const;

signals:
    // After every click on the picker button.
    void OnClickBtn();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ButtonClick();
    void UpdateMargins();
    void PlaceButton();
    void DropDeactivated(QPoint globalPos);
    void DayChosen(const QString& dateText);
    void TodayChosen();

    TZelvoPickerButton* FButton;
    QPointer<TCalendarForm> FCalendarForm;
    TCalenderAlign FCalenderAlign = TCalenderAlign::caRIGHT;
    bool FCloseClick = false;
};
