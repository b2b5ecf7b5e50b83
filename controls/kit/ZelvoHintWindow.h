#pragma once
// The styled hint window: a frameless tool-tip window with a rounded gradient face. The text is
// always plain text ("<b>x" shows as written); CR LF and a lone CR become line breaks.
#include "controls/kit/KitColors.h"

#include <QWidget>

class QScreen;

enum class THintStyle { hsSilver, hsBlack, hsOffice2010, hsWindows7, hsSymphony };

class TZelvoHintWindow : public QWidget {
    Q_OBJECT
public:
    explicit TZelvoHintWindow(QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& text);
    THintStyle HintStyle() const { return FHintStyle; }
    void SetHintStyle(THintStyle style);
    TColor HintColor1() const { return FHintColor1; }
    TColor HintColor2() const { return FHintColor2; }
    TColor HintLineColor() const { return FHintLineColor; }
    TColor HintFontColor() const { return FHintFontColor; }
    void SetHintColor1(TColor value) { FHintColor1 = value; update(); }
    void SetHintColor2(TColor value) { FHintColor2 = value; update(); }
    void SetHintLineColor(TColor value) { FHintLineColor = value; update(); }
    void SetHintFontColor(TColor value) { FHintFontColor = value; update(); }

    // The window's size for a text, and where the text goes inside it.
    QSize CalcHintSize(const QString& text) const;
    QRect TextRect(const QString& text) const;

    // Shows the text at the rectangle's top-left, moved fully onto the screen (the anchor's, or
    // the one under the point), without taking the focus.
    void ActivateHint(const QRect& rect, const QString& text, QScreen* screen = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString FCaption;
    THintStyle FHintStyle = THintStyle::hsSilver;
    TColor FHintColor1 = KitColor::Hint::Color1;
    TColor FHintColor2 = KitColor::Hint::Color2;
    TColor FHintLineColor = KitColor::Hint::Line;
    TColor FHintFontColor = KitColor::Hint::Font;
};

// The hint text as shown: line breaks of any kind become "\n".
QString HintPlainText(const QString& text);

// Top-left of a window of the size wanted at the point, moved so that it lies on the desktop:
// up from the bottom, left from the right, then down to the top and right to the left edge.
QPoint PlaceOnDesktop(QPoint at, QSize size, const QRect& desktop);

// The hint font: the menu font's face, 9 pt.
QFont HintFont();
