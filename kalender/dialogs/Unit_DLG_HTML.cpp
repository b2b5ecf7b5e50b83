/*
 * Runs a two-tab web page assistant: the first tab writes the calendar's shown period as an HTML
 * file, and the second uploads that file by FTP. CreateControls builds both pages and the shared
 * button row, and the constructor then fills them from the settings. The OK button's action and
 * caption follow the tab index. The tab control asks TabsControl_HTMLBeforeChange before each
 * switch, which refuses the upload tab while FFileName names no existing file. FFileName is set
 * only through SetFileName, and FUploading is true only around FtpUploadFile, blocking both
 * closing paths.
 */
#include "kalender/dialogs/Unit_DLG_HTML.h"

#include "controls/calendar/KalenderHTMLSeite.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/ColorConv.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "controls/kit/ZelvoLinkLabel.h"
#include "controls/kit/ZelvoRibbonTabsControl.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/HTMLAssistent.h"
#include "platform/HelpWindow.h"
#include "platform/UserFolders.h"
#include "platform/WaitCursor.h"
#include "store/MessageDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QUrl>

namespace {
constexpr TColor DialogColor = 0xF5E9DF;
constexpr TColor FileNameColor = 0xEDF2F5;
constexpr int ClientWidth = 409;
constexpr int ClientHeight = 252;
// Pages start at y 25 and end at 25 + 185 = 210; the buttons sit at 218 and end at 242, leaving 10
// pixels to the 252-pixel bottom.
constexpr int PageTop = 25;
constexpr int PageHeight = 185; // the button row lies below the pages
constexpr int HelpTopic = 1006;

QLabel* Heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::darkBlue); // navy
    label->setPalette(palette);
    return label;
}

TZelvoDsgLabeledEdit* LabeledEdit(const QString& caption, const QRect& geometry, QWidget* parent)
{
    auto* edit = new TZelvoDsgLabeledEdit(parent);
    edit->SetLabelCaption(caption);
    edit->setGeometry(geometry);
    return edit;
}

// The question mark of the help buttons, drawn on a background that the button treats as transparent.
QPixmap HelpPicture()
{
    QPixmap picture(16, 16);
    // Every pixel left magenta is cut away by the mask made at the end, leaving only the disc and
    // its mark.
    picture.fill(Qt::magenta);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1E, 0x5A, 0xB4));
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    painter.end();
    picture.setMask(picture.createMaskFromColor(Qt::magenta));
    return picture;
}

void Information(const QString& text)
{
    // One-button information box with its sound, used for missing input, a missing file and upload
    // results.
    MessageDlgSound(text, TMsgDlgType::mtInformation, msInformation, mbOK);
}
} // namespace

TDLG_HTML::TDLG_HTML(QWidget* parent, TKalenderSettings& settings, const TZelvoTerminKalender& kalender)
    : QDialog(parent)
    , FSettings(settings)
    , FTerminKalender(kalender)
{
    CreateControls();

    Edit_Title->setText(FSettings.HTMLTitle);
    // The subtitle comes from the calendar each time; only the title is taken from the settings.
    Edit_SubTitle->setText(FTerminKalender.GetKalenderTitle());
    // A remembered page that is gone is no page: the upload tab stays closed until one is made.
    SetFileName(QFileInfo(FSettings.HTMLFilename).isFile() ? FSettings.HTMLFilename : QString());
    Edit_Server->setText(FSettings.FTPHost);
    // The port always starts at 21 because the settings keep none, and the password edit starts
    // empty.
    Edit_Port->setText(QStringLiteral("21"));
    Edit_Username->setText(FSettings.FTPUsername);
    // Opens on the create page; the change handler moves focus only once the window is visible.
    TabsControl_HTML->SetTabIndex(0);
}

TDLG_HTML::~TDLG_HTML() = default;

