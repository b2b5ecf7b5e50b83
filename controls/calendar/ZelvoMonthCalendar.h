#pragma once
#include "controls/calendar/ZelvoMonthCalendarColors.h"

#include <QDate>
#include <QPixmap>
#include <QWidget>
#include <array>

class QTimer;
class TCalendarButton;
class TCalendarItem;
class TCalendarQuickChange;
class TCalendarTodayLink;

// Small month navigation calendar: title with arrows, weekday header, optional week numbers,
// 31 day cells and an optional today link. It reports dates through its signals and never
// touches stored data. "Today" comes from KalenderToday(), which tests pin.
class TZelvoMonthCalendar : public QWidget {
    Q_OBJECT
public:
    // Years the control shows: dates are written with four-digit years ("dd.mm.yyyy").
    static constexpr int MinYear = 1;
    static constexpr int MaxYear = 9999;

    explicit TZelvoMonthCalendar(QWidget* parent = nullptr);
    ~TZelvoMonthCalendar() override;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    int ItemIndex() const { return FIndex; }
    void SetItemIndex(int index);
    int Month() const { return FMonth; }
    void SetMonth(int month);
    int Year() const { return FYear; }
    void SetYear(int year);
    QDate CalDate() const { return FCalDate; }
    void SetCalDate(const QDate& date);

    bool Frame() const { return FFrame; }
    void SetFrame(bool value);
    bool ShowKW() const { return FShowKW; }
    void SetShowKW(bool value);
    bool ShowNaviButtons() const { return FShowNaviButtons; }
    void SetShowNaviButtons(bool value);
    bool ShowTodayLink() const { return FShowTodayLink; }
    void SetShowTodayLink(bool value);
    bool ShowFocusFrame() const { return FShowFocusFrame; }
    void SetShowFocusFrame(bool value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);
    int Region() const { return FRegion; }
    // Accepts 0 … 17 only; returns false and keeps the region otherwise.
    bool SetRegion(int region);

    TMonthCalendarColors* CalendarColors() const { return FCalendarColors; }
    void SetDefaultColors();
    bool IsDateInMonth(const QDate& date) const;

    // Month step as by the arrows and Page Up / Page Down (negative = back); nothing happens
    // where the step would leave the years MinYear … MaxYear.
    void StepMonth(int months);
    // Quick chooser: 0 closed, 1 months, 2 years.
    int QuickChangeMode() const { return FQuickChangeMode; }
    void OpenQuickChange(int mode);
    void CloseQuickChange();
    // Rewrites the today link when the date changed since the last rewrite (the 5-second timer).
    void CheckTodayLink();

    // Parts, for the windows that place the control and for tests.
    TCalendarItem* CalendarItem(int day) const;
    TCalendarButton* BackButton() const { return FBackButton; }
    TCalendarButton* NextButton() const { return FNextButton; }
    TCalendarTodayLink* TodayLink() const { return FTodayLink; }
    TCalendarQuickChange* QuickChange() const { return FQuickChange; }
    const QPixmap& BackgroundBitmap() const { return FBackgroundBitmap; }

signals:
    void OnChange();
    void OnMonthChange();
    void OnTodayClicked();
    void OnItemClick(const QString& ADateStr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void LayoutItems();
    void RebuildBackground();
    void Refresh(); // layout, background, repaint
    void ApplyColors();
    void ApplySize();
    void TakeFocus();
    void ItemClicked(int day);
    void TodayLinkClicked();
    void ArrowClicked(int direction);
    void QuickChosen(int mode, int value);
    void GoToMonth(int year, int month);
    void UpdateTodayLinkCaption();

    QString FCaption;
    int FMonth = 1;
    int FYear = 2000;
    QDate FCalDate;
    int FIndex = -1;
    bool FFocused = false;
    bool FFrame = true;
    bool FShowKW = true;
    bool FShowNaviButtons = true;
    bool FShowTodayLink = true;
    bool FShowFocusFrame = true;
    bool FTabStop = true;
    int FRegion = 0;
    TMonthColorSet FColors;
    QDate FOldLinkDate;
    QPixmap FBackgroundBitmap;
    TMonthCalendarColors* FCalendarColors = nullptr;
    std::array<TCalendarItem*, 31> CalendarItems{};
    TCalendarQuickChange* FQuickChange = nullptr;
    int FQuickChangeMode = 0;
    bool FTitleDown = false; // left button pressed in the title area
    TCalendarButton* FBackButton = nullptr;
    TCalendarButton* FNextButton = nullptr;
    TCalendarTodayLink* FTodayLink = nullptr;
    QTimer* FTodayTimer = nullptr;
};
