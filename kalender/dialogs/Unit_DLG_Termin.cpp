/*
 * Builds and runs the appointment dialog: two tab pages of controls are created, filled from
 * tab_gruppen and the fixed colour list, then loaded from the tab_termine row of FTerminID or
 * reset to defaults for a new appointment. Click and change handlers keep dependent controls in
 * step, and a timer calls CheckEnabling for the reminder days and the anniversary box. Saving runs
 * CheckTermin, then CheckSerie, gathers every control into TTerminValues through CollectValues and
 * writes them with UpdateTermin or InsertTermin. The dialog is accepted only after SaveTermin
 * returns true. ShowTerminDialog checks for a group and for the appointment's existence before it
 * builds the dialog.
 */
#include "kalender/dialogs/Unit_DLG_Termin.h"

#include "controls/calendar/ZelvoCalendarForm.h"
#include "controls/calendar/ZelvoDatePickerEdit.h"
#include "controls/kit/ColorConv.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/VistaQuadCheckBox.h"
#include "controls/kit/ZelvoDsgComboBox.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "controls/kit/ZelvoDsgMaskEdit.h"
#include "controls/kit/ZelvoDsgMemo.h"
#include "controls/kit/ZelvoRibbonTabPanel.h"
#include "controls/kit/ZelvoRibbonTabsControl.h"
#include "kalender/dialogs/DialogLook.h"
#include "kalender/dialogs/DialogPictures.h"
#include "kalender/dialogs/EnableTimer.h"
#include "kalender/dialogs/TerminWrite.h"
#include "kalender/dialogs/Unit_DLG_CheckMessage.h"
#include "platform/HelpWindow.h"
#include "store/FormatSettings.h"
#include "store/MessageDlg.h"
#include "rules/TerminRow.h"
#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStyledItemDelegate>

namespace {

constexpr TColor CounterGrey = 0x808080;
constexpr TColor CounterRed = 0x0000FF;
constexpr TColor FarbeIdlePen = 0xFCF5EC;

// A function-local static, so one handler is shared by every dialog; SetNoticeHandler replaces it
// in place.
TDLG_Termin::TNotice& NoticeHandler()
{
    static TDLG_Termin::TNotice handler = [](const QString& caption, const QString& text) {
        ShowCheckMessage(caption, text, false); // shown every time: its check box is not read
    };
    return handler;
}

// The colour swatch of an item text, framed black when selected.
void PaintFarbe(QPainter& painter, const QRect& rect, const QString& text, bool selected)
{
    // Saving and restoring keeps this brush and pen out of whatever the delegate or combo box
    // paints afterwards.
    painter.save();
    painter.setBrush(ToQColor(SQLToColor(text, 0)));
    painter.setPen(QPen(ToQColor(selected ? 0x000000 : FarbeIdlePen), 1));
    // Inset one pixel at the top and left and two at the right and bottom, so the 1-pixel outline
    // stays inside the cell. A 60x18 cell at the origin gives a rectangle from (1,1) to (57,15).
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.restore();
}

// Draws each popup row as a swatch on white. The colour text comes from Qt::UserRole, which is
// where QComboBox::addItem puts the userData passed by LoadFarben.
class TFarbeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->fillRect(option.rect, Qt::white);
        PaintFarbe(*painter, option.rect, index.data(Qt::UserRole).toString(), option.state & QStyle::State_Selected);
    }
    // Every row in the popup has the same fixed 60x18 size, whatever the style would suggest.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {60, 18}; }
};

// The closed colour box shows the chosen colour, without its text.
class TFarbeComboBox : public TZelvoDsgComboBox {
public:
    using TZelvoDsgComboBox::TZelvoDsgComboBox;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        TZelvoDsgComboBox::paintEvent(event); // items have no display text: frame and arrow only
        // The index is -1 when the stored colour matches none of the ten (see LoadTermin); then
        // only the frame and arrow are drawn.
        if (currentIndex() >= 0) {
            QPainter painter(this);
            // The swatch starts 3 pixels in and ends 5 pixels left of the arrow rectangle, so the
            // arrow stays visible.
            const QRect swatch(3, 3, ArrowRect().left() - 5, height() - 6);
            PaintFarbe(painter, swatch, currentData().toString(), false);
        }
    }
};

// Labels are always 16 pixels high; the width defaults to 120 unless the caller passes one.
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w = 120)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, 16);
    return label;
}

