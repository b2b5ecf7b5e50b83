/*
 * Shows one day's appointments in an owner-drawn list and lets the user add, edit or delete them.
 * The constructor places fixed-geometry widgets and wires the buttons, double-clicks and list keys
 * to the three commands. It loads the list once and hands CheckEnabling to a TEnableTimer. Each
 * command that succeeds sets FTermineChange and reloads the whole list from the database through
 * LoadEntries, so the rows always reflect what was last written. Selection lookups read the ID and
 * the repeat code from the TTerminItemData stored with each row.
 */
#include "kalender/dialogs/Unit_DLG_Termine_Edit.h"

#include "controls/calendar/KalenderStyle.h"
#include "controls/kit/ListItemObject.h"
#include "controls/kit/ListItemPainting.h"
#include "controls/kit/TextFit.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/DayListText.h"
#include "kalender/dialogs/DialogLook.h"
#include "kalender/dialogs/DialogPictures.h"
#include "kalender/dialogs/EnableTimer.h"
#include "kalender/dialogs/TerminListItems.h"
#include "kalender/dialogs/Unit_DLG_Termin.h"
#include "platform/HelpWindow.h"
#include "rules/HeuteTermine.h"
#include "store/MessageDlg.h"
#include "store/SQLiteException.h"
#include "store/StoreOps.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

// Small pictures of the four buttons, drawn at run time.
QPixmap ButtonPicture(char kind)
{
    // A 16 by 16 transparent picture, so only the strokes show over the button.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // No case draws for 'h', because the constructor gives the help button HelpButtonPicture
    // instead; any kind without a case returns the blank picture.
    switch (kind) {
    case 'n': // a page with a plus
        p.setPen(QPen(QColor(0x1F, 0x5F, 0xA8), 2));
        p.drawLine(8, 2, 8, 14);
        p.drawLine(2, 8, 14, 8);
        break;
    case 'e': // a pencil
        p.setPen(QPen(QColor(0x2A, 0x68, 0x84), 3));
        p.drawLine(3, 13, 13, 3);
        break;
    case 'd': // a cross
        p.setPen(QPen(QColor(0xB8, 0x28, 0x37), 2));
        p.drawLine(3, 3, 13, 13);
        p.drawLine(13, 3, 3, 13);
        break;
    }
    return picture;
}

} // namespace

TDLG_Termine_Edit::TDLG_Termine_Edit(QWidget* parent, TSQLiteDatabase& db, const TKalenderSettings& settings,
                                     const QDate& datum, const std::optional<QStringList>& gruppenIDs)
    : QDialog(parent), FDB(db), FRegion(settings.Region), FDatum(datum), FGruppen(gruppenIDs)
{
    setWindowTitle(QStringLiteral("Termine bearbeiten"));
    SetDialogClientSize(this, 400, 330);
    SetDialogColor(this, DialogColor);

    Label_Titel = new QLabel(TermineAmTitle(datum), this);
    QFont titleFont = font();
    titleFont.setPixelSize(16);
    Label_Titel->setFont(titleFont);
    SetLabelColor(Label_Titel, TitleColor);
    Label_Titel->setGeometry(12, 10, 376, 24);

    // Rows are a fixed 20 pixels high, and DrawItem paints each one.
    ListBox_Termine = new TZelvoDsgListBox(this);
    ListBox_Termine->SetItemHeight(20);
    ListBox_Termine->setGeometry(12, 42, 376, 230);
    ListBox_Termine->SetOnDrawItem([this](QPainter& p, int index, const QRect& rect, TOwnerDrawState state) {
        DrawItem(p, index, rect, state);
    });
    // The filter lets eventFilter see the list's key events before the list handles them.
    ListBox_Termine->installEventFilter(this);
    // EditTermin returns at once when no row is selected, so a double-click on empty space does
    // nothing.
    connect(ListBox_Termine, &QListWidget::itemDoubleClicked, this, [this] { EditTermin(); });

    // Builds the four small square buttons on one row at y 288, each showing only a picture, with
    // the hint as its tooltip.
    auto button = [this](const QString& hint, char kind, int x) {
        auto* b = new TVistaQuadButton(this);
        b->SetPicIdle(kind == 'h' ? HelpButtonPicture() : ButtonPicture(kind));
        b->setToolTip(hint);
        b->setGeometry(x, 288, 26, 26);
        return b;
    };
    Button_Help = button(QStringLiteral("Hilfe"), 'h', 12);
    Button_New = button(QStringLiteral("Neuer Termin"), 'n', 50);
    Button_Edit = button(QStringLiteral("Gewählten Termin bearbeiten"), 'e', 80);
    Button_Delete = button(QStringLiteral("Gewählten Termin entfernen"), 'd', 110);
    Button_Close = new TVistaQuadButton(QStringLiteral("Schließen"), this);
    Button_Close->setToolTip(QStringLiteral("Dialog schließen"));
    Button_Close->SetCancel(true);
    Button_Close->setGeometry(303, 288, 85, 26);

    connect(Button_Help, &TVistaQuadButton::OnClick, this, [] { ShowHelpContext(1004); });
    connect(Button_New, &TVistaQuadButton::OnClick, this, &TDLG_Termine_Edit::NewTermin);
    connect(Button_Edit, &TVistaQuadButton::OnClick, this, &TDLG_Termine_Edit::EditTermin);
    connect(Button_Delete, &TVistaQuadButton::OnClick, this, &TDLG_Termine_Edit::DeleteTermin);
    // Closing always rejects; the caller reads GetTermineChange instead of the modal result.
    connect(Button_Close, &TVistaQuadButton::OnClick, this, &QDialog::reject);

    LoadEntries();
    // The flag starts false after the first load; only the commands set it.
    FTermineChange = false;
    // The timer is created last, so CheckEnabling never runs before the list and buttons exist.
    Timer1 = new TEnableTimer(this, [this] { CheckEnabling(); });
}