void TDLG_HTML::CreateControls()
{
    setWindowTitle(QStringLiteral("HTML-Assistent"));
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(DialogColor));
    setPalette(palette);

    TabsControl_HTML = new TZelvoRibbonTabsControl(this);
    TabsControl_HTML->setObjectName(QStringLiteral("TabsControl_HTML"));
    TabsControl_HTML->SetTabsStyle(TZelvoRibbonStyle::rsWindows7);
    TabsControl_HTML->SetFontStyle(TZelvoRibbonFontStyle::rfsDefault);
    TabsControl_HTML->MenuFont()->Assign(QStringLiteral("Arial"), 10);
    TabsControl_HTML->SetCustomizePanels(true);
    TabsControl_HTML->setGeometry(0, 0, ClientWidth, TZelvoRibbonTabsControl::StripHeight);

    // Both panels take the same rectangle below the strip; each is tied to one tab item below.
    auto page = [this](const char* name) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QLatin1String(name));
        panel->setGeometry(0, PageTop, ClientWidth, PageHeight);
        return panel;
    };
    Panel_Erstellen = page("Panel_Erstellen");
    Panel_Hochladen = page("Panel_Hochladen");
    // The order of adding matters: index 0 is creating and index 1 is uploading, and the handlers
    // compare against 1.
    TTabCollectionItem* erstellen = TabsControl_HTML->MenuTabs()->Add();
    erstellen->SetCaption(QStringLiteral("Erstellen"));
    erstellen->SetTabPanel(Panel_Erstellen);
    TTabCollectionItem* hochladen = TabsControl_HTML->MenuTabs()->Add();
    hochladen->SetCaption(QStringLiteral("Hochladen"));
    hochladen->SetTabPanel(Panel_Hochladen);

    // "Erstellen"
    Label_Titel = Heading(QStringLiteral("Webseite erstellen"), Panel_Erstellen);
    Label_Titel->setObjectName(QStringLiteral("Label_Titel"));
    Label_Titel->setGeometry(16, 10, 377, 22);
    Edit_Title = LabeledEdit(QStringLiteral("Titel:"), QRect(16, 58, 377, 22), Panel_Erstellen);
    Edit_Title->setObjectName(QStringLiteral("Edit_Title"));
    Edit_SubTitle = LabeledEdit(QStringLiteral("Untertitel:"), QRect(16, 104, 377, 22), Panel_Erstellen);
    Edit_SubTitle->setObjectName(QStringLiteral("Edit_SubTitle"));
    Edit_FileName = LabeledEdit(QStringLiteral("Datei:"), QRect(16, 150, 347, 22), Panel_Erstellen);
    Edit_FileName->setObjectName(QStringLiteral("Edit_FileName"));
    // Read-only and outside the focus chain: the file is chosen only with the button beside it,
    // and the edit shows just the file's name.
    Edit_FileName->setReadOnly(true);
    Edit_FileName->setFocusPolicy(Qt::NoFocus);
    Edit_FileName->SetColor(FileNameColor);
    Edit_FileName->SetShowFocusColor(false);
    Button_FileName = new TVistaQuadButton(QStringLiteral("..."), Panel_Erstellen);
    Button_FileName->setObjectName(QStringLiteral("Button_FileName"));
    Button_FileName->setGeometry(369, 150, 24, 22);
    Button_FileName->setToolTip(QStringLiteral("Datei wählen"));
    connect(Button_FileName, &TVistaQuadButton::OnClick, this, &TDLG_HTML::Button_FileNameClick);

    // "Hochladen"
    Label1 = Heading(QStringLiteral("Datei hochladen"), Panel_Hochladen);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 10, 377, 22);
    Edit_Server = LabeledEdit(QStringLiteral("Server:"), QRect(16, 58, 297, 22), Panel_Hochladen);
    Edit_Server->setObjectName(QStringLiteral("Edit_Server"));
    Edit_Port = LabeledEdit(QStringLiteral("Port:"), QRect(321, 58, 72, 22), Panel_Hochladen);
    Edit_Port->setObjectName(QStringLiteral("Edit_Port"));
    Edit_Port->SetAlignment(TDsgAlign::daCenter);
    // Click focus only, so Tab goes from server to user name as set at the end.
    Edit_Port->setFocusPolicy(Qt::ClickFocus);
    Edit_Username = LabeledEdit(QStringLiteral("Benutzername:"), QRect(16, 104, 184, 22), Panel_Hochladen);
    Edit_Username->setObjectName(QStringLiteral("Edit_Username"));
    Edit_Password = LabeledEdit(QStringLiteral("Passwort:"), QRect(209, 104, 184, 22), Panel_Hochladen);
    Edit_Password->setObjectName(QStringLiteral("Edit_Password"));
    Edit_Password->setEchoMode(QLineEdit::Password);

    // The buttons below both pages.
    Button_Help = new TVistaQuadButton(this);
    Button_Help->setObjectName(QStringLiteral("Button_Help"));
    Button_Help->SetPicIdle(HelpPicture());
    Button_Help->setToolTip(QStringLiteral("Hilfe"));
    Button_Help->setGeometry(16, 218, 26, 24);
    connect(Button_Help, &TVistaQuadButton::OnClick, this, &TDLG_HTML::Button_HelpClick);
    Button_OK = new TVistaQuadButton(QStringLiteral("Erstellen "), this);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    Button_OK->SetDefault(true);
    Button_OK->setGeometry(201, 218, 92, 24);
    connect(Button_OK, &TVistaQuadButton::OnClick, this, &TDLG_HTML::Button_OKClick);
    Button_Close = new TVistaQuadButton(QStringLiteral("Schließen "), this);
    Button_Close->setObjectName(QStringLiteral("Button_Close"));
    Button_Close->SetCancel(true);
    Button_Close->setGeometry(301, 218, 92, 24);
    connect(Button_Close, &TVistaQuadButton::OnClick, this, &QDialog::reject);

    // The callback may clear allowChange to keep the current tab.
    TabsControl_HTML->SetOnBeforeChange(
        [this](QObject*, int newIndex, bool& allowChange) { TabsControl_HTMLBeforeChange(newIndex, allowChange); });
    connect(TabsControl_HTML, &TZelvoRibbonTabsControl::OnChange, this, &TDLG_HTML::TabsControl_HTMLChange);

    // Explicit order per page; the file name edit and the port take no part in it.
    setTabOrder(Edit_Title, Edit_SubTitle);
    setTabOrder(Edit_SubTitle, Button_FileName);
    setTabOrder(Edit_Server, Edit_Username);
    setTabOrder(Edit_Username, Edit_Password);
}

