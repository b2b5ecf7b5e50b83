/*
 * Writes pictures of the ribbon tab strip, the quad buttons and the quad check boxes in named
 * states. Each control is built on a host or on its own, shown, and driven into a state either
 * through its setters or by events sent straight to it (enter and leave, press and release, focus
 * in and out) instead of real input. SavePicture then lets pending events run, grabs the widget
 * and writes it at natural size and enlarged three times. A failed write is reported on stderr and
 * makes the overall result false, but the remaining pictures are still written.
 */
#include "GalleryTabsButtons.h"

#include "controls/kit/VistaQuadButton.h"
#include "controls/kit/VistaQuadCheckBox.h"
#include "controls/kit/ZelvoRibbonTabPanel.h"
#include "controls/kit/ZelvoRibbonTabsControl.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cstdio>

namespace {

bool SavePicture(QWidget& widget, const QDir& dir, const QString& name)
{
    // Lets pending show, layout and paint work run so the grab shows the state just set.
    QApplication::processEvents();
    const QImage image = widget.grab().toImage();
    // The && means the enlarged copy is only written if the first save worked; FastTransformation
    // repeats pixels, so an 80 by 24 grab becomes a blocky 240 by 72 picture.
    const bool ok = image.save(dir.filePath(name + QStringLiteral(".png")))
        && image.scaled(image.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
               .save(dir.filePath(name + QStringLiteral("_x3.png")));
    if (!ok)
        std::fprintf(stderr, "Bild %s konnte nicht geschrieben werden.\n", qPrintable(name));
    return ok;
}

void Hover(QWidget& widget, bool in)
{
    if (in) {
        // Enters at local point (5, 5) with the matching global point; sendEvent delivers it at
        // once, whatever the real cursor is doing.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(&widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&widget, &leave);
    }
}

void Press(QWidget& widget, bool down)
{
    // Integer centre of the widget; a 100 by 30 button is pressed at (50, 15).
    const QPointF at(widget.width() / 2, widget.height() / 2);
    // The press lists the left button as held; the release lists no button, since it is no longer
    // down.
    QMouseEvent event(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, widget.mapToGlobal(at),
                      Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, {});
    QApplication::sendEvent(&widget, &event);
}

void Focus(QWidget& widget, bool in)
{
    QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&widget, &event);
}

QPixmap SamplePicture()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::magenta); // top-left colour: transparent
    QPainter painter(&picture);
    painter.setBrush(QColor(0x2E, 0x8B, 0x57));
    painter.setPen(Qt::NoPen);
    // The ellipse keeps a 2 pixel margin inside the 16 by 16 picture, so the corners keep the fill
    // colour.
    painter.drawEllipse(2, 2, 12, 12);
    return picture;
}

bool SaveTabs(const QDir& dir)
{
    bool ok = true;
    // The first member becomes part of the file name, such as tabs_silver.
    const std::pair<const char*, TZelvoRibbonStyle> styles[] = {{"silver", TZelvoRibbonStyle::rsSilver},
                                                                {"black", TZelvoRibbonStyle::rsBlack},
                                                                {"office2010", TZelvoRibbonStyle::rsOffice2010},
                                                                {"windows7", TZelvoRibbonStyle::rsWindows7},
                                                                {"symphony", TZelvoRibbonStyle::rsSymphony}};
    for (const auto& [name, style] : styles) {
        // A new strip for each style; the pages below are its children and are destroyed with it
        // at the end of the pass.
        TZelvoRibbonTabsControl strip;
        strip.resize(360, 90);
        strip.SetTabsStyle(style);
        strip.SetFontStyle(TZelvoRibbonFontStyle::rfsDefault);
        strip.MenuFont()->Assign(QStringLiteral("Arial"), 10);
        for (const char* caption : {"Termindaten", "Wiederholung", "Hochladen"}) {
            TTabCollectionItem* item = strip.MenuTabs()->Add();
            item->SetCaption(QString::fromUtf8(caption));
            auto* page = new TZelvoRibbonTabPanel(&strip);
            item->SetTabPanel(page);
        }
        // The first tab is made active and the strip shown before the mouse move is sent.
        strip.SetTabIndex(0);
        strip.show();
        // The second tab under the mouse, the third inactive.
        QMouseEvent move(QEvent::MouseMove, strip.tabRect(1).center(), strip.mapToGlobal(strip.tabRect(1).center()),
                         Qt::NoButton, Qt::NoButton, {});
        // A move with no button held, at the centre of the second tab.
        QApplication::sendEvent(&strip, &move);
        ok &= SavePicture(strip, dir, QStringLiteral("tabs_%1").arg(QLatin1String(name)));
        // Only the windows7 style also gets a picture with the active tab in bold.
        if (style == TZelvoRibbonStyle::rsWindows7) {
            strip.SetActiveBold(true);
            ok &= SavePicture(strip, dir, QStringLiteral("tabs_windows7_activebold"));
        }
    }
    return ok;
}