// Only the position is set; the check box keeps its own size.
TVistaQuadCheckBox* MakeCheck(QWidget* parent, const QString& caption, int x, int y)
{
    auto* box = new TVistaQuadCheckBox(caption, parent);
    box->move(x, y);
    return box;
}

} // namespace

// The list order is the colour box's item order, so an index here is a combo index. LoadTermin
// looks up stored colours with indexOf, and CollectValues falls back to front().
const QStringList& TerminFarben()
{
    static const QStringList farben{"$00201F24", "$003728B8", "$00AA5B00", "$000B4900", "$00912D5C",
                                    "$00002454", "$00838E00", "$002A6884", "$00661FC8", "$00514F3E"};
    return farben;
}

// Returning the old handler lets a caller put it back after a temporary replacement.
TDLG_Termin::TNotice TDLG_Termin::SetNoticeHandler(TNotice handler)
{
    TNotice previous = NoticeHandler();
    NoticeHandler() = std::move(handler);
    return previous;
}

// Order matters: controls must exist before loading, and groups and colours must be filled before
// LoadTermin selects items in them. The timer is only created after the controls have been loaded.
TDLG_Termin::TDLG_Termin(QWidget* parent, TSQLiteDatabase& db, const QString& terminID, const QString& gruppeID,
                         const QDate& datum)
    : QDialog(parent), FDB(db), FTerminID(terminID), FGruppeID(gruppeID), FDatum(datum)
{
    setWindowTitle(terminID.isEmpty() ? QStringLiteral("Neuer Termin...") : QStringLiteral("Termin bearbeiten..."));
    SetDialogClientSize(this, 420, 432);
    SetDialogColor(this, DialogColor);
    CreateControls();
    // Saving as a new appointment only makes sense when an existing one is being edited.
    Button_SaveAsNew->setVisible(!terminID.isEmpty());
    TabsControl_Termin->SetTabIndex(0);
    LoadGruppen();
    LoadFarben();
    const bool serie = LoadTermin();
    Edit_Bezeichnung->setFocus();
    Timer1 = new TEnableTimer(this, [this] { CheckEnabling(); });
    // The notice comes from the constructor, so it appears before exec shows the dialog.
    if (serie) {
        setWindowTitle(QStringLiteral("Termin mit Wiederholung bearbeiten..."));
        NoticeHandler()(QStringLiteral("Hinweis"), SerienHinweisText());
    }
}

TDLG_Termin::~TDLG_Termin() = default;

