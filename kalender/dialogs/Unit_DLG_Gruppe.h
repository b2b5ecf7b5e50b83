#pragma once
// The group dialog: names a new group or renames one. It ends with OK only after its write was
// committed; a new group's identifier is known only from then on.
#include <QDialog>
#include <QStringList>

class TSQLiteDatabase;
class TVistaQuadButton;
class TZelvoDsgLabeledEdit;

enum class TGruppeDLGMode { gmNew, gmEdit };

class TDLG_Gruppe : public QDialog {
    Q_OBJECT
public:
    // `gruppeID` empty: a new group. `gruppenListe`: the names in the caller's groups list, for
    // refusing a second group of the same name.
    TDLG_Gruppe(QWidget* parent, TSQLiteDatabase& db, const QString& gruppeID, const QStringList& gruppenListe);

    QString GetGruppeID() const { return FGruppeID; }
    // The name as typed, trimmed.
    QString GetBezeichnung() const;
    TGruppeDLGMode Mode() const { return FGruppeDLGMode; }

    TZelvoDsgLabeledEdit* NameEdit() const { return Edit_Bezeichnung; }
    TVistaQuadButton* SaveButton() const { return Button_Save; }
    TVistaQuadButton* CancelButton() const { return Button_Cancel; }
    TVistaQuadButton* HelpButton() const { return Button_Help; }

private:
    void LoadGruppe();
    bool CheckInput();
    bool SaveGruppe();
    void Button_SaveClick();

    TSQLiteDatabase& FDB;
    QString FGruppeID;
    QStringList FGruppenListe;
    TGruppeDLGMode FGruppeDLGMode;
    TZelvoDsgLabeledEdit* Edit_Bezeichnung;
    TVistaQuadButton* Button_Help;
    TVistaQuadButton* Button_Save;
    TVistaQuadButton* Button_Cancel;
};
