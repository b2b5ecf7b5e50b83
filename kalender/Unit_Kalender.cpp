#include "kalender/Unit_Kalender.h"

#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/KalenderStyle.h"
#include "controls/calendar/ZelvoMonthCalendar.h"
#include "controls/calendar/ZelvoMonthCalendarConfig.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "kalender/GruppenPainting.h"
#include "kalender/KalenderGradPanel.h"
#include "kalender/KalenderLoad.h"
#include "kalender/KalenderNavigation.h"
#include "kalender/KalenderSnapLine.h"
#include "kalender/Settings.h"
#include "kalender/ToolBarIcons.h"
#include "kalender/Unit_Var.h"
#include "platform/HelpWindow.h"
#include "platform/IniFile.h"
#include "platform/WaitCursor.h"
#include "rules/HeuteTermine.h"
#include "rules/Holidays.h"
#include "store/FormatSettings.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {
constexpr TColor FormColor = 0xF5E9DF;

// Commands whose dialogs are not part of the program yet stay disabled.
constexpr bool GruppenDialogReady = false;
constexpr bool TerminDialogReady = false;

QWidget* MakePanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(true);
    return panel;
}

TKalenderGradPanel* MakeCaptionPanel(const QString& caption, QWidget* parent)
{
    auto* panel = new TKalenderGradPanel(caption, parent);
    panel->SetColors(KalenderColor::TitleFrom, KalenderColor::TitleTo, KalenderColor::Frame, KalenderColor::TitleText);
    panel->SetLines(true, true, true, false);
    return panel;
}

QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

// Sees every key press of the application first and hands those of the window's widgets to it.
class TKeyPreview : public QObject {
public:
    TKeyPreview(QWidget* form, std::function<bool(QKeyEvent*)> handler)
        : QObject(form), FForm(form), FHandler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != FForm)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::ShortcutOverride) {
            // Ctrl combinations must not become shortcuts either.
            if (!(key->modifiers() & Qt::ControlModifier))
                return false;
            event->accept();
            return true;
        }
        return FHandler(key);
    }

private:
    QWidget* FForm;
    std::function<bool(QKeyEvent*)> FHandler;
};

void SetEnabledIfDiffers(QToolButton* button, bool enabled)
{
    if (button->isEnabled() != enabled)
        button->setEnabled(enabled);
}
} // namespace