// Every widget gets fixed pixel geometry inside the 420x432 client area set by the constructor.
void TDLG_Termin::CreateControls()
{
    TabsControl_Termin = new TZelvoRibbonTabsControl(this);
    TabsControl_Termin->setGeometry(8, 8, 404, 370);
    // Each tab item gets its own panel. The call order sets the tab index: Termindaten is 0 and
    // Wiederholung is 1, which CheckSerie relies on when it switches tabs.
    auto addPage = [this](const QString& caption) {
        TTabCollectionItem* item = TabsControl_Termin->MenuTabs()->Add();
        item->SetCaption(caption);
        auto* page = new TZelvoRibbonTabPanel(TabsControl_Termin);
        item->SetTabPanel(page);
        return page;
    };
    Panel_Termin = addPage(QStringLiteral("Termindaten"));
    Panel_Serie = addPage(QStringLiteral("Wiederholung"));

    // Page "Termindaten"
    QWidget* p = Panel_Termin;
    MakeLabel(p, QStringLiteral("Gruppe:"), 12, 10);
    ComboBox_Gruppe = new TZelvoDsgComboBox(p);
    ComboBox_Gruppe->setGeometry(12, 28, 376, 22);
    ComboBox_Gruppe->setMaxVisibleItems(12);

    MakeLabel(p, QStringLiteral("Datum:"), 12, 58);
    Edit_Datum = new TZelvoDatePickerEdit(p);
    Edit_Datum->SetShowError(false);
    Edit_Datum->setMaxLength(10);
    Edit_Datum->setGeometry(12, 76, 110, 22);
    Label_Zeit = MakeLabel(p, QStringLiteral("Zeit:"), 134, 58, 40);
    Edit_Zeit = new TZelvoDsgMaskEdit(p);
    Edit_Zeit->SetEditMask(QStringLiteral("!90:00;1;_"));
    Edit_Zeit->SetShowError(false);
    Edit_Zeit->setGeometry(134, 76, 52, 22);
    Label_Uhr = MakeLabel(p, QStringLiteral("Uhr"), 192, 79, 30);
    CheckBox_GanzTag = MakeCheck(p, QStringLiteral("Ganztägig"), 240, 79);

    MakeLabel(p, QStringLiteral("Bezeichnung:"), 12, 106);
    Edit_Bezeichnung = new TZelvoDsgEdit(p);
    // The title is capped at 50 characters here; CheckTermin only rejects it when it is blank.
    Edit_Bezeichnung->setMaxLength(50);
    Edit_Bezeichnung->setGeometry(12, 124, 376, 22);

    MakeLabel(p, QStringLiteral("Beschreibung:"), 12, 154);
    Memo_Beschreibung = new TZelvoDsgMemo(p);
    Memo_Beschreibung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Beschreibung->setGeometry(12, 172, 376, 80);
    // Placeholder text only; UpdateCounter replaces it as soon as the description is loaded or
    // reset.
    Label_Bemerkung_Count = new QLabel(QStringLiteral("Noch 255 Zeichen..."), p);
    Label_Bemerkung_Count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label_Bemerkung_Count->setGeometry(188, 254, 200, 16);
    SetLabelColor(Label_Bemerkung_Count, CounterGrey);

    MakeLabel(p, QStringLiteral("Farbe:"), 12, 272);
    ComboBox_Farbe = new TFarbeComboBox(p);
    // The delegate is parented to the box, so it is deleted with it.
    ComboBox_Farbe->setItemDelegate(new TFarbeDelegate(ComboBox_Farbe));
    ComboBox_Farbe->setMaxVisibleItems(10);
    ComboBox_Farbe->setGeometry(12, 290, 110, 22);

    CheckBox_Erinnerung = MakeCheck(p, QStringLiteral("Erinnerung"), 140, 293);
    Edit_Tage = new TZelvoDsgEdit(p);
    // Two digits match the 0..99 range that LoadTermin accepts when it reads the stored value.
    Edit_Tage->setMaxLength(2);
    Edit_Tage->SetAlignment(TDsgAlign::daCenter);
    // Digits only on every path, typing and pasting alike.
    Edit_Tage->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), Edit_Tage));
    Edit_Tage->setGeometry(240, 290, 30, 22);
    Label_Tage = MakeLabel(p, QStringLiteral("Tage vor Termin"), 276, 293, 112);
    CheckBox_Status = MakeCheck(p, QStringLiteral("Erledigt"), 12, 322);

    // Page "Wiederholung"
    QWidget* s = Panel_Serie;
    CheckBox_Serie = MakeCheck(s, QStringLiteral("Wiederholung"), 12, 12);
    MakeLabel(s, QStringLiteral("Intervall:"), 12, 38);
    ComboBox_Intervall = new TZelvoDsgComboBox(s);
    // "14-tägig": the stored code 3 is unchanged.
    ComboBox_Intervall->addItems({QStringLiteral("täglich"), QStringLiteral("wöchentlich"), QStringLiteral("14-tägig"),
                                  QStringLiteral("28-tägig"), QStringLiteral("monatlich"),
                                  QStringLiteral("vierteljährlich"), QStringLiteral("halbjährlich"),
                                  QStringLiteral("jährlich")});
    ComboBox_Intervall->setMaxVisibleItems(12);
    ComboBox_Intervall->setGeometry(12, 56, 180, 22);
    static const char* const tage[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    // Boxes 0–3 go in the left column at x=12 and boxes 4–6 at x=140, with y = 90 + (i % 4) * 22.
    // For example, Freitag (i=4) sits at (140, 90). Box i stands for digit '1' + i in
    // GetWochentage.
    for (int i = 0; i < 7; ++i)
        CheckBox_Tag[i] = MakeCheck(s, QString::fromLatin1(tage[i]), i < 4 ? 12 : 140, 90 + (i % 4) * 22);
    CheckBox_Holidays = MakeCheck(s, QStringLiteral("Auch an Feiertagen"), 12, 186);
    MakeLabel(s, QStringLiteral("Bis einschließlich"), 12, 214);
    Edit_EndDatum = new TZelvoDatePickerEdit(s);
    Edit_EndDatum->SetShowError(false);
    Edit_EndDatum->setMaxLength(10);
    Edit_EndDatum->setGeometry(12, 232, 110, 22);
    CheckBox_Endlos = MakeCheck(s, QStringLiteral("Ohne Ende"), 140, 235);
    CheckBox_Fest = MakeCheck(s, QStringLiteral("Fester Jahrestermin (z.B. Geburtstage)"), 12, 272);

    // Panel_Bottom
    Button_Help = new TVistaQuadButton(this);
    Button_Help->SetPicIdle(HelpButtonPicture());
    Button_Help->setToolTip(QStringLiteral("Hilfe"));
    Button_Help->setGeometry(8, 392, 26, 26);
    Button_SaveAsNew = new TVistaQuadButton(QStringLiteral("Als neuen Termin speichern"), this);
    Button_SaveAsNew->setGeometry(40, 392, 180, 26);
    Button_Save = new TVistaQuadButton(QStringLiteral("Speichern"), this);
    Button_Save->setGeometry(236, 392, 85, 26);
    Button_Cancel = new TVistaQuadButton(QStringLiteral("Abbrechen"), this);
    Button_Cancel->SetCancel(true);
    Button_Cancel->setGeometry(327, 392, 85, 26);

    // The button and the Ctrl+S shortcut both go to Button_SaveClick; keyPressEvent catches the
    // shortcut when it does not fire.
    connect(Button_Save, &TVistaQuadButton::OnClick, this, &TDLG_Termin::Button_SaveClick);
    connect(Button_SaveAsNew, &TVistaQuadButton::OnClick, this, &TDLG_Termin::Button_SaveAsNewClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &QDialog::reject);
    connect(Button_Help, &TVistaQuadButton::OnClick, this, [] { ShowHelpContext(1004); });
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(save, &QShortcut::activated, this, &TDLG_Termin::Button_SaveClick);

    connect(CheckBox_GanzTag, &TVistaQuadCheckBox::OnClick, this, &TDLG_Termin::UpdateZeit);
    connect(CheckBox_Endlos, &TVistaQuadCheckBox::OnClick, this, &TDLG_Termin::UpdateEndDatum);
    connect(CheckBox_Serie, &TVistaQuadCheckBox::OnClick, this, &TDLG_Termin::UpdateSerie);
    // Also fires for setCurrentIndex in LoadTermin and ResetSerie, so the weekday enabling follows
    // loaded values too.
    connect(ComboBox_Intervall, &QComboBox::currentIndexChanged, this, &TDLG_Termin::UpdateWochentage);
    // activated is emitted only for a user's choice, not for setCurrentIndex, so a kept unknown
    // colour is dropped only when the user picks one.
    connect(ComboBox_Farbe, &QComboBox::activated, this, [this] { FFarbeKept.clear(); });
    // Loading, typing and the truncation's own setPlainText all pass through UpdateCounter; its
    // FInCounter flag stops that last one from re-entering.
    connect(Memo_Beschreibung, &QPlainTextEdit::textChanged, this, &TDLG_Termin::UpdateCounter);
}