void TDLG_HTML::SetFileName(const QString& fileName)
{
    FFileName = fileName;
    // The edit shows only the name part and the tooltip the full path; an empty name clears both.
    Edit_FileName->setText(fileName.isEmpty() ? QString() : QFileInfo(fileName).fileName());
    Edit_FileName->setToolTip(FFileName);
}

void TDLG_HTML::TabsControl_HTMLBeforeChange(int newIndex, bool& allowChange)
{
    // Checked at every switch, so a page deleted after it was made also keeps the upload tab
    // closed.
    if (newIndex == 1 && !QFileInfo(FFileName).isFile()) {
        Information(QStringLiteral("Die Datei wurde nicht gefunden!"));
        allowChange = false;
    }
}

void TDLG_HTML::TabsControl_HTMLChange()
{
    // Both captions keep the trailing space used in CreateControls.
    Button_OK->SetCaption(TabsControl_HTML->TabIndex() == 1 ? QStringLiteral("Hochladen ")
                                                            : QStringLiteral("Erstellen "));
    // The first edit of the page takes the keys.
    QLineEdit* first = TabsControl_HTML->TabIndex() == 1 ? Edit_Server : Edit_Title;
    // Skips focus while the dialog is not yet shown, as during construction.
    if (isVisible())
        first->setFocus();
}

void TDLG_HTML::Button_OKClick()
{
    if (TabsControl_HTML->TabIndex() == 1) {
        if (CheckUploadInput())
            UploadPage();
    } else if (CheckCreateInput()) {
        CreatePage();
    }
}