TForm_Kalender::TForm_Kalender(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Kalender"));
    setMinimumSize(600, 400);
    setFont(KitFont(10));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(FormColor));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    ZelvoToolBar_Kalender = MakePanel(this);
    ZelvoToolBar_Kalender->setObjectName(QStringLiteral("ZelvoToolBar_Kalender"));
    ZelvoToolBar_Kalender->setFixedHeight(30);
    CreateToolBar();

    Panel_Back = MakePanel(this);
    Splitter_Kalender = new QSplitter(Qt::Horizontal, Panel_Back);
    Splitter_Kalender->setObjectName(QStringLiteral("Splitter_Kalender"));
    Splitter_Kalender->setHandleWidth(5);
    Splitter_Kalender->setChildrenCollapsible(false);

    // Left column: groups over the today list (one splitter between them), month calendar below.
    Panel_Gruppen = MakePanel(Splitter_Kalender);
    Panel_Gruppen->setMinimumWidth(180);
    Splitter_Gruppen = new QSplitter(Qt::Vertical, Panel_Gruppen);
    Splitter_Gruppen->setObjectName(QStringLiteral("Splitter_Gruppen"));
    Splitter_Gruppen->setHandleWidth(3);
    Splitter_Gruppen->setChildrenCollapsible(false);

    auto* gruppenPane = MakePanel(Splitter_Gruppen);
    VCap_Gruppen = MakeCaptionPanel(QStringLiteral("Gruppen"), gruppenPane);
    ListBox_Gruppen = new TZelvoDsgListBox(gruppenPane);
    ListBox_Gruppen->SetItemHeight(20);
    ListBox_Gruppen->SetListStyle(TDSGStyle::dsWindows7);
    ListBox_Gruppen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox_Gruppen->SetOnDrawItem([this](QPainter& p, int index, const QRect& rect, TOwnerDrawState state) {
        ListBox_GruppenDrawItem(p, index, rect, state);
    });
    ListBox_Gruppen->viewport()->installEventFilter(this);
    ListBox_Gruppen->installEventFilter(this);
    auto* gruppenLayout = new QVBoxLayout(gruppenPane);
    gruppenLayout->setContentsMargins(0, 0, 0, 0);
    gruppenLayout->setSpacing(0);
    gruppenLayout->addWidget(VCap_Gruppen);
    gruppenLayout->addWidget(ListBox_Gruppen, 1);

    Panel_Heute = MakePanel(Splitter_Gruppen);
    Panel_Heute->setMinimumHeight(100);
    GradPanel_Heute = MakeCaptionPanel(QStringLiteral("Heute"), Panel_Heute);
    ListBox_Heute = new TZelvoDsgListBox(Panel_Heute);
    ListBox_Heute->SetItemHeight(20);
    ListBox_Heute->SetListStyle(TDSGStyle::dsWindows7);
    ListBox_Heute->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox_Heute->SetOnDrawItem([this](QPainter& p, int index, const QRect& rect, TOwnerDrawState state) {
        ListBox_HeuteDrawItem(p, index, rect, state);
    });
    Panel_Heute->installEventFilter(this);
    auto* heuteLayout = new QVBoxLayout(Panel_Heute);
    heuteLayout->setContentsMargins(0, 0, 0, 0);
    heuteLayout->setSpacing(0);
    heuteLayout->addWidget(GradPanel_Heute);
    heuteLayout->addWidget(ListBox_Heute, 1);

    Splitter_Gruppen->addWidget(gruppenPane);
    Splitter_Gruppen->addWidget(Panel_Heute);
    Splitter_Gruppen->setStretchFactor(0, 1);
    Splitter_Gruppen->setStretchFactor(1, 0);

    Panel_MC = MakePanel(Panel_Gruppen);
    Panel_MC->setFixedHeight(179);
    ZelvoMonthCalendar1 = new TZelvoMonthCalendar(Panel_MC);
    ConfigureMainWindowMonthCalendar(*ZelvoMonthCalendar1);
    ZelvoMonthCalendar1->move(0, 5);
    ZelvoSnapLine_MC = new TKalenderSnapLine(Panel_MC);
    ZelvoSnapLine_MC->raise();
    Panel_MC->installEventFilter(this);
    auto* mcLayout = new QVBoxLayout(Panel_MC);
    mcLayout->setContentsMargins(0, 0, 0, 0);
    mcLayout->setSpacing(0);
    mcLayout->addWidget(ZelvoSnapLine_MC);
    mcLayout->addStretch(1);

    auto* leftLayout = new QVBoxLayout(Panel_Gruppen);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addWidget(Splitter_Gruppen, 1);
    leftLayout->addWidget(Panel_MC);

    Panel_Kalender = MakePanel(Splitter_Kalender);
    Panel_Kalender->setMinimumWidth(180);
    ZelvoTerminKalender1 = new TZelvoTerminKalender(Panel_Kalender);
    ZelvoTerminKalender1->SetShowTitle(true);
    auto* kalenderLayout = new QVBoxLayout(Panel_Kalender);
    kalenderLayout->setContentsMargins(0, 0, 0, 0);
    kalenderLayout->addWidget(ZelvoTerminKalender1);

    Splitter_Kalender->addWidget(Panel_Gruppen);
    Splitter_Kalender->addWidget(Panel_Kalender);
    Splitter_Kalender->setStretchFactor(0, 0);
    Splitter_Kalender->setStretchFactor(1, 1);
    auto* backLayout = new QHBoxLayout(Panel_Back);
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addWidget(Splitter_Kalender);

    GradPanel_Status = new TKalenderGradPanel(QString(), this);
    GradPanel_Status->SetColors(KalenderColor::HeaderFrom, KalenderColor::HeaderTo, KalenderColor::Frame, 0x5B391E);
    GradPanel_Status->SetVertical(true);
    GradPanel_Status->SetShowStatus(true);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);
    formLayout->addWidget(ZelvoToolBar_Kalender);
    formLayout->addWidget(Panel_Back, 1);
    formLayout->addWidget(GradPanel_Status);

    Timer1 = new QTimer(this);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &TForm_Kalender::Timer1Timer);
    Timer1->start();

    connect(ZelvoTerminKalender1, &TZelvoTerminKalender::ChangeMode, this,
            [this](TZelvoTerminKalender*) { ZelvoTerminKalender1ChangeMode(); });
    connect(ZelvoTerminKalender1, &TZelvoTerminKalender::DatumChange, this,
            [this](TZelvoTerminKalender*, const QDateTime& datum) { ZelvoTerminKalender1DatumChange(datum); });
    connect(ZelvoTerminKalender1, &TZelvoTerminKalender::Selected, this,
            [this](TZelvoTerminKalender*, QDate datum) { ZelvoTerminKalender1Selected(datum); });
    connect(ZelvoMonthCalendar1, &TZelvoMonthCalendar::OnItemClick, this,
            [this](const QString& text) { ZelvoMonthCalendar1ItemClick(text); });
    connect(ZelvoMonthCalendar1, &TZelvoMonthCalendar::OnMonthChange, this,
            [this] { ZelvoMonthCalendar1MonthChange(); });

    // The window sees every key before its controls.
    FKeyPreview = new TKeyPreview(this, [this](QKeyEvent* event) { return FormKeyDown(event); });
    qApp->installEventFilter(FKeyPreview);
}