// Item 0 is a placeholder with empty data, and group IDs ride as item data. On an SQL error the
// message is shown and the list keeps only the rows read so far.
void TDLG_Termin::LoadGruppen()
{
    ComboBox_Gruppe->clear();
    ComboBox_Gruppe->addItem(QStringLiteral("Bitte wählen..."), QString());
    try {
        if (FDB.TableExists(QStringLiteral("tab_gruppen"))) {
            TSQLiteTable t = FDB.GetTable(QStringLiteral("SELECT Gruppe_ID,Bezeichnung FROM tab_gruppen"));
            for (; !t.Eof(); t.Next())
                ComboBox_Gruppe->addItem(t.FieldAsString(1), t.FieldAsString(0));
        }
    } catch (const ESQLiteException& e) {
        ShowError(e.Message());
    }
    ComboBox_Gruppe->setCurrentIndex(0);
}

void TDLG_Termin::LoadFarben()
{
    // The colour's text form rides as item data: the items show the colour only.
    ComboBox_Farbe->clear();
    for (const QString& farbe : TerminFarben())
        ComboBox_Farbe->addItem(QString(), farbe);
}

// The search starts at 1 to skip the placeholder. An unknown ID falls back to the placeholder,
// which CheckTermin then rejects on save.
void TDLG_Termin::SelectGruppe(const QString& gruppeID)
{
    for (int i = 1; i < ComboBox_Gruppe->count(); ++i)
        if (ComboBox_Gruppe->itemData(i).toString() == gruppeID) {
            ComboBox_Gruppe->setCurrentIndex(i);
            return;
        }
    ComboBox_Gruppe->setCurrentIndex(0);
}

