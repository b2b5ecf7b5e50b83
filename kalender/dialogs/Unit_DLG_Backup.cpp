/*
 * Implements the backup dialog. Its constructor lays out every widget at fixed positions and
 * connects the buttons. A timer enables the backup button only while a folder is shown. Backup and
 * restore each ask first and store the chosen path in the settings before calling the shared
 * operation. On success they close the dialog with accept(), after a restore with the flag
 * RestoreLoaded set for the caller.
 */
#include "kalender/dialogs/Unit_DLG_Backup.h"

#include "controls/calendar/KalenderClock.h"
#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/BackupPictures.h"
#include "kalender/dialogs/DialogPictures.h"
#include "kalender/dialogs/EnableTimer.h"
#include "platform/Datensicherung.h"
#include "platform/HelpWindow.h"
#include "store/MessageDlg.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>

namespace {
// The window colour, converted with ToQColor for the palette.
constexpr TColor kDialogColor = 0xF5E9DF;
// The help topic that the help button passes to ShowHelpContext.
constexpr int kHelpTopic = 1008;

// Plain text keeps a stored text such as the backup date from being read as rich text.
QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(KitFont(10));
    label->setGeometry(geometry);
    return label;
}

// With the default empty hint the button gets no tooltip.
TVistaQuadButton* makeButton(QWidget* parent, const QString& caption, const QRect& geometry,
                             const QString& hint = QString())
{
    auto* button = new TVistaQuadButton(caption, parent);
    button->setGeometry(geometry);
    button->setToolTip(hint);
    return button;
}
} // namespace

// FConnection is a reference to the caller's own pointer, so a restore that replaces the
// connection replaces the one the caller holds.
TDLG_Backup::TDLG_Backup(QWidget* parent, std::unique_ptr<TSQLiteDatabase>& connection,
                         TKalenderSettings& settings, const QString& dataPath)
    : QDialog(parent), FConnection(connection), FSettings(settings), FDataPath(dataPath)
{
    setWindowTitle(QStringLiteral("Datensicherung"));
    // The size is fixed because every child below is placed with absolute geometry.
    setFixedSize(465, 321);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(kDialogColor));
    setPalette(pal);

    auto* image = new QLabel(this);
    image->setGeometry(12, 12, 24, 24);
    image->setPixmap(BackupTitlePicture());
    QLabel* title = makeLabel(this, QStringLiteral("Daten sichern und wieder herstellen"), QRect(44, 12, 409, 24));
    title->setObjectName(QStringLiteral("Label_Titel"));
    title->setFont(KitFont(12, true));
    QPalette navy = title->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    title->setPalette(navy);

    QLabel* pathChange = makeLabel(this,
                                   QStringLiteral("Bitte wählen Sie das Verzeichnis, in das die zu sichernden Daten "
                                                  "kopiert werden sollen. Aus diesem Verzeichnis erfolgt später auch "
                                                  "die Daten- Wiederherstellung."),
                                   QRect(12, 52, 441, 54));
    pathChange->setObjectName(QStringLiteral("Label_PathChange"));
    pathChange->setWordWrap(true);
    pathChange->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Read-only, so a path only gets here through the folder chooser.
    Edit_BackupPath = new TZelvoDsgLabeledEdit(this);
    Edit_BackupPath->setGeometry(12, 136, 441, 22);
    Edit_BackupPath->SetLabelCaption(QStringLiteral("Verzeichnis der Datensicherung:"));
    Edit_BackupPath->setReadOnly(true);
    Edit_BackupPath->setFocusPolicy(Qt::ClickFocus); // not in the tab order
    // Tinted as read-only, and it stays so while it holds the focus.
    Edit_BackupPath->SetShowFocusColor(false);
    Edit_BackupPath->SetColor(KitColor::Edit::Focus);

    Button_BackupPath = makeButton(this, QStringLiteral("Verzeichnis wählen..."), QRect(313, 166, 140, 24));

    QLabel* label2 = makeLabel(this, QStringLiteral("Letzte Datensicherung:"), QRect(12, 214, 160, 18));
    label2->setObjectName(QStringLiteral("Label2"));
    // Shrunk to its text, so the date can be placed 6 pixels after it at x = width + 18.
    label2->adjustSize();
    // Shows the stored date; it is not refreshed here, as a successful backup closes the dialog.
    Label_BackupDate = makeLabel(this, FSettings.BackupDate, QRect(label2->width() + 18, 214, 200, 18));
    Label_BackupDate->setObjectName(QStringLiteral("Label_BackupDate"));

    Button_Help = makeButton(this, QString(), QRect(12, 285, 30, 24), QStringLiteral("Hilfe"));
    Button_Help->SetPicIdle(HelpButtonPicture());
    Button_Backup = makeButton(this, QStringLiteral("Datenbank sichern"), QRect(121, 285, 120, 24),
                               QStringLiteral("Datensicherung starten"));
    Button_Restore = makeButton(this, QStringLiteral("Wiederherstellen"), QRect(247, 285, 110, 24),
                                QStringLiteral("Gesicherte Daten ins Programm übernehmen"));
    Button_Cancel = makeButton(this, QStringLiteral("Abbrechen"), QRect(363, 285, 90, 24));
    // Marked as the dialog's cancel button; its click rejects the dialog.
    Button_Cancel->SetCancel(true);

    connect(Button_BackupPath, &TVistaQuadButton::OnClick, this, [this] { Button_BackupPathClick(); });
    connect(Button_Help, &TVistaQuadButton::OnClick, this, [] { ShowHelpContext(kHelpTopic); });
    connect(Button_Backup, &TVistaQuadButton::OnClick, this, [this] { Button_BackupClick(); });
    connect(Button_Restore, &TVistaQuadButton::OnClick, this, [this] { Button_RestoreClick(); });
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &QDialog::reject);

    // The saved path is shown first, and the timer below enables the backup button from it.
    SetBackupPathText(FSettings.BackupPath);
    // Only the backup button depends on the timer; restore stays enabled with an empty path.
    Timer1 = new TEnableTimer(this, [this] { Timer1Timer(); });
}

