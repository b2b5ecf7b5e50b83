/*
 * Names a new group or renames an existing one in the database it is given. An empty identifier
 * selects new mode; otherwise LoadGruppe fills the edit with the stored name. Saving, by button or
 * Ctrl+S, runs CheckInput and then SaveGruppe. The write's result decides between accepting and an
 * error message. For a new group, the identifier the write returns replaces the empty one, so
 * GetGruppeID holds it after OK.
 */
#include "kalender/dialogs/Unit_DLG_Gruppe.h"

#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "kalender/dialogs/DialogLook.h"
#include "kalender/dialogs/DialogPictures.h"
#include "kalender/dialogs/GruppeWrite.h"
#include "platform/HelpWindow.h"
#include "store/MessageDlg.h"
#include "store/SQLiteException.h"

#include <QShortcut>

TDLG_Gruppe::TDLG_Gruppe(QWidget* parent, TSQLiteDatabase& db, const QString& gruppeID, const QStringList& gruppenListe)
    : QDialog(parent), FDB(db), FGruppeID(gruppeID), FGruppenListe(gruppenListe),
      FGruppeDLGMode(gruppeID.isEmpty() ? TGruppeDLGMode::gmNew : TGruppeDLGMode::gmEdit)
{
    setWindowTitle(FGruppeDLGMode == TGruppeDLGMode::gmEdit ? QStringLiteral("Gruppe bearbeiten...")
                                                           : QStringLiteral("Neue Gruppe erstellen..."));
    SetDialogClientSize(this, 313, 129);
    SetDialogColor(this, DialogColor);

    Edit_Bezeichnung = new TZelvoDsgLabeledEdit(this);
    Edit_Bezeichnung->SetLabelCaption(QStringLiteral("Bezeichnung:"));
    // Names longer than 50 characters cannot be typed.
    Edit_Bezeichnung->setMaxLength(50);
    Edit_Bezeichnung->setGeometry(16, 34, 281, 22);

    Button_Help = new TVistaQuadButton(this);
    Button_Help->SetPicIdle(HelpButtonPicture());
    Button_Help->setToolTip(QStringLiteral("Hilfe"));
    Button_Help->setGeometry(16, 88, 26, 26);
    Button_Save = new TVistaQuadButton(QStringLiteral("Speichern"), this);
    Button_Save->setGeometry(121, 88, 85, 26);
    Button_Cancel = new TVistaQuadButton(QStringLiteral("Abbrechen"), this);
    Button_Cancel->SetCancel(true);
    Button_Cancel->setGeometry(212, 88, 85, 26);

    connect(Button_Save, &TVistaQuadButton::OnClick, this, &TDLG_Gruppe::Button_SaveClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &QDialog::reject);
    connect(Button_Help, &TVistaQuadButton::OnClick, this, [] { ShowHelpContext(1003); });
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(save, &QShortcut::activated, this, &TDLG_Gruppe::Button_SaveClick);

    LoadGruppe();
    Edit_Bezeichnung->setFocus();
}

QString TDLG_Gruppe::GetBezeichnung() const
{
    return Edit_Bezeichnung->text().trimmed();
}

void TDLG_Gruppe::LoadGruppe()
{
    // A new group has nothing stored yet.
    if (FGruppeID.isEmpty())
        return;
    try {
        Edit_Bezeichnung->setText(LoadGruppeBezeichnung(FDB, FGruppeID));
    } catch (const ESQLiteException& e) {
        // A failed read is reported, but the dialog still opens, with an empty name.
        ShowError(e.Message());
    }
}

bool TDLG_Gruppe::CheckInput()
{
    const QString name = GetBezeichnung();
    if (name.isEmpty()) {
        ShowInfo(QStringLiteral("Bitte geben Sie eine Bezeichnung für die Gruppe an!"));
        return false;
    }
    // Only new groups are checked against the caller's list; a rename, even to a name already in
    // that list, is not refused here.
    if (FGruppeDLGMode == TGruppeDLGMode::gmNew && GruppeNameTaken(FGruppenListe, name)) {
        ShowInfo(QStringLiteral("Die Gruppe \"") + name + QStringLiteral("\" existiert bereits!"));
        return false;
    }
    return true;
}

bool TDLG_Gruppe::SaveGruppe()
{
    QString newID;
    TGruppeWriteResult result;
    try {
        // With an empty FGruppeID the write creates a group and fills newID; otherwise it writes
        // to the group FGruppeID names.
        result = WriteGruppe(FDB, FGruppeID, GetBezeichnung(), newID);
    } catch (const ESQLiteException& e) {
        ShowError(e.Message());
        return false;
    }
    switch (result) {
    case TGruppeWriteResult::Written:
        // Only a new group adopts newID, so an edited group keeps its identifier.
        if (FGruppeID.isEmpty())
            FGruppeID = newID;
        return true;
    case TGruppeWriteResult::NoNewID:
        ShowError(QStringLiteral("Fehler beim Erstellen der \"Gruppe_ID\"!"));
        return false;
    // Falls through to the message after the switch.
    case TGruppeWriteResult::NoTable:
        break;
    }
    ShowError(QStringLiteral("Die Gruppe konnte nicht gespeichert werden: Die Tabelle \"tab_gruppen\" fehlt!"));
    return false;
}

void TDLG_Gruppe::Button_SaveClick()
{
    // Only a committed write ends the dialog with OK; after a failure it stays open for another try.
    if (CheckInput() && SaveGruppe())
        accept();
}