// Both the placeholder (0) and no selection (-1) give an empty ID.
QString TDLG_Termin::GetSelectedGruppeID() const
{
    const int index = ComboBox_Gruppe->currentIndex();
    return index <= 0 ? QString() : ComboBox_Gruppe->itemData(index).toString();
}

// Only interval index 0 has weekdays. Checked boxes become the digits '1'..'7' in order, so
// Monday, Wednesday and Friday give "135"; any other interval gives an empty string.
QString TDLG_Termin::GetWochentage() const
{
    if (ComboBox_Intervall->currentIndex() != 0)
        return {};
    QString digits;
    for (int i = 0; i < 7; ++i)
        if (CheckBox_Tag[i]->Checked())
            digits += QChar('1' + i);
    return digits;
}

// Each box is checked when its digit appears anywhere in the text; order, repeats and other
// characters have no effect.
void TDLG_Termin::SetWochentage(const QString& digits)
{
    for (int i = 0; i < 7; ++i)
        CheckBox_Tag[i]->SetChecked(digits.contains(QChar('1' + i)));
}

// The default repetition is index 1 (wöchentlich, code 2), switched off. UpdateSerie is called
// last so the enabling matches the reset values.
void TDLG_Termin::ResetSerie()
{
    ComboBox_Intervall->setCurrentIndex(1);
    CheckBox_Holidays->SetChecked(false);
    CheckBox_Endlos->SetChecked(false);
    Edit_EndDatum->clear();
    CheckBox_Serie->SetChecked(false);
    CheckBox_Fest->SetChecked(false);
    UpdateSerie();
}

void TDLG_Termin::UpdateZeit()
{
    const bool visible = !CheckBox_GanzTag->Checked();
    Label_Zeit->setVisible(visible);
    Edit_Zeit->setVisible(visible);
    Label_Uhr->setVisible(visible);
}

// The end date can only be edited for a series that is not endless.
void TDLG_Termin::UpdateEndDatum()
{
    Edit_EndDatum->setEnabled(CheckBox_Serie->Checked() && !CheckBox_Endlos->Checked());
}

void TDLG_Termin::UpdateWochentage()
{
    const bool enabled = CheckBox_Serie->Checked() && ComboBox_Intervall->currentIndex() == 0;
    for (TVistaQuadCheckBox* box : CheckBox_Tag)
        box->SetEnabled(enabled);
}

// The end date is first enabled along with the series, and UpdateEndDatum then narrows that for
// Endlos. Swapping the two calls would leave the end date editable for endless series.
void TDLG_Termin::UpdateSerie()
{
    const bool serie = CheckBox_Serie->Checked();
    ComboBox_Intervall->setEnabled(serie);
    Edit_EndDatum->setEnabled(serie);
    CheckBox_Holidays->SetEnabled(serie);
    CheckBox_Endlos->SetEnabled(serie);
    UpdateEndDatum();
    UpdateWochentage();
}

// Each state is compared before it is set, so repeated timer calls leave unchanged controls alone.
void TDLG_Termin::CheckEnabling()
{
    const bool erinnerung = CheckBox_Erinnerung->Checked();
    if (Edit_Tage->isEnabled() != erinnerung) {
        Edit_Tage->setEnabled(erinnerung);
        Label_Tage->setEnabled(erinnerung);
    }
    // The same condition is repeated in CollectValues, so a checked but disabled Fest box is
    // stored as false.
    const bool fest = CheckBox_Serie->Checked() && ComboBox_Intervall->currentIndex() == 7;
    if (CheckBox_Fest->Enabled() != fest)
        CheckBox_Fest->SetEnabled(fest);
}

// An over-long description is cut one character at a time from the end until StoredTextLength
// fits, then written back to the memo.
void TDLG_Termin::UpdateCounter()
{
    if (FInCounter)
        return;
    FInCounter = true;
    QString text = Memo_Beschreibung->toPlainText();
    // Typing, pasting and loading alike stop at 255 stored characters.
    if (StoredTextLength(text) > BeschreibungMaxLength) {
        while (StoredTextLength(text) > BeschreibungMaxLength)
            text.chop(1);
        Memo_Beschreibung->setPlainText(text);
        // setPlainText moves the cursor, so it is put back at the end, where typing continues.
        QTextCursor cursor = Memo_Beschreibung->textCursor();
        cursor.movePosition(QTextCursor::End);
        Memo_Beschreibung->setTextCursor(cursor);
    }
    bool red = false;
    // BeschreibungCounterText reports through `red` whether the counter should use the warning
    // colour.
    Label_Bemerkung_Count->setText(BeschreibungCounterText(StoredTextLength(text), red));
    SetLabelColor(Label_Bemerkung_Count, red ? CounterRed : CounterGrey);
    FInCounter = false;
}

