/*
 * Tests the kit's edit controls: the background colour on gaining and losing the focus,
 * translation of classic edit masks into Qt input masks, clearing of a half-typed masked entry on
 * leaving, and placement of a labeled edit's caption. FocusWindow puts a control next to a plain
 * line edit and moves the real keyboard focus between them. MessageRecorder swaps the global
 * message handler for one that records texts and restores the old handler when it goes out of
 * scope. PixelAt renders a widget with grab and reads one pixel as a TColor.
 */
#include "controls/kit/ColorConv.h"
#include "controls/kit/EditMask.h"
#include "controls/kit/KitColors.h"
#include "controls/kit/ZelvoDsgComboBox.h"
#include "controls/kit/ZelvoDsgEdit.h"
#include "controls/kit/ZelvoDsgMaskEdit.h"
#include "store/MessageDlg.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// grab renders the widget anew, so the pixel shows its current state and not what was last put on
// screen.
TColor PixelAt(QWidget& widget, int x, int y)
{
    return FromQColor(widget.grab().toImage().pixelColor(x, y));
}

// A window with the control under test and a plain edit to move the focus to.
class FocusWindow {
public:
    // Reparents the control into the owned window, which then deletes both the control and the
    // second edit. It waits until the window is active, since keyboard focus only arrives in an
    // active window; EXPECT rather than ASSERT lets the test go on when the wait fails.
    explicit FocusWindow(QWidget* control) : FControl(control)
    {
        auto* layout = new QVBoxLayout(&FWindow);
        control->setParent(&FWindow);
        layout->addWidget(control);
        FOther = new QLineEdit(&FWindow);
        layout->addWidget(FOther);
        FWindow.resize(200, 80);
        FWindow.show();
        FWindow.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&FWindow));
    }
    // Tab is given as the focus reason, and processEvents delivers the focus events before the
    // caller checks anything.
    void Enter() { FControl->setFocus(Qt::TabFocusReason); QApplication::processEvents(); }
    void Leave() { FOther->setFocus(Qt::TabFocusReason); QApplication::processEvents(); }

private:
    QWidget FWindow;
    QWidget* FControl;
    QLineEdit* FOther;
};

// Counts the message boxes and what they said.
class MessageRecorder {
public:
    // The installed handler records each text and answers mrOK as if the user had pressed OK. The
    // previous handler is restored in the destructor, so recorders can nest. The lambda captures
    // this, so the recorder must outlive any message box it is meant to catch.
    MessageRecorder()
    {
        FPrevious = SetMessageHandler([this](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
            Texts << text;
            return int(mrOK);
        });
    }
    ~MessageRecorder() { SetMessageHandler(FPrevious); }
    QStringList Texts;

private:
    MessageHandler FPrevious;
};

// startColor is set before the control is entered; focused is the expected colour while it has the
// focus, and left is the expected colour after the focus moves away.
struct FocusCase {
    const char* name;
    bool showFocusColor;
    TColor startColor;
    TColor focused;
    TColor left;
};

TEST(EditFocusColor, BackgroundByFocusAndSwitch)
{
    // With the focus colour on, the control always comes back as White on leaving, so a start tint
    // is lost. With it off, the start colour stays through both steps.
    const FocusCase cases[] = {
        {"focus colour on", true, KitColor::White, 0xFCF5EC, KitColor::White},
        {"focus colour on, a tint is lost on leaving", true, 0xEEEEEE, 0xFCF5EC, KitColor::White},
        {"focus colour off keeps a tint", false, 0xEEEEEE, 0xEEEEEE, 0xEEEEEE},
        {"focus colour off keeps white", false, KitColor::White, KitColor::White, KitColor::White},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is run on the plain edit, the masked edit and the combo box, which are
        // expected to share the same focus-colour behaviour.
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(kind == 0 ? "edit" : kind == 1 ? "masked edit" : "combo box");
            QWidget* control = nullptr;
            std::function<TColor()> color;
            if (kind == 0) {
                auto* edit = new TZelvoDsgEdit;
                edit->SetShowFocusColor(c.showFocusColor);
                edit->SetColor(c.startColor);
                color = [edit] { return edit->Color(); };
                control = edit;
            } else if (kind == 1) {
                auto* edit = new TZelvoDsgMaskEdit;
                edit->SetEditMask(QStringLiteral("##.##.####"));
                edit->SetShowFocusColor(c.showFocusColor);
                edit->SetColor(c.startColor);
                color = [edit] { return edit->Color(); };
                control = edit;
            } else {
                auto* combo = new TZelvoDsgComboBox;
                combo->SetShowFocusColor(c.showFocusColor);
                combo->SetColor(c.startColor);
                color = [combo] { return combo->Color(); };
                control = combo;
            }
            FocusWindow window(control);
            // A pixel inside the frame, left of any text or arrow.
            const QPoint inside(2, control->height() - 3);
            window.Enter();
            ASSERT_TRUE(control->hasFocus());
            EXPECT_EQ(color(), c.focused);
            EXPECT_EQ(PixelAt(*control, inside.x(), inside.y()), c.focused);
            window.Leave();
            EXPECT_EQ(color(), c.left);
            EXPECT_EQ(PixelAt(*control, inside.x(), inside.y()), c.left);
            // The flat frame in BorderColor on all four sides.
            const int w = control->width();
            const int h = control->height();
            // One midpoint on each side; each must be the kit's edit border colour, whatever the
            // focus state.
            for (QPoint p : {QPoint(0, h / 2), QPoint(w / 2, 0), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1)})
                EXPECT_EQ(PixelAt(*control, p.x(), p.y()), KitColor::Edit::Border) << p.x() << "," << p.y();
        }
    }
}