bool SaveButtons(const QDir& dir)
{
    bool ok = true;
    const std::pair<const char*, TVistaButtonStyle> styles[] = {
        {"blue", TVistaButtonStyle::sBLUE}, {"gray", TVistaButtonStyle::sGRAY}, {"silver", TVistaButtonStyle::sSILVER}};
    for (const auto& [name, style] : styles) {
        const QString prefix = QStringLiteral("button_%1_").arg(QLatin1String(name));
        // The button sits on a shown host, but only the button itself is grabbed.
        QWidget host;
        host.resize(140, 40);
        auto* button = new TVistaQuadButton(QStringLiteral("Speichern"), &host);
        button->move(20, 8);
        button->SetStyle(style);
        host.show();
        ok &= SavePicture(*button, dir, prefix + QStringLiteral("normal"));
        // Hover stays on while pressing, so the pressed picture is of a pressed button under the
        // mouse; both are undone before the focus picture so it shows focus alone.
        Hover(*button, true);
        ok &= SavePicture(*button, dir, prefix + QStringLiteral("hover"));
        Press(*button, true);
        ok &= SavePicture(*button, dir, prefix + QStringLiteral("pressed"));
        Press(*button, false);
        Hover(*button, false);
        Focus(*button, true);
        ok &= SavePicture(*button, dir, prefix + QStringLiteral("focused"));
        Focus(*button, false);
        // Disabling comes last because nothing re-enables this button.
        button->SetEnabled(false);
        ok &= SavePicture(*button, dir, prefix + QStringLiteral("disabled"));
    }
    QWidget host;
    host.resize(260, 40);
    // Given an explicit size of 110 by 34 with setGeometry; the other buttons here are only moved.
    auto* two = new TVistaQuadButton(QStringLiteral("Termin#speichern"), &host);
    two->setGeometry(5, 2, 110, 34);
    auto* picture = new TVistaQuadButton(QStringLiteral("Drucken"), &host);
    picture->move(125, 7);
    picture->SetPicIdle(SamplePicture());
    host.show();
    Hover(*two, false); // whatever the cursor last touched, these show the normal face
    Hover(*picture, false);
    ok &= SavePicture(*two, dir, QStringLiteral("button_two_lines"));
    ok &= SavePicture(*picture, dir, QStringLiteral("button_picture"));
    picture->SetEnabled(false);
    ok &= SavePicture(*picture, dir, QStringLiteral("button_picture_disabled"));
    // Re-enabled so the frameless, square-cornered picture shows the enabled face.
    picture->SetEnabled(true);
    picture->SetShowFrame(false);
    picture->SetRoundEdge(false);
    ok &= SavePicture(*picture, dir, QStringLiteral("button_picture_noframe_square"));
    return ok;
}

bool SaveCheckBoxes(const QDir& dir)
{
    bool ok = true;
    const std::pair<const char*, TVistaCheckStyle> styles[] = {{"blue", TVistaCheckStyle::sBLUE},
                                                               {"gray", TVistaCheckStyle::sGRAY}};
    for (const auto& [name, style] : styles) {
        const QString prefix = QStringLiteral("check_%1_").arg(QLatin1String(name));
        QWidget host;
        host.resize(160, 25);
        auto* box = new TVistaQuadCheckBox(QStringLiteral("Ohne Ende"), &host);
        box->move(5, 5);
        box->SetStyle(style);
        host.show();
        ok &= SavePicture(*box, dir, prefix + QStringLiteral("normal"));
        // Checked stays on from here; the symbol goes to the hook and then the cross, and the
        // cross is kept for the hover, focus, highlight and disabled pictures.
        box->SetChecked(true);
        ok &= SavePicture(*box, dir, prefix + QStringLiteral("checked"));
        box->SetCheckSymbol(TCheckSymbol::sHook);
        ok &= SavePicture(*box, dir, prefix + QStringLiteral("checked_hook"));
        box->SetCheckSymbol(TCheckSymbol::sCross);
        Hover(*box, true);
        ok &= SavePicture(*box, dir, prefix + QStringLiteral("hover"));
        Hover(*box, false);
        Focus(*box, true);
        ok &= SavePicture(*box, dir, prefix + QStringLiteral("focused"));
        Focus(*box, false);
        box->SetHighLight(true);
        ok &= SavePicture(*box, dir, prefix + QStringLiteral("highlight"));
        box->SetHighLight(false);
        // Disabled last, as nothing turns it back on.
        box->SetEnabled(false);
        ok &= SavePicture(*box, dir, prefix + QStringLiteral("disabled"));
    }
    return ok;
}

} // namespace

bool SaveTabsAndButtons(const QDir& dir)
{
    // All three groups run even when an earlier one fails; any failure makes the result false.
    bool ok = SaveTabs(dir);
    ok &= SaveButtons(dir);
    ok &= SaveCheckBoxes(dir);
    return ok;
}
