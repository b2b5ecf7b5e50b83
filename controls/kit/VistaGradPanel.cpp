/*
 * Paints a gradient panel with optional edge lines, a picture keyed transparent on its top-left
 * pixel, a caption and a right-aligned status text of date, calendar week and time. Setters store
 * a field and request a repaint, and they re-run ApplyAutoSize when the field feeds the size.
 * paintEvent reads everything afresh through PaintColors and StatusText. The clock flags decide in
 * ClockSettingChanged whether the one-second timer runs; CheckClock moves FLastSeen forward.
 * StatusText formats FLastSeen, never the live clock, so the text changes only when CheckClock or
 * a settings change refreshes it.
 */
#include "controls/kit/VistaGradPanel.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/ListItemPainting.h"
#include "store/FormatSettings.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

// Each part after the date starts with two spaces, so with the date off the text begins with
// spaces. Callers test the trimmed text only to see whether anything is shown; widths and drawing
// use it untrimmed.
QString GradPanelStatusText(const QDateTime& now, bool showDate, bool showKW, bool showTime)
{
    QString text;
    if (showDate)
        text += FormatDateTime(QStringLiteral("dddd, dd. mmmm yyyy"), now.date());
    if (showKW)
        text += QStringLiteral("  (%1. KW)").arg(now.date().weekNumber());
    if (showTime)
        text += QStringLiteral("  ") + FormatDateTime(QStringLiteral("hh:nn"), now.time()) + QStringLiteral(" Uhr");
    return text;
}

// The timer is created here but not started; it runs only once a clock flag is set.
// WA_OpaquePaintEvent fits because paintEvent begins by filling rect() with the gradient.
TVistaGradPanel::TVistaGradPanel(QWidget* parent) : QWidget(parent), FTimer(new QTimer(this))
{
    FFont = KitNamedFont(QStringLiteral("MS Sans Serif"), 9, true);
    resize(100, 18);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, &TVistaGradPanel::CheckClock);
}

void TVistaGradPanel::SetCaption(const QString& value)
{
    FCaption = value;
    ApplyAutoSize();
    update();
}

void TVistaGradPanel::SetFont(const QFont& font)
{
    FFont = font;
    ApplyAutoSize();
    update();
}

void TVistaGradPanel::SetFontColor(TColor value)
{
    FFontColor = value;
    update();
}

void TVistaGradPanel::SetGradStyle(TGradStyle value)
{
    FGradStyle = value;
    update();
}

void TVistaGradPanel::SetGradOrientation(TGradOrientation value)
{
    FGradOrientation = value;
    update();
}

void TVistaGradPanel::SetOrientation(TOrientation value)
{
    FOrientation = value;
    update();
}

void TVistaGradPanel::SetLines(bool left, bool right, bool top, bool bottom)
{
    FLeftLine = left;
    FRightLine = right;
    FTopLine = top;
    FButtomLine = bottom;
}

void TVistaGradPanel::SetColors(TColor startColor, TColor endColor, TColor lineColor)
{
    FStartColor = startColor;
    FEndColor = endColor;
    FLineColor = lineColor;
}

void TVistaGradPanel::SetAutoSize(bool value)
{
    FAutoSize = value;
    ApplyAutoSize();
    update();
}

void TVistaGradPanel::SetWordBreak(bool value)
{
    FWordBreak = value;
    update();
}

void TVistaGradPanel::SetPicIdle(const QPixmap& picture)
{
    FPicIdle = picture;
    if (!FPicIdle.isNull()) {
        // The top-left pixel's colour is transparent, as in the classic bitmaps.
        const QImage image = FPicIdle.toImage();
        FPicIdle.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, 0), Qt::MaskInColor)));
    }
    // The picture's height and width enter the auto size, so a new picture can grow or shrink the
    // panel.
    ApplyAutoSize();
    update();
}

void TVistaGradPanel::SetShowCaption(bool value)
{
    FShowCaption = value;
    update();
}

void TVistaGradPanel::SetShowDate(bool value)
{
    if (value == FShowDate)
        return;
    FShowDate = value;
    ClockSettingChanged();
}

void TVistaGradPanel::SetShowTime(bool value)
{
    if (value == FShowTime)
        return;
    FShowTime = value;
    ClockSettingChanged();
}

void TVistaGradPanel::SetShowKW(bool value)
{
    if (value == FShowKW)
        return;
    FShowKW = value;
    ClockSettingChanged();
}

bool TVistaGradPanel::ClockRunning() const
{
    return FTimer->isActive();
}

// Any clock flag on starts or restarts the timer and takes a fresh FLastSeen at once, so the new
// text shows on the next paint rather than up to a second later. All flags off stops it. The
// setters skip this call when the flag did not change.
void TVistaGradPanel::ClockSettingChanged()
{
    if (FShowDate || FShowTime || FShowKW) {
        FLastSeen = Now();
        FTimer->start();
    } else {
        FTimer->stop();
    }
    update();
}

void TVistaGradPanel::SetNowProvider(std::function<QDateTime()> provider)
{
    FNow = std::move(provider);
    // The new source is read at once so StatusText reflects it; the timer is not started here,
    // since only the show flags control it.
    FLastSeen = Now();
    update();
}