// Returns true only when a repeating row was loaded. If the table is missing, it returns false
// without touching the controls. A query error or an empty FTerminID finds no row and so gets the
// new-appointment defaults.
bool TDLG_Termin::LoadTermin()
{
    if (!FDB.TableExists(QStringLiteral("tab_termine")))
        return false;
    std::vector<TTerminRow> rows;
    try {
        TSQLiteTable t = FDB.GetTable(QStringLiteral("SELECT * FROM tab_termine WHERE Termin_ID = ?"), {FTerminID});
        rows = ReadTerminRows(t);
    } catch (const ESQLiteException& e) {
        ShowError(e.Message());
    }
    if (rows.empty()) {
        if (!FGruppeID.isEmpty())
            SelectGruppe(FGruppeID);
        Edit_Datum->setText(FDatum.isValid() ? FormatDateTime(QStringLiteral("dd.mm.yyyy"), FDatum) : QString());
        Edit_Zeit->setText(QStringLiteral("08:00"));
        CheckBox_GanzTag->SetChecked(false);
        UpdateZeit();
        Edit_Bezeichnung->clear();
        Memo_Beschreibung->clear();
        ComboBox_Farbe->setCurrentIndex(0);
        CheckBox_Erinnerung->SetChecked(false);
        Edit_Tage->setText(QStringLiteral("0"));
        CheckBox_Fest->SetChecked(false);
        CheckBox_Status->SetChecked(false);
        ResetSerie();
        UpdateCounter();
        // A new appointment never starts as a series.
        return false;
    }
    const TTerminRow& row = rows.front();
    QString datum;
    // A stored date that does not parse leaves the field empty, so CheckTermin refuses to save
    // until a date is entered.
    Edit_Datum->setText(NormalizeDateStr(row.Datum, datum) ? datum : QString());
    Edit_Zeit->setText(SQLTimeToStr(row.Zeit));
    CheckBox_GanzTag->SetChecked(SQLFlag(row.GanzTag));
    UpdateZeit();
    CheckBox_Status->SetChecked(SQLFlag(row.Status));
    CheckBox_Erinnerung->SetChecked(SQLFlag(row.Erinnerung));
    CheckBox_Fest->SetChecked(SQLFlag(row.Fest));
    // Matching ignores surrounding blanks and letter case, so " $00aa5b00" finds "$00AA5B00". A
    // miss gives -1, which leaves the box with no selection.
    const int farbe = int(TerminFarben().indexOf(row.Farbe.trimmed().toUpper()));
    ComboBox_Farbe->setCurrentIndex(farbe);
    if (farbe < 0)
        FFarbeKept = row.Farbe; // never replaced by an empty colour
    SelectGruppe(row.Gruppe_ID);
    Edit_Bezeichnung->setText(row.Bezeichnung);
    QString beschreibung = row.Beschreibung;
    // The stored line breaks are "\r\n"; the memo uses "\n", and CollectValues converts back.
    beschreibung.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Memo_Beschreibung->setPlainText(beschreibung);
    UpdateCounter();
    QString tage = row.Tage.trimmed();
    bool number = false;
    const int tageValue = tage.toInt(&number);
    // Anything that is not a number from 0 to 99 is shown as "0".
    Edit_Tage->setText(number && tageValue >= 0 && tageValue <= 99 ? QString::number(tageValue) : QStringLiteral("0"));
    const int intervall = SQLToIntervall(row.Intervall);
    if (intervall >= 1) {
        CheckBox_Serie->SetChecked(true);
        // The code maps back to its combo index: for example, code 8 selects index 7, jährlich.
        ComboBox_Intervall->setCurrentIndex(intervall - 1);
        // Weekdays are read only for interval code 1; other codes leave the boxes as they were.
        if (intervall == 1)
            SetWochentage(row.Wochentage);
        CheckBox_Holidays->SetChecked(SQLFlag(row.Holidays));
        QString ende;
        // A missing or unparsable end date is taken to mean the series is endless.
        if (NormalizeDateStr(row.EndDatum, ende)) {
            Edit_EndDatum->setText(ende);
            CheckBox_Endlos->SetChecked(false);
        } else {
            CheckBox_Endlos->SetChecked(true);
            Edit_EndDatum->clear();
        }
    } else {
        ResetSerie();
    }
    // Both branches end here, so the enabling always matches what was loaded.
    UpdateSerie();
    return intervall >= 1;
}