TForm_Kalender::~TForm_Kalender()
{
    qApp->removeEventFilter(FKeyPreview);
}

void TForm_Kalender::CreateToolBar()
{
    auto* layout = new QHBoxLayout(ZelvoToolBar_Kalender);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(1);
    using F = TForm_Kalender;
    TB_Gruppe_Add = AddToolButton("TB_Gruppe_Add", "Neu", "Neue Gruppe hinzufügen", "gruppe_add", &F::Unavailable);
    TB_Gruppe_Edit = AddToolButton("TB_Gruppe_Edit", "Bearbeiten", "Gewählte Gruppe bearbeiten", "gruppe_edit",
                                   &F::Unavailable);
    TB_Gruppe_Delete = AddToolButton("TB_Gruppe_Delete", "Entfernen", "Gewählte Gruppe entfernen", "gruppe_delete",
                                     &F::Unavailable);
    AddToolSeparator();
    TB_Termin_New = AddToolButton("TB_Termin_New", "Neuer Termin", "Neuen Termin hinzufügen", "termin_new",
                                  &F::Unavailable);
    AddToolSeparator();
    const TNavigationHints hints = NavigationHints(TermKal::kmMonat);
    TB_Back = AddToolButton("TB_Back", "Zurück", hints.Back, "back", &F::TB_BackClick);
    TB_Now = AddToolButton("TB_Now", "Heute", hints.Now, "now", &F::TB_NowClick);
    TB_Next = AddToolButton("TB_Next", "Vor", hints.Next, "next", &F::TB_NextClick);
    AddToolSeparator();
    TB_Woche = AddToolButton("TB_Woche", "Woche", "Wochenansicht (F5)", "woche", &F::TB_WocheClick);
    TB_Monat = AddToolButton("TB_Monat", "Monat", "Monatsansicht (F6)", "monat", &F::TB_MonatClick);
    TB_Woche->setCheckable(true);
    TB_Monat->setCheckable(true);
    TB_Monat->setChecked(true);
    AddToolSeparator();
    TB_Search = AddToolButton("TB_Search", "Suchen", "Termine suchen (F7)", "search", &F::Unavailable);
    AddToolSeparator();
    TB_Print = AddToolButton("TB_Print", "Drucken", "Dizavove drucken (F8)", "print", &F::Unavailable);
    TB_HTML = AddToolButton("TB_HTML", "Webeite", "Webseite erstellen", "html", &F::Unavailable);
    AddToolSeparator();
    TB_Config = AddToolButton("TB_Config", "Einstellungen", "Einstellungen (F9)", "config", &F::Unavailable);
    TB_Backup = AddToolButton("TB_Backup", "Backup", "Datensicherung (F10)", "backup", &F::Unavailable);
    AddToolSeparator();
    TB_Help = AddToolButton("TB_Help", "Hilfe", "Hilfe (F1)", "help", &F::TB_HelpClick);
    TB_Info = AddToolButton("TB_Info", "Info", "Information (F11)", "info", &F::Unavailable);
    AddToolSeparator();
    TB_Close = AddToolButton("TB_Close", "Beenden", "Programm beenden", "close", &F::TB_CloseClick);
    layout->addStretch(1);

    for (QToolButton* button : {TB_Gruppe_Add, TB_Gruppe_Edit, TB_Gruppe_Delete, TB_Termin_New, TB_Search,
                                TB_Print, TB_HTML, TB_Config, TB_Backup, TB_Info})
        button->setEnabled(false);
}

