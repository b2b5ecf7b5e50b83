/*
 * Builds and runs the calendar's main window. The constructor lays out the tool bar, a left column
 * with the groups list over the today list and the month calendar below, the appointment calendar
 * on the right and the status bar, and wires every action through RunCommand. Start-up needs a
 * fixed order: FormCreate loads the groups before the settings, whose check marks go by list
 * position; ShowForm then shows the window, applies the splitter sizes and calls FormShow, whose
 * jump to today does the first reload. LoadTermine is the one reload of the shown period and the
 * today list, driven by the ticked groups, and FormDestroy saves the settings once when the window
 * closes.
 */
#include "kalender/Unit_Kalender.h"

#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/KalenderStyle.h"
#include "controls/calendar/KalenderTag.h"
#include "controls/calendar/ZelvoMonthCalendar.h"
#include "controls/calendar/ZelvoMonthCalendarConfig.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/VistaGradPanel.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "controls/kit/ZelvoMenuDesigner.h"
#include "controls/kit/ZelvoSnapLine.h"
#include "controls/kit/ZelvoToolBar.h"
#include "kalender/GruppenCommands.h"
#include "kalender/GruppenPainting.h"
#include "kalender/IcsCommands.h"
#include "kalender/KalenderActions.h"
#include "kalender/KalenderBackup.h"
#include "kalender/KalenderCommands.h"
#include "kalender/KalenderMenus.h"
#include "kalender/KalenderLoad.h"
#include "kalender/KalenderNavigation.h"
#include "kalender/Settings.h"
#include "kalender/TerminCommands.h"
#include "kalender/Unit_Var.h"
#include "kalender/dialogs/Unit_DLG_Config.h"
#include "kalender/dialogs/Unit_DLG_Info.h"
#include "kalender/dialogs/KalenderPrinter.h"
#include "kalender/dialogs/Unit_DLG_Preview.h"
#include "kalender/dialogs/Unit_DLG_HTML.h"
#include "kalender/dialogs/Unit_DLG_Termin.h"
#include "platform/CommandBoundary.h"
#include "platform/HelpWindow.h"
#include "platform/IniFile.h"
#include "platform/WaitCursor.h"
#include "rules/HeuteTermine.h"
#include "rules/Holidays.h"
#include "store/FormatSettings.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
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
// The window's background colour as a TColor, turned into a QColor in the constructor.
constexpr TColor FormColor = 0xF5E9DF;

QWidget* MakePanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    // The panel paints its palette's window colour instead of letting the parent show through.
    panel->setAutoFillBackground(true);
    return panel;
}

// "Gruppen" and "Heute" above the two lists.
TVistaGradPanel* MakeCaptionPanel(const QString& caption, QWidget* parent)
{
    auto* panel = new TVistaGradPanel(parent);
    panel->SetCaption(caption);
    panel->SetGradStyle(TGradStyle::gsDEFAULT);
    panel->SetColors(KalenderColor::TitleFrom, KalenderColor::TitleTo, KalenderColor::Frame);
    panel->SetGradOrientation(TGradOrientation::goLeftToRigth);
    panel->SetLines(true, true, true, false);
    panel->SetFont(KitFont(10));
    panel->SetFontColor(KalenderColor::TitleText);
    panel->setFixedHeight(21);
    return panel;
}

QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the settings are read against a 1024 by 768 screen.
    return screen ? screen->size() : QSize(1024, 768);
}

// Sees every key press of the application first and hands those of the window's widgets to it.
class TKeyPreview : public QObject {
public:
    TKeyPreview(QWidget* form, std::function<bool(QWidget*, QKeyEvent*)> handler)
        : QObject(form), FForm(form), FHandler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on the application, so it sees events of every object; only key presses and
        // shortcut overrides matter here.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only widgets inside this window count; dialogs are their own windows and keep their
        // keys.
        if (!widget || widget->window() != FForm)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::ShortcutOverride) {
            // Ctrl combinations must not become shortcuts either.
            if (!(key->modifiers() & Qt::ControlModifier))
                return false;
            // Accepting the override tells Qt the widget takes the key itself. No shortcut fires,
            // and a key press follows, which FormKeyDown then swallows.
            event->accept();
            return true;
        }
        // True from the handler swallows the key; false lets it reach the widget.
        return FHandler(widget, key);
    }

private:
    QWidget* FForm;
    std::function<bool(QWidget*, QKeyEvent*)> FHandler;
};

