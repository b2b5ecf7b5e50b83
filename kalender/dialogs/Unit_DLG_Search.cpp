/*
 * Search dialog for appointments. Every change of the search word or the category runs
 * LoadEntries, which clears the list, queries SearchTermine and fills an owner-drawn list box with
 * each hit's text plus its TTerminItemData. Editing and deleting act on the selected row, reached
 * through the buttons, a double-click or keys filtered by DispatchTerminListKey. A successful
 * change sets FTermineChange and reloads the list. A TEnableTimer enables the OK, edit and delete
 * buttons only while a row is selected, and GetSelectedTerminID and GetFindDatum read that row.
 */
#include "kalender/dialogs/Unit_DLG_Search.h"

#include "controls/calendar/KalenderStyle.h"
#include "controls/kit/ListItemObject.h"
#include "controls/kit/ListItemPainting.h"
#include "controls/kit/TextFit.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgComboBox.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/DialogLook.h"
#include "kalender/dialogs/DialogPictures.h"
#include "kalender/dialogs/EnableTimer.h"
#include "kalender/dialogs/TerminListItems.h"
#include "kalender/dialogs/Unit_DLG_Termin.h"
#include "kalender/dialogs/Unit_DLG_Termine_Edit.h"
#include "platform/HelpWindow.h"
#include "rules/TerminSearch.h"
#include "store/FormatSettings.h"
#include "store/MessageDlg.h"
#include "store/SQLiteException.h"
#include "store/StoreOps.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

// 24 × 24 magnifier beside the title; 16 × 16 pencil and cross on the hit buttons.
QPixmap SearchPicture(char kind)
{
    // 's' gives 24 px; 'e', 'd' and any other kind give 16 px, and an unknown kind stays a blank
    // transparent square.
    const int side = kind == 's' ? 24 : 16;
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case 's':
        p.setPen(QPen(QColor(0x1F, 0x5F, 0xA8), 3));
        p.drawEllipse(QRectF(3, 3, 12, 12));
        p.setPen(QPen(QColor(0x5B, 0x39, 0x1E), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 15), QPointF(21, 21));
        break;
    case 'e':
        p.setPen(QPen(QColor(0x2A, 0x68, 0x84), 3));
        p.drawLine(3, 13, 13, 3);
        break;
    case 'd':
        p.setPen(QPen(QColor(0xB8, 0x28, 0x37), 2));
        p.drawLine(3, 3, 13, 13);
        p.drawLine(13, 3, 3, 13);
        break;
    }
    return picture;
}

// The count of hits is appended to this prefix.
const QString CountText = QStringLiteral("Gefundene Termine: ");

} // namespace

// The settings parameter is unnamed and not used.
TDLG_Search::TDLG_Search(QWidget* parent, TSQLiteDatabase& db, const TKalenderSettings&) : QDialog(parent), FDB(db)
{
    setWindowTitle(QStringLiteral("Suchen"));
    SetDialogClientSize(this, 400, 400);
    SetDialogColor(this, DialogColor);

    Image1 = new QLabel(this);
    Image1->setPixmap(SearchPicture('s'));
    Image1->setGeometry(12, 10, 24, 24);
    Label_Titel = new QLabel(QStringLiteral("Termine suchen"), this);
    QFont titleFont = font();
    titleFont.setPixelSize(16);
    Label_Titel->setFont(titleFont);
    SetLabelColor(Label_Titel, TitleColor);
    Label_Titel->setGeometry(44, 10, 340, 24);

    Edit_Suchwort = new TZelvoDsgLabeledEdit(this);
    Edit_Suchwort->setGeometry(12, 62, 230, 22);
    Edit_Suchwort->SetLabelCaption(QStringLiteral("Suche nach:"));
    Label_Kategorie = new QLabel(QStringLiteral("in"), this);
    Label_Kategorie->setGeometry(250, 62, 16, 22);
    ComboBox_Kategorie = new TZelvoDsgComboBox(this);
    ComboBox_Kategorie->addItems({QStringLiteral("Bezeichnung"), QStringLiteral("Beschreibung")});
    ComboBox_Kategorie->setCurrentIndex(0);
    ComboBox_Kategorie->setGeometry(268, 62, 120, 22);

    Label_Termine = new QLabel(QStringLiteral("Gefundene Termine:"), this);
    Label_Termine->setGeometry(12, 94, 376, 18);
    ListBox_Termine = new TZelvoDsgListBox(this);
    ListBox_Termine->SetItemHeight(20);
    ListBox_Termine->setGeometry(12, 114, 376, 230);
    // Row painting goes through DrawItem to the shared appointment-list painter.
    ListBox_Termine->SetOnDrawItem([this](QPainter& p, int index, const QRect& rect, TOwnerDrawState state) {
        DrawItem(p, index, rect, state);
    });
    // The filter gives the list's key presses to DispatchTerminListKey.
    ListBox_Termine->installEventFilter(this);
    connect(ListBox_Termine, &QListWidget::itemDoubleClicked, this, [this] { EditTermin(); });

    // Builds the 26 × 26 picture-only buttons on the bottom row at the given x.
    auto button = [this](const QString& hint, const QPixmap& picture, int x) {
        auto* b = new TVistaQuadButton(this);
        b->SetPicIdle(picture);
        b->setToolTip(hint);
        b->setGeometry(x, 360, 26, 26);
        return b;
    };
    Button_Help = button(QStringLiteral("Hilfe"), HelpButtonPicture(), 12);
    Button_Edit = button(QStringLiteral("Gewählten Termin bearbeiten"), SearchPicture('e'), 50);
    Button_Delete = button(QStringLiteral("Gewählten Termin entfernen"), SearchPicture('d'), 80);
    Button_OK = new TVistaQuadButton(QStringLiteral("Gehe zur Kalenderseite "), this);
    Button_OK->setToolTip(QStringLiteral("Termin im Dizavove zeigen"));
    Button_OK->setGeometry(145, 360, 150, 26);
    // Stays disabled until CheckEnabling sees a selected row.
    Button_OK->SetEnabled(false);
    Button_Cancel = new TVistaQuadButton(QStringLiteral("Schließen"), this);
    Button_Cancel->setToolTip(QStringLiteral("Dialog schließen"));
    Button_Cancel->SetCancel(true);
    Button_Cancel->setGeometry(303, 360, 85, 26);

    connect(Button_Help, &TVistaQuadButton::OnClick, this, [] { ShowHelpContext(1012); });
    connect(Button_Edit, &TVistaQuadButton::OnClick, this, &TDLG_Search::EditTermin);
    connect(Button_Delete, &TVistaQuadButton::OnClick, this, &TDLG_Search::DeleteTermin);
    connect(Button_OK, &TVistaQuadButton::OnClick, this, &QDialog::accept);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &QDialog::reject);
    connect(Edit_Suchwort, &QLineEdit::textChanged, this, [this] { LoadEntries(); });
    // Both inputs rebuild the list in full on each change.
    connect(ComboBox_Kategorie, &QComboBox::currentIndexChanged, this, [this] { LoadEntries(); });

    Edit_Suchwort->setFocus();
    Timer1 = new TEnableTimer(this, [this] { CheckEnabling(); });
}

