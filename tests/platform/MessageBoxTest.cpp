/*
 * Checks the dialog layer and the sound helpers. A message box must show the captions, icon and
 * title that fit its dialog type. It returns the result code of the button pressed, or of Escape.
 * Without a widget dialog it falls back to a fixed answer or a stderr line. The sound helpers must
 * return quietly for every kind and hand resources over as paths. Each dialog check schedules
 * AnswerNextBox before the blocking call, because the zero-delay timer fires only once the modal
 * box runs its own event loop.
 */
#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Holds everything the answering timer read off the box, so the test can check it after the modal
// call has returned.
struct BoxSeen {
    QStringList buttons;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
};

// Answers the next message box by clicking the button with the caption (or pressing Escape when the
// caption is empty) and records what the box showed.
void AnswerNextBox(const QString& caption, BoxSeen& seen)
{
    // A zero-delay timer runs only when control is back in an event loop, which here is the modal
    // loop of the box opened by the very next call. The lambda keeps a reference to seen, so the
    // caller's BoxSeen must live until that call returns.
    QTimer::singleShot(0, [caption, &seen] {
        // Nothing is recorded when the active modal widget is not a QMessageBox.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* b : box->buttons())
            seen.buttons << b->text();
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.text = box->text();
        // Rejecting does what Escape does; the box then returns its own escape result, and that
        // result differs by button set.
        if (caption.isEmpty()) {
            box->reject();
            return;
        }
        // Clicks every button whose text matches the caption; when none matches, nothing here
        // closes the box.
        for (QAbstractButton* b : box->buttons())
            if (b->text() == caption)
                b->click();
    });
}
} // namespace

TEST(MessageBox, ShowsGermanButtonsAndReturnsThePressedOne)
{
    SetSoundEnabled(false);
    struct Row {
        const char* name;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        QString press;
        QStringList expectButtons;
        int expectResult;
        QMessageBox::Icon icon;
        QString title;
    };
    // Each row gives the dialog type and button set, the caption to press (empty for Escape), and
    // the captions, result, icon and title expected. Escape gives No for Yes and No, but OK for a
    // lone OK.
    const Row rows[] = {
        {"error report", TMsgDlgType::mtError, mbOK, "OK", {"OK"}, mrOK, QMessageBox::Critical, "Fehler"},
        {"yes no, yes", TMsgDlgType::mtConfirmation, mbYes | mbNo, "Ja", {"Ja", "Nein"}, mrYes,
         QMessageBox::Question, "Bestätigen"},
        {"yes no, no", TMsgDlgType::mtConfirmation, mbYes | mbNo, "Nein", {"Ja", "Nein"}, mrNo,
         QMessageBox::Question, "Bestätigen"},
        {"ok cancel, cancel", TMsgDlgType::mtInformation, mbOK | mbCancel, "Abbrechen", {"OK", "Abbrechen"},
         mrCancel, QMessageBox::Information, "Information"},
        {"yes no, escape means no", TMsgDlgType::mtConfirmation, mbYes | mbNo, "", {"Ja", "Nein"}, mrNo,
         QMessageBox::Question, "Bestätigen"},
        {"warning, escape means ok", TMsgDlgType::mtWarning, mbOK, "", {"OK"}, mrOK, QMessageBox::Warning,
         "Warnung"},
        {"plain message under the application title", TMsgDlgType::mtCustom, mbOK, "OK", {"OK"}, mrOK,
         QMessageBox::NoIcon, "Zelvo Vadazovezivura"},
    };
    // Routes MessageDlgSound through real widget boxes; the handler is reset to nullptr at the end
    // so later tests do not inherit it.
    InstallWidgetMessageHandler();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BoxSeen seen;
        AnswerNextBox(row.press, seen);
        // The text carries markup, an ampersand and a line break, and the last check expects it in
        // the box unchanged.
        const int result = MessageDlgSound("Gruppe <b>&1</b>\nzweite Zeile", row.type, 3, row.buttons);
        EXPECT_EQ(result, row.expectResult);
        // The order of the buttons in the box is not checked, so both lists are sorted before they
        // are compared.
        QStringList sorted = seen.buttons;
        QStringList expected = row.expectButtons;
        sorted.sort();
        expected.sort();
        EXPECT_EQ(sorted, expected);
        EXPECT_EQ(seen.icon, row.icon);
        EXPECT_EQ(seen.title, row.title);
        EXPECT_EQ(seen.text, "Gruppe <b>&1</b>\nzweite Zeile");
    }
    SetMessageHandler(nullptr);
}

TEST(MessageBox, NonInteractiveRunsNeverProceedOnAQuestion)
{
    // With no user to ask, a lone OK is taken, while the two questions shown take their refusing
    // answer, Cancel or No.
    EXPECT_EQ(NonInteractiveAnswer(mbOK), mrOK);
    EXPECT_EQ(NonInteractiveAnswer(mbOK | mbCancel), mrCancel);
    EXPECT_EQ(NonInteractiveAnswer(mbYes | mbNo), mrNo);
}

TEST(MessageBox, StderrHandlerWritesCaptionAndText)
{
    // The stderr handler prints the dialog title, a colon and the text on one line, and answers
    // no, which is why proceed is false.
    InstallStderrMessageHandler();
    testing::internal::CaptureStderr();
    const bool proceed = AskYesNo(QStringLiteral("Wirklich löschen?"));
    const std::string err = testing::internal::GetCapturedStderr();
    SetMessageHandler(nullptr);
    EXPECT_FALSE(proceed);
    EXPECT_EQ(err, "Bestätigen: Wirklich löschen?\n");
}

TEST(Sound, EveryKindPlaysOrStaysSilentWithoutFailing)
{
    SetSoundEnabled(true);
    for (int kind = -1; kind <= 4; ++kind)
        PlaySystemSound(kind); // no sound device in the test machine: must simply return
    // A missing sound file, given as a resource path or as a plain path, must also just return.
    PlaySoundFile(QStringLiteral(":/gibt/es/nicht.wav"));
    PlaySoundFile(QStringLiteral("/gibt/es/nicht.wav"));
    // Kinds 0 and 3 map to sound event names; kind 4 has none and gives an empty string.
    EXPECT_EQ(SystemSoundEventId(0), "dialog-information");
    EXPECT_EQ(SystemSoundEventId(3), "dialog-error");
    EXPECT_TRUE(SystemSoundEventId(4).isEmpty());
    SetSoundEnabled(false);

    // The sound library is loaded by the first sound, not linked: a wrong name would leave every
    // box silent without a word.
    QFile maps(QStringLiteral("/proc/self/maps"));
    // The process's memory map lists the shared libraries that are mapped, so the name is found
    // only if a sound above really loaded the library.
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains("libcanberra.so.0"));
}

TEST(Sound, AResourceIsHandedOverAsAFileInMemoryThatNoFolderHolds)
{
    // Any resource known to exist will do; its bytes are compared, not played.
    const QString resource = QStringLiteral(":/help/index.html");
    QFile original(resource);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QString path = SoundFilePath(resource);
    // A path under /proc/self/fd names an open descriptor of this process, here one holding the
    // resource's bytes, so no copy lies in a folder.
    ASSERT_TRUE(path.startsWith("/proc/self/fd/")) << path.toStdString();
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
    // A second request for the same resource returns the same path, not a new copy.
    EXPECT_EQ(SoundFilePath(resource), path); // once per resource
    // A path outside the resources is returned unchanged.
    EXPECT_EQ(SoundFilePath(QStringLiteral("/usr/share/sounds/x.wav")), "/usr/share/sounds/x.wav");
}
