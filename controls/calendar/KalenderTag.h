#pragma once
#include "controls/calendar/KalenderShape.h"
#include "controls/calendar/TerminKalenderTypes.h"

#include <QDateTime>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

// One day of the appointment calendar: day number, calendar week on Mondays, holiday name and
// the day's entry lines with their marks. Entry lines behave like links: hovering underlines
// them (through the calendar's shape) and shows a hand cursor, clicking reports the entry's ID.
class TKalenderTag : public QWidget {
    Q_OBJECT
public:
    explicit TKalenderTag(QWidget* parent = nullptr);
    ~TKalenderTag() override;

    int TagIndex() const { return FTagIndex; }
    void SetTagIndex(int value) { FTagIndex = value; }
    bool Selected() const { return FSelected; }
    void SetSelected(bool value);
    bool Focused() const { return FFocused; }
    void SetFocused(bool value);
    QDateTime Datum() const { return FDatum; }
    void SetDatum(const QDateTime& value);
    int Region() const { return FRegion; }
    void SetRegion(int value);
    bool SmallFont() const { return FSmallFont; }
    void SetSmallFont(bool value);
    bool DoubleLine() const { return FDoubleLine; }
    void SetDoubleLine(bool value);
    bool DatumImMonat() const { return FDatumImMonat; }
    void SetDatumImMonat(bool value);
    const TermKal::TTerminLines& Termine() const { return FTermine; }
    void SetTermine(TermKal::TTerminLines lines);
    int GetTermineCount() const { return int(FTermine.size()); }
    TKalenderShape* ShapeLink() const { return FShapeLink; }
    void SetShapeLink(TKalenderShape* shape) { FShapeLink = shape; }
    // While locked the cell neither repaints nor remakes its hint; unlocking catches up.
    bool Locked() const { return FLocked; }
    void SetLocked(bool value);
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* menu) { FPopupMenu = menu; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);

    // The hint text: the long date, then every entry line, lines ended by CR LF.
    QString Hint() const { return FHint; }
    // Entry line under the mouse, -1 for none.
    int TerminRectIndex() const { return FTerminRectIndex; }
    // Hit rectangles of the entry lines drawn by the last paint, in cell coordinates.
    const std::vector<QRect>& TerminRects() const { return FTerminRect; }
    bool MouseInside() const { return FEnter; }

signals:
    void LinkClick(TKalenderTag* sender, const QString& id);
    void LinkMouseDown(TKalenderTag* sender, const QString& id);
    void LinkMouseUp(TKalenderTag* sender, const QString& id);
    void Click(TKalenderTag* sender);
    void DblClick(TKalenderTag* sender);
    void MouseDown(TKalenderTag* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(TKalenderTag* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(TKalenderTag* sender, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Changed();
    void UpdateHint();
    void ApplyToolTip(const QString& text);
    void UpdateHover(QPoint point);
    void SetHandCursor(bool on);
    const TermKal::TTerminData* TerminAt(int index) const;
    // Reports a right-button event either to the entry under the mouse or to the cell.
    void RightButton(QMouseEvent* event, bool down);

    bool FEnter = false;
    bool FFocused = false;
    bool FSelected = false;
    QDateTime FDatum;
    int FRegion = 0;
    bool FDatumImMonat = true;
    bool FSmallFont = false;
    bool FDoubleLine = false;
    TermKal::TTerminLines FTermine;
    bool FLocked = false;
    int FTagIndex = 0;
    QPointer<TKalenderShape> FShapeLink;
    QPointer<QMenu> FPopupMenu;
    int FTerminRectIndex = -1;
    std::vector<QRect> FTerminRect;
    bool FShowHint = true;
    QString FHint;
    bool FHintPending = false;
    bool FHandCursor = false;
    bool FLeftPressed = false;
    bool FDoubleClicked = false;
};
