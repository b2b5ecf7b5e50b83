/*
 * Tests the settings dialog, which edits a TKalenderSettings passed by reference. The region combo
 * lists 18 entries and opens on the stored index. Settings are written back only on accept,
 * through the OK button or Ctrl+S; Cancel and Escape leave them as they were. Help opens page 1007
 * without closing the dialog, and RegionChanged is true only when the accepted region differs from
 * the stored one.
 */
#include "DialogTestSupport.h"

#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/VistaQuadCheckBox.h"
#include "controls/kit/ZelvoDsgComboBox.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/Unit_DLG_Config.h"
#include "platform/HelpWindow.h"

#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

TEST(ConfigDialog, ListsTheEighteenRegionsAndShowsTheSettings)
{
    TKalenderSettings settings;
    // The region is stored as the combo index; index 2 is expected to show as "Bayern" below.
    settings.Region = 2;
    settings.DoubleLine = true;
    TDLG_Config dialog(nullptr, settings);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(dialog.size(), QSize(353, 225));
    ASSERT_EQ(dialog.RegionBox()->count(), 18);
    EXPECT_EQ(dialog.RegionBox()->itemText(0), QStringLiteral("Kein Bundesland"));
    EXPECT_EQ(dialog.RegionBox()->itemText(16), QStringLiteral("Thüringen"));
    EXPECT_EQ(dialog.RegionBox()->itemText(17), QStringLiteral("Alle Bundesländer"));
    EXPECT_EQ(dialog.RegionBox()->maxVisibleItems(), 18);
    EXPECT_EQ(dialog.RegionBox()->currentText(), QStringLiteral("Bayern"));
    // SmallFont was never set, so it keeps the default of a fresh settings object, which is
    // unticked.
    EXPECT_FALSE(dialog.SmallFontBox()->Checked());
    EXPECT_TRUE(dialog.DoubleLineBox()->Checked());
    EXPECT_EQ(dialog.OKButton()->Caption(), QStringLiteral("Übernehmen"));
    EXPECT_EQ(dialog.CancelButton()->Caption(), QStringLiteral("Abbrechen"));
}

TEST(ConfigDialog, OkAndCtrlSTakeTheValuesCancelAndEscapeChangeNothing)
{
    // Each row closes a fresh dialog a different way and states whether the edited values must
    // reach the settings.
    enum class Close { OkButton, CtrlS, CancelButton, Escape };
    const struct {
        const char* name;
        Close close;
        bool taken;
    } rows[] = {
        {"Übernehmen", Close::OkButton, true},
        {"Ctrl+S", Close::CtrlS, true},
        {"Abbrechen", Close::CancelButton, false},
        {"Escape", Close::Escape, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TKalenderSettings settings;
        settings.Region = 5;
        TDLG_Config dialog(nullptr, settings);
        // The dialog is shown and pending events processed so its widgets are mapped and accept
        // the simulated clicks.
        dialog.show();
        QApplication::processEvents();
        // Index 17 is the last entry, "Alle Bundesländer", which differs from the stored 5.
        dialog.RegionBox()->setCurrentIndex(17);
        ClickWidget(dialog.SmallFontBox());
        ClickWidget(dialog.DoubleLineBox());
        switch (row.close) {
        case Close::OkButton: ClickWidget(dialog.OKButton()); break;
        case Close::CtrlS: QTest::keyClick(&dialog, Qt::Key_S, Qt::ControlModifier); break;
        case Close::CancelButton: ClickWidget(dialog.CancelButton()); break;
        // Escape goes to the focused region combo, not to the dialog, and must still reject the
        // dialog.
        case Close::Escape: QTest::keyClick(dialog.RegionBox(), Qt::Key_Escape); break;
        }
        QApplication::processEvents();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), row.taken ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(settings.Region, row.taken ? 17 : 5);
        EXPECT_EQ(settings.SmallFont, row.taken);
        EXPECT_EQ(settings.DoubleLine, row.taken);
        // Since 5 became 17, a region change is reported exactly when the values were taken.
        EXPECT_EQ(dialog.RegionChanged(), row.taken);
    }
}

TEST(ConfigDialog, HelpButtonOpensTheSettingsPageAndLeavesTheDialogOpen)
{
    TKalenderSettings settings;
    TDLG_Config dialog(nullptr, settings);
    dialog.show();
    ClickWidget(dialog.HelpButton());
    ASSERT_NE(CurrentHelpWindow(), nullptr);
    // The help page is matched by its file name only, so the directory the help files live in does
    // not matter.
    EXPECT_TRUE(CurrentHelpWindow()->Browser()->source().toString().endsWith(QStringLiteral("1007.html")));
    EXPECT_TRUE(CurrentHelpWindow()->Browser()->toPlainText().contains(QStringLiteral("Region (Bundesland)")));
    EXPECT_TRUE(dialog.isVisible());
    CurrentHelpWindow()->close();
}

TEST(ConfigDialog, KeepingTheRegionReportsNoRegionChange)
{
    TKalenderSettings settings;
    // The region stays at 9; only the font box changes, so accepting reports no region change.
    settings.Region = 9;
    TDLG_Config dialog(nullptr, settings);
    dialog.show();
    ClickWidget(dialog.SmallFontBox());
    ClickWidget(dialog.OKButton());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.RegionChanged());
    EXPECT_TRUE(settings.SmallFont);
}

} // namespace
