/*
 * Renders the kit's controls in fixed states and saves each state as a PNG picture in a given
 * folder. Each picture is written at its own size and again at three times that size with hard
 * pixel edges. Every case builds its controls inside its own block, so the window and its children
 * are destroyed before the next case starts. Focus, hover, press, checked and enabled states are
 * set through focus calls and QTest mouse events, and each grab waits for pending events first.
 * Each render function and-s every save result into one flag, so a failed write does not stop the
 * later pictures but makes the function return false.
 */
#include "controls/kit/gallery/KitGalleryPanels.h"

#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"
#include "controls/kit/VistaGradPanel.h"
#include "controls/kit/ZelvoDsgComboBox.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "controls/kit/ZelvoDsgMaskEdit.h"
#include "controls/kit/ZelvoHintManager.h"
#include "controls/kit/ZelvoHintWindow.h"
#include "controls/kit/ZelvoLinkLabel.h"
#include "controls/kit/ZelvoMailLabel.h"
#include "controls/kit/ZelvoMenuDesigner.h"
#include "controls/kit/ZelvoRibbonPopupMenu.h"
#include "controls/kit/ZelvoSnapLine.h"
#include "controls/kit/ZelvoToolBar.h"
#include "controls/kit/ZelvoUrlLabel.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>

namespace {

bool SaveImage(const QImage& image, const QDir& dir, const QString& name)
{
    // The && stops after a failed first save, so the enlarged copy is only tried once the plain
    // picture is written. FastTransformation repeats each pixel three times in both directions
    // instead of smoothing it.
    const bool ok = image.save(dir.filePath(name + QStringLiteral(".png")))
        && image.scaled(image.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
               .save(dir.filePath(name + QStringLiteral("_x3.png")));
    // The message names the picture without its suffix, so a failure of either file gives the same
    // line on standard error.
    if (!ok)
        std::fprintf(stderr, "Bild %s konnte nicht geschrieben werden.\n", qPrintable(name));
    return ok;
}

bool SaveWidget(QWidget& widget, const QDir& dir, const QString& name)
{
    // Focus changes, hover events and repaints queued by the caller must be handled before the
    // grab, or the picture would show the state before the last step.
    QApplication::processEvents();
    return SaveImage(widget.grab().toImage(), dir, name);
}

// A window that holds one control and a plain edit to take the focus away.
struct TFocusHost {
    // Owns the control and the second edit through Qt parenting, so both are deleted when the host
    // goes out of scope.
    QWidget Window;
    QLineEdit* Other;
    // The control is moved into the window and must be created without a parent of its own.
    explicit TFocusHost(QWidget* control)
    {
        auto* layout = new QVBoxLayout(&Window);
        control->setParent(&Window);
        layout->addWidget(control);
        Other = new QLineEdit(&Window);
        layout->addWidget(Other);
        // Focus-in events only reach widgets of an active window, so the window is shown and
        // activated before any focus call. The result of the wait is ignored, so a window that
        // never becomes active still yields pictures.
        Window.resize(220, 70);
        Window.show();
        Window.activateWindow();
        (void)QTest::qWaitForWindowActive(&Window);
    }
};

// A 24x24 transparent pixmap with an antialiased filled circle of 18 pixels at (3, 3), outlined in
// the same colour made darker by the factor 160.
QIcon SampleIcon(const QColor& color)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(color);
    p.setPen(QPen(color.darker(160), 1));
    p.drawEllipse(QRect(3, 3, 18, 18));
    return QIcon(pixmap);
}

} // namespace