void TDLG_HTML::Button_FileNameClick()
{
    // Starts in the documents folder, or in the folder of the file chosen before, and proposes
    // kalender.html there.
    const QString folder = FFileName.isEmpty() ? GetSpecialFolder(TSpecialFolder::Documents)
                                               : QFileInfo(FFileName).absolutePath() + QLatin1Char('/');
    QFileDialog dialog(this, QStringLiteral("Speichern unter"), folder + QStringLiteral("kalender.html"),
                       QStringLiteral("Webseite (*.htm *.html)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // CreatePage asks before it replaces a page, so the chooser does not.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // Cancelling keeps the file chosen before.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The chosen path goes through HTMLFileName before it is stored.
    SetFileName(HTMLFileName(dialog.selectedFiles().constFirst()));
}

void TDLG_HTML::Button_HelpClick()
{
    ShowHelpContext(HelpTopic);
}

bool TDLG_HTML::CheckCreateInput()
{
    // The file edit holds only the name part, but it is empty while no file is chosen, which is
    // what is checked.
    const QStringList missing = CreateInputMissing(Edit_Title->text(), Edit_SubTitle->text(), Edit_FileName->text());
    if (missing.isEmpty())
        return true;
    Information(MissingInputText(missing));
    return false;
}

bool TDLG_HTML::CheckUploadInput()
{
    // The port is not checked; it is passed on as typed.
    const QStringList missing = UploadInputMissing(Edit_Server->text(), Edit_Username->text(), Edit_Password->text());
    if (missing.isEmpty())
        return true;
    Information(MissingInputText(missing));
    return false;
}

void TDLG_HTML::CreatePage()
{
    // Declining to replace an existing file returns before the settings change.
    if (QFileInfo::exists(FFileName)
        && MessageDlgSound(OverwriteQuestion(FFileName), TMsgDlgType::mtWarning, msWarning, mbYes | mbNo) != mrYes)
        return;
    // Title and path go into the settings before the write, so they stay stored even if writing
    // fails.
    FSettings.HTMLTitle = Edit_Title->text().trimmed();
    FSettings.HTMLFilename = FFileName;

    QString error;
    {
        // The wait cursor lives only for the write; its block ends before any message box appears.
        const TWaitCursor wait;
        error = WriteHTMLSeite(FFileName, TermKal::HTMLSeiteDaten(FTerminKalender), FSettings.HTMLTitle,
                               Edit_SubTitle->text().trimmed());
    }
    if (!error.isEmpty()) {
        MessageDlgSound(error, TMsgDlgType::mtError, msError, mbOK);
        return;
    }
    if (MessageDlgSound(QStringLiteral("Die HTML-Datei wurde erstellt. Soll die Datei im Webbrowser geöffnet werden?"),
                        TMsgDlgType::mtConfirmation, msInformation, mbYes | mbNo)
        != mrYes)
        return;
    // Only a failure to hand the file to the desktop is reported; success shows nothing more.
    if (!OpenUrlWithDesktop(QUrl::fromLocalFile(FFileName)))
        MessageDlgSound(QStringLiteral("Die Datei \"%1\" konnte nicht im Webbrowser geöffnet werden!")
                            .arg(QFileInfo(FFileName).fileName()),
                        TMsgDlgType::mtError, msError, mbOK);
}

void TDLG_HTML::UploadPage()
{
    // Server, port, user and password are passed as typed, untrimmed.
    const TFtpZugang zugang{Edit_Server->text(), Edit_Port->text(), Edit_Username->text(), Edit_Password->text()};
    TFtpResult result;
    // Set around the whole upload, because closeEvent and reject can run while events are
    // processed inside FtpUploadFile.
    FUploading = true;
    {
        const TWaitCursor wait;
        // Repaints go on while the server is slow; clicks and keys wait until the upload is over.
        result = FtpUploadFile(FFileName, zugang, FTimeouts,
                               [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    }
    FUploading = false;
    const QString message = FtpResultMessage(result, QFileInfo(FFileName).fileName());
    // Success and no connection end in an information box, and login and transfer failures in an
    // error box.
    switch (result.Status) {
    case TFtpStatus::Hochgeladen:
    case TFtpStatus::KeinInternet:
        Information(message);
        break;
    case TFtpStatus::AnmeldungFehler:
    case TFtpStatus::HochladenFehler:
        MessageDlgSound(message, TMsgDlgType::mtError, msError, mbOK);
        break;
    }
    // Server and user are stored after every result but KeinInternet, even after a failed login;
    // the password never is.
    if (result.Status != TFtpStatus::KeinInternet) {
        FSettings.FTPHost = Edit_Server->text();
        FSettings.FTPUsername = Edit_Username->text();
    }
}

void TDLG_HTML::closeEvent(QCloseEvent* event)
{
    // The window manager's close button still works while the upload waits: it must not end the
    // dialog under the running upload.
    if (FUploading) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TDLG_HTML::reject()
{
    // The Schließen button and Escape both come here, and during an upload they are ignored.
    if (!FUploading)
        QDialog::reject();
}
