/*
 * Tests the check-message dialog and the notice built on it. The dialog's height follows the
 * wrapped message text while its width stays 425. It is centred on the primary screen, with a
 * 49-pixel strip along its bottom edge. A ticked "don't show again" box is written to
 * TKalenderSettings, and ShowSerienHinweis shows nothing once that flag is set. The second test
 * answers each modal dialog from a zero-delay timer, because ShowSerienHinweis returns only after
 * the dialog is closed.
 */
#include "DialogTestSupport.h"

#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/VistaQuadCheckBox.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/Unit_DLG_CheckMessage.h"

#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(CheckMessage, HeightFollowsTheTextAndTheWindowIsCentredWithTheStripAtTheBottom)
{
    TDLG_CheckMessage shortOne(nullptr, QStringLiteral("Hinweis"), QStringLiteral("Kurz."), false);
    // The last argument presets the box ticked, as GetNoMessageCheck confirms further down.
    TDLG_CheckMessage longOne(nullptr, QStringLiteral("Hinweis"), SerienHinweisText().repeated(3), true);
    EXPECT_EQ(shortOne.windowTitle(), QStringLiteral("Hinweis"));
    EXPECT_LT(shortOne.height(), longOne.height());
    const QFontMetrics metrics(shortOne.font());
    // A one-line text makes the message image exactly one font line tall.
    EXPECT_EQ(shortOne.MessageImage()->height(), metrics.height());
    EXPECT_EQ(longOne.MessageImage()->height(), CheckMessageTextHeight(metrics, SerienHinweisText().repeated(3)));
    EXPECT_GT(longOne.MessageImage()->height(), 4 * metrics.height());
    for (TDLG_CheckMessage* dialog : {&shortOne, &longOne}) {
        EXPECT_EQ(dialog->width(), 425);
        // Height is text height plus the 49-pixel strip plus 32 of margin; for example, a 15-pixel
        // line gives 15 + 49 + 32 = 96.
        EXPECT_EQ(dialog->height(), dialog->MessageImage()->height() + 49 + 32);
        EXPECT_EQ(dialog->MessageImage()->pos(), QPoint(16, 16));
        EXPECT_EQ(dialog->BottomPanel()->geometry(), QRect(0, dialog->height() - 49, 425, 49));
        const QRect screen = QApplication::primaryScreen()->geometry();
        // Integer halving: on a 1920-wide screen, x = 960 - 212 = 748.
        EXPECT_EQ(dialog->x(), screen.width() / 2 - dialog->width() / 2);
        EXPECT_EQ(dialog->y(), screen.height() / 2 - dialog->height() / 2);
    }
    EXPECT_FALSE(shortOne.GetNoMessageCheck());
    EXPECT_TRUE(longOne.GetNoMessageCheck());
    EXPECT_EQ(longOne.NoMessageBox()->Caption(), QStringLiteral("Diese Meldung nicht mehr zeigen"));
    EXPECT_EQ(longOne.NoMessageBox()->CheckSymbol(), TCheckSymbol::sCross);
    EXPECT_EQ(longOne.OKButton()->Caption(), QStringLiteral(" OK"));
}

TEST(CheckMessage, ATickedBoxIsRememberedAndTheNoticeStaysAwayAfterwards)
{
    TKalenderSettings settings;
    int shown = 0;
    auto answer = [&](bool tick) {
        // The timer fires inside the modal dialog's event loop. When no check-message dialog is
        // active, the callback returns at once and `shown` stays as it was.
        QTimer::singleShot(0, [&shown, tick] {
            auto* dialog = qobject_cast<TDLG_CheckMessage*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++shown;
            if (tick)
                ClickWidget(dialog->NoMessageBox());
            ClickWidget(dialog->OKButton());
        });
    };
    answer(false);
    ShowSerienHinweis(settings);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(settings.NoSerienHinweis);

    answer(true);
    ShowSerienHinweis(settings);
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(settings.NoSerienHinweis);

    answer(false);
    ShowSerienHinweis(settings); // not shown: nothing to answer
    // Runs the queued callback now, so the count shown afterwards proves it found no dialog rather
    // than never having run.
    QApplication::processEvents();
    EXPECT_EQ(shown, 2);
}

} // namespace