// Each block ends with its own set of saves. In the focus cases the focus is first moved to the
// host's second edit for the normal picture and moved back there before disabling, so neither
// picture shows a focused control.
bool RenderEditsHintsAndLinks(const QDir& dir)
{
    bool ok = true;
    {
        auto* edit = new TZelvoDsgEdit;
        edit->setText(QStringLiteral("Zahnarzt Dr. Müller"));
        TFocusHost host(edit);
        // The first widget of the active window may already hold the focus, so it is moved away
        // explicitly for the unfocused picture.
        host.Other->setFocus();
        ok &= SaveWidget(*edit, dir, QStringLiteral("edit_normal"));
        edit->setFocus(Qt::TabFocusReason);
        ok &= SaveWidget(*edit, dir, QStringLiteral("edit_focused"));
        host.Other->setFocus();
        edit->setEnabled(false);
        ok &= SaveWidget(*edit, dir, QStringLiteral("edit_disabled"));
    }
    {
        auto* edit = new TZelvoDsgEdit;
        edit->setText(QStringLiteral("/home/anna/Sicherung"));
        edit->setReadOnly(true);
        // A read-only edit with its focus colour switched off and a colour of its own, grabbed
        // while focused, shows which of these settings wins.
        edit->SetShowFocusColor(false);
        edit->SetColor(0xF5E9DF);
        TFocusHost host(edit);
        edit->setFocus(Qt::TabFocusReason);
        ok &= SaveWidget(*edit, dir, QStringLiteral("edit_readonly_tinted_focused"));
    }
    {
        // Grabbed unfocused and then focused with the cursor at the start, so the two pictures
        // differ only in focus and cursor.
        auto* edit = new TZelvoDsgMaskEdit;
        edit->SetEditMask(QStringLiteral("!90:00;1;_"));
        edit->setText(QStringLiteral("14:30"));
        TFocusHost host(edit);
        host.Other->setFocus();
        ok &= SaveWidget(*edit, dir, QStringLiteral("maskedit_time"));
        edit->setFocus(Qt::TabFocusReason);
        edit->setCursorPosition(0);
        ok &= SaveWidget(*edit, dir, QStringLiteral("maskedit_time_focused"));
    }
    {
        auto* combo = new TZelvoDsgComboBox;
        combo->addItems({QStringLiteral("Meine Termine"), QStringLiteral("Arbeit")});
        TFocusHost host(combo);
        host.Other->setFocus();
        ok &= SaveWidget(*combo, dir, QStringLiteral("combo_normal"));
        combo->setFocus(Qt::TabFocusReason);
        ok &= SaveWidget(*combo, dir, QStringLiteral("combo_focused"));
        host.Other->setFocus();
        combo->setEnabled(false);
        ok &= SaveWidget(*combo, dir, QStringLiteral("combo_disabled"));
    }
    {
        // The whole parent is grabbed instead of the edit, so everything the control draws around
        // its 200x22 edit inside the 240x70 area is in the picture.
        QWidget parent;
        parent.resize(240, 70);
        auto* edit = new TZelvoDsgLabeledEdit(&parent);
        edit->SetLabelCaption(QStringLiteral("Passwort:"));
        edit->setEchoMode(QLineEdit::Password);
        edit->setText(QStringLiteral("geheim"));
        edit->setGeometry(10, 30, 200, 22);
        parent.show();
        ok &= SaveWidget(parent, dir, QStringLiteral("labelededit"));
    }
    {
        QWidget parent;
        parent.resize(260, 70);
        QPalette pal = parent.palette();
        // A white window background puts all three labels on one plain ground.
        pal.setColor(QPalette::Window, Qt::white);
        parent.setPalette(pal);
        auto* link = new TZelvoLinkLabel(QStringLiteral("Zurück zur Übersicht"), &parent);
        link->move(10, 5);
        auto* url = new TZelvoUrlLabel(&parent);
        url->move(10, 25);
        auto* mail = new TZelvoMailLabel(&parent);
        mail->move(10, 45);
        // An initializer list needs one element type, so each label is cast to QLabel. adjustSize
        // fits each label to its text before the window is shown.
        for (QLabel* label : {static_cast<QLabel*>(link), static_cast<QLabel*>(url), static_cast<QLabel*>(mail)})
            label->adjustSize();
        parent.show();
        ok &= SaveWidget(parent, dir, QStringLiteral("links_normal"));
        // Two moves inside the URL label: the first brings the pointer in, the second moves it
        // within the label, and only the URL label is hovered in the next picture.
        QTest::mouseMove(url, QPoint(5, 5));
        QTest::mouseMove(url, QPoint(8, 6));
        ok &= SaveWidget(parent, dir, QStringLiteral("links_hover_url"));
    }
    {
        // A hint asked for at the screen's bottom-right corner, drawn where it lands on the screen.
        TZelvoHintManager* manager = InstallZelvoHintWindow();
        QWidget anchor;
        // The text mixes CR LF line breaks, a <b> tag and an ampersand, so the pictures show how
        // the hint window handles all of them.
        anchor.setToolTip(QStringLiteral("Samstag, 12. Dezember 2026\r\n09:00 Zahnarzt <b>Dr. Müller</b> & Co.\r\n"
                                         "18:00 Training"));
        anchor.resize(40, 20);
        anchor.show();
        QScreen* screen = anchor.screen();
        const QRect desktop = screen->geometry();
        // The event's local position is (1, 1) in the anchor, while its global position is the
        // screen's bottom-right pixel. The hint window therefore has to place itself near that
        // corner.
        QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), desktop.bottomRight());
        QApplication::sendEvent(&anchor, &event);
        TZelvoHintWindow* hint = manager->HintWindow();
        ok &= SaveWidget(*hint, dir, QStringLiteral("hint"));
        // A screen-sized picture with the hint painted where it landed. Its position is taken
        // relative to the screen's top-left, so a screen at (1920, 0) with a hint at (3700, 1000)
        // puts the hint at (1780, 1000). This file is saved once, without an enlarged copy or a
        // message on failure.
        QImage picture(desktop.size(), QImage::Format_RGB32);
        picture.fill(QColor(0x30, 0x50, 0x70));
        QPainter painter(&picture);
        painter.drawImage(hint->geometry().topLeft() - desktop.topLeft(), hint->grab().toImage());
        painter.end();
        ok &= picture.save(dir.filePath(QStringLiteral("hint_screen_corner.png")));
        // Hides the hint so that it does not stay on screen after the anchor is destroyed.
        manager->HideHint();
    }
    return ok;
}

