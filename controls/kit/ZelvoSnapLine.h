#pragma once
// A thin bar with an arrow at one edge of its parent; a click shrinks the parent to the bar or
// gives it its size back. Its hint says which of the two a click does.
#include "controls/kit/KitColors.h"

#include <QObject>
#include <QWidget>

enum class TSnapLineStyle { slStandard, slWindows7 };
enum class TSnapAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TSnapArrow { Up, Down, Left, Right };

class TSnapLineColors : public QObject {
    Q_OBJECT
public:
    explicit TSnapLineColors(QObject* parent = nullptr);

    const KitColor::TSnapScheme& Values() const { return FColors; }
    void ApplyStyle(TSnapLineStyle style);

#define ZELVO_SNAP_COLOR(Name)                                                                     \
    TColor Name() const { return FColors.Name; }                                                   \
    void Set##Name(TColor value) { Set(FColors.Name, value); }
    ZELVO_SNAP_COLOR(StartColor)
    ZELVO_SNAP_COLOR(EndColor)
    ZELVO_SNAP_COLOR(HoverStartColor)
    ZELVO_SNAP_COLOR(HoverEndColor)
    ZELVO_SNAP_COLOR(ArrowColor)
    ZELVO_SNAP_COLOR(ArrowHoverColor)
    ZELVO_SNAP_COLOR(CaptionBackColor)
    ZELVO_SNAP_COLOR(LineColor)
    ZELVO_SNAP_COLOR(FontColor)
#undef ZELVO_SNAP_COLOR

signals:
    void OnChangeColors(TSnapLineColors* sender);

private:
    void Set(TColor& field, TColor value);

    // Until a style is applied the bar shows the standard colours.
    KitColor::TSnapScheme FColors = KitColor::SnapLine::Standard;
};

// Which way the arrow points: towards the edge while the parent is collapsed, away from it while
// it is shown.
TSnapArrow SnapArrowDirection(TSnapAlign align, bool collapsed);

class TZelvoSnapLine : public QWidget {
    Q_OBJECT
public:
    explicit TZelvoSnapLine(QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool value);
    TSnapAlign AlignSnap() const { return FAlignSnap; }
    // Top, bottom, left or right; anything else becomes left.
    void SetAlignSnap(TSnapAlign value);
    int SnapSize() const { return FSnapSize; }
    // At least 6.
    void SetSnapSize(int value);
    int EdgeSize() const { return FEdgeSize; }
    void SetEdgeSize(int value) { FEdgeSize = value; }
    void SetLines(bool left, bool right, bool top, bool bottom);
    TSnapLineColors* SnapColors() const { return FSnapColors; }
    TSnapLineStyle SnapStyle() const { return FSnapStyle; }
    void SetSnapStyle(TSnapLineStyle style);
    bool HoverEffect() const { return FHoverEffect; }
    void SetHoverEffect(bool value) { FHoverEffect = value; update(); }
    QString SnappedHint() const { return FSnappedHint; }
    QString UnSnappedHint() const { return FUnSnappedHint; }
    void SetHints(const QString& snapped, const QString& unSnapped);

    bool Collapsed() const { return FCollapsed; }
    bool Hovered() const { return FHover; }
    // A click, for the owner's key (F12 in the main window).
    void DoClick();

signals:
    void OnClick();
    void OnChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool Vertical() const { return FAlignSnap == TSnapAlign::alTop || FAlignSnap == TSnapAlign::alBottom; }
    int CaptionHeight() const;
    void UpdateSize();
    void PlaceOnParent();
    void UpdateHint();
    void WatchParent();

    QString FCaption;
    bool FShowCaption = false;
    TSnapAlign FAlignSnap = TSnapAlign::alLeft;
    int FSnapSize = 8;
    int FEdgeSize = 0;
    bool FLeftLine = false, FRightLine = false, FTopLine = false, FBottomLine = false;
    TSnapLineColors* FSnapColors;
    TSnapLineStyle FSnapStyle = TSnapLineStyle::slStandard;
    bool FHoverEffect = true;
    QString FSnappedHint = QStringLiteral("Ausklappen");
    QString FUnSnappedHint = QStringLiteral("Einklappen");
    int FParentSize = 100;
    int FParentMin = 0;
    int FParentMax = QWIDGETSIZE_MAX;
    bool FCollapsed = false;
    bool FHover = false;
    QWidget* FWatched = nullptr;
};