namespace {
// Removes the mask's "_" fillers and trims. An empty result fails before TryStrToTime is called.
bool ParseZeit(const QString& text, QTime& time)
{
    // The mask leaves blanks and "_" where nothing was typed: " 8:00" is 08:00.
    QString t = text;
    t.remove(QLatin1Char('_'));
    t = t.trimmed();
    return !t.isEmpty() && TryStrToTime(t, time);
}
} // namespace

// Collects every problem into one message instead of stopping at the first. The time is only
// checked when the appointment is not all-day.
bool TDLG_Termin::CheckTermin()
{
    QStringList messages;
    QDate datum;
    QTime zeit;
    if (ComboBox_Gruppe->currentIndex() < 1)
        messages << QStringLiteral("Es wurde keine Gruppe ausgewählt!");
    if (!TryStrToDate(Edit_Datum->text(), datum))
        messages << QStringLiteral("Ein Datum muss angegeben werden!");
    if (!CheckBox_GanzTag->Checked() && !ParseZeit(Edit_Zeit->text(), zeit))
        messages << QStringLiteral("Die Uhrzeit ist nicht korrekt!");
    if (Edit_Bezeichnung->text().trimmed().isEmpty())
        messages << QStringLiteral("Es wurde kein Bezeichnung angegeben!");
    if (messages.isEmpty())
        return true;
    ShowInfo(QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:\n\n") + messages.join(QStringLiteral("\r\n")) +
             QStringLiteral("\r\n"));
    return false;
}