bool RenderMenusAndToolBar(const QDir& dir)
{
    bool ok = true;
    {
        // Declared before the bar, so the designer is destroyed after the bar that points to it.
        TZelvoMenuDesigner designer;
        TZelvoToolBar bar;
        bar.SetMenuDesigner(&designer);
        QAction* back = bar.addAction(SampleIcon(QColor(60, 120, 200)), QStringLiteral("Zurück"));
        QAction* now = bar.addAction(SampleIcon(QColor(60, 160, 60)), QStringLiteral("Heute"));
        QAction* next = bar.addAction(SampleIcon(QColor(60, 120, 200)), QStringLiteral("Vor"));
        bar.addSeparator();
        QAction* month = bar.addAction(SampleIcon(QColor(200, 120, 40)), QStringLiteral("Monat"));
        month->setCheckable(true);
        month->setChecked(true);
        QAction* print = bar.addAction(SampleIcon(QColor(200, 40, 40)), QStringLiteral("Drucken"));
        print->setEnabled(false);
        bar.resize(240, 30);
        bar.show();
        QApplication::processEvents();
        // The first picture shows Monat checked and Drucken disabled; the pointer is placed at
        // (230, 15) on the bar before it is taken.
        QTest::mouseMove(&bar, QPoint(230, 15));
        ok &= SaveWidget(bar, dir, QStringLiteral("toolbar_normal_checked_disabled"));
        QTest::mouseMove(bar.ButtonFor(now), QPoint(5, 5));
        ok &= SaveWidget(bar, dir, QStringLiteral("toolbar_hover"));
        // Pressed without a release, so the picture catches the button held down. The release
        // follows before the style change.
        QTest::mousePress(bar.ButtonFor(next), Qt::LeftButton, {}, QPoint(5, 5));
        ok &= SaveWidget(bar, dir, QStringLiteral("toolbar_pressed"));
        QTest::mouseRelease(bar.ButtonFor(next), Qt::LeftButton, {}, QPoint(5, 5));
        bar.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Captions under the icons need more room than 240x30, so the bar takes its size hint. It
        // is set back to icons only and 240x30 before the silver picture, which then differs from
        // the first ones only in the design.
        bar.resize(bar.sizeHint());
        QTest::mouseMove(bar.ButtonFor(now), QPoint(5, 5));
        ok &= SaveWidget(bar, dir, QStringLiteral("toolbar_captions"));
        bar.setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar.resize(240, 30);
        designer.SetMenuDesign(TMenuDesign::mdSILVER);
        QTest::mouseMove(bar.ButtonFor(back), QPoint(5, 5));
        ok &= SaveWidget(bar, dir, QStringLiteral("toolbar_silver_hover"));
    }
    {
        // The main window's two pop-up menus.
        TZelvoRibbonPopupMenu day;
        // The two menus below set the Windows 7 ribbon style before their items are added. The
        // third menu keeps its default style.
        day.SetStyle(TZelvoRibbonStyle::rsWindows7);
        QAction* newItem = day.AddItem(QStringLiteral("&Neuer Termin"), QStringLiteral("Neuen Termin für diesen Tag erstellen"));
        day.addSeparator();
        day.AddItem(QStringLiteral("Termine b&earbeiten"), QStringLiteral("Termine für diesen Tag bearbeiten"))
            ->setEnabled(false);
        day.addSeparator();
        day.AddItem(QStringLiteral("Termine &löschen"), QStringLiteral("Termine für diesen Tag entfernen"))
            ->setEnabled(false);
        // Pictures are only taken once the pop-up is exposed. setActiveAction then highlights an
        // item without the mouse, and each menu is hidden before the next one pops up at the same
        // place.
        day.popup(QPoint(10, 10));
        (void)QTest::qWaitForWindowExposed(&day);
        day.setActiveAction(newItem);
        ok &= SaveWidget(day, dir, QStringLiteral("popup_day_selected"));
        day.hide();

        TZelvoRibbonPopupMenu entry;
        entry.SetStyle(TZelvoRibbonStyle::rsWindows7);
        entry.AddItem(QStringLiteral("&Bearbeiten"), QStringLiteral("Termindaten ändern"));
        entry.addSeparator();
        QAction* remove = entry.AddItem(QStringLiteral("&Löschen"), QStringLiteral("Gewählten Termin entfernen"));
        entry.popup(QPoint(10, 10));
        (void)QTest::qWaitForWindowExposed(&entry);
        ok &= SaveWidget(entry, dir, QStringLiteral("popup_entry"));
        entry.setActiveAction(remove);
        ok &= SaveWidget(entry, dir, QStringLiteral("popup_entry_selected"));
        entry.hide();

        TZelvoRibbonPopupMenu silver;
        QAction* checked = silver.AddItem(QStringLiteral("&Wochenansicht"), QStringLiteral("Eine Woche zeigen"));
        checked->setCheckable(true);
        checked->setChecked(true);
        // An item with an empty second text, beside a checked item that has one.
        silver.AddItem(QStringLiteral("&Monatsansicht"), QString());
        silver.popup(QPoint(10, 10));
        (void)QTest::qWaitForWindowExposed(&silver);
        ok &= SaveWidget(silver, dir, QStringLiteral("popup_silver_checked"));
        silver.hide();
    }
    return ok;
}

