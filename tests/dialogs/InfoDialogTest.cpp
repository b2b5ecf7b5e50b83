/*
 * Drives the frameless info dialog through its fade, keys, links and picture. Opacity comes from a
 * TInfoBlend stepped by a 10 ms BlendTimer. A key press restarts that timer for the fade-out, and
 * the 27th tick closes the dialog with Accepted. The URL opener is replaced so link clicks are
 * recorded instead of leaving the process. The licence link is checked through the help window it
 * opens.
 */
#include "DialogTestSupport.h"

#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/ZelvoLinkLabel.h"
#include "controls/kit/ZelvoMailLabel.h"
#include "controls/kit/ZelvoUrlLabel.h"
#include "kalender/dialogs/Unit_DLG_Info.h"
#include "platform/HelpWindow.h"

#include <QLabel>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

TEST(InfoDialog, FadesInOverTwentySevenTicksAndOutAgainBeforeItCloses)
{
    // Escape and Return must both end in Accepted, not only Return.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(int(key));
        TDLG_Info dialog(nullptr);
        EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(dialog.size(), QSize(420, 300));
        EXPECT_DOUBLE_EQ(dialog.windowOpacity(), 0.0);
        EXPECT_TRUE(dialog.BlendTimer()->isActive());
        EXPECT_EQ(dialog.BlendTimer()->interval(), 10);
        dialog.show();
        QApplication::processEvents();
        // The slot is called directly so the count of ticks does not depend on real timer timing;
        // 26 ticks leave the timer running.
        for (int tick = 0; tick < 26; ++tick)
            dialog.BlendTimerTimer();
        EXPECT_TRUE(dialog.BlendTimer()->isActive());
        dialog.BlendTimerTimer(); // the 27th tick finds it opaque and stops
        EXPECT_FALSE(dialog.BlendTimer()->isActive());
        EXPECT_EQ(dialog.Blend().Value(), 255);

        // The key does not close at once; it starts the fade-out and restarts the timer.
        QTest::keyClick(&dialog, key);
        EXPECT_TRUE(dialog.BlendTimer()->isActive());
        for (int tick = 0; tick < 26; ++tick)
            dialog.BlendTimerTimer();
        // After 26 fade-out ticks the value is already 0, yet the dialog stays open until the 27th
        // tick.
        EXPECT_TRUE(dialog.isVisible()) << "still fading";
        EXPECT_EQ(dialog.Blend().Value(), 0);
        dialog.BlendTimerTimer();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST(InfoDialog, ClosesByItsOwnTimerEvenWhereTheDesktopShowsNoTransparency)
{
    // The offscreen platform keeps every window opaque; the fade still ends by its count.
    TDLG_Info dialog(nullptr);
    // The click comes after the 27 ticks of at least 10 ms each, about 270 ms, so the fade-in has
    // finished.
    QTimer::singleShot(400, &dialog, [&] { ClickWidget(dialog.OKButton()); });
    // If the fade never ended, exec would return 99 here and the check fails instead of blocking.
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(99); }); // a hang would end here
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST(InfoDialog, ShowsVersionAndLinuxAndItsLinksOpenLicenceMailAndWeb)
{
    QList<QUrl> opened;
    // Records each URL and reports it as opened, so no browser or mail program is started.
    SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    TDLG_Info dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.VersionLabel()->text(), QStringLiteral("Version 1.3.1 (64-bit)"));
    EXPECT_EQ(dialog.SystemLabel()->text(), QStringLiteral("Für Linux"));
    EXPECT_FALSE(dialog.Screen()->pixmap().isNull()) << "the picture is part of the program";
    EXPECT_EQ(dialog.OKButton()->toolTip(), QStringLiteral("Fenster schließen"));

    // The licence link opens page 1010.html in the program's help window, not through the opener,
    // so only the mail and web links are recorded.
    ClickWidget(dialog.LicenceLink());
    ASSERT_NE(CurrentHelpWindow(), nullptr);
    EXPECT_TRUE(CurrentHelpWindow()->Browser()->source().toString().endsWith(QStringLiteral("1010.html")));
    CurrentHelpWindow()->close();

    ClickWidget(dialog.MailLink());
    ClickWidget(dialog.WebLink());
    // Reset before the asserts, so an early return cannot leave a lambda installed that refers to
    // the destroyed local list.
    SetUrlOpener({});
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.at(0).scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(opened.at(1).scheme().startsWith(QStringLiteral("http")));
}

TEST(InfoDialog, DraggingThePictureMovesTheWindow)
{
    TDLG_Info dialog(nullptr);
    dialog.move(100, 100);
    dialog.show();
    QApplication::processEvents();
    const QPoint start = dialog.pos();
    QWidget* picture = dialog.Screen();
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(200, 250));
    // Built by hand so the left button is reported as held during the move.
    QMouseEvent move(QEvent::MouseMove, QPointF(240, 270), picture->mapToGlobal(QPointF(240, 270)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(240, 270));
    // Press at (200, 250) and release at (240, 270) is a drag of (40, 20), and the window moves by
    // the same amount.
    EXPECT_EQ(dialog.pos(), start + QPoint(40, 20));
}

} // namespace