void TDLG_Backup::SetBackupPathText(const QString& path)
{
    Edit_BackupPath->setText(path);
    Edit_BackupPath->setToolTip(path);
    Edit_BackupPath->setCursorPosition(0);
}

void TDLG_Backup::Timer1Timer()
{
    // A path of blanks counts as no path.
    const bool chosen = !Edit_BackupPath->text().trimmed().isEmpty();
    // The state is set only when it differs, so the timer does not touch the button on every tick.
    if (Button_Backup->Enabled() != chosen)
        Button_Backup->SetEnabled(chosen);
}

void TDLG_Backup::Button_BackupPathClick()
{
    // The chooser always starts in the home folder, not in the folder already chosen.
    QFileDialog chooser(this, QStringLiteral("Verzeichnis wählen..."), QDir::homePath());
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    // On cancel, or when nothing is selected, the shown path stays as it was.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    // Shown with the platform's separators; this text is what both operations take as the path.
    SetBackupPathText(QDir::toNativeSeparators(chooser.selectedFiles().first()));
}

void TDLG_Backup::Button_BackupClick()
{
    if (!ConfirmOkCancel(QStringLiteral("Soll die Datensicherung jetzt durchgeführt werden?")))
        return;
    // Stored before the operation, so the chosen folder is kept in the settings even when the
    // backup fails.
    FSettings.BackupPath = Edit_BackupPath->text();
    // On failure the dialog stays open and the date is left as it was.
    if (!BackupData(FDataPath, FSettings.BackupPath))
        return;
    // Stamped only after success, from KalenderNow, as day, month, year, hours and minutes.
    FSettings.BackupDate = KalenderNow().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    ShowInfo(QStringLiteral("Die Datensicherung wurde erfolgreich abgeschlossen."));
    accept();
}

void TDLG_Backup::Button_RestoreClick()
{
    if (!WarnOkCancel(QStringLiteral("Beim Wiederherstellen werden die aktuellen Daten überschrieben!")))
        return;
    FSettings.BackupPath = Edit_BackupPath->text();
    // FConnection is handed over so RestoreData can put a connection to the restored file in its
    // place.
    if (!RestoreData(FConnection, FDataPath, FSettings.BackupPath))
        return;
    // Set only after success, so the caller reloads only restored data.
    FRestoreLoaded = true;
    accept();
}