TDLG_Search::~TDLG_Search() = default;

void TDLG_Search::LoadEntries()
{
    ListBox_Termine->clear();
    // The count reads 0 at once and stays 0 when the search returns false or throws.
    Label_Termine->setText(CountText + QLatin1Char('0'));
    // Index 1 searches Beschreibung; any other index, including -1, searches Bezeichnung.
    const TSearchColumn column =
        ComboBox_Kategorie->currentIndex() == 1 ? TSearchColumn::Beschreibung : TSearchColumn::Bezeichnung;
    TTerminItems items;
    try {
        // A false result leaves the list empty with no message; a database error is shown and the
        // list stays empty.
        if (!SearchTermine(FDB, items, Edit_Suchwort->text(), column))
            return;
    } catch (const ESQLiteException& e) {
        ShowError(e.Message());
        return;
    }
    // Updates are off during the bulk add, so the list repaints once rather than once per hit.
    ListBox_Termine->setUpdatesEnabled(false);
    for (const TTerminItem& item : items)
        ListBox_Termine->AddItem(item.Text, std::make_unique<TTerminItemData>(item.Data));
    ListBox_Termine->setUpdatesEnabled(true);
    Label_Termine->setText(CountText + QString::number(items.size()));
}

QString TDLG_Search::GetSelectedTerminID() const
{
    // Null when no row is selected or the row holds no TTerminItemData, which gives an empty ID.
    const auto* data = ListBox_Termine->ItemObjectAs<TTerminItemData>(ListBox_Termine->ItemIndex());
    return data ? data->Data.Termin_ID : QString();
}

QDate TDLG_Search::GetFindDatum() const
{
    const int index = ListBox_Termine->ItemIndex();
    QDate date;
    // The date is parsed from the first 10 characters of the row text. An invalid QDate means
    // either no row is selected or those characters do not parse.
    if (index < 0 || !TryStrToDate(ListBox_Termine->ItemText(index).left(10), date))
        return QDate();
    return date;
}

void TDLG_Search::CheckEnabling()
{
    const bool selected = ListBox_Termine->ItemIndex() >= 0;
    // All three buttons act on the selected row, so they share the one condition.
    for (TVistaQuadButton* button : {Button_OK, Button_Edit, Button_Delete})
        if (button->Enabled() != selected)
            button->SetEnabled(selected);
}

void TDLG_Search::EditTermin()
{
    const QString id = GetSelectedTerminID();
    if (id.isEmpty())
        return;
    // Opened with just the ID, an empty second string and a null date; the list reloads only when
    // the dialog reports a change.
    if (ShowTerminDialog(FDB, id, QString(), QDate())) {
        FTermineChange = true;
        LoadEntries();
    }
}

void TDLG_Search::DeleteTermin()
{
    const auto* data = ListBox_Termine->ItemObjectAs<TTerminItemData>(ListBox_Termine->ItemIndex());
    // Returns without asking when there is no row or the row has no ID.
    if (!data || data->Data.Termin_ID.isEmpty())
        return;
    const QString id = data->Data.Termin_ID;
    // An Intervall above 0 marks a repeating appointment, whose deletion removes all of its
    // occurrences, so the question warns about that.
    const QString question =
        data->Data.Intervall > 0
            ? QStringLiteral("Sie löschen einen Wiederholungstermin! Alle Termine dieses Intervalls sind dann nicht "
                             "mehr verfügbar.\n\nSind Sie sicher, dass der Termin gelöscht werden soll?")
            : QStringLiteral("Sind Sie sicher, dass der gewählte Termin gelöscht werden soll?");
    // On false nothing here changes, and neither the flag nor the list is touched.
    if (!AskAndDeleteTermin(FDB, id, question))
        return;
    FTermineChange = true;
    LoadEntries();
}

bool TDLG_Search::eventFilter(QObject* watched, QEvent* event)
{
    // Only the list box's events are checked; events DispatchTerminListKey handles are consumed,
    // and all others go on to the base filter.
    if (watched == ListBox_Termine
        && DispatchTerminListKey(event, [this] { EditTermin(); }, [this] { DeleteTermin(); }))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TDLG_Search::DrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state)
{
    // The list box is passed so the painter can read the row's text and data.
    DrawTerminListItem(*ListBox_Termine, painter, index, rect, state);
}