void SetEnabledIfDiffers(QAction* action, bool enabled)
{
    // The timer calls this every 300 ms; setting the state only on a change avoids a changed
    // signal on every tick.
    if (action->isEnabled() != enabled)
        action->setEnabled(enabled);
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

    // The actions come first, because the menus, CreateToolBar and ConnectTerminCommands all read
    // them.
    FActions = new TKalenderActions(this);
    FMenus = new TKalenderMenus(this, *FActions);
    ZelvoMenuDesigner1 = new TZelvoMenuDesigner(this);
    ZelvoToolBar_Kalender = new TZelvoToolBar(this);
    ZelvoToolBar_Kalender->setObjectName(QStringLiteral("ZelvoToolBar_Kalender"));
    ZelvoToolBar_Kalender->setFixedHeight(30);
    CreateToolBar();

    Panel_Back = MakePanel(this);
    Splitter_Kalender = new QSplitter(Qt::Horizontal, Panel_Back);
    Splitter_Kalender->setObjectName(QStringLiteral("Splitter_Kalender"));
    Splitter_Kalender->setHandleWidth(5);
    // Neither column can be dragged down to nothing.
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
    // At the smallest window the groups list takes the shortage; the panels below stay whole.
    ListBox_Gruppen->setMinimumHeight(1);
    ListBox_Gruppen->SetOnDrawItem([this](QPainter& p, int index, const QRect& rect, TOwnerDrawState state) {
        ListBox_GruppenDrawItem(p, index, rect, state);
    });
    // Mouse clicks arrive at the viewport and key presses at the list itself; eventFilter below
    // handles both.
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
    ListBox_Heute->setMinimumHeight(1); // the panel's own minimum of 100 rules
    ListBox_Heute->SetOnDrawItem([this](QPainter& p, int index, const QRect& rect, TOwnerDrawState state) {
        ListBox_HeuteDrawItem(p, index, rect, state);
    });
    // Panel_Heute and Panel_MC report their resizes to eventFilter, which repaints the today list
    // and recentres the month calendar.
    Panel_Heute->installEventFilter(this);
    auto* heuteLayout = new QVBoxLayout(Panel_Heute);
    heuteLayout->setContentsMargins(0, 0, 0, 0);
    heuteLayout->setSpacing(0);
    heuteLayout->addWidget(GradPanel_Heute);
    heuteLayout->addWidget(ListBox_Heute, 1);

    Splitter_Gruppen->addWidget(gruppenPane);
    Splitter_Gruppen->addWidget(Panel_Heute);
    Splitter_Gruppen->setStretchFactor(0, 1);
    // When the column grows or shrinks, the groups pane takes the difference and the today panel
    // keeps its height.
    Splitter_Gruppen->setStretchFactor(1, 0);

    Panel_MC = MakePanel(Panel_Gruppen);
    // The month calendar panel has a fixed height. The calendar itself sits outside the layout,
    // placed by hand at y 5, and Panel_MCResize moves it horizontally.
    Panel_MC->setFixedHeight(179);
    ZelvoMonthCalendar1 = new TZelvoMonthCalendar(Panel_MC);
    ConfigureMainWindowMonthCalendar(*ZelvoMonthCalendar1);
    ZelvoMonthCalendar1->move(0, 5);
    ZelvoSnapLine_MC = new TZelvoSnapLine(Panel_MC);
    ZelvoSnapLine_MC->SetAlignSnap(TSnapAlign::alTop);
    ZelvoSnapLine_MC->SetSnapSize(8);
    ZelvoSnapLine_MC->SetSnapStyle(TSnapLineStyle::slWindows7);
    ZelvoSnapLine_MC->SetLines(true, true, false, true);
    ZelvoSnapLine_MC->SetHints(QStringLiteral("Monatskalender einblenden (F12)"),
                               QStringLiteral("Monatskalender ausblenden (F12)"));
    // Raised above the hand-placed calendar, which overlaps its strip, so the snap line stays
    // visible and clickable.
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
    // Extra width from a wider window goes to the appointment calendar; the left column keeps its
    // width.
    Splitter_Kalender->setStretchFactor(1, 1);
    auto* backLayout = new QHBoxLayout(Panel_Back);
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addWidget(Splitter_Kalender);

    GradPanel_Status = new TVistaGradPanel(this);
    GradPanel_Status->SetCaption(QString());
    GradPanel_Status->SetGradStyle(TGradStyle::gsDEFAULT);
    GradPanel_Status->SetColors(KalenderColor::HeaderFrom, KalenderColor::HeaderTo, KalenderColor::Frame);
    GradPanel_Status->SetGradOrientation(TGradOrientation::goTopToBottom);
    GradPanel_Status->SetFont(KitFont(10));
    GradPanel_Status->SetFontColor(0x5B391E);
    GradPanel_Status->setFixedHeight(21);
    // The status panel shows the date, week number and time from KalenderNow; UpdateStatus puts
    // the region into its caption.
    GradPanel_Status->SetNowProvider(KalenderNow);
    GradPanel_Status->SetShowDate(true);
    GradPanel_Status->SetShowKW(true);
    GradPanel_Status->SetShowTime(true);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);
    formLayout->addWidget(ZelvoToolBar_Kalender);
    formLayout->addWidget(Panel_Back, 1);
    formLayout->addWidget(GradPanel_Status);

    Timer1 = new QTimer(this);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &TForm_Kalender::Timer1Timer);
    // Timer1Timer polls the groups list every 300 ms.
    Timer1->start();

    connect(ZelvoTerminKalender1, &TZelvoTerminKalender::ChangeMode, this,
            [this](TZelvoTerminKalender*) { ZelvoTerminKalender1ChangeMode(); });
    connect(ZelvoTerminKalender1, &TZelvoTerminKalender::DatumChange, this,
            [this](TZelvoTerminKalender*, const QDateTime& datum) { ZelvoTerminKalender1DatumChange(datum); });
    connect(ZelvoTerminKalender1, &TZelvoTerminKalender::Selected, this,
            [this](TZelvoTerminKalender*, QDate datum) { ZelvoTerminKalender1Selected(datum); });
    // TagKeyDown is connected twice: here for Delete, and in ConnectTerminCommands for Enter.
    ConnectKalenderEvents();
    connect(ZelvoMonthCalendar1, &TZelvoMonthCalendar::OnItemClick, this,
            [this](const QString& text) { ZelvoMonthCalendar1ItemClick(text); });
    connect(ZelvoMonthCalendar1, &TZelvoMonthCalendar::OnMonthChange, this,
            [this] { ZelvoMonthCalendar1MonthChange(); });

    // Needs the actions, the appointment calendar and the today list, so it comes after all of
    // them exist.
    ConnectTerminCommands(*this);

    // The window sees every key before its controls.
    FKeyPreview = new TKeyPreview(this, [this](QWidget* target, QKeyEvent* event) { return FormKeyDown(target, event); });
    // Installed on the whole application, so keys reach it before any widget of this window,
    // including widgets created later; the destructor takes it off again.
    qApp->installEventFilter(FKeyPreview);
}

