/*
 * Asks for an iCalendar file and a target group name before an import, and performs no import
 * itself: the caller reads FileName and GruppenName after OK. The group box lists the names from
 * tab_gruppen but accepts any typed name, starting at "Importiert". UpdateOK runs on every change
 * of either field and once at the end of the constructor. It enables Importieren only when both
 * trimmed values are non-empty. F1 and the Hilfe button open the same help topic.
 */
#include "kalender/dialogs/Unit_DLG_IcsImport.h"

#include "platform/HelpWindow.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteException.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDLG_IcsImport::TDLG_IcsImport(QWidget* parent, TSQLiteDatabase& db, const TKalenderSettings&) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Termine importieren..."));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Die Ereignisse einer iCalendar-Datei (.ics) werden als Termine in die "
                                                "gewählte Gruppe übernommen. Ein zweiter Import derselben Datei fügt "
                                                "nichts hinzu."), this));
    // Item 0 is the label just added; word wrap lets its long text break to the dialog's width.
    layout->itemAt(0)->widget()->setProperty("wordWrap", true);

    auto* form = new QFormLayout;
    auto* fileRow = new QHBoxLayout;
    Edit_Datei = new QLineEdit(this);
    Edit_Datei->setObjectName(QStringLiteral("Edit_Datei"));
    Button_Datei = new QPushButton(QStringLiteral("..."), this);
    Button_Datei->setObjectName(QStringLiteral("Button_Datei"));
    Button_Datei->setToolTip(QStringLiteral("Datei wählen"));
    fileRow->addWidget(Edit_Datei, 1);
    fileRow->addWidget(Button_Datei);
    form->addRow(QStringLiteral("Datei:"), fileRow);

    ComboBox_Gruppe = new QComboBox(this);
    ComboBox_Gruppe->setObjectName(QStringLiteral("ComboBox_Gruppe"));
    ComboBox_Gruppe->setEditable(true);
    // A typed name is not added to the list; it is read back through currentText.
    ComboBox_Gruppe->setInsertPolicy(QComboBox::NoInsert);
    // Group names are capped at 50 characters.
    ComboBox_Gruppe->lineEdit()->setMaxLength(50);
    try {
        // Names are added in the order the query returns them, since the query has no ORDER BY.
        db.ForEachRow(QStringLiteral("SELECT Bezeichnung FROM tab_gruppen"), {},
                      [this](const TSQLiteRow& row) { ComboBox_Gruppe->addItem(row.FieldAsString(0)); });
    } catch (const ESQLiteException&) {
        // Without the list a name can still be typed in.
    }
    // Set after filling, so the default shows even when no group of that name exists.
    ComboBox_Gruppe->setCurrentText(QStringLiteral("Importiert"));
    form->addRow(QStringLiteral("Gruppe:"), ComboBox_Gruppe);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(this);
    Button_OK = buttons->addButton(QStringLiteral("Importieren"), QDialogButtonBox::AcceptRole);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(QStringLiteral("Hilfe"), QDialogButtonBox::HelpRole);
    layout->addWidget(buttons);

    connect(Button_Datei, &QPushButton::clicked, this, &TDLG_IcsImport::Button_DateiClick);
    connect(Edit_Datei, &QLineEdit::textChanged, this, &TDLG_IcsImport::UpdateOK);
    connect(ComboBox_Gruppe, &QComboBox::currentTextChanged, this, &TDLG_IcsImport::UpdateOK);
    // OK accepts at once; the only guard is the enabled state that UpdateOK keeps.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(IcsHelpTopic); });
    // Width 460, and the height the layout asks for.
    resize(460, sizeHint().height());
    // With the file field empty, the button starts disabled.
    UpdateOK();
}

QString TDLG_IcsImport::FileName() const
{
    return Edit_Datei->text().trimmed();
}

QString TDLG_IcsImport::GruppenName() const
{
    return ComboBox_Gruppe->currentText().trimmed();
}

void TDLG_IcsImport::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpContext(IcsHelpTopic);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDLG_IcsImport::Button_DateiClick()
{
    // Starts at the home folder, or at the path already typed.
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("iCalendar-Datei öffnen"), FileName().isEmpty() ? QDir::homePath() : FileName(),
        QStringLiteral("iCalendar-Dateien (*.ics *.ical *.ifb);;Alle Dateien (*)"));
    // Cancelling the chooser gives an empty string and leaves the field as it was.
    if (!file.isEmpty())
        Edit_Datei->setText(file);
}

void TDLG_IcsImport::UpdateOK()
{
    // Input of only spaces counts as empty, because both getters trim.
    Button_OK->setEnabled(!FileName().isEmpty() && !GruppenName().isEmpty());
}
