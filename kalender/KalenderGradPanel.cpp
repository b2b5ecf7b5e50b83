/*
 * Paints a gradient strip with optional edge lines, a left-aligned caption and, when the status
 * display is on, a right-aligned date text. A one-second timer runs only while the status display
 * is on. It calls CheckClock, which repaints only when the text has changed. Each setter stores
 * its values and schedules a repaint.
 */
#include "kalender/KalenderGradPanel.h"

#include "controls/calendar/KalenderClock.h"
#include "controls/kit/ColorConv.h"
#include "controls/kit/ListItemPainting.h"
#include "controls/kit/KitFont.h"
#include "kalender/KalenderNavigation.h"

#include <QPainter>
#include <QTimer>

TKalenderGradPanel::TKalenderGradPanel(const QString& caption, QWidget* parent)
    : QWidget(parent), FCaption(caption), FTimer(new QTimer(this))
{
    setFont(KitFont(10));
    setFixedHeight(21);
    // paintEvent fills the whole rectangle with the gradient, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, &TKalenderGradPanel::CheckClock);
}

void TKalenderGradPanel::SetCaption(const QString& caption)
{
    FCaption = caption;
    update();
}

void TKalenderGradPanel::SetColors(TColor startColor, TColor endColor, TColor lineColor, TColor fontColor)
{
    FStartColor = startColor;
    FEndColor = endColor;
    FLineColor = lineColor;
    FFontColor = fontColor;
    update();
}

void TKalenderGradPanel::SetVertical(bool value)
{
    FVertical = value;
    update();
}

void TKalenderGradPanel::SetLines(bool left, bool right, bool top, bool bottom)
{
    FLeftLine = left;
    FRightLine = right;
    FTopLine = top;
    FBottomLine = bottom;
    update();
}

void TKalenderGradPanel::SetShowStatus(bool value)
{
    FShowStatus = value;
    if (value) {
        // Clearing the text first means the immediate CheckClock cannot match the old text. The
        // status therefore shows at once instead of after the first tick.
        FStatusText.clear();
        CheckClock();
        FTimer->start();
    } else {
        FTimer->stop();
    }
    update();
}

void TKalenderGradPanel::CheckClock()
{
    const QString text = StatusDateText(KalenderNow());
    if (text == FStatusText)
        return;
    FStatusText = text;
    update();
}

void TKalenderGradPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    if (FVertical)
        FillVerticalGradient(p, r, FStartColor, FEndColor);
    else
        FillHorizontalGradient(p, r, FStartColor, FEndColor);

    p.setPen(ToQColor(FLineColor));
    if (FLeftLine)
        p.drawLine(0, 0, 0, height() - 1);
    if (FRightLine)
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    if (FTopLine)
        p.drawLine(0, 0, width() - 1, 0);
    if (FBottomLine)
        p.drawLine(0, height() - 1, width() - 1, height() - 1);

    p.setFont(font());
    p.setPen(ToQColor(FFontColor));
    const QFontMetrics fm(font());
    int right = width() - 4;
    if (FShowStatus && !FStatusText.trimmed().isEmpty()) {
        const QSize text(fm.horizontalAdvance(FStatusText), fm.height());
        const QPoint at = StatusTextTopLeft(size(), text);
        p.drawText(QRect(at, text), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FStatusText);
        // The caption stops 8 pixels before the status text. For example, at width 300 with a
        // 120-pixel text, the status starts at x 176 and the caption's right edge is at 168.
        right = at.x() - 8;
    }
    // std::max keeps the caption rectangle's width from going negative when the status text
    // reaches past x 8.
    p.drawText(QRect(4, 2, std::max(0, right - 4), height() - 4), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               FCaption);
}
