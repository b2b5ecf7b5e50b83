/*
 * Builds a fixed-width notice window whose height follows its word-wrapped message, with a bottom
 * panel holding a "do not show again" check box and OK. The constructor creates the widgets, then
 * LayoutMessage measures the text with MeasureRect, paints it into a pixmap, and sizes and centres
 * the window. Only after that is the check box set from the caller's flag. ShowCheckMessage runs
 * the dialog modally and hands back the box's state, and ShowSerienHinweis stores that state in
 * the settings, so a ticked box stops every later showing.
 */
#include "kalender/dialogs/Unit_DLG_CheckMessage.h"

#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/VistaQuadCheckBox.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/DialogLook.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {
constexpr TColor MessageColor = 0xFEFDFB;
constexpr int Margin = 16;
// With ClientWidth 425 and Margin 16 this gives 425 − 32 − 16 = 377 pixels, the picture width the
// header states.
constexpr int TextWidth = TDLG_CheckMessage::ClientWidth - 2 * Margin - Margin; // 16 … width − 32

QRect MeasureRect(const QFontMetrics& metrics, const QString& message)
{
    // Word-wrapped, no mnemonic prefixes; the rectangle grows or shrinks to the text's height.
    return metrics.boundingRect(QRect(Margin, Margin, TextWidth, 100 - Margin), Qt::TextWordWrap, message);
}
} // namespace

int CheckMessageTextHeight(const QFontMetrics& metrics, const QString& message)
{
    // Uses the same measuring as LayoutMessage, so the height reported here is the height the
    // picture gets.
    return MeasureRect(metrics, message).height();
}

TDLG_CheckMessage::TDLG_CheckMessage(QWidget* parent, const QString& caption, const QString& message, bool noMessage)
    : QDialog(parent)
{
    setWindowTitle(caption);
    setFont(KitFont(10));
    SetDialogColor(this, MessageColor);

    Image_Message = new QLabel(this);
    Panel_Bottom = new QWidget(this);
    SetDialogColor(Panel_Bottom, DialogColor);
    CheckBox_NoMessage = new TVistaQuadCheckBox(QStringLiteral("Diese Meldung nicht mehr zeigen"), Panel_Bottom);
    CheckBox_NoMessage->SetCheckSymbol(TCheckSymbol::sCross);
    Button_OK = new TVistaQuadButton(QStringLiteral(" OK"), Panel_Bottom);
    Button_OK->SetDefault(true);
    Button_OK->SetCancel(true);
    connect(Button_OK, &TVistaQuadButton::OnClick, this, &QDialog::accept);

    LayoutMessage(message);
    CheckBox_NoMessage->SetChecked(noMessage);
}

void TDLG_CheckMessage::LayoutMessage(const QString& message)
{
    const QFontMetrics metrics(font());
    const QRect text = MeasureRect(metrics, message);
    // Text height plus the bottom panel plus a margin above and below; 60 pixels of text gives 60
    // + 49 + 32 = 141.
    const int height = text.height() + BottomHeight + 2 * Margin;
    setFixedSize(ClientWidth, height);

    // The text is drawn into a picture, so nothing in it is read as markup or a mnemonic.
    QPixmap picture(TextWidth, text.height());
    picture.fill(ToQColor(MessageColor));
    QPainter painter(&picture);
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, TextWidth, text.height()), Qt::TextWordWrap, message);
    painter.end();
    Image_Message->setPixmap(picture);
    Image_Message->setGeometry(Margin, Margin, TextWidth, text.height());

    Panel_Bottom->setGeometry(0, height - BottomHeight, ClientWidth, BottomHeight);
    // Centres a 15-pixel-high box in the 49-pixel panel: (49 − 15) / 2 = 17.
    CheckBox_NoMessage->move(Margin, (BottomHeight - 15) / 2);
    // Likewise (49 − 26) / 2 = 11 for the button, whose left edge is 425 − 16 − 80 = 329.
    Button_OK->setGeometry(ClientWidth - Margin - 80, (BottomHeight - 26) / 2, 80, 26);

    // Centres on the parent's screen, or else the primary one; with no screen at all the window
    // keeps Qt's placement.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        move(area.left() + area.width() / 2 - width() / 2, area.top() + area.height() / 2 - height / 2);
    }
}

bool TDLG_CheckMessage::GetNoMessageCheck() const
{
    return CheckBox_NoMessage->Checked();
}

bool ShowCheckMessage(const QString& caption, const QString& message, bool noMessage)
{
    TDLG_CheckMessage dialog(QApplication::activeWindow(), caption, message, noMessage);
    dialog.exec();
    // The box is read after exec returns, however the dialog was closed, whether by OK or by
    // Escape through SetCancel.
    return dialog.GetNoMessageCheck();
}

QString SerienHinweisText()
{
    return QStringLiteral("Sie bearbeiten einen Wiederholungstermin! Jede Änderung wirkt sich auf sämtliche Termine "
                          "dieser Wiederholung aus.\n\nBitte lesen Sie in der Hilfe, wie bei Änderungen dieser "
                          "Termine vorzugehen ist.");
}

void ShowSerienHinweis(TKalenderSettings& settings)
{
    if (settings.NoSerienHinweis)
        return;
    // The box starts unticked, and only a ticked box sets the flag, which makes the early return
    // above skip every later call.
    settings.NoSerienHinweis = ShowCheckMessage(QStringLiteral("Hinweis"), SerienHinweisText(), false);
}