QToolButton* TForm_Kalender::AddToolButton(const QString& name, const QString& caption, const QString& hint,
                                           const QString& icon, void (TForm_Kalender::*handler)())
{
    auto* button = new QToolButton(ZelvoToolBar_Kalender);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setIcon(KalenderToolIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    button->setFixedSize(28, 28);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, handler);
    ZelvoToolBar_Kalender->layout()->addWidget(button);
    return button;
}

void TForm_Kalender::AddToolSeparator()
{
    auto* line = new QFrame(ZelvoToolBar_Kalender);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedSize(6, 22);
    ZelvoToolBar_Kalender->layout()->addWidget(line);
}

QToolButton* TForm_Kalender::ToolButton(const QString& name) const
{
    return ZelvoToolBar_Kalender->findChild<QToolButton*>(name, Qt::FindDirectChildrenOnly);
}

void TForm_Kalender::FormCreate()
{
    // The settings carry the check marks by list position, so the list comes first.
    try {
        LoadGruppen();
    } catch (const ESQLiteException& e) {
        ShowError(e.Message());
    }
    LoadSettings();
    UpdateStatus();
    setWindowTitle(QStringLiteral("Zelvo Vadazovezivura (64-bit) - Terminkalender von Zelvo Software"));
}

void TForm_Kalender::ShowForm()
{
    if (FStartMaximized)
        showMaximized();
    else
        show();
    ApplySplitterSizes();
    FormShow();
}

void TForm_Kalender::FormShow()
{
    FChangeLocked = true;
    try {
        ChangeKalenderMode(TermKal::kmMonat);
        ZelvoTerminKalender1->SetRegion(FSettings.Region);
        ZelvoTerminKalender1->SetSmallFont(FSettings.SmallFont);
        ZelvoTerminKalender1->SetDoubleLine(FSettings.DoubleLine);
        ZelvoMonthCalendar1->SetRegion(FSettings.Region);
    } catch (...) {
        FChangeLocked = false;
        throw;
    }
    FChangeLocked = false;
    GotoDatum(KalenderToday());
}

bool TForm_Kalender::FormDestroy()
{
    if (FDestroyed)
        return FSettingsSaved;
    FDestroyed = true;
    Timer1->stop();
    FSettingsSaved = SaveSettings();
    ClearGruppen();
    ListBox_Heute->clear();
    return FSettingsSaved;
}

void TForm_Kalender::closeEvent(QCloseEvent* event)
{
    FormDestroy();
    event->accept();
}

void TForm_Kalender::UpdateStatus()
{
    GradPanel_Status->SetCaption(QStringLiteral("Region: ") + RegionName(FSettings.Region));
}

void TForm_Kalender::ApplySplitterSizes()
{
    // The splitters keep the sizes within what the window leaves them.
    const int total = Splitter_Kalender->width();
    Splitter_Kalender->setSizes({FSettings.SplitterDizavove, std::max(0, total - FSettings.SplitterDizavove)});
    const int column = Splitter_Gruppen->height();
    Splitter_Gruppen->setSizes({std::max(0, column - FSettings.SplitterGruppen), FSettings.SplitterGruppen});
    FSplittersApplied = true;
}

int TForm_Kalender::GroupsColumnWidth() const
{
    return FSplittersApplied ? Panel_Gruppen->width() : FSettings.SplitterDizavove;
}

int TForm_Kalender::TodayPanelHeight() const
{
    return FSplittersApplied ? Panel_Heute->height() : FSettings.SplitterGruppen;
}

// ---- groups list

