/*
 * Implements a snap bar that sits on one edge of its parent and, when clicked, collapses the
 * parent to the bar's thickness or restores its earlier size. The bar fixes its thickness
 * (SnapSize plus room for a caption). On a parent without a layout it keeps itself on that edge by
 * watching the parent's resize events. It paints a gradient strip, a direction arrow, an optional
 * rotated caption and chosen border lines, repainting on every change of its colour set. DoClick
 * saves the parent's size and limits before collapsing and restores from them on the next click.
 */
#include "controls/kit/ZelvoSnapLine.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/ListItemPainting.h"

#include <QEnterEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

TSnapLineColors::TSnapLineColors(QObject* parent) : QObject(parent) {}

void TSnapLineColors::ApplyStyle(TSnapLineStyle style)
{
    // Any style other than slWindows7 gets the standard set.
    FColors = style == TSnapLineStyle::slWindows7 ? KitColor::SnapLine::Windows7 : KitColor::SnapLine::Standard;
    emit OnChangeColors(this);
}

void TSnapLineColors::Set(TColor& field, TColor value)
{
    // There is no equality check, so every call repaints the bar.
    field = value;
    emit OnChangeColors(this);
}

TSnapArrow SnapArrowDirection(TSnapAlign align, bool collapsed)
{
    // Example: a top bar shows Down while the parent is open and Up once collapsed; any alignment
    // not listed is treated as left.
    switch (align) {
    case TSnapAlign::alTop: return collapsed ? TSnapArrow::Up : TSnapArrow::Down;
    case TSnapAlign::alBottom: return collapsed ? TSnapArrow::Down : TSnapArrow::Up;
    case TSnapAlign::alRight: return collapsed ? TSnapArrow::Right : TSnapArrow::Left;
    default: return collapsed ? TSnapArrow::Left : TSnapArrow::Right;
    }
}

TZelvoSnapLine::TZelvoSnapLine(QWidget* parent) : QWidget(parent), FSnapColors(new TSnapLineColors(this))
{
    resize(8, 100);
    setFont(KitFont(10));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    connect(FSnapColors, &TSnapLineColors::OnChangeColors, this, [this] { update(); });
    // Hint and size come before WatchParent, which places the bar on its parent edge using the
    // thickness just set.
    UpdateHint();
    UpdateSize();
    WatchParent();
}

void TZelvoSnapLine::SetCaption(const QString& value)
{
    FCaption = value;
    update();
}

void TZelvoSnapLine::SetShowCaption(bool value)
{
    FShowCaption = value;
    UpdateSize();
}

void TZelvoSnapLine::SetAlignSnap(TSnapAlign value)
{
    // Unknown values become alLeft, which matches the default branch of every alignment switch.
    if (value != TSnapAlign::alTop && value != TSnapAlign::alBottom && value != TSnapAlign::alRight)
        value = TSnapAlign::alLeft;
    FAlignSnap = value;
    UpdateSize();
}

void TZelvoSnapLine::SetSnapSize(int value)
{
    if (value == FSnapSize)
        return;
    // Clamped to at least 6. The equality check runs before clamping, so with FSnapSize 6,
    // SetSnapSize(3) still passes and resizes again to 6.
    FSnapSize = std::max(value, 6);
    UpdateSize();
}

void TZelvoSnapLine::SetLines(bool left, bool right, bool top, bool bottom)
{
    FLeftLine = left;
    FRightLine = right;
    FTopLine = top;
    FBottomLine = bottom;
    update();
}

void TZelvoSnapLine::SetSnapStyle(TSnapLineStyle style)
{
    FSnapStyle = style;
    FSnapColors->ApplyStyle(style);
}

void TZelvoSnapLine::SetHints(const QString& snapped, const QString& unSnapped)
{
    FSnappedHint = snapped;
    FUnSnappedHint = unSnapped;
    UpdateHint();
}

void TZelvoSnapLine::UpdateHint()
{
    setToolTip(FCollapsed ? FSnappedHint : FUnSnappedHint);
}

int TZelvoSnapLine::CaptionHeight() const
{
    return FShowCaption ? QFontMetrics(font()).height() : 0;
}

