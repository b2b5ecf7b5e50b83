#pragma once
// Item size and painting of the ribbon pop-up menu, as a proxy over the application's style.
#include <QProxyStyle>
#include <QSize>

class QFont;
class TZelvoRibbonPopupMenu;

struct TPopupItemMetrics {
    int CaptionWidth = 0; // bold (or regular) caption without the "&"
    int ShortcutWidth = 0; // 0 without a shortcut
    int HintWidth = 0; // 0 when hints are off or the hint is blank
    int CaptionHeight = 0;
    int HintHeight = 0;
};

// Width = the wider of caption (+ shortcut + 8) and hint, + 55 in button mode (+ 38 without);
// height 45 in button mode, otherwise caption + hint height + 10.
QSize PopupItemSize(const TPopupItemMetrics& metrics, bool menuButtonMode);
// Left edge of the text and of the separator line inside an item.
constexpr int PopupTextLeft(bool menuButtonMode) { return menuButtonMode ? 45 : 28; }
// Right edge of the check column.
constexpr int PopupCheckRight(bool menuButtonMode) { return menuButtonMode ? 42 : 26; }
inline constexpr QSize PopupSeparatorSize{10, 4};

class TZelvoRibbonPopupMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit TZelvoRibbonPopupMenuStyle(TZelvoRibbonPopupMenu* menu);

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

private:
    TZelvoRibbonPopupMenu* FMenu;
};