bool RenderPanels(const QDir& dir)
{
    bool ok = true;
    {
        TVistaGradPanel caption;
        caption.SetCaption(QStringLiteral("Gruppen"));
        caption.SetGradStyle(TGradStyle::gsDEFAULT);
        caption.SetColors(0x9E6D20, 0xBD9F50, 0xBA998C);
        caption.SetLines(true, true, true, false);
        caption.SetFont(KitFont(10));
        caption.SetFontColor(0xFEFEFE);
        caption.resize(180, 21);
        caption.show();
        ok &= SaveWidget(caption, dir, QStringLiteral("gradpanel_caption"));

        TVistaGradPanel status;
        status.SetCaption(QStringLiteral("Region: Bayern"));
        status.SetGradStyle(TGradStyle::gsDEFAULT);
        status.SetColors(0xFBF3E5, 0xF7E5C6, 0xBA998C);
        status.SetGradOrientation(TGradOrientation::goTopToBottom);
        status.SetFont(KitFont(10));
        status.SetFontColor(0x5B391E);
        // A fixed clock makes the date, week number and time in the status panel the same on every
        // run.
        status.SetNowProvider([] { return QDateTime(QDate(2025, 5, 5), QTime(14, 30)); });
        status.SetShowDate(true);
        status.SetShowKW(true);
        status.SetShowTime(true);
        status.resize(600, 21);
        status.show();
        ok &= SaveWidget(status, dir, QStringLiteral("gradpanel_status"));

        TVistaGradPanel styles;
        styles.SetCaption(QStringLiteral("VistaGradPanel"));
        styles.resize(160, 18);
        styles.show();
        // Covers every style from 0 up to gsDARKGRAY, and the number is padded to two digits:
        // style 3 is saved as gradpanel_style_03. The lines are set again for each style.
        for (int s = 0; s <= int(TGradStyle::gsDARKGRAY); ++s) {
            styles.SetGradStyle(TGradStyle(s));
            styles.SetLines(true, true, true, true);
            ok &= SaveWidget(styles, dir, QStringLiteral("gradpanel_style_%1").arg(s, 2, 10, QLatin1Char('0')));
        }
    }
    {
        QWidget parent;
        parent.resize(180, 60);
        auto* bar = new TZelvoSnapLine(&parent);
        bar->SetAlignSnap(TSnapAlign::alTop);
        bar->SetSnapStyle(TSnapLineStyle::slWindows7);
        bar->SetLines(true, true, false, true);
        parent.show();
        // Lets the bar settle into its place at the top of the parent before the first grab.
        QApplication::processEvents();
        ok &= SaveWidget(*bar, dir, QStringLiteral("snapline_expanded"));
        QTest::mouseMove(bar, QPoint(20, 3));
        ok &= SaveWidget(*bar, dir, QStringLiteral("snapline_hover"));
        // After DoClick the pointer is moved to (170, 50) on the parent, so the last picture shows
        // the bar without hover.
        bar->DoClick();
        QTest::mouseMove(&parent, QPoint(170, 50));
        ok &= SaveWidget(*bar, dir, QStringLiteral("snapline_collapsed"));

        QWidget side;
        side.resize(120, 120);
        auto* left = new TZelvoSnapLine(&side);
        left->SetSnapStyle(TSnapLineStyle::slStandard);
        left->SetCaption(QStringLiteral("Gruppen"));
        left->SetShowCaption(true);
        // Only the second line flag is on here, with the caption shown, and the standard style.
        left->SetLines(false, true, false, false);
        side.show();
        QApplication::processEvents();
        ok &= SaveWidget(*left, dir, QStringLiteral("snapline_left_caption"));
    }
    return ok;
}
