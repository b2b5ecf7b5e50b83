/*
 * Edits a region and two display flags of the settings it holds by reference. The constructor
 * fills the controls from those settings. Button_OKClick, reached by "Übernehmen" or Ctrl+S,
 * writes all three values back, records whether the region differs and accepts. Cancel and Escape
 * reject without touching the settings, so RegionChanged stays false.
 */
#include "kalender/dialogs/Unit_DLG_Config.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/VistaQuadCheckBox.h"
#include "controls/kit/ZelvoDsgComboBox.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/DialogPictures.h"
#include "kalender/dialogs/DialogLook.h"
#include "platform/HelpWindow.h"
#include "rules/Holidays.h"

#include <QLabel>
#include <QShortcut>

TDLG_Config::TDLG_Config(QWidget* parent, TKalenderSettings& settings) : QDialog(parent), FSettings(settings)
{
    setWindowTitle(QStringLiteral("Einstellungen"));
    SetDialogClientSize(this, 353, 225);
    SetDialogColor(this, DialogColor);

    auto* picture = new QLabel(this);
    picture->setPixmap(SettingsTitlePicture());
    picture->setGeometry(16, 12, 24, 24);
    Label_Titel = new QLabel(QStringLiteral("Einstellungen"), this);
    Label_Titel->setFont(KitFont(12, true));
    SetLabelColor(Label_Titel, TitleColor);
    Label_Titel->setGeometry(48, 12, 280, 24);

    Label_Region = new QLabel(QStringLiteral("Region (Bundesland):"), this);
    Label_Region->setGeometry(16, 52, 321, 18);
    ComboBox_Region = new TZelvoDsgComboBox(this);
    // Adds regions 0 through RegionAll inclusive, in order, so a combo index equals a region
    // number; setCurrentIndex below and currentIndex in Button_OKClick both depend on that.
    for (int region = 0; region <= RegionAll; ++region)
        ComboBox_Region->addItem(RegionName(region));
    ComboBox_Region->setMaxVisibleItems(18);
    ComboBox_Region->setGeometry(16, 72, 321, 22);
    ComboBox_Region->setCurrentIndex(FSettings.Region);

    CheckBox_SmallFont = new TVistaQuadCheckBox(QStringLiteral("Kalendertermine in kleiner Schrift"), this);
    CheckBox_SmallFont->move(16, 112);
    CheckBox_SmallFont->SetChecked(FSettings.SmallFont);
    CheckBox_DoubleLine = new TVistaQuadCheckBox(QStringLiteral("Lange Termintexte umbrechen (zweispaltig)"), this);
    CheckBox_DoubleLine->move(16, 138);
    CheckBox_DoubleLine->SetChecked(FSettings.DoubleLine);

    Button_Help = new TVistaQuadButton(this);
    Button_Help->SetPicIdle(HelpButtonPicture());
    Button_Help->setToolTip(QStringLiteral("Hilfe"));
    Button_Help->setGeometry(16, 186, 26, 26);
    Button_OK = new TVistaQuadButton(QStringLiteral("Übernehmen"), this);
    Button_OK->setToolTip(QStringLiteral("Einstellungen speichern"));
    Button_OK->SetDefault(true);
    Button_OK->setGeometry(155, 186, 90, 26);
    Button_Cancel = new TVistaQuadButton(QStringLiteral("Abbrechen"), this);
    Button_Cancel->SetCancel(true);
    Button_Cancel->setGeometry(251, 186, 86, 26);

    connect(Button_OK, &TVistaQuadButton::OnClick, this, &TDLG_Config::Button_OKClick);
    connect(Button_Cancel, &TVistaQuadButton::OnClick, this, &QDialog::reject);
    connect(Button_Help, &TVistaQuadButton::OnClick, this, [] { ShowHelpContext(1007); });
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    // Ctrl+S runs the same handler as the button, so saving by keyboard also stores the values and
    // closes the dialog.
    connect(save, &QShortcut::activated, this, &TDLG_Config::Button_OKClick);
    ComboBox_Region->setFocus();
}

void TDLG_Config::Button_OKClick()
{
    const int region = ComboBox_Region->currentIndex();
    // Compared before the overwrite on the next line; with the two steps swapped the result would
    // always be false.
    FRegionChanged = region != FSettings.Region;
    FSettings.Region = region;
    FSettings.SmallFont = CheckBox_SmallFont->Checked();
    FSettings.DoubleLine = CheckBox_DoubleLine->Checked();
    // Accept comes last, so when exec returns the caller finds the settings already changed.
    accept();
}
