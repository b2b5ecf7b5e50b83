/*
 * Shows plain text in a frameless tool-tip window with a vertical gradient face, a one-pixel
 * outline and a rounded mask. SetCaption turns every line break into "\n", then sizes the window
 * through CalcHintSize, which pads the rectangle from TextRect. ActivateHint sets the caption
 * first, then picks a screen and moves the window fully onto it before showing it. TextRect and
 * paintEvent make the same wrap decision (widest line plus 8 against MaxHintWidth), so the
 * measured size and the drawn text agree. resizeEvent rebuilds the rounded mask on every size
 * change.
 */
#include "controls/kit/ZelvoHintWindow.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/ListItemPainting.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>

namespace {
constexpr int MaxHintWidth = 400;
// Only text wider than the widest hint is wrapped: a line that fits stays one line even where the
// layout's fractional widths exceed the rounded advance.
int TextFlags(bool wrap)
{
    return Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
}

// Lines are split on '\n' only, so the text must already have passed through HintPlainText; an
// empty string gives 0.
int WidestLine(const QFontMetrics& fm, const QString& plain)
{
    int widest = 0;
    for (const QString& line : plain.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}
} // namespace

QString HintPlainText(const QString& text)
{
    QString result = text;
    // CR LF must be replaced before lone CRs: in the other order "a\r\nb" would become "a\n\nb",
    // two breaks instead of one.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

// Example: desktop (0,0)-(1919,1079), size 200x50, at (1800,1060): 1110 > 1080 moves y to 1030,
// 2000 > 1920 moves x to 1720. The left and top checks run last, so a window larger than the
// desktop is aligned to its top-left corner.
QPoint PlaceOnDesktop(QPoint at, QSize size, const QRect& desktop)
{
    QPoint p = at;
    if (p.y() + size.height() > desktop.bottom() + 1)
        p.setY(desktop.bottom() + 1 - size.height());
    if (p.x() + size.width() > desktop.right() + 1)
        p.setX(desktop.right() + 1 - size.width());
    if (p.x() < desktop.left())
        p.setX(desktop.left());
    if (p.y() < desktop.top())
        p.setY(desktop.top());
    return p;
}

QFont HintFont()
{
    QFont font = KitMenuFont();
    // The size is fixed at 9 pt whatever the menu font's size, and bold is always cleared.
    font.setPointSize(9);
    font.setBold(false);
    return font;
}

TZelvoHintWindow::TZelvoHintWindow(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Showing without activation and refusing focus keep the keyboard focus where it was; opaque
    // painting fits because paintEvent fills the whole rectangle.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setFont(HintFont());
    SetHintStyle(THintStyle::hsSilver);
}

void TZelvoHintWindow::SetCaption(const QString& text)
{
    FCaption = HintPlainText(text);
    resize(CalcHintSize(FCaption));
    update();
}

void TZelvoHintWindow::SetHintStyle(THintStyle style)
{
    FHintStyle = style;
    FHintColor1 = KitColor::Hint::Color1;
    FHintLineColor = KitColor::Hint::Line;
    FHintFontColor = KitColor::Hint::Font;
    // Only the second gradient colour depends on the style: hsWindows7 gets its own, and every
    // other style gets the same four colours. Colours set one by one beforehand are overwritten.
    FHintColor2 = style == THintStyle::hsWindows7 ? KitColor::Hint::Color2Windows7 : KitColor::Hint::Color2;
    update();
}

QRect TZelvoHintWindow::TextRect(const QString& text) const
{
    const QFontMetrics fm(font());
    const QString plain = HintPlainText(text);
    const int widest = WidestLine(fm, plain);
    // Example: widest 120 gives w 128, no wrap, right = 4 + 120 - 1 = 123. Widest 500 gives 508 >
    // 400, so w = 400 and the text wraps inside 4..395.
    const int w = std::min(widest + 8, MaxHintWidth);
    // A 4-pixel inset with an effectively unbounded height, so boundingRect reports the full
    // height of wrapped text.
    const QRect bounds(QPoint(4, 4), QPoint(w - 4 - 1, 4 + 10000));
    const QRect measured = fm.boundingRect(bounds, TextFlags(widest + 8 > MaxHintWidth), plain);
    // Unwrapped lines are as wide as their advance, as the layouts measure text everywhere.
    const int right = widest + 8 <= MaxHintWidth ? 4 + widest - 1 : measured.right();
    // The floor of 3 keeps an empty caption at an empty rectangle (4,4)-(3,3), which CalcHintSize
    // turns into 10x8.
    return {QPoint(4, 4), QPoint(std::max(right, 3), std::max(measured.bottom(), 3))};
}

QSize TZelvoHintWindow::CalcHintSize(const QString& text) const
{
    // Rectangle edges counted as the classic exclusive right/bottom: width = right + 6.
    const QRect r = TextRect(text);
    // Example: right 123 and bottom 19 give 130x24, leaving 6 pixels right of the text and 4 below
    // it.
    return {r.right() + 1 + 6, r.bottom() + 1 + 4};
}

void TZelvoHintWindow::ActivateHint(const QRect& rect, const QString& text, QScreen* screen)
{
    // The caption resizes the window first, so size() below is already the new size.
    SetCaption(text);
    // Screen fallback: the one given, then the one under the top-left point, then the primary.
    // With none, the desktop is the window's own rectangle, so the point stays as it is.
    if (!screen)
        screen = QGuiApplication::screenAt(rect.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(rect.topLeft(), size());
    move(PlaceOnDesktop(rect.topLeft(), size(), desktop));
    show();
    raise();
    update();
}

void TZelvoHintWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QPainterPath path;
    // The mask is a polygon, so its corners are cut without antialiasing; radius 2 matches the 2.5
    // outline painted in paintEvent.
    path.addRoundedRect(QRectF(rect()), 2, 2);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void TZelvoHintWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FillVerticalGradient(painter, rect(), FHintColor1, FHintColor2);
    painter.setFont(font());
    painter.setPen(ToQColor(FHintFontColor));
    // Without wrapping, the rectangle is widened by 8 so that a line whose laid-out width exceeds
    // its rounded advance is not wrapped or clipped.
    const bool wrap = WidestLine(QFontMetrics(font()), FCaption) + 8 > MaxHintWidth;
    painter.drawText(TextRect(FCaption).adjusted(0, 0, wrap ? 0 : 8, 0), TextFlags(wrap), FCaption);
    // A cosmetic pen without antialiasing draws a one-pixel outline; the width - 1 and height - 1
    // keep the right and bottom lines inside the widget.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ToQColor(FHintLineColor), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 2.5, 2.5);
}