TForm_Kalender::~TForm_Kalender()
{
    qApp->removeEventFilter(FKeyPreview);
}

void TForm_Kalender::CreateToolBar()
{
    ZelvoToolBar_Kalender->SetMenuDesigner(ZelvoMenuDesigner1);
    // A null entry in ToolBarOrder stands for a separator.
    for (QAction* action : FActions->ToolBarOrder()) {
        if (!action) {
            ZelvoToolBar_Kalender->addSeparator();
            continue;
        }
        ZelvoToolBar_Kalender->addAction(action);
        // Each button carries its action's object name, so it can be found by the same name as the
        // action.
        ZelvoToolBar_Kalender->ButtonFor(action)->setObjectName(action->objectName());
    }
    using F = TForm_Kalender;
    using C = TKalenderCommand;
    // Pairs each command with the member function it runs.
    const std::pair<C, void (F::*)()> handlers[] = {
        {C::Back, &F::TB_BackClick},   {C::Now, &F::TB_NowClick},     {C::Next, &F::TB_NextClick},
        {C::Woche, &F::TB_WocheClick}, {C::Monat, &F::TB_MonatClick}, {C::Help, &F::TB_HelpClick},
        {C::Close, &F::TB_CloseClick}, {C::MonthCalendar, &F::ZelvoSnapLine_MCClick},
        {C::IcsExport, &F::TB_IcsExportClick}, {C::IcsImport, &F::TB_IcsImportClick},
        {C::Gruppe_Add, &F::TB_Gruppe_AddClick}, {C::Gruppe_Edit, &F::TB_Gruppe_EditClick},
        {C::Gruppe_Delete, &F::TB_Gruppe_DeleteClick}, {C::Config, &F::TB_ConfigClick}, {C::Info, &F::TB_InfoClick},
        {C::Backup, &F::TB_BackupClick}, {C::Print, &F::TB_PrintClick}, {C::HTML, &F::TB_HTMLClick},
        {C::Search, &F::TB_SearchClick},
        {C::Tag_Termin_New, &F::PM_Termin_NewClick}, {C::Tag_Termine_Edit, &F::PM_Termine_EditClick},
        {C::Tag_Termine_Delete, &F::PM_Termine_DeleteClick}, {C::KalenderTermin_Edit, &F::PM_KalenderTermin_EditClick},
        {C::KalenderTermin_Delete, &F::PM_KalenderTermin_DeleteClick},
    };
    // Every command runs inside the one error boundary, whichever way it was started.
    for (const auto& [command, handler] : handlers)
        connect(FActions->Get(command), &QAction::triggered, this,
                [this, h = handler] { RunCommand([&] { (this->*h)(); }); });
    // Edit and delete wait for a selected group (the timer enables them).
    for (C command : {C::Gruppe_Edit, C::Gruppe_Delete})
        FActions->Get(command)->setEnabled(false);
}

QToolButton* TForm_Kalender::ToolButton(const QString& name) const
{
    QAction* action = FActions->Named(name);
    // Null when no action has that name.
    return action ? ZelvoToolBar_Kalender->ButtonFor(action) : nullptr;
}

