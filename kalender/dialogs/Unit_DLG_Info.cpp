/*
 * Builds a borderless, fixed-size information window: a picture label covers the whole client
 * area, and white text labels and link labels sit on top of it. A 10 ms timer drives TInfoBlend,
 * and each Tick result either keeps going, stops the timer, or ends the dialog. The window's
 * opacity follows FBlend.Value(). OK, Escape (reject) and a close request all start the fade-out
 * instead of closing. Only when the fade reports Close are FFinished and done(Accepted) set, after
 * which reject and closeEvent pass through to QDialog. Mouse presses on the picture drag the
 * window, because it has no caption bar.
 */
#include "kalender/dialogs/Unit_DLG_Info.h"

#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoLinkLabel.h"
#include "controls/kit/ZelvoMailLabel.h"
#include "controls/kit/ZelvoUrlLabel.h"
#include "kalender/dialogs/DialogLook.h"
#include "platform/HelpWindow.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

namespace {
constexpr TColor InfoColor = 0xB79647;

// Plain-text format keeps the label strings from being read as rich text; the white text colour is
// set through the label's palette.
QLabel* InfoLabel(const QString& text, QWidget* parent, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setGeometry(geometry);
    return label;
}

// Pale yellow sets the links apart from the white texts on the blue picture.
void PlaceLink(TZelvoLinkLabel* link, const QRect& geometry)
{
    link->SetFontColor(0xA0F0FF);
    link->setGeometry(geometry);
}

// The link follows its label's text with one blank's room.
int RightOfText(const QLabel* label)
{
    // Uses the label's own font metrics, so the result moves with the dialog font: x of the label
    // plus the width of its text and one blank.
    return label->x() + label->fontMetrics().horizontalAdvance(label->text() + QLatin1Char(' '));
}
} // namespace

// The resource path is ":/" plus the name, read as JPEG. A missing resource still sets the empty
// pixmap on the label and returns false.
bool LoadJPGResource(QLabel* image, const QString& name)
{
    const QPixmap picture(QStringLiteral(":/") + name, "JPG");
    image->setPixmap(picture);
    return !picture.isNull();
}

TDLG_Info::TDLG_Info(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), FBlendTimer(new QTimer(this))
{
    setFixedSize(420, 300);
    SetDialogColor(this, InfoColor);
    setFont(KitFont(9));
    setWindowTitle(QStringLiteral("Information"));
    // Starts fully transparent; the blend timer raises the opacity from here.
    setWindowOpacity(0.0);

    Image_Screen = new QLabel(this);
    Image_Screen->setGeometry(0, 0, 420, 300);
    LoadJPGResource(Image_Screen, QStringLiteral("JPG_INFO"));
    // The picture fills the whole 420 × 300 dialog, so presses land on it, and eventFilter turns
    // them into window drags.
    Image_Screen->installEventFilter(this);

    Label_Version = InfoLabel(QStringLiteral("Version 1.3.1 (64-bit)"), this, QRect(99, 96, 200, 18));
    Label_BS = InfoLabel(QStringLiteral("Für Linux"), this, QRect(300, 96, 104, 18));
    Label_BS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1 = InfoLabel(QString(), this, QRect(20, 124, 384, 36));
    Label1->setWordWrap(true);

    Label6 = InfoLabel(QStringLiteral("Bitte lesen Sie auch die"), this, QRect(20, 168, 150, 18));
    ZelvoLinkLabel1 = new TZelvoLinkLabel(QStringLiteral("Lizenzvereinbarung"), this);
    // The link's x depends on Label6's text width, so it has to be placed after Label6 exists.
    PlaceLink(ZelvoLinkLabel1, QRect(RightOfText(Label6), 168, 150, 18));
    Label4 = InfoLabel(QStringLiteral("E-Mail:"), this, QRect(20, 190, 70, 18));
    ZelvoMailLabel1 = new TZelvoMailLabel(this);
    PlaceLink(ZelvoMailLabel1, QRect(90, 190, 220, 18));
    Label5 = InfoLabel(QStringLiteral("Internet:"), this, QRect(20, 212, 70, 18));
    ZelvoUrlLabel1 = new TZelvoUrlLabel(this);
    PlaceLink(ZelvoUrlLabel1, QRect(90, 212, 220, 18));

    Label_Notice = InfoLabel(QStringLiteral("© 2026 Zelvo Software. Alle Rechte vorbehalten."), this,
                             QRect(20, 270, 290, 18));
    Button_OK = new TVistaQuadButton(QStringLiteral("OK"), this);
    Button_OK->setToolTip(QStringLiteral("Fenster schließen"));
    Button_OK->SetDefault(true);
    Button_OK->SetCancel(true);
    Button_OK->setGeometry(324, 262, 80, 26);

    connect(Button_OK, &TVistaQuadButton::OnClick, this, &TDLG_Info::Button_OKClick);
    connect(ZelvoLinkLabel1, &TZelvoLinkLabel::clicked, this, [] { ShowHelpContext(1010); });

    FBlendTimer->setInterval(10);
    connect(FBlendTimer, &QTimer::timeout, this, &TDLG_Info::BlendTimerTimer);
    // This start runs the fade-in. The StopTimer step stops the timer, and Button_OKClick starts
    // it again for the fade-out.
    FBlendTimer->start();
}