void TForm_Kalender::LoadGruppen()
{
    ClearGruppen();
    if (!SQLiteDB)
        return;
    const std::vector<TGruppeRow> gruppen = QueryGruppen(*SQLiteDB);
    ListBox_Gruppen->setUpdatesEnabled(false);
    for (const TGruppeRow& gruppe : gruppen)
        ListBox_Gruppen->AddItem(gruppe.Bezeichnung, std::make_unique<TGruppeData>(gruppe.Gruppe_ID));
    ListBox_Gruppen->setUpdatesEnabled(true);
}

void TForm_Kalender::ClearGruppen()
{
    // The items own their TGruppeData, so clearing frees them.
    ListBox_Gruppen->clear();
}

QString TForm_Kalender::GetGruppenChecked() const
{
    QString text;
    for (int i = 0; i < ListBox_Gruppen->count(); ++i)
        if (const auto* data = ListBox_Gruppen->ItemObjectAs<TGruppeData>(i))
            text += data->Checked ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

void TForm_Kalender::SetGruppenChecked(const QString& text)
{
    for (int p = 0; p < text.size() && p < ListBox_Gruppen->count(); ++p)
        if (auto* data = ListBox_Gruppen->ItemObjectAs<TGruppeData>(p))
            data->Checked = text.at(p) == QLatin1Char('1');
    ListBox_Gruppen->viewport()->update();
}

void TForm_Kalender::GetCheckedGruppenIDs(QStringList& list) const
{
    list.clear();
    for (int i = 0; i < ListBox_Gruppen->count(); ++i)
        if (const auto* data = ListBox_Gruppen->ItemObjectAs<TGruppeData>(i); data && data->Checked)
            list << data->Gruppe_ID;
    for (int i = 0; i < list.size(); ++i)
        list[i] = QLatin1Char('"') + list.at(i) + QLatin1Char('"') + (i + 1 < list.size() ? QStringLiteral(",") : QString());
}

QString TForm_Kalender::GetSelectedGruppeID() const
{
    const auto* data = ListBox_Gruppen->ItemObjectAs<TGruppeData>(ListBox_Gruppen->ItemIndex());
    return data ? data->Gruppe_ID : QString();
}

int TForm_Kalender::SelectGruppe(const QString& gruppeID)
{
    for (int i = 0; i < ListBox_Gruppen->count(); ++i)
        if (const auto* data = ListBox_Gruppen->ItemObjectAs<TGruppeData>(i); data && data->Gruppe_ID == gruppeID) {
            ListBox_Gruppen->SetItemIndex(i);
            return i;
        }
    ListBox_Gruppen->SetItemIndex(-1);
    return -1;
}

void TForm_Kalender::ToggleGruppe(int index)
{
    auto* data = ListBox_Gruppen->ItemObjectAs<TGruppeData>(index);
    if (!data)
        return;
    data->Checked = !data->Checked;
    ListBox_Gruppen->viewport()->update();
    LoadTermine();
}

void TForm_Kalender::ListBox_GruppenDrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state)
{
    const auto* data = ListBox_Gruppen->ItemObjectAs<TGruppeData>(index);
    PaintGruppenItem(painter, rect, state, ListBox_Gruppen->ItemText(index), data && data->Checked);
}

void TForm_Kalender::ListBox_GruppenMouseUp(QPoint position)
{
    if (!IsCheckGlyphColumn(position.x()))
        return;
    const QModelIndex index = ListBox_Gruppen->indexAt(position);
    if (index.isValid())
        ToggleGruppe(index.row());
}

bool TForm_Kalender::ListBox_GruppenKeyDown(int key)
{
    if (key != Qt::Key_Space || ListBox_Gruppen->ItemIndex() < 0)
        return false;
    ToggleGruppe(ListBox_Gruppen->ItemIndex());
    return true;
}

// ---- loading

