#pragma once
// A panel painted with a two-colour gradient, optional edge lines, a picture and a caption. It
// can also show today's date, the calendar week and the time at its right end ("Montag, 05. Mai
// 2025  (19. KW)  14:30 Uhr"), checked once a second so the minute and, at midnight, the date and
// week change on their own.
#include "controls/kit/KitColors.h"

#include <QDateTime>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QTimer;

enum class TGradStyle { gsBLUE, gsYELLOW, gsGREEN, gsRED, gsGRAY, gsSILVER, gsSAPHIR, gsDARKBLUE, gsORANGE,
                        gsDARKGREEN, gsDARKGRAY, gsDEFAULT };
enum class TGradOrientation { goLeftToRigth, goRightToLeft, goTopToBottom, goBottomToTop };
enum class TOrientation { oLeft, oCenter, oRight };

// The status text for a moment; each part only when asked for.
QString GradPanelStatusText(const QDateTime& now, bool showDate, bool showKW, bool showTime);
// Top-left corner of the status text: 4 pixels from the right edge, 1 pixel above centred.
constexpr QPoint StatusTextTopLeft(QSize panel, int textWidth, int xHeight)
{
    return {panel.width() - textWidth - 4, panel.height() / 2 - xHeight / 2 - 1};
}

class TVistaGradPanel : public QWidget {
    Q_OBJECT
public:
    explicit TVistaGradPanel(QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    // The panel's font and its colour (the caption's and the status text's).
    QFont Font() const { return FFont; }
    void SetFont(const QFont& font);
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor value);
    TGradStyle GradStyle() const { return FGradStyle; }
    void SetGradStyle(TGradStyle value);
    TGradOrientation GradOrientation() const { return FGradOrientation; }
    void SetGradOrientation(TGradOrientation value);
    TOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TOrientation value);
    void SetLines(bool left, bool right, bool top, bool bottom);
    bool LeftLine() const { return FLeftLine; }
    bool RightLine() const { return FRightLine; }
    bool TopLine() const { return FTopLine; }
    bool ButtomLine() const { return FButtomLine; }
    TColor StartColor() const { return FStartColor; }
    TColor EndColor() const { return FEndColor; }
    TColor LineColor() const { return FLineColor; }
    // Stored only; gsDEFAULT paints with them.
    void SetColors(TColor startColor, TColor endColor, TColor lineColor);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool WordBreak() const { return FWordBreak; }
    void SetWordBreak(bool value);
    QPixmap PicIdle() const { return FPicIdle; }
    void SetPicIdle(const QPixmap& picture);
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool value);

    bool ShowDate() const { return FShowDate; }
    void SetShowDate(bool value);
    bool ShowTime() const { return FShowTime; }
    void SetShowTime(bool value);
    bool ShowKW() const { return FShowKW; }
    void SetShowKW(bool value);
    bool ClockRunning() const;

    // Where "now" comes from (the system clock when empty); for tests and a pinned program clock.
    void SetNowProvider(std::function<QDateTime()> provider);
    // The status text as now painted; empty while none of date, week and time is shown.
    QString StatusText() const;
    // The once-a-second check: repaints when the time (to the second) or the date moved on.
    void CheckClock();

    // Start, end and line colour the panel paints with.
    KitColor::TGradColors PaintColors() const;

protected:
    void paintEvent(QPaintEvent* event) override;

signals:
    void OnClick();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QDateTime Now() const;
    void ClockSettingChanged();
    void ApplyAutoSize();
    int ContentWidth() const;

    QString FCaption = QStringLiteral("VistaGradPanel");
    QFont FFont;
    TColor FFontColor = KitColor::Black;
    TGradStyle FGradStyle = TGradStyle::gsBLUE;
    TGradOrientation FGradOrientation = TGradOrientation::goLeftToRigth;
    TOrientation FOrientation = TOrientation::oLeft;
    bool FLeftLine = false, FRightLine = false, FTopLine = false, FButtomLine = false;
    TColor FStartColor = KitColor::GradPanel::StartColor;
    TColor FEndColor = KitColor::GradPanel::EndColor;
    TColor FLineColor = KitColor::GradPanel::LineColor;
    bool FAutoSize = false;
    bool FWordBreak = false;
    bool FShowCaption = true;
    QPixmap FPicIdle;
    bool FShowDate = false, FShowTime = false, FShowKW = false;
    QTimer* FTimer;
    QDateTime FLastSeen;
    std::function<QDateTime()> FNow;
};
