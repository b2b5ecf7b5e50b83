/*
 * Builds the reminder window by hand: a background picture, a close button, and a list and a
 * detail panel that share one rectangle, with only one of them shown at a time. Each list item
 * owns a copy of its TRemData. The ShowDetails path fills the panel from the selected entry and
 * the database. An application-wide event filter sends Escape, Enter on the list and double-clicks
 * on the list to the handler methods.
 */
#include "reminder/DLG_Nudora.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "controls/kit/ZelvoDsgMemo.h"
#include "controls/kit/ZelvoLinkLabel.h"
#include "reminder/ReminderDetails.h"
#include "reminder/ReminderItemPainter.h"
#include "reminder/ReminderSelection.h"
#include "reminder/ScreenImage.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <memory>

namespace {

// The label is a child of `parent`, which owns it; the caller only sets its name.
QLabel* MakeLabel(const QString& caption, const QRect& place, bool bold, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText); // titles are shown as typed: no markup, '&' stays '&'
    label->setFont(KitFont(10, bold));
    label->setGeometry(place);
    return label;
}

} // namespace

TDLG_Nudora::TDLG_Nudora(TSQLiteDatabase* database, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FDatabase(database)
{
    setObjectName(QStringLiteral("DLG_Nudora"));
    setWindowTitle(QString::fromUtf8(NudoraTitle));
    setWindowIcon(QIcon(QStringLiteral(":/nudora/nudora-icon-64.png")));
    setFixedSize(420, 300);
    setFont(KitFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(0xF0F0F0));
    setPalette(pal);
    setAutoFillBackground(true);

    FImage = new TScreenImage(QPixmap(QStringLiteral(":/nudora/nudora-background.png")), this);
    FImage->setObjectName(QStringLiteral("Image_Screen"));
    FImage->setGeometry(0, 0, 420, 300);

    // Created in the form's tab order: the button first, then the list.
    FButtonClose = new TVistaQuadButton(QStringLiteral("OK"), this);
    FButtonClose->setObjectName(QStringLiteral("Button_Close"));
    FButtonClose->setGeometry(160, 257, 100, 24);
    FButtonClose->setFont(KitFont());
    // Blue, square, without frame; Enter on the focused button clicks it.
    FButtonClose->SetShowFrame(false);
    FButtonClose->SetRoundEdge(false);
    connect(FButtonClose, &TVistaQuadButton::OnClick, this, [this] { Button_CloseClick(); });

    FListBox = new TZelvoDsgListBox(this);
    FListBox->setObjectName(QStringLiteral("ListBox_Erinnerung"));
    FListBox->setGeometry(20, 88, 380, 153);
    FListBox->SetListStyle(TDSGStyle::dsWindows7);
    // The entry can be null; PaintReminderItem then draws the placeholder text in black.
    FListBox->SetOnDrawItem([this](QPainter& painter, int index, const QRect& rect, TOwnerDrawState state) {
        PaintReminderItem(painter, rect, state, FListBox->ItemObjectAs<TRemData>(index));
    });
    // Double-clicks arrive at the viewport, not at the list widget itself, so the filter is
    // installed there.
    FListBox->viewport()->installEventFilter(this);

    FPanel = new QFrame(this);
    FPanel->setObjectName(QStringLiteral("Panel_TerminInfo"));
    // Same rectangle as the list: the detail view replaces the list in place.
    FPanel->setGeometry(20, 88, 380, 153);
    FPanel->setFrameShape(QFrame::NoFrame);
    FPanel->setAutoFillBackground(true);
    QPalette white = FPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    FPanel->setPalette(white);

    FLabelDatum = MakeLabel(QStringLiteral("Datum/Zeit:"), QRect(16, 11, 350, 18), false, FPanel);
    FLabelDatum->setObjectName(QStringLiteral("Label_Datum"));
    FLabelBezeichnung = MakeLabel(QStringLiteral("Bezeichnung:"), QRect(16, 35, 350, 18), true, FPanel);
    FLabelBezeichnung->setObjectName(QStringLiteral("Label_Bezeichnung"));

    FMemo = new TZelvoDsgMemo(FPanel);
    FMemo->setObjectName(QStringLiteral("Memo_Beschreibung"));
    FMemo->setGeometry(16, 59, 350, 54);
    FMemo->setReadOnly(true);
    FMemo->setFocusPolicy(Qt::NoFocus);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    FLinkClose = new TZelvoLinkLabel(QStringLiteral("Zurück zur Übersicht"), FPanel);
    FLinkClose->SetFontColor(0x77561E);
    FLinkClose->setObjectName(QStringLiteral("LinkLabel_CloseInfo"));
    FLinkClose->setGeometry(245, 125, 120, 16);
    connect(FLinkClose, &TZelvoLinkLabel::clicked, this, [this] { LinkLabel_CloseInfoClick(); });

    // The window opens on the list; the panel is shown only by ShowDetails.
    FPanel->hide();
    FButtonClose->setFocus();

    // A filter on the application sees the events of every object in the program, so eventFilter
    // acts only on widgets inside this window.
    qApp->installEventFilter(this);
}

TDLG_Nudora::~TDLG_Nudora()
{
    // Clearing the list frees the entries its items own.
    ClearEntries();
}

bool TDLG_Nudora::LoadReminders(const QDate& today, int region)
{
    // Without a database the list is still emptied.
    SetEntries(FDatabase ? SelectDueReminders(*FDatabase, today, region) : std::vector<TRemData>());
    return EntryCount() > 0;
}

void TDLG_Nudora::SetEntries(const std::vector<TRemData>& entries)
{
    // Painting is held off while the list fills, so it repaints once and not once per item.
    FListBox->setUpdatesEnabled(false);
    ClearEntries();
    for (const TRemData& entry : entries)
        FListBox->AddItem(RemItemText(entry), std::make_unique<TRemData>(entry));
    FListBox->setUpdatesEnabled(true);
}

void TDLG_Nudora::ClearEntries()
{
    FListBox->clear(); // the items own their entries
}

int TDLG_Nudora::EntryCount() const
{
    return FListBox->count();
}

bool TDLG_Nudora::HasSelectedEntry() const
{
    const int index = FListBox->ItemIndex();
    const QListWidgetItem* item = index >= 0 ? FListBox->item(index) : nullptr;
    // A current index alone is not enough: the item must also be selected and carry an entry.
    // Otherwise ShowDetails does nothing.
    return item && item->isSelected() && FListBox->ItemObjectAs<TRemData>(index);
}

void TDLG_Nudora::ShowDetails()
{
    if (!HasSelectedEntry())
        return;
    const TRemData& entry = *FListBox->ItemObjectAs<TRemData>(FListBox->ItemIndex());
    QPalette pal = FLabelBezeichnung->palette();
    // The title is drawn in the appointment's colour, taken from the list entry and not from the
    // database.
    pal.setColor(QPalette::WindowText, ToQColor(entry.Farbe));
    FLabelBezeichnung->setPalette(pal);
    FLabelDatum->setText(RemDetailDateLine(entry));
    try {
        if (FDatabase) {
            // A deleted appointment comes back with Found false and empty texts, which then
            // replace the labels' texts.
            if (const auto details = ReadRemDetails(*FDatabase, entry.Termin_ID)) {
                FLabelBezeichnung->setText(details->Bezeichnung);
                FMemo->setPlainText(details->Beschreibung);
            }
        }
    } catch (const ESQLiteException& e) {
        // The window stays in the view it had.
        ShowError(e.Message());
        return;
    }
    // The list and panel are swapped only after the read has succeeded.
    FListBox->hide();
    FPanel->show();
}

bool TDLG_Nudora::DetailsVisible() const
{
    return !FPanel->isHidden();
}

void TDLG_Nudora::CenterOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(), size());
    // The primary screen's available geometry leaves out desktop panels. On 1920 x 1040 the centre
    // is about (960, 520), so the 420 x 300 window moves to about (750, 370).
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

bool TDLG_Nudora::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Escape is tried first, so it works whichever control has focus.
            if (FormKeyDown(key))
                return true;
            // Enter opens the details only while the list itself has focus; elsewhere the key goes
            // on to the focused control, such as the button.
            if (widget == FListBox && ListBox_ErinnerungKeyDown(key))
                return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == FListBox->viewport()) {
        ListBox_ErinnerungDblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TDLG_Nudora::FormKeyDown(int key)
{
    if (key != Qt::Key_Escape)
        return false;
    // Escape closes the detail view first; a second Escape closes the window.
    if (DetailsVisible())
        LinkLabel_CloseInfoClick();
    else
        Button_CloseClick();
    return true;
}

bool TDLG_Nudora::ListBox_ErinnerungKeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    ShowDetails();
    return true;
}

void TDLG_Nudora::ListBox_ErinnerungDblClick()
{
    ShowDetails();
}

void TDLG_Nudora::LinkLabel_CloseInfoClick()
{
    FPanel->hide();
    FListBox->show();
    // Focus goes back to the list only when the list is enabled.
    if (FListBox->isEnabled())
        FListBox->setFocus();
}

void TDLG_Nudora::Button_CloseClick()
{
    close();
}
