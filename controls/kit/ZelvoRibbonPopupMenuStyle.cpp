/*
 * A proxy style bound to one TZelvoRibbonPopupMenu: it sizes and paints only that menu's items,
 * panel and margins, and leaves every other widget and element to the base style. sizeFromContents
 * measures caption, shortcut and hint and turns them into a size through PopupItemSize.
 * drawControl paints background, hover bar, check column, caption, shortcut, hint and icon in that
 * order. Both read the hint through the menu's StyledAction, so they rely on QMenu building each
 * item's option through initStyleOption just before it sizes or paints that item.
 */
#include "controls/kit/ZelvoRibbonPopupMenuStyle.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/ListItemPainting.h"
#include "controls/kit/ZelvoRibbonPopupMenu.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionMenuItem>

namespace {

struct TItemText {
    QString Caption;
    QString Shortcut;
};

// QMenu appends the shortcut after a tab: "Open\tCtrl+O" gives "Open" and "Ctrl+O"; without a tab
// the shortcut is empty.
TItemText SplitItemText(const QString& text)
{
    const int tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return {text, {}};
    return {text.left(tab), text.mid(tab + 1)};
}

// Example: "Save && &Close" becomes "Save & Close". The placeholder holds escaped ampersands while
// single ones are removed, so that character in the input also comes out as "&".
QString WithoutMnemonic(QString text)
{
    // "&&" is a literal ampersand, a single "&" marks the mnemonic.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QFont Bold(QFont font, bool bold)
{
    font.setBold(bold);
    return font;
}

// Two gradients: first over rows top to split, second from split to the bottom.
void FillTwoPartGradient(QPainter& painter, const QRect& rect, int split, TColor c1, TColor c2, TColor c3, TColor c4)
{
    // split is an absolute y. Example: top 100, height 45, split 117 gives 17 rows, 100..116, for
    // the first gradient and 117..144 for the second.
    const int upper = std::clamp(split - rect.top(), 0, rect.height());
    FillVerticalGradient(painter, QRect(rect.left(), rect.top(), rect.width(), upper), c1, c2);
    FillVerticalGradient(painter, QRect(rect.left(), rect.top() + upper, rect.width(), rect.height() - upper), c3, c4);
}

void PaintBar(QPainter& painter, const QRect& bar, int split, TColor c1, TColor c2, TColor c3, TColor c4,
              TColor frame)
{
    // Empty bars are skipped before any save or clip.
    if (bar.width() <= 0 || bar.height() <= 0)
        return;
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(QRectF(bar), 1.5, 1.5);
    // The fill is clipped to the rounded shape; the frame is drawn without antialiasing and spans
    // height - 1 rows, so the bar's last row stays unframed.
    painter.setClipPath(clip);
    FillTwoPartGradient(painter, bar, split, c1, c2, c3, c4);
    painter.restore();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ToQColor(frame), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(bar.left(), bar.top(), bar.width() - 1, bar.height() - 2), 1.5, 1.5);
    painter.restore();
}

} // namespace

QSize PopupItemSize(const TPopupItemMetrics& m, bool menuButtonMode)
{
    // Example: caption 100, shortcut 40, hint 120 give max(148, 120) + 55 = 203 in button mode;
    // without it, heights 16 and 14 give 40.
    const int caption = m.CaptionWidth + (m.ShortcutWidth > 0 ? m.ShortcutWidth + 8 : 0);
    const int width = std::max(caption, m.HintWidth) + (menuButtonMode ? 55 : 38);
    const int height = menuButtonMode ? 45 : m.CaptionHeight + m.HintHeight + 10;
    return {width, height};
}

TZelvoRibbonPopupMenuStyle::TZelvoRibbonPopupMenuStyle(TZelvoRibbonPopupMenu* menu) : FMenu(menu) {}

// One pixel of panel and margin, filled with the back colour by drawControl and outlined by
// drawPrimitive.
int TZelvoRibbonPopupMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuPanelWidth:
    case PM_MenuHMargin:
    case PM_MenuVMargin: return 1;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize TZelvoRibbonPopupMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                                   const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Options for any other widget, or other content types, go to the base style unchanged.
    if (type != CT_MenuItem || !item || widget != FMenu)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
        return PopupSeparatorSize;
    const TItemText text = SplitItemText(item->text);
    const QFontMetrics bold(Bold(item->font, true));
    const QFontMetrics regular(Bold(item->font, false));
    const QString hint = FMenu->ShowItemHint() ? TZelvoRibbonPopupMenu::ItemHint(FMenu->StyledAction()) : QString();
    TPopupItemMetrics m;
    m.CaptionWidth = bold.horizontalAdvance(WithoutMnemonic(text.Caption));
    m.ShortcutWidth = text.Shortcut.isEmpty() ? 0 : bold.horizontalAdvance(text.Shortcut);
    m.HintWidth = hint.trimmed().isEmpty() ? 0 : regular.horizontalAdvance(hint);
    m.CaptionHeight = bold.height();
    m.HintHeight = m.HintWidth > 0 ? regular.height() : 0;
    // PopupItemSize counts the shortcut at bold width plus 8; the lines below take back its
    // advance in the item font. Example: bold 40, regular 36 leaves 12 pixels in the item's own
    // width.
    QSize result = PopupItemSize(m, FMenu->MenuButtonMode());
    // QMenu adds the widest shortcut to every item itself.
    if (m.ShortcutWidth > 0)
        result.rwidth() -= QFontMetrics(item->font).horizontalAdvance(text.Shortcut);
    return result;
}

void TZelvoRibbonPopupMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                               QPainter* painter, const QWidget* widget) const
{
    // Both panel and frame draw the line-colour rectangle, made one pixel smaller so its right and
    // bottom edges stay inside; only the panel is filled first.
    if (widget != FMenu || (element != PE_PanelMenu && element != PE_FrameMenu))
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    const auto& c = FMenu->Colors()->Values();
    if (element == PE_PanelMenu)
        painter->fillRect(option->rect, ToQColor(c.BackColor));
    painter->save();
    painter->setPen(QPen(ToQColor(c.LineColor), 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void TZelvoRibbonPopupMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                             const QWidget* widget) const
{
    if (widget != FMenu)
        return QProxyStyle::drawControl(element, option, painter, widget);
    const auto& c = FMenu->Colors()->Values();
    if (element == CE_MenuEmptyArea || element == CE_MenuHMargin || element == CE_MenuVMargin) {
        painter->fillRect(option->rect, ToQColor(c.BackColor));
        return;
    }
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item)
        return QProxyStyle::drawControl(element, option, painter, widget);

    const bool buttonMode = FMenu->MenuButtonMode();
    const QRect r = item->rect;
    painter->save();
    // Each item's background is filled first, so an item that is no longer selected loses its old
    // hover bar.
    painter->fillRect(r, ToQColor(c.BackColor));
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        painter->setPen(QPen(ToQColor(c.LineColor), 0));
        // The line sits 3 pixels above the item's bottom and starts at the text's left edge; for a
        // 4-pixel item that is top + 1.
        const int y = r.top() + r.height() - 3;
        painter->drawLine(r.left() + PopupTextLeft(buttonMode), y, r.right(), y);
        painter->restore();
        return;
    }
    // Example: top 0, height 45 give centre 22, gradient split 17 and, in button mode, k = 42.
    const int centre = r.top() + r.height() / 2;
    const int k = r.left() + PopupCheckRight(buttonMode);
    const bool enabled = item->state & State_Enabled;
    // Only checkable items count as checked, whatever their checked flag says.
    const bool checked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
    if (item->state & State_Selected) {
        // When checked, the hover bar starts at k, so it sits right of the check column from
        // r.left() to k - 1.
        const QRect bar(QPoint(checked ? k : r.left(), r.top()), r.bottomRight());
        PaintBar(*painter, bar, centre - 5, c.HoverColor1, c.HoverColor2, c.HoverColor3, c.HoverColor4, c.HoverFrame);
    }
    if (checked) {
        const QRect column(QPoint(r.left(), r.top()), QPoint(k - 1, r.bottom()));
        PaintBar(*painter, column, centre - 5, c.CheckColor1, c.CheckColor2, c.CheckColor3, c.CheckColor4, c.CheckFrame);
    }

    const TItemText text = SplitItemText(item->text);
    const QString hint = FMenu->ShowItemHint() ? TZelvoRibbonPopupMenu::ItemHint(FMenu->StyledAction()) : QString();
    const bool withHint = !hint.trimmed().isEmpty();
    const int left = r.left() + PopupTextLeft(buttonMode);
    const int right = r.right() - 5;
    // The caption is bold only while a hint is shown and BoldCaption is on; otherwise it uses the
    // item font.
    const QFont captionFont = Bold(item->font, withHint && FMenu->BoldCaption());
    painter->setFont(captionFont);
    painter->setPen(ToQColor(enabled ? c.FontColor : c.FontDisabled));
    QRect captionRect;
    if (withHint) {
        // Example, 45-pixel item at top 0: caption rows 5..21, hint rows 22..44.
        captionRect = QRect(QPoint(left, r.top() + 5), QPoint(right, centre - 1));
    } else {
        // Without a hint, the caption starts half a line above the centre, so it sits vertically
        // centred.
        const int top = centre - QFontMetrics(captionFont).height() / 2;
        captionRect = QRect(QPoint(left, top), QPoint(right, r.bottom()));
    }
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
    painter->drawText(captionRect, flags, text.Caption);
    // The shortcut is right-aligned in the same rectangle as the caption, at the same top.
    if (!text.Shortcut.isEmpty())
        painter->drawText(captionRect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text.Shortcut);
    if (withHint) {
        painter->setFont(Bold(item->font, false));
        painter->setPen(ToQColor(enabled ? c.HintColor : c.FontDisabled));
        painter->drawText(QRect(QPoint(left, centre), QPoint(right, r.bottom())),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, hint);
    }
    // Exclusive (radio) items get no icon; others get a 32-pixel icon in button mode, else 16, 5
    // pixels in from the item's top-left corner.
    if (!item->icon.isNull() && item->checkType != QStyleOptionMenuItem::Exclusive) {
        const int side = buttonMode ? 32 : 16;
        item->icon.paint(painter, QRect(r.left() + 5, r.top() + 5, side, side), Qt::AlignCenter,
                         enabled ? QIcon::Normal : QIcon::Disabled);
    }
    painter->restore();
}
