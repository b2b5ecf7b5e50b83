#include "kalender/Unit_Kalender.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "kalender/GruppenPainting.h"
#include "kalender/Settings.h"
#include "kalender/Unit_Var.h"
#include "platform/IniFile.h"
#include "rules/Holidays.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr TColor FormColor = 0xF5E9DF;

// Stand-in for the gradient caption panels until the kit has them.
QLabel* MakeCaptionPanel(const QString& caption, QWidget* parent)
{
    auto* panel = new QLabel(caption, parent);
    panel->setFixedHeight(21);
    panel->setIndent(4);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, ToQColor(0xE8D3C0));
    pal.setColor(QPalette::WindowText, ToQColor(0x512C13));
    panel->setPalette(pal);
    return panel;
}

QWidget* MakePanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(true);
    return panel;
}

QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}
} // namespace

TForm_Kalender::TForm_Kalender(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(600, 400);
    setFont(KitFont(10));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(FormColor));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    ZelvoToolBar_Kalender = MakePanel(this);
    ZelvoToolBar_Kalender->setFixedHeight(30);

    Panel_Back = MakePanel(this);
    Panel_Gruppen = MakePanel(Panel_Back);
    VCap_Gruppen = MakeCaptionPanel(QStringLiteral("Gruppen"), Panel_Gruppen);
    ListBox_Gruppen = new TZelvoDsgListBox(Panel_Gruppen);
    ListBox_Gruppen->SetItemHeight(20);
    ListBox_Gruppen->SetOnDrawItem([this](QPainter& p, int index, const QRect& rect, TOwnerDrawState state) {
        ListBox_GruppenDrawItem(p, index, rect, state);
    });
    ListBox_Gruppen->viewport()->installEventFilter(this);
    ListBox_Gruppen->installEventFilter(this);

    Panel_Heute = MakePanel(Panel_Gruppen);
    GradPanel_Heute = MakeCaptionPanel(QStringLiteral("Heute"), Panel_Heute);
    ListBox_Heute = new TZelvoDsgListBox(Panel_Heute);
    auto* heuteLayout = new QVBoxLayout(Panel_Heute);
    heuteLayout->setContentsMargins(0, 0, 0, 0);
    heuteLayout->setSpacing(0);
    heuteLayout->addWidget(GradPanel_Heute);
    heuteLayout->addWidget(ListBox_Heute);

    Panel_MC = MakePanel(Panel_Gruppen);
    Panel_MC->setFixedHeight(179);

    auto* leftLayout = new QVBoxLayout(Panel_Gruppen);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addWidget(VCap_Gruppen);
    leftLayout->addWidget(ListBox_Gruppen, 1);
    leftLayout->addSpacing(4);
    leftLayout->addWidget(Panel_Heute);
    leftLayout->addWidget(Panel_MC);

    Panel_Kalender = MakePanel(Panel_Back);
    QPalette calendarPal = Panel_Kalender->palette();
    calendarPal.setColor(QPalette::Window, Qt::white);
    Panel_Kalender->setPalette(calendarPal);

    auto* backLayout = new QHBoxLayout(Panel_Back);
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->setSpacing(5);
    backLayout->addWidget(Panel_Gruppen);
    backLayout->addWidget(Panel_Kalender, 1);

    GradPanel_Status = MakeCaptionPanel(QString(), this);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);
    formLayout->addWidget(ZelvoToolBar_Kalender);
    formLayout->addWidget(Panel_Back, 1);
    formLayout->addWidget(GradPanel_Status);

    Panel_Gruppen->setFixedWidth(FSplitterDizavove);
    Panel_Heute->setFixedHeight(FSplitterGruppen);
}

TForm_Kalender::~TForm_Kalender() = default;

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
    FormShow();
}

void TForm_Kalender::FormShow()
{
    FChangeLocked = true;
    // Calendar mode, region and display options go to the calendars here once they exist.
    FChangeLocked = false;
    LoadTermine();
}

bool TForm_Kalender::FormDestroy()
{
    if (FDestroyed)
        return FSettingsSaved;
    FDestroyed = true;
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
    GradPanel_Status->setText(QStringLiteral("Region: ") + RegionName(Region));
}

void TForm_Kalender::LoadGruppen()
{
    ClearGruppen();
    if (!SQLiteDB || !SQLiteDB->TableExists(QStringLiteral("tab_gruppen")))
        return;
    TSQLiteTable table = SQLiteDB->GetTable(QStringLiteral("SELECT Gruppe_ID,Bezeichnung FROM tab_gruppen"));
    ListBox_Gruppen->setUpdatesEnabled(false);
    while (!table.Eof()) {
        ListBox_Gruppen->AddItem(table.FieldAsString(QStringLiteral("Bezeichnung")),
                                 std::make_unique<TGruppeData>(table.FieldAsString(QStringLiteral("Gruppe_ID"))));
        table.Next();
    }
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

void TForm_Kalender::LoadTermine()
{
    // The appointment calendar and the today list are filled here once the calendar control exists.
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

bool TForm_Kalender::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListBox_Gruppen->viewport() && event->type() == QEvent::MouseButtonRelease)
        ListBox_GruppenMouseUp(static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (watched == ListBox_Gruppen && event->type() == QEvent::KeyPress
             && ListBox_GruppenKeyDown(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

void TForm_Kalender::LoadSettings()
{
    const TIniFile ini(IniFileName);
    const TPrinterState printers = SystemPrinterState();
    if (!printers.HasPrinter)
        ShowNoPrinterMessage();
    const TKalenderSettings s = ReadKalenderSettings(ini, ScreenSize(), printers);

    move(s.Left, s.Top);
    resize(s.Width, s.Height);
    FStartMaximized = s.Maximized;

    FSplitterDizavove = s.SplitterDizavove;
    FSplitterGruppen = s.SplitterGruppen;
    // Until the splitters exist, keep the column usable whatever the file says.
    Panel_Gruppen->setFixedWidth(std::clamp(FSplitterDizavove, 180, 400));
    Panel_Heute->setFixedHeight(std::clamp(FSplitterGruppen, 60, 300));

    Region = s.Region;
    SmallFont = s.SmallFont;
    DoubleLine = s.DoubleLine;
    HTMLTitle = s.HTMLTitle;
    HTMLFilename = s.HTMLFilename;
    FTPHost = s.FTPHost;
    FTPUsername = s.FTPUsername;
    BackupPath = s.BackupPath;
    BackupDate = s.BackupDate;
    PrinterIndex = s.PrinterIndex;
    PrintColors = s.PrintColors;

    SetGruppenChecked(s.GruppenChecked);
}

bool TForm_Kalender::SaveSettings()
{
    TIniFile ini(IniFileName);
    TKalenderSettings s;
    s.Maximized = isMaximized();
    s.Left = x();
    s.Top = y();
    s.Width = width();
    s.Height = height();
    s.SplitterDizavove = FSplitterDizavove;
    s.SplitterGruppen = FSplitterGruppen;
    s.Region = Region;
    s.SmallFont = SmallFont;
    s.DoubleLine = DoubleLine;
    s.HTMLTitle = HTMLTitle;
    s.HTMLFilename = HTMLFilename;
    s.FTPHost = FTPHost;
    s.FTPUsername = FTPUsername;
    s.BackupPath = BackupPath;
    s.BackupDate = BackupDate;
    s.PrinterIndex = PrinterIndex;
    s.PrintColors = PrintColors;
    s.GruppenChecked = GetGruppenChecked();
    WriteKalenderSettings(ini, s);
    if (ini.Save())
        return true;
    ShowError(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden!\n\nDatei: %1").arg(IniFileName));
    return false;
}