void TForm_Kalender::LoadTermine()
{
    ZelvoTerminKalender1->ClearTermine();
    QString faultyID;
    QStringList quoted;
    GetCheckedGruppenIDs(quoted);
    const QStringList gruppenIDs = UnquoteGruppenIDs(quoted);
    try {
        if (SQLiteDB) {
            const TWaitCursor hourglass;
            faultyID = LoadKalenderEntries(*SQLiteDB, ZelvoTerminKalender1->GetFirstDate(),
                                           ZelvoTerminKalender1->GetLastDate(), gruppenIDs, FSettings.Region,
                                           [this](const TermKal::TTerminData& e) {
                                               ZelvoTerminKalender1->AddTermin(e.ID, e.Source, e.Datum, e.Zeit,
                                                                               e.GanzTag, e.Bezeichnung, e.Farbe,
                                                                               e.Intervall, e.Erinnerung, e.Status);
                                           });
        }
        ZelvoTerminKalender1->UpdateTermine();
        LoadHeute(gruppenIDs);
    } catch (const ESQLiteException& e) {
        // The rest of the reload does not happen; the message is the engine's own.
        ShowError(e.Message());
        emit TermineLoaded();
        return;
    }
    if (!faultyID.isEmpty())
        MessageDlgSound(FaultyTerminMessage, TMsgDlgType::mtError, msError, mbOK);
    emit TermineLoaded();
}

void TForm_Kalender::LoadHeute(const QStringList& gruppenIDs)
{
    ListBox_Heute->clear();
    if (!SQLiteDB)
        return;
    TTerminItems items;
    LoadHeuteTermine(*SQLiteDB, items, KalenderToday(), FSettings.Region, gruppenIDs);
    ListBox_Heute->setUpdatesEnabled(false);
    for (const TTerminItem& item : items)
        ListBox_Heute->AddItem(item.Text, std::make_unique<THeuteItemData>(item.Data));
    ListBox_Heute->setUpdatesEnabled(true);
}

void TForm_Kalender::ListBox_HeuteDrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state)
{
    const auto* data = ListBox_Heute->ItemObjectAs<THeuteItemData>(index);
    const TColor color = !data ? TColor(0) : data->Data.Status ? KalenderColor::Done : data->Data.Farbe;
    PaintListItem(painter, rect, state, ListBox_Heute->ItemText(index), color);
}

// ---- navigation

void TForm_Kalender::GotoDatum(const QDateTime& datum)
{
    if (FChangeLocked)
        return;
    ZelvoTerminKalender1->SetDatum(datum);
    LoadTermine();
}

void TForm_Kalender::ChangeKalenderMode(TermKal::TKalenderMode mode)
{
    TB_Woche->setChecked(mode == TermKal::kmWoche);
    TB_Monat->setChecked(mode == TermKal::kmMonat);
    ZelvoTerminKalender1->SetKalenderMode(mode);
    GotoDatum(ZelvoTerminKalender1->Datum());
}

void TForm_Kalender::ZelvoTerminKalender1ChangeMode()
{
    const TNavigationHints hints = NavigationHints(ZelvoTerminKalender1->KalenderMode());
    TB_Back->setToolTip(hints.Back);
    TB_Now->setToolTip(hints.Now);
    TB_Next->setToolTip(hints.Next);
}

void TForm_Kalender::ZelvoTerminKalender1DatumChange(const QDateTime& datum)
{
    if (ZelvoMonthCalendar1->CalDate() != datum.date())
        ZelvoMonthCalendar1->SetCalDate(datum.date());
}

void TForm_Kalender::ZelvoTerminKalender1Selected(const QDate& datum)
{
    if (ZelvoMonthCalendar1->CalDate() != datum)
        ZelvoMonthCalendar1->SetCalDate(datum);
}

void TForm_Kalender::ZelvoMonthCalendar1ItemClick(const QString& dateText)
{
    QDate date;
    if (TryStrToDate(dateText, date))
        GotoDatum(date);
}

void TForm_Kalender::ZelvoMonthCalendar1MonthChange()
{
    GotoDatum(ZelvoMonthCalendar1->CalDate());
}

void TForm_Kalender::TB_BackClick()
{
    GotoDatum(StepKalenderDatum(ZelvoTerminKalender1->Datum(), ZelvoTerminKalender1->KalenderMode(), -1));
}

void TForm_Kalender::TB_NowClick()
{
    GotoDatum(KalenderToday());
}

void TForm_Kalender::TB_NextClick()
{
    GotoDatum(StepKalenderDatum(ZelvoTerminKalender1->Datum(), ZelvoTerminKalender1->KalenderMode(), 1));
}