// Only checks anything while the series box is ticked. When the start date does not parse, the
// minimum-end comparison is skipped; CheckTermin, which runs first, has already reported it.
bool TDLG_Termin::CheckSerie()
{
    if (!CheckBox_Serie->Checked())
        return true;
    QStringList messages;
    const int index = ComboBox_Intervall->currentIndex();
    if (index == 0 && GetWochentage().isEmpty())
        messages << QStringLiteral("Es muss mind. 1 Wochentag gewählt werden!");
    if (!CheckBox_Endlos->Checked()) {
        QDate ende;
        QDate datum;
        if (!TryStrToDate(Edit_EndDatum->text(), ende))
            messages << QStringLiteral("Das Enddatum der Wiederholung ist nicht korrekt!");
        else if (TryStrToDate(Edit_Datum->text(), datum) && ende < MinEndDatum(datum, index))
            messages << QStringLiteral("Das Enddatum muss mind. 1 Intervall hinter der Wiederholung liegen!");
    }
    if (messages.isEmpty())
        return true;
    // Switches to the Wiederholung page so the fields in the message are in view.
    if (TabsControl_Termin->TabIndex() != 1)
        TabsControl_Termin->SetTabIndex(1);
    ShowInfo(QStringLiteral("Folgende Angaben zur Wiederholung sind fehlerhaft:\n\n") +
             messages.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    return false;
}

// Reads the controls without validating them; a date or time that does not parse leaves its field
// unset.
TTerminValues TDLG_Termin::CollectValues() const
{
    TTerminValues v;
    v.Gruppe_ID = GetSelectedGruppeID();
    QDate datum;
    if (TryStrToDate(Edit_Datum->text(), datum))
        v.Datum = DateToSQL(datum);
    QTime zeit;
    v.GanzTag = CheckBox_GanzTag->Checked();
    if (v.GanzTag)
        v.Zeit = QStringLiteral("00:00:00");
    else if (ParseZeit(Edit_Zeit->text(), zeit))
        v.Zeit = TimeToSQL(zeit);
    const bool serie = CheckBox_Serie->Checked();
    const int index = ComboBox_Intervall->currentIndex();
    // 0 means no series; otherwise the code is the combo index plus one, the reverse of
    // LoadTermin.
    v.Intervall = serie ? index + 1 : 0;
    if (index == 0)
        v.Wochentage = GetWochentage();
    v.Holidays = CheckBox_Holidays->Checked();
    QDate ende;
    if (serie && !CheckBox_Endlos->Checked() && TryStrToDate(Edit_EndDatum->text(), ende))
        v.EndDatum = DateToSQL(ende);
    // Fest is only kept for a yearly series (index 7), matching CheckEnabling.
    v.Fest = CheckBox_Fest->Checked() && serie && index == 7;
    v.Bezeichnung = Edit_Bezeichnung->text();
    v.Beschreibung = Memo_Beschreibung->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // With no selection (index -1), the colour kept from loading is written back. If that is also
    // empty, the first list colour is used.
    v.Farbe = ComboBox_Farbe->currentIndex() >= 0 ? ComboBox_Farbe->currentData().toString() : FFarbeKept;
    if (v.Farbe.isEmpty())
        v.Farbe = TerminFarben().front();
    v.Erinnerung = CheckBox_Erinnerung->Checked();
    // An empty days field is stored as "0".
    v.Tage = Edit_Tage->text().isEmpty() ? QStringLiteral("0") : Edit_Tage->text();
    v.Status = CheckBox_Status->Checked();
    return v;
}

// Every failure shows a message and returns false, leaving the dialog open with its input.
// FGruppeID is only updated after a write succeeds.
bool TDLG_Termin::SaveTermin()
{
    const TTerminValues values = CollectValues();
    try {
        if (!FDB.TableExists(QStringLiteral("tab_termine"))) {
            ShowError(QStringLiteral("Die Tabelle \"tab_termine\" ist nicht vorhanden!"));
            return false;
        }
        if (!FTerminID.isEmpty()) {
            // false here means the row no longer exists.
            if (!UpdateTermin(FDB, FTerminID, values)) {
                ShowError(QStringLiteral("Der Termin ist nicht mehr vorhanden und wurde nicht gespeichert!"));
                return false;
            }
        } else {
            const QString id = InsertTermin(FDB, values);
            if (id.isEmpty()) {
                ShowError(QStringLiteral("Fehler beim Erstellen der \"Termin_ID\"!"));
                return false;
            }
            FTerminID = id; // only a committed row becomes the dialog's own
        }
    } catch (const ESQLiteException& e) {
        ShowError(e.Message());
        return false;
    }
    FGruppeID = values.Gruppe_ID;
    return true;
}

// The checks run in order, so CheckSerie only runs once the basic fields pass; accept follows only
// a committed write.
void TDLG_Termin::Button_SaveClick()
{
    if (!CheckTermin() || !CheckSerie())
        return;
    if (SaveTermin())
        accept();
}

void TDLG_Termin::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+S that reached the window without its shortcut (the window not yet active).
    if (event->key() == Qt::Key_S && event->modifiers() == Qt::ControlModifier) {
        Button_SaveClick();
        return;
    }
    // Every other key, such as Escape, keeps QDialog's handling.
    QDialog::keyPressEvent(event);
}

// After confirmation, FTerminID is cleared so SaveTermin takes the insert path.
void TDLG_Termin::Button_SaveAsNewClick()
{
    if (!CheckTermin() || !CheckSerie())
        return;
    if (!WarnOkCancel(QStringLiteral("Die Daten werden als neuer Termin gespeichert. Der ursprüngliche Termin wird "
                                     "nicht geändert.")))
        return;
    const QString oldID = FTerminID;
    FTerminID.clear();
    if (SaveTermin())
        accept();
    else
        FTerminID = oldID; // the dialog still edits the old row
}

// The checks run before the dialog is built, and an SQL error during them also returns false.
// After an insert, GetTerminID gives the new row's ID; after an edit, it gives the same ID.
bool ShowTerminDialog(TSQLiteDatabase& db, const QString& terminID, const QString& gruppeID, const QDate& datum,
                      QString* newTerminID)
{
    try {
        if (GetRecordCount(db, QStringLiteral("tab_gruppen")) <= 0) {
            MessageDlgSound(QStringLiteral("Bitte erstellen Sie zuerst eine neue Gruppe!"), TMsgDlgType::mtInformation,
                            msInformation, mbOK);
            return false;
        }
        if (!terminID.isEmpty() && !TerminExists(db, terminID)) {
            ShowInfo(QStringLiteral("Der Termin ist nicht mehr vorhanden!"));
            return false;
        }
    } catch (const ESQLiteException& e) {
        ShowError(e.Message());
        return false;
    }
    // A stack dialog over the active window; exec blocks until it is accepted or rejected.
    TDLG_Termin dialog(QApplication::activeWindow(), db, terminID, gruppeID, datum);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok && newTerminID)
        *newTerminID = dialog.GetTerminID();
    return ok;
}
