#pragma once
// The settings dialog: region, small font and wrapped entries. It changes the settings it was given
// only when closed with "Übernehmen", and reports whether the region changed, so that the caller
// can reload what depends on the holidays.
#include <QDialog>

struct TKalenderSettings;
class QLabel;
class TVistaQuadButton;
class TVistaQuadCheckBox;
class TZelvoDsgComboBox;

class TDLG_Config : public QDialog {
    Q_OBJECT
public:
    TDLG_Config(QWidget* parent, TKalenderSettings& settings);

    // After OK: the region differs from the one before.
    bool RegionChanged() const { return FRegionChanged; }

    TZelvoDsgComboBox* RegionBox() const { return ComboBox_Region; }
    TVistaQuadCheckBox* SmallFontBox() const { return CheckBox_SmallFont; }
    TVistaQuadCheckBox* DoubleLineBox() const { return CheckBox_DoubleLine; }
    TVistaQuadButton* OKButton() const { return Button_OK; }
    TVistaQuadButton* CancelButton() const { return Button_Cancel; }
    TVistaQuadButton* HelpButton() const { return Button_Help; }

private:
    void Button_OKClick();

    TKalenderSettings& FSettings;
    bool FRegionChanged = false;
    QLabel* Label_Titel;
    QLabel* Label_Region;
    TZelvoDsgComboBox* ComboBox_Region;
    TVistaQuadCheckBox* CheckBox_SmallFont;
    TVistaQuadCheckBox* CheckBox_DoubleLine;
    TVistaQuadButton* Button_Help;
    TVistaQuadButton* Button_OK;
    TVistaQuadButton* Button_Cancel;
};