void TForm_Kalender::FormCreate()
{
    // The settings carry the check marks by list position, so the list comes first.
    try {
        // A database error leaves the groups list empty and is shown, and the start goes on to the
        // settings.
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
    if (FStartMaximized) {
        // A maximized window needs no check of its frame.
        showMaximized();
    } else {
        show();
        // Only now is the frame known; it must fit on the screen too.
        setGeometry(KeepFrameOnScreen(geometry(), frameGeometry()));
    }
    // Only a shown window has the sizes that the splitters divide.
    ApplySplitterSizes();
    FormShow();
}

void TForm_Kalender::FormShow()
{
    // While locked, GotoDatum returns at once, so neither the mode change nor the display settings
    // reload; the single reload is the jump to today below. An exception unlocks and goes on to
    // the caller.
    FChangeLocked = true;
    try {
        ChangeKalenderMode(TermKal::kmMonat);
        ApplyDisplaySettings();
    } catch (...) {
        FChangeLocked = false;
        throw;
    }
    FChangeLocked = false;
    GotoDatum(KalenderToday());
}

bool TForm_Kalender::FormDestroy()
{
    // A second call, for example a closeEvent after an explicit FormDestroy, writes nothing and
    // returns the first result.
    if (FDestroyed)
        return FSettingsSaved;
    FDestroyed = true;
    // The timer stops first, so no tick runs against the lists cleared below.
    Timer1->stop();
    // With FKeepSettingsFile set, the settings count as saved without writing the file.
    FSettingsSaved = FKeepSettingsFile || SaveSettings();
    ClearGruppen();
    ListBox_Heute->clear();
    return FSettingsSaved;
}

void TForm_Kalender::closeEvent(QCloseEvent* event)
{
    FormDestroy();
    // The close always goes ahead; FormDestroy's result is not used here.
    event->accept();
}

void TForm_Kalender::ApplyDisplaySettings()
{
    ZelvoTerminKalender1->SetRegion(FSettings.Region);
    ZelvoTerminKalender1->SetSmallFont(FSettings.SmallFont);
    ZelvoTerminKalender1->SetDoubleLine(FSettings.DoubleLine);
    // The month calendar gets the same region as the appointment calendar.
    ZelvoMonthCalendar1->SetRegion(FSettings.Region);
    UpdateStatus();
}

void TForm_Kalender::UpdateStatus()
{
    GradPanel_Status->SetCaption(QStringLiteral("Region: ") + RegionName(FSettings.Region));
}

void TForm_Kalender::ApplySplitterSizes()
{
    // The splitters keep the sizes within what the window leaves them, whatever the file says.
    const auto [left, kalender] = SplitSpace(FSettings.SplitterDizavove, Splitter_Kalender->width());
    Splitter_Kalender->setSizes({left, kalender});
    // SplitSpace's first value is the today panel's height, which goes second in setSizes because
    // that panel is the lower pane.
    const auto [heute, gruppen] = SplitSpace(FSettings.SplitterGruppen, Splitter_Gruppen->height());
    Splitter_Gruppen->setSizes({gruppen, heute});
    // From now on, the saved sizes come from the widgets.
    FSplittersApplied = true;
}

int TForm_Kalender::GroupsColumnWidth() const
{
    // Before ApplySplitterSizes has run, the value read from the file goes back unchanged instead
    // of the layout's size.
    return FSplittersApplied ? Panel_Gruppen->width() : FSettings.SplitterDizavove;
}

int TForm_Kalender::TodayPanelHeight() const
{
    return FSplittersApplied ? Panel_Heute->height() : FSettings.SplitterGruppen;
}

// ---- groups list

void TForm_Kalender::LoadGruppen()
{
    // The list is cleared even without a database, which then leaves it empty.
    ClearGruppen();
    if (!SQLiteDB)
        return;
    const std::vector<TGruppeRow> gruppen = QueryGruppen(*SQLiteDB);
    // Updates are off during the fill, so the list repaints once rather than for each item.
    ListBox_Gruppen->setUpdatesEnabled(false);
    // Each item owns a TGruppeData holding the group's ID and its check mark.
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
    // One character per item in list order, '1' for ticked: three groups with the first and third
    // ticked give "101".
    QString text;
    for (int i = 0; i < ListBox_Gruppen->count(); ++i)
        if (const auto* data = ListBox_Gruppen->ItemObjectAs<TGruppeData>(i))
            text += data->Checked ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

void TForm_Kalender::SetGruppenChecked(const QString& text)
{
    // Applied by position up to the shorter of text and list: "10" on three groups sets the first
    // two and leaves the third as it was.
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
    // Each ID is wrapped in double quotes, and all but the last get a trailing comma: A and B
    // become "A", and "B". Callers pass the list through UnquoteGruppenIDs before using it.
    for (int i = 0; i < list.size(); ++i)
        list[i] = QLatin1Char('"') + list.at(i) + QLatin1Char('"') + (i + 1 < list.size() ? QStringLiteral(",") : QString());
}

QString TForm_Kalender::GetSelectedGruppeID() const
{
    const auto* data = ListBox_Gruppen->ItemObjectAs<TGruppeData>(ListBox_Gruppen->ItemIndex());
    // Empty when nothing is selected.
    return data ? data->Gruppe_ID : QString();
}

int TForm_Kalender::SelectGruppe(const QString& gruppeID)
{
    for (int i = 0; i < ListBox_Gruppen->count(); ++i)
        if (const auto* data = ListBox_Gruppen->ItemObjectAs<TGruppeData>(i); data && data->Gruppe_ID == gruppeID) {
            ListBox_Gruppen->SetItemIndex(i);
            return i;
        }
    // An unknown ID clears the selection and returns -1.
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
    // A change of the ticked groups changes the shown entries, so the period reloads at once.
    LoadTermine();
}

void TForm_Kalender::ListBox_GruppenDrawItem(QPainter& painter, int index, const QRect& rect, TOwnerDrawState state)
{
    const auto* data = ListBox_Gruppen->ItemObjectAs<TGruppeData>(index);
    PaintGruppenItem(painter, rect, state, ListBox_Gruppen->ItemText(index), data && data->Checked);
}

void TForm_Kalender::ListBox_GruppenMouseUp(QPoint position)
{
    // Only a release over the check glyph toggles; elsewhere the click is left to the list.
    if (!IsCheckGlyphColumn(position.x()))
        return;
    const QModelIndex index = ListBox_Gruppen->indexAt(position);
    if (index.isValid())
        ToggleGruppe(index.row());
}

bool TForm_Kalender::ListBox_GruppenKeyDown(int key)
{
    // Enter and Delete run the group commands inside RunCommand, and Space toggles the current
    // group. True means the key was used and the list does not see it.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        RunCommand([this] { TB_Gruppe_EditClick(); });
        return true;
    case Qt::Key_Delete:
        RunCommand([this] { TB_Gruppe_DeleteClick(); });
        return true;
    case Qt::Key_Space:
        // Without a current group, Space goes on to the list.
        if (ListBox_Gruppen->ItemIndex() < 0)
            return false;
        ToggleGruppe(ListBox_Gruppen->ItemIndex());
        return true;
    default:
        return false;
    }
}

// ---- loading

void TForm_Kalender::LoadTermine()
{
    // The calendar is cleared first; an entry only appears again if the load below adds it.
    ZelvoTerminKalender1->ClearTermine();
    QString faultyID;
    QStringList quoted;
    GetCheckedGruppenIDs(quoted);
    const QStringList gruppenIDs = UnquoteGruppenIDs(quoted);
    try {
        if (SQLiteDB) {
            // The wait cursor lasts as long as this block.
            const TWaitCursor hourglass;
            // Loads every entry from the calendar's first to its last shown date for the ticked
            // groups and the region, and passes each one to AddTermin; FSeriesCache is handed
            // along. A non-empty return names an entry that is reported below.
            faultyID = LoadKalenderEntries(*SQLiteDB, ZelvoTerminKalender1->GetFirstDate(),
                                           ZelvoTerminKalender1->GetLastDate(), gruppenIDs, FSettings.Region,
                                           [this](const TermKal::TTerminData& e) {
                                               ZelvoTerminKalender1->AddTermin(e.ID, e.Source, e.Datum, e.Zeit,
                                                                               e.GanzTag, e.Bezeichnung, e.Farbe,
                                                                               e.Intervall, e.Erinnerung, e.Status);
                                           },
                                           &FSeriesCache);
        }
        // Runs even without a database, so the cleared calendar is brought up to date.
        ZelvoTerminKalender1->UpdateTermine();
        LoadHeute(gruppenIDs);
    } catch (const ESQLiteException& e) {
        // The rest of the reload does not happen; the message is the engine's own.
        FLoadFailed = true;
        ShowError(e.Message());
        emit TermineLoaded();
        return;
    }
    if (!faultyID.isEmpty()) {
        // The error message comes first; the dialog for the faulty entry opens after it.
        MessageDlgSound(FaultyTerminMessage, TMsgDlgType::mtError, msError, mbOK);
        QueueTerminEdit(*this, faultyID); // open for correction once this reload is done
    }
    emit TermineLoaded();
}

void TForm_Kalender::LoadHeute(const QStringList& gruppenIDs)
{
    // The today list always shows KalenderToday, whatever period the calendar shows.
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
    // No data paints with colour 0, a done entry with KalenderColor::Done, and any other entry
    // with its own colour.
    const TColor color = !data ? TColor(0) : data->Data.Status ? KalenderColor::Done : data->Data.Farbe;
    PaintListItem(painter, rect, state, ListBox_Heute->ItemText(index), color);
}

// ---- navigation

void TForm_Kalender::GotoDatum(const QDateTime& datum)
{
    // Locked only inside FormShow.
    if (FChangeLocked)
        return;
    // The reload lays out the cells; the new date alone must not do it first.
    const TZelvoTerminKalender::TRebuildOnce once(*ZelvoTerminKalender1);
    ZelvoTerminKalender1->SetDatum(datum);
    LoadTermine();
}

void TForm_Kalender::ChangeKalenderMode(TermKal::TKalenderMode mode)
{
    // The week and month actions are checked to match the mode.
    FActions->Get(TKalenderCommand::Woche)->setChecked(mode == TermKal::kmWoche);
    FActions->Get(TKalenderCommand::Monat)->setChecked(mode == TermKal::kmMonat);
    // Held across the mode change and the reload in GotoDatum, so the new mode does not lay out
    // the cells a second time.
    const TZelvoTerminKalender::TRebuildOnce once(*ZelvoTerminKalender1);
    ZelvoTerminKalender1->SetKalenderMode(mode);
    // The same date again: the new mode changes the shown period, which needs the reload.
    GotoDatum(ZelvoTerminKalender1->Datum());
}

void TForm_Kalender::ZelvoTerminKalender1ChangeMode()
{
    // The back, now and next tool tips name the step of the current mode.
    const TNavigationHints hints = NavigationHints(ZelvoTerminKalender1->KalenderMode());
    FActions->Get(TKalenderCommand::Back)->setToolTip(hints.Back);
    FActions->Get(TKalenderCommand::Now)->setToolTip(hints.Now);
    FActions->Get(TKalenderCommand::Next)->setToolTip(hints.Next);
}

void TForm_Kalender::ZelvoTerminKalender1DatumChange(const QDateTime& datum)
{
    // Set only when the date differs, so a month calendar that already shows it is left alone.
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
    // Text that TryStrToDate cannot read leaves the calendar where it is.
    if (TryStrToDate(dateText, date))
        GotoDatum(date);
}

void TForm_Kalender::ZelvoMonthCalendar1MonthChange()
{
    GotoDatum(ZelvoMonthCalendar1->CalDate());
}

void TForm_Kalender::TB_BackClick()
{
    // One period back in the current mode; TB_NextClick steps forward the same way.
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

void TForm_Kalender::TB_PrintClick()
{
    // Created on the first print and kept for the window's life, so later previews reuse it.
    if (!FPrinter)
        FPrinter = std::make_unique<TKalenderPrinter>();
    TDLG_Preview preview(this, *ZelvoTerminKalender1, FSettings, *FPrinter);
    preview.exec();
}

void TForm_Kalender::TB_HTMLClick()
{
    // The dialog changes only settings; nothing is reloaded.
    TDLG_HTML dialog(this, FSettings, *ZelvoTerminKalender1);
    dialog.exec();
}

void TForm_Kalender::TB_HelpClick()
{
    // Opens the help at context 1000.
    ShowHelpContext(1000);
}

void TForm_Kalender::TB_IcsExportClick()
{
    QStringList quoted;
    GetCheckedGruppenIDs(quoted);
    // Only the ticked groups are exported.
    if (SQLiteDB)
        IcsExportCommand(this, *SQLiteDB, FSettings, UnquoteGruppenIDs(quoted));
}

void TForm_Kalender::TB_IcsImportClick()
{
    // Without a database this is a default outcome; only Changed leads on.
    const TIcsImportOutcome outcome = SQLiteDB ? IcsImportCommand(this, *SQLiteDB, FSettings) : TIcsImportOutcome();
    if (!outcome.Changed)
        return;
    // A new group comes last in the list; ticked, so the imported appointments show at once.
    const QString checked = GetGruppenChecked() + (outcome.NewGruppe ? QStringLiteral("1") : QString());
    // Reloading the list drops the check marks, so they were read before and are set again: "10"
    // plus a new group gives "101".
    LoadGruppen();
    SetGruppenChecked(checked);
    LoadTermine();
}

void TForm_Kalender::TB_BackupClick()
{
    BackupCommand(*this);
}

void TForm_Kalender::TB_Gruppe_AddClick()
{
    // An empty ID adds a new group; nothing is reloaded here.
    if (SQLiteDB)
        EditGruppe(this, *SQLiteDB, *ListBox_Gruppen, QString());
}

void TForm_Kalender::TB_Gruppe_EditClick()
{
    const QString gruppeID = GetSelectedGruppeID();
    if (SQLiteDB && !gruppeID.isEmpty())
        EditGruppe(this, *SQLiteDB, *ListBox_Gruppen, gruppeID);
}

void TForm_Kalender::TB_Gruppe_DeleteClick()
{
    // The period reloads only when a group was deleted.
    if (SQLiteDB && DeleteSelectedGruppe(*SQLiteDB, *ListBox_Gruppen))
        LoadTermine();
}

void TForm_Kalender::TB_ConfigClick()
{
    TDLG_Config dialog(this, FSettings);
    // A cancelled dialog changes nothing shown; an accepted one applies the display settings.
    if (dialog.exec() != QDialog::Accepted)
        return;
    ApplyDisplaySettings();
    // Holidays decide which occurrences are shown, so a new region needs the period reloaded.
    if (dialog.RegionChanged())
        LoadTermine();
}

void TForm_Kalender::TB_InfoClick()
{
    TDLG_Info dialog(this);
    dialog.exec();
}

void TForm_Kalender::TB_CloseClick()
{
    // close() leads to closeEvent, which saves the settings through FormDestroy.
    close();
}

void TForm_Kalender::ZelvoSnapLine_MCClick()
{
    // The command acts as a click on the snap line, which shows or hides the month calendar.
    ZelvoSnapLine_MC->DoClick();
}

void TForm_Kalender::Timer1Timer()
{
    // Polled rather than signalled: edit and delete need a selected group, and a new appointment
    // needs at least one group.
    const bool selected = ListBox_Gruppen->ItemIndex() >= 0;
    SetEnabledIfDiffers(FActions->Get(TKalenderCommand::Gruppe_Edit), selected);
    SetEnabledIfDiffers(FActions->Get(TKalenderCommand::Gruppe_Delete), selected);
    SetEnabledIfDiffers(FActions->Get(TKalenderCommand::Termin_New), ListBox_Gruppen->count() > 0);
}

bool TForm_Kalender::FormKeyDown(QWidget* target, QKeyEvent* event)
{
    // No Ctrl combination reaches any control of the window.
    if (event->modifiers() & Qt::ControlModifier)
        return true;
    // The menu key and Shift+F10 open the pop-up menu of the calendar's selected day.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && (event->modifiers() & Qt::ShiftModifier))) {
        // Only the calendar has a menu; elsewhere the key is not a command.
        if (target == ZelvoTerminKalender1 || ZelvoTerminKalender1->isAncestorOf(target))
            PopupSelectedTag();
        // The key is swallowed everywhere, also when no menu opens.
        return true;
    }
    QAction* action = FActions->ForKey(event->key());
    // Keys without a command go on to the control.
    if (!action)
        return false;
    // The key is the command's even while the command is disabled.
    TKalenderActions::Run(action);
    return true;
}

// ---- appointments

void TForm_Kalender::ConnectKalenderEvents()
{
    // Only dates, identifiers and counts are taken from a cell: a command's reload rebuilds it.
    auto guarded = [](auto&& body) { RunCommand(body); };
    connect(ZelvoTerminKalender1, &TZelvoTerminKalender::TagKeyDown, this,
            [this, guarded](TKalenderTag*, int key, Qt::KeyboardModifiers, QDate datum) {
                // Delete on a cell runs inside RunCommand like any other command.
                guarded([&] { ZelvoTerminKalender1TagKeyDown(key, datum); });
            });
    connect(ZelvoTerminKalender1, &TZelvoTerminKalender::TagMouseUp, this,
            [this](TKalenderTag* sender, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y, QDate datum) {
                // Only the right button opens the day menu. It gets the cell's entry count and the
                // number of groups, and opens at the click point mapped from cell to screen
                // coordinates.
                if (button == Qt::RightButton)
                    FMenus->PopupDay(datum, sender->GetTermineCount(), ListBox_Gruppen->count(),
                                     sender->mapToGlobal(QPoint(x, y)));
            });
    connect(ZelvoTerminKalender1, &TZelvoTerminKalender::TerminMouseUp, this,
            [this](TKalenderTag*, QString id) { FMenus->PopupTermin(id, QCursor::pos()); });
}

// Enter on a day opens a new appointment through ConnectTerminCommands (queued past the cell).
void TForm_Kalender::ZelvoTerminKalender1TagKeyDown(int key, const QDate& datum)
{
    if (key == Qt::Key_Delete)
        DeleteTagTermine(datum);
}

void TForm_Kalender::PopupSelectedTag()
{
    const TKalenderTag* tag = ZelvoTerminKalender1->GetSelectedTag();
    // Without a selected day, the key does nothing.
    if (!tag)
        return;
    FMenus->PopupDay(tag->Datum().date(), tag->GetTermineCount(), ListBox_Gruppen->count(),
                     tag->mapToGlobal(tag->rect().center()));
}

void TForm_Kalender::NewTermin(const QDate& datum)
{
    // Same as TerminNeu, used by the day menu.
    if (SQLiteDB && ShowTerminDialog(*SQLiteDB, QString(), GetSelectedGruppeID(), datum))
        LoadTermine();
}

void TForm_Kalender::EditTermin(const QString& terminID)
{
    if (SQLiteDB && !terminID.isEmpty() && ShowTerminDialog(*SQLiteDB, terminID, QString(), QDate()))
        LoadTermine();
}

void TForm_Kalender::DeleteTagTermine(const QDate& datum)
{
    QStringList quoted;
    GetCheckedGruppenIDs(quoted);
    // Calls the free DeleteTagTermine for the ticked groups, not this member; the period reloads
    // when it returns true.
    if (SQLiteDB && ::DeleteTagTermine(*SQLiteDB, datum, UnquoteGruppenIDs(quoted)))
        LoadTermine();
}

void TForm_Kalender::TB_SearchClick()
{
    if (!SQLiteDB)
        return;
    // A valid date jumps there, which reloads through GotoDatum; otherwise Reload alone asks for a
    // plain reload, and neither means there is nothing to do.
    const TSearchOutcome outcome = RunSearch(this, *SQLiteDB, FSettings);
    if (!outcome.GotoDatum.isValid() && !outcome.Reload)
        return;
    // The calendar takes the focus first, when it can have it.
    if (!ZelvoTerminKalender1->hasFocus() && ZelvoTerminKalender1->focusPolicy() != Qt::NoFocus)
        ZelvoTerminKalender1->setFocus();
    if (outcome.GotoDatum.isValid())
        GotoDatum(outcome.GotoDatum);
    else
        LoadTermine();
}

void TForm_Kalender::PM_Termin_NewClick()
{
    // PopupDatum is the day the pop-up menu was opened for.
    NewTermin(FMenus->PopupDatum());
}

void TForm_Kalender::PM_Termine_EditClick()
{
    QStringList quoted;
    GetCheckedGruppenIDs(quoted);
    // An invalid menu date does nothing.
    if (SQLiteDB && FMenus->PopupDatum().isValid()
        && EditTagTermine(this, *SQLiteDB, FSettings, FMenus->PopupDatum(), UnquoteGruppenIDs(quoted)))
        LoadTermine();
}

void TForm_Kalender::PM_Termine_DeleteClick()
{
    DeleteTagTermine(FMenus->PopupDatum());
}

void TForm_Kalender::PM_KalenderTermin_EditClick()
{
    EditTermin(FMenus->PopupID());
}

void TForm_Kalender::PM_KalenderTermin_DeleteClick()
{
    // The entry is the one whose menu was opened; the period reloads only on true.
    if (SQLiteDB && DeleteKalenderTermin(*SQLiteDB, FMenus->PopupID()))
        LoadTermine();
}

// ---- panels

void TForm_Kalender::Panel_HeuteResize()
{
    // Repaints the today list when its panel changes size.
    ListBox_Heute->viewport()->update();
}

void TForm_Kalender::Panel_MCResize()
{
    // MonthCalendarLeft computes the left edge from the panel's and the calendar's widths; y stays
    // at 5, as in the constructor.
    ZelvoMonthCalendar1->move(MonthCalendarLeft(Panel_MC->width(), ZelvoMonthCalendar1->width()), 5);
}

bool TForm_Kalender::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListBox_Gruppen->viewport() && event->type() == QEvent::MouseButtonRelease)
        ListBox_GruppenMouseUp(static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (watched == ListBox_Gruppen->viewport() && event->type() == QEvent::MouseButtonDblClick)
        RunCommand([this] { TB_Gruppe_EditClick(); });
    else if (watched == ListBox_Gruppen && event->type() == QEvent::KeyPress
             && ListBox_GruppenKeyDown(static_cast<QKeyEvent*>(event)->key()))
        return true;
    else if (watched == Panel_MC && event->type() == QEvent::Resize)
        Panel_MCResize();
    else if (watched == Panel_Heute && event->type() == QEvent::Resize)
        Panel_HeuteResize();
    // Every event except a handled group key goes on to QWidget's filter.
    return QWidget::eventFilter(watched, event);
}