void TForm_Kalender::TB_WocheClick()
{
    ChangeKalenderMode(TermKal::kmWoche);
}

void TForm_Kalender::TB_MonatClick()
{
    ChangeKalenderMode(TermKal::kmMonat);
}

void TForm_Kalender::TB_HelpClick()
{
    ShowHelpContext(1000);
}

void TForm_Kalender::TB_CloseClick()
{
    close();
}

void TForm_Kalender::Timer1Timer()
{
    SetEnabledIfDiffers(TB_Gruppe_Edit, GruppenDialogReady && ListBox_Gruppen->ItemIndex() >= 0);
    SetEnabledIfDiffers(TB_Gruppe_Delete, GruppenDialogReady && ListBox_Gruppen->ItemIndex() >= 0);
    SetEnabledIfDiffers(TB_Termin_New, TerminDialogReady && ListBox_Gruppen->count() > 0);
}

bool TForm_Kalender::FormKeyDown(QKeyEvent* event)
{
    // No Ctrl combination reaches any control of the window.
    if (event->modifiers() & Qt::ControlModifier)
        return true;
    auto run = [](QToolButton* button) {
        if (button->isEnabled())
            button->click();
        return true;
    };
    switch (event->key()) {
    case Qt::Key_F1: return run(TB_Help);
    case Qt::Key_F2: return run(TB_Back);
    case Qt::Key_F3: return run(TB_Now);
    case Qt::Key_F4: return run(TB_Next);
    case Qt::Key_F5: return run(TB_Woche);
    case Qt::Key_F6: return run(TB_Monat);
    case Qt::Key_F7: return run(TB_Search);
    case Qt::Key_F8: return run(TB_Print);
    case Qt::Key_F9: return run(TB_Config);
    case Qt::Key_F10: return run(TB_Backup);
    case Qt::Key_F11: return run(TB_Info);
    case Qt::Key_F12:
        ZelvoSnapLine_MC->DoClick();
        return true;
    default:
        return false;
    }
}

// ---- panels

void TForm_Kalender::Panel_HeuteResize()
{
    ListBox_Heute->viewport()->update();
}

void TForm_Kalender::Panel_MCResize()
{
    ZelvoMonthCalendar1->move(MonthCalendarLeft(Panel_MC->width(), ZelvoMonthCalendar1->width()), 5);
}

bool TForm_Kalender::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListBox_Gruppen->viewport() && event->type() == QEvent::MouseButtonRelease)
        ListBox_GruppenMouseUp(static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (watched == ListBox_Gruppen && event->type() == QEvent::KeyPress
             && ListBox_GruppenKeyDown(static_cast<QKeyEvent*>(event)->key()))
        return true;
    else if (watched == Panel_MC && event->type() == QEvent::Resize)
        Panel_MCResize();
    else if (watched == Panel_Heute && event->type() == QEvent::Resize)
        Panel_HeuteResize();
    return QWidget::eventFilter(watched, event);
}

// ---- settings

void TForm_Kalender::LoadSettings()
{
    const TIniFile ini(IniFileName);
    const TPrinterState printers = SystemPrinterState();
    if (!printers.HasPrinter)
        ShowNoPrinterMessage();
    FSettings = ReadKalenderSettings(ini, ScreenSize(), printers);

    move(FSettings.Left, FSettings.Top);
    resize(FSettings.Width, FSettings.Height);
    FStartMaximized = FSettings.Maximized;
    if (isVisible())
        ApplySplitterSizes();
    SetGruppenChecked(FSettings.GruppenChecked);
}

bool TForm_Kalender::SaveSettings()
{
    TIniFile ini(IniFileName);
    FSettings.Maximized = isMaximized();
    FSettings.Left = x();
    FSettings.Top = y();
    FSettings.Width = width();
    FSettings.Height = height();
    FSettings.SplitterDizavove = GroupsColumnWidth();
    FSettings.SplitterGruppen = TodayPanelHeight();
    FSettings.GruppenChecked = GetGruppenChecked();
    WriteKalenderSettings(ini, FSettings);
    if (ini.Save())
        return true;
    ShowError(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden!\n\nDatei: %1").arg(IniFileName));
    return false;
}