TDLG_Termine_Edit::~TDLG_Termine_Edit() = default;

void TDLG_Termine_Edit::LoadEntries()
{
    // The list is cleared first, so a failed query leaves it empty rather than holding old rows.
    ListBox_Termine->clear();
    TTerminItems items;
    try {
        // A null FGruppen shows every group and an empty list shows none; the region decides which
        // holidays apply to the occurrence rules.
        LoadTagTermine(FDB, items, FDatum, FRegion, FGruppen);
    } catch (const ESQLiteException& e) {
        // Only ESQLiteException is caught here; any other exception leaves the constructor or
        // command that called this.
        ShowError(e.Message());
        return;
    }
    for (const TTerminItem& item : items)
        ListBox_Termine->AddItem(item.Text, std::make_unique<TTerminItemData>(item.Data));
}

namespace {
// The list's current row counts only while it is selected: a focused list has a current row
// before the user picked anything.
const TTerminItemData* SelectedData(const TZelvoDsgListBox& list)
{
    const QListWidgetItem* item = list.currentItem();
    // ItemObjectAs reads the data object stored for the row at ItemIndex.
    return item && item->isSelected() ? list.ItemObjectAs<TTerminItemData>(list.ItemIndex()) : nullptr;
}
} // namespace

QString TDLG_Termine_Edit::GetSelectedTerminID() const
{
    const auto* data = SelectedData(*ListBox_Termine);
    // An empty ID means nothing is selected; the commands and CheckEnabling test for that.
    return data ? data->Data.Termin_ID : QString();
}

bool TDLG_Termine_Edit::IsSerieSelected() const
{
    const auto* data = SelectedData(*ListBox_Termine);
    // Any Intervall above zero marks a repeating appointment, which gets the stronger delete
    // warning.
    return data && data->Data.Intervall > 0;
}

void TDLG_Termine_Edit::CheckEnabling()
{
    // The state is set only when it differs, so repeated timer calls leave the buttons alone.
    const bool selected = !GetSelectedTerminID().isEmpty();
    if (Button_Edit->Enabled() != selected)
        Button_Edit->SetEnabled(selected);
    if (Button_Delete->Enabled() != selected)
        Button_Delete->SetEnabled(selected);
}

void TDLG_Termine_Edit::NewTermin()
{
    // An empty ID together with this dialog's day; only a true result marks a change and reloads
    // the list.
    if (ShowTerminDialog(FDB, QString(), QString(), FDatum)) {
        FTermineChange = true;
        LoadEntries();
    }
}

void TDLG_Termine_Edit::EditTermin()
{
    const QString id = GetSelectedTerminID();
    if (id.isEmpty())
        return;
    // The selected ID with an invalid date; the list reloads only on a true result.
    if (ShowTerminDialog(FDB, id, QString(), QDate())) {
        FTermineChange = true;
        LoadEntries();
    }
}

void TDLG_Termine_Edit::DeleteTermin()
{
    const QString id = GetSelectedTerminID();
    if (id.isEmpty())
        return;
    const QString question =
        IsSerieSelected() ? QStringLiteral("Sie löschen einen Wiederholungstermin! Alle Termine dieses Intervalls sind "
                                           "dann nicht mehr verfügbar.\n\nSoll der Termin wirklich gelöscht werden?")
                          : QStringLiteral("Soll der gewählte Termin wirklich gelöscht werden?");
    // AskAndDeleteTermin both asks the question and deletes; a false result leaves the list and
    // the flag unchanged.
    if (!AskAndDeleteTermin(FDB, id, question))
        return;
    FTermineChange = true;
    LoadEntries();
}

bool TDLG_Termine_Edit::eventFilter(QObject* watched, QEvent* event)
{
    // Only the list's events are checked; a true result from DispatchTerminListKey means the key
    // ran a command and is consumed.
    if (watched == ListBox_Termine
        && DispatchTerminListKey(event, [this] { EditTermin(); }, [this] { DeleteTermin(); }))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TDLG_Termine_Edit::DrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state)
{
    // Drawing is shared with the other appointment lists through DrawTerminListItem.
    DrawTerminListItem(*ListBox_Termine, painter, index, rect, state);
}