// ---- settings

void TForm_Kalender::LoadSettings()
{
    const TIniFile ini(IniFileName);
    FSettings = ReadKalenderSettings(ini, ScreenSize());
    // A file that could not be read is neither trusted nor overwritten at the end.
    FSettingsUnreadable = ini.Unreadable();
    if (FSettingsUnreadable)
        ShowInfo(UnreadableSettingsMessage(IniFileName));

    // PlaceWindow fits the saved rectangle to the screen area at its saved top-left corner,
    // keeping the window's minimum size.
    const QRect place = PlaceWindow(FSettings, AvailableScreenAt(QPoint(FSettings.Left, FSettings.Top)), minimumSize());
    move(place.topLeft());
    resize(place.size());
    // Kept for ShowForm, which decides between maximized and normal.
    FStartMaximized = FSettings.Maximized;
    // When the window is already shown, the splitters take the sizes now; otherwise ShowForm does
    // it.
    if (isVisible())
        ApplySplitterSizes();
    // The groups are loaded by now (FormCreate), so the marks land on the right positions.
    SetGruppenChecked(FSettings.GruppenChecked);
}

bool TForm_Kalender::SaveSettings()
{
    // A settings file that could not be read counts as saved and stays as it is.
    if (FSettingsUnreadable)
        return true;
    TIniFile ini(IniFileName);
    FSettings.Maximized = isMaximized();
    FSettings.Left = x();
    FSettings.Top = y();
    FSettings.Width = width();
    FSettings.Height = height();
    // Through GroupsColumnWidth and TodayPanelHeight, a window that was never shown writes back
    // the file's values.
    FSettings.SplitterDizavove = GroupsColumnWidth();
    FSettings.SplitterGruppen = TodayPanelHeight();
    FSettings.GruppenChecked = GetGruppenChecked();
    // The database file is written only when one is known.
    if (!DatabaseFile.isEmpty())
        FSettings.DatabaseFile = DatabaseFile;
    WriteKalenderSettings(ini, FSettings);
    if (ini.Save())
        return true;
    // A failed write is shown with the file's name and makes FormDestroy report false.
    ShowError(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden!\n\nDatei: %1").arg(IniFileName));
    return false;
}