TDLG_Info::~TDLG_Info() = default;

void TDLG_Info::BlendTimerTimer()
{
    // For StopTimer and Continue, the new Value is then applied as opacity; Close returns before
    // any opacity is set.
    switch (FBlend.Tick()) {
    case TInfoBlend::TStep::StopTimer:
        FBlendTimer->stop();
        break;
    case TInfoBlend::TStep::Close:
        // Ends by the count of steps, not by what the desktop made of the opacity.
        FBlendTimer->stop();
        FFinished = true;
        done(QDialog::Accepted);
        return;
    case TInfoBlend::TStep::Continue:
        break;
    }
    // Maps the blend value onto Qt's 0.0–1.0 opacity: 255 gives 1.0, 0 gives 0.0.
    setWindowOpacity(FBlend.Value() / 255.0);
}

void TDLG_Info::Button_OKClick()
{
    FBlend.StartFadeOut();
    // Restarting is needed because the timer was stopped once the fade-in ended.
    FBlendTimer->start();
}

void TDLG_Info::reject()
{
    // Before the fade has finished, Escape only starts the fade-out; the later done() call sets
    // FFinished first, so this branch then closes normally.
    if (FFinished)
        return QDialog::reject();
    Button_OKClick();
}

void TDLG_Info::closeEvent(QCloseEvent* event)
{
    if (FFinished)
        return QDialog::closeEvent(event);
    // Ignoring the request keeps the window open while it fades; the Close step ends it through
    // done().
    event->ignore();
    Button_OKClick();
}

bool TDLG_Info::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only press, move and release on the picture are handled here; everything else goes to the
    // base filter unchanged.
    if (watched != Image_Screen
        || (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return QDialog::eventFilter(watched, event);
    // Only mouse events reach this point: any other event is no QMouseEvent.
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            break;
        // The window system moves the window as by its caption bar; where it cannot, we follow
        // the mouse ourselves.
        FDragging = !(windowHandle() && windowHandle()->startSystemMove());
        // The grab point is kept for manual moves. Example: frame at (100,100) and press at
        // (150,120) give offset (50,20), so a later mouse position of (300,200) moves the window
        // to (250,180).
        FDragOffset = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
        // The press is consumed whether the system move took over or manual dragging was switched
        // on.
        return true;
    case QEvent::MouseMove:
        // Moves only during a manual drag while the left button is still held.
        if (FDragging && (mouse->buttons() & Qt::LeftButton)) {
            move(mouse->globalPosition().toPoint() - FDragOffset);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // Release ends a manual drag; the event is still passed on.
        FDragging = false;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