QDateTime TVistaGradPanel::Now() const
{
    return FNow ? FNow() : QDateTime::currentDateTime();
}

QString TVistaGradPanel::StatusText() const
{
    if (!(FShowDate || FShowTime || FShowKW))
        return {};
    return GradPanelStatusText(FLastSeen, FShowDate, FShowKW, FShowTime);
}

void TVistaGradPanel::CheckClock()
{
    // Milliseconds are ignored: two readings within the same second count as no change.
    const QDateTime now = Now();
    // Seconds count, so a shown clock repaints once a second and never misses a minute.
    if (now.date() == FLastSeen.date() && now.time().second() == FLastSeen.time().second()
        && now.time().minute() == FLastSeen.time().minute() && now.time().hour() == FLastSeen.time().hour())
        return;
    FLastSeen = now;
    update();
}

KitColor::TGradColors TVistaGradPanel::PaintColors() const
{
    // Only gsDEFAULT uses the colours stored by SetColors; any other style picks a fixed entry
    // indexed by its position in TGradStyle.
    if (FGradStyle == TGradStyle::gsDEFAULT)
        return {FStartColor, FEndColor, FLineColor};
    return KitColor::GradPanel::Styles[int(FGradStyle)];
}

int TVistaGradPanel::ContentWidth() const
{
    const QFontMetrics fm(FFont);
    // Caption and status widths are summed as if on one line; the status counts only when it holds
    // more than spaces.
    int width = FShowCaption ? fm.horizontalAdvance(FCaption) : 0;
    const QString status = StatusText();
    if (!status.trimmed().isEmpty())
        width += fm.horizontalAdvance(status);
    return width;
}

void TVistaGradPanel::ApplyAutoSize()
{
    if (!FAutoSize)
        return;
    const QFontMetrics fm(FFont);
    const bool picture = !FPicIdle.isNull();
    // Example: font height 13 and a 16 x 16 picture give h = max(16, 13) + 4 = 20 and w = content
    // + 32; without a picture, h = 17 and w = content + 10.
    const int h = (picture ? std::max(FPicIdle.height(), fm.height()) : fm.height()) + 4;
    const int w = ContentWidth() + (picture ? FPicIdle.width() + 16 : 10);
    resize(w, h);
}

void TVistaGradPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const KitColor::TGradColors colors = PaintColors();
    const QRect r = rect();
    switch (FGradOrientation) {
    case TGradOrientation::goLeftToRigth: FillHorizontalGradient(painter, r, colors.Start, colors.End); break;
    case TGradOrientation::goRightToLeft: FillHorizontalGradient(painter, r, colors.End, colors.Start); break;
    case TGradOrientation::goTopToBottom: FillVerticalGradient(painter, r, colors.Start, colors.End); break;
    case TGradOrientation::goBottomToTop: FillVerticalGradient(painter, r, colors.End, colors.Start); break;
    }
    // Pen width 0 draws one-pixel cosmetic lines on the outermost rows and columns, over the
    // gradient.
    painter.setPen(QPen(ToQColor(colors.Line), 0));
    const int w = width();
    const int h = height();
    if (FLeftLine)
        painter.drawLine(0, 0, 0, h - 1);
    if (FRightLine)
        painter.drawLine(w - 1, 0, w - 1, h - 1);
    if (FTopLine)
        painter.drawLine(0, 0, w - 1, 0);
    if (FButtomLine)
        painter.drawLine(0, h - 1, w - 1, h - 1);

    int textLeft = 4;
    if (!FPicIdle.isNull()) {
        // The picture is centred vertically at x = 3, and text then starts 3 pixels past its right
        // edge.
        painter.drawPixmap(3, h / 2 - FPicIdle.height() / 2, FPicIdle);
        textLeft = FPicIdle.width() + 6;
    }
    painter.setFont(FFont);
    painter.setPen(ToQColor(FFontColor));
    const QFontMetrics fm(FFont);
    const QString status = StatusText();
    if (!status.trimmed().isEmpty()) {
        // Example: a 200 x 18 panel with a 100-pixel text of height 13 gives the corner (96, 9 - 6
        // - 1 = 2).
        const QPoint at = StatusTextTopLeft(size(), fm.horizontalAdvance(status), fm.height());
        painter.drawText(QRect(at, QSize(fm.horizontalAdvance(status) + 1, fm.height())),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, status);
    }
    if (FShowCaption) {
        int flags = FWordBreak ? Qt::TextWordWrap : Qt::TextSingleLine;
        flags |= FOrientation == TOrientation::oCenter ? Qt::AlignHCenter
               : FOrientation == TOrientation::oRight  ? Qt::AlignRight
                                                       : Qt::AlignLeft;
        // A single line sits in the middle, one row below the status text; wrapped text starts at the top.
        flags |= FWordBreak ? Qt::AlignTop : Qt::AlignVCenter;
        // QRect from two inclusive corners leaves 4 pixels of margin on the right and 2 above and
        // below.
        painter.drawText(QRect(QPoint(textLeft, 2), QPoint(w - 4 - 1, h - 2 - 1)), flags, FCaption);
    }
}

void TVistaGradPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Only a left-button release whose point lies inside the panel raises OnClick, after the base
    // handler has run.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit OnClick();
}