// Each pair maps a classic mask to the Qt input mask expected from TranslateEditMask. In the first
// row, 0 and 9 swap, the leading ! and the ;1 field are dropped, and _ stays as the blank
// character. In the "00 Uhr" row the h is escaped, because h is a mask character in Qt input
// masks.
TEST(EditMask, ClassicMasksTranslateForQt)
{
    const struct {
        const char* classic;
        const char* qt;
    } cases[] = {
        {"!90:00;1;_", "09:99;_"},
        {"##.##.####", "##.##.####"},
        {"", ""},
        {"LLL-000;0; ", "AAA-999; "},
        {"Aa\\0c", "Nn\\0x"},
        {"00 Uhr", "99 U\\hr"},
        {">L<l<>c", ">A<a!x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.classic);
        EXPECT_EQ(TranslateEditMask(QString::fromUtf8(c.classic)), QString::fromUtf8(c.qt));
    }
}

struct MaskCase {
    const char* name;
    const char* mask;
    const char* typed;
    bool showError;
    bool cleared;
};

TEST(MaskEdit, IncompleteEntryIsClearedOnLeaving)
{
    // cleared marks an incomplete entry that must be wiped on leaving; an untouched edit is not
    // cleared. showError decides whether the single message "Falsche Eingabe!" appears.
    const MaskCase cases[] = {
        {"date complete", "##.##.####", "05052025", true, false},
        {"date half typed", "##.##.####", "0505", true, true},
        {"date half typed, silent", "##.##.####", "0505", false, true},
        {"date untouched", "##.##.####", "", true, false},
        {"time complete", "!90:00;1;_", "1430", true, false},
        {"time with a leading zero", "!90:00;1;_", "0930", true, false},
        {"time without minutes", "!90:00;1;_", "14", true, true},
        {"time without minutes, silent", "!90:00;1;_", "14", false, true},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder messages;
        auto* edit = new TZelvoDsgMaskEdit;
        edit->SetEditMask(QString::fromUtf8(c.mask));
        edit->SetShowError(c.showError);
        FocusWindow window(edit);
        window.Enter();
        // Moves the cursor to the first position, so the typed digits fill the mask from the
        // start.
        edit->home(false);
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        // The text is captured before leaving, so a kept entry can be compared with exactly what
        // was typed.
        const QString typedText = edit->text();
        window.Leave();
        if (c.cleared) {
            // A cleared edit may still show its literal separators, so the dots and colons are
            // stripped before checking that nothing is left.
            EXPECT_TRUE(edit->text().remove(QLatin1Char('.')).remove(QLatin1Char(':')).isEmpty()) << qPrintable(edit->text());
            EXPECT_EQ(messages.Texts, c.showError ? QStringList{QStringLiteral("Falsche Eingabe!")} : QStringList{});
        } else {
            EXPECT_EQ(edit->text(), typedText);
            EXPECT_TRUE(messages.Texts.isEmpty());
        }
        // Coming back and leaving the now blank edit says nothing more.
        window.Enter();
        window.Leave();
        EXPECT_EQ(messages.Texts.size(), c.cleared && c.showError ? 1 : 0);
    }
}

// The label is parented to the edit's parent, not to the edit, and shows its caption as plain
// text, so "<b>" stays visible. It is left-aligned with the edit and sits 3 pixels above it: for
// an edit top of 40 the label's bottom is 36, since QRect::bottom is top plus height minus one.
// After a move to (30, 60) the label is at y = 60 - 3 - label height, and hiding the edit hides
// the label too.
TEST(LabeledEdit, LabelSitsAboveTheEditAndFollowsIt)
{
    QWidget parent;
    auto* edit = new TZelvoDsgLabeledEdit(&parent);
    edit->SetLabelCaption(QStringLiteral("<b>Passwort:"));
    edit->setGeometry(20, 40, 120, 22);
    parent.resize(200, 100);
    parent.show();
    QApplication::processEvents();
    ASSERT_EQ(edit->EditLabel()->parentWidget(), &parent);
    EXPECT_EQ(edit->EditLabel()->text(), QStringLiteral("<b>Passwort:"));
    EXPECT_EQ(edit->EditLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(edit->EditLabel()->x(), 20);
    EXPECT_EQ(edit->EditLabel()->geometry().bottom(), 40 - 3 - 1);
    edit->move(30, 60);
    EXPECT_EQ(edit->EditLabel()->pos(), QPoint(30, 60 - 3 - edit->EditLabel()->height()));
    edit->hide();
    EXPECT_FALSE(edit->EditLabel()->isVisible());
}

} // namespace