void TZelvoSnapLine::UpdateSize()
{
    // Example: SnapSize 8 with a 16-pixel caption font gives 8 + 16 + 4 = 28 pixels of thickness.
    const int extra = FShowCaption ? CaptionHeight() + 4 : 0;
    if (Vertical()) {
        // A fixed size sets both min and max, so the limits left on the other axis by an earlier
        // alignment are lifted first.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(FSnapSize + extra);
    } else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        setFixedWidth(FSnapSize + extra);
    }
    PlaceOnParent();
    update();
}

void TZelvoSnapLine::WatchParent()
{
    // Called again from DoClick because the parent can change after construction; the filter moves
    // from the old parent to the new one.
    if (FWatched == parentWidget())
        return;
    if (FWatched)
        FWatched->removeEventFilter(this);
    FWatched = parentWidget();
    if (FWatched)
        FWatched->installEventFilter(this);
    PlaceOnParent();
}

void TZelvoSnapLine::PlaceOnParent()
{
    // Inside a layout the layout places the bar; on a bare parent it keeps to its edge itself.
    QWidget* parent = parentWidget();
    if (!parent || parent->layout())
        return;
    const QSize p = parent->size();
    switch (FAlignSnap) {
    // Top and bottom bars span the parent's width; left and right bars span its height.
    case TSnapAlign::alTop: setGeometry(0, 0, p.width(), height()); break;
    case TSnapAlign::alBottom: setGeometry(0, p.height() - height(), p.width(), height()); break;
    case TSnapAlign::alRight: setGeometry(p.width() - width(), 0, width(), p.height()); break;
    default: setGeometry(0, 0, width(), p.height()); break;
    }
}

bool TZelvoSnapLine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FWatched && event->type() == QEvent::Resize)
        PlaceOnParent();
    // Passes the event on, so the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void TZelvoSnapLine::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A font change alters the caption height and so the thickness.
    if (event->type() == QEvent::FontChange)
        UpdateSize();
}

void TZelvoSnapLine::DoClick()
{
    // OnClick is sent before anything changes, OnChange after.
    emit OnClick();
    // Raising keeps the bar visible above its siblings inside the shrunken parent.
    raise();
    WatchParent();
    if (QWidget* parent = parentWidget()) {
        const bool vertical = Vertical();
        const int size = vertical ? parent->height() : parent->width();
        const int caption = CaptionHeight();
        // A parent larger than the collapsed size is collapsed; otherwise it counts as collapsed
        // and is restored. Example: SnapSize 8, EdgeSize 2, no caption: a 200-pixel parent shrinks
        // to 10, and the next click brings back 200.
        if (size > FSnapSize + FEdgeSize + caption) {
            // The size and the original limits are stored before the fixed size overwrites the
            // limits.
            FParentSize = size;
            FParentMin = vertical ? parent->minimumHeight() : parent->minimumWidth();
            FParentMax = vertical ? parent->maximumHeight() : parent->maximumWidth();
            if (size - FSnapSize - caption < FEdgeSize)
                FEdgeSize = 0;
            const int collapsed = FSnapSize + FEdgeSize + caption;
            // Fixed, so that a layout around the parent keeps it that small too.
            if (vertical)
                parent->setFixedHeight(collapsed);
            else
                parent->setFixedWidth(collapsed);
            FCollapsed = true;
        } else {
            if (vertical) {
                // The limits are widened to include the stored size, so the resize below is not
                // clamped by them.
                parent->setMinimumHeight(std::min(FParentMin, FParentSize));
                parent->setMaximumHeight(std::max(FParentMax, FParentSize));
                parent->resize(parent->width(), FParentSize);
            } else {
                parent->setMinimumWidth(std::min(FParentMin, FParentSize));
                parent->setMaximumWidth(std::max(FParentMax, FParentSize));
                parent->resize(FParentSize, parent->height());
            }
            FCollapsed = false;
        }
    }
    UpdateHint();
    update();
    emit OnChange();
}

void TZelvoSnapLine::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Acts only on a release inside the bar, so pressing and dragging off does not toggle.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        DoClick();
}

void TZelvoSnapLine::enterEvent(QEnterEvent* event)
{
    FHover = true;
    update();
    QWidget::enterEvent(event);
}

void TZelvoSnapLine::leaveEvent(QEvent* event)
{
    FHover = false;
    update();
    QWidget::leaveEvent(event);
}

void TZelvoSnapLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto& c = FSnapColors->Values();
    // Hover colours are used only while hovered and with the hover effect enabled.
    const bool hot = FHover && FHoverEffect;
    const QRect area = rect();
    QRect strip;
    // The strip is the FSnapSize band along the aligned edge; the rest of the bar holds the
    // caption.
    switch (FAlignSnap) {
    case TSnapAlign::alTop: strip = QRect(0, 0, area.width(), FSnapSize); break;
    case TSnapAlign::alBottom: strip = QRect(0, area.height() - FSnapSize, area.width(), FSnapSize); break;
    case TSnapAlign::alRight: strip = QRect(area.width() - FSnapSize, 0, FSnapSize, area.height()); break;
    default: strip = QRect(0, 0, FSnapSize, area.height()); break;
    }
    if (FShowCaption) {
        painter.fillRect(area, ToQColor(c.CaptionBackColor));
        painter.setFont(font());
        painter.setPen(ToQColor(c.FontColor));
        const int textWidth = QFontMetrics(font()).horizontalAdvance(FCaption);
        if (FAlignSnap == TSnapAlign::alTop) {
            // A top bar draws its caption below the strip, a bottom bar above it.
            painter.drawText(QRect(0, strip.bottom() + 1, area.width(), area.height() - FSnapSize),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, FCaption);
        } else if (FAlignSnap == TSnapAlign::alBottom) {
            painter.drawText(QRect(0, 0, area.width(), area.height() - FSnapSize),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, FCaption);
        } else {
            painter.save();
            const bool left = FAlignSnap == TSnapAlign::alLeft;
            const QRect rest = left ? QRect(strip.right() + 1, 0, area.width() - FSnapSize, area.height())
                                    : QRect(0, 0, area.width() - FSnapSize, area.height());
            if (left) {
                // A left bar turns the text 90 degrees so it runs downward, starting half its
                // width above the middle; a right bar turns it -90 so it runs upward from below
                // the middle.
                painter.translate(rest.right() - 2, height() / 2 - textWidth / 2);
                painter.rotate(90);
            } else {
                painter.translate(rest.left() + 2, height() / 2 + textWidth / 2);
                painter.rotate(-90);
            }
            // After the rotation, y = ascent shifts the baseline into the caption area instead of
            // onto its edge.
            painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), FCaption);
            painter.restore();
        }
    }
    const TColor start = hot ? c.HoverStartColor : c.StartColor;
    const TColor end = hot ? c.HoverEndColor : c.EndColor;
    if (Vertical())
        FillVerticalGradient(painter, strip, start, end);
    else
        FillHorizontalGradient(painter, strip, start, end);

    // The arrow shows what a click does to the parent, so a bar without a parent draws none.
    if (parentWidget()) {
        const int cx = Vertical() ? width() / 2 : strip.left() + FSnapSize / 2;
        const int cy = Vertical() ? strip.top() + FSnapSize / 2 : height() / 2;
        QPolygon arrow;
        switch (SnapArrowDirection(FAlignSnap, FCollapsed)) {
        // Each arrow is a triangle 8 pixels wide and 4 deep, centred on (cx, cy).
        case TSnapArrow::Up: arrow = QPolygon({{cx - 4, cy + 2}, {cx, cy - 2}, {cx + 4, cy + 2}}); break;
        case TSnapArrow::Down: arrow = QPolygon({{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2}}); break;
        case TSnapArrow::Left: arrow = QPolygon({{cx + 2, cy - 4}, {cx - 2, cy}, {cx + 2, cy + 4}}); break;
        case TSnapArrow::Right: arrow = QPolygon({{cx - 2, cy - 4}, {cx + 2, cy}, {cx - 2, cy + 4}}); break;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(hot ? c.ArrowHoverColor : c.ArrowColor));
        painter.drawPolygon(arrow);
    }

    // A pen of width 0 draws one-pixel lines.
    painter.setPen(QPen(ToQColor(c.LineColor), 0));
    painter.setBrush(Qt::NoBrush);
    const int w = width();
    const int h = height();
    if (FLeftLine)
        painter.drawLine(0, 0, 0, h - 1);
    if (FRightLine)
        painter.drawLine(w - 1, 0, w - 1, h - 1);
    if (FTopLine)
        painter.drawLine(0, 0, w - 1, 0);
    if (FBottomLine)
        painter.drawLine(0, h - 1, w - 1, h - 1);
}
