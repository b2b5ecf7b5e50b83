/*
 * Implements both message handlers, a modal box and a writer to standard error, which share
 * MessageCaption and NonInteractiveAnswer so that the two answer alike. The application title is a
 * function-local static that SetApplicationTitle replaces and that mtCustom captions read.
 * ShowMessageBox plays the sound, adds buttons from the flags in a fixed order, and maps the
 * clicked button back to its result.
 */
#include "platform/MessageBox.h"

#include "platform/Sound.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <vector>

namespace {
QString& applicationTitleSlot()
{
    static QString title = QStringLiteral("Zelvo Vadazovezivura");
    return title;
}
} // namespace

void SetApplicationTitle(const QString& title)
{
    applicationTitleSlot() = title;
}

QString ApplicationTitle()
{
    return applicationTitleSlot();
}

QString MessageCaption(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return QStringLiteral("Warnung");
    case TMsgDlgType::mtError: return QStringLiteral("Fehler");
    case TMsgDlgType::mtInformation: return QStringLiteral("Information");
    case TMsgDlgType::mtConfirmation: return QStringLiteral("Bestätigen");
    case TMsgDlgType::mtCustom: return ApplicationTitle();
    }
    // Reached only with a value outside the enumeration, which gives an empty caption.
    return QString();
}

// The order of the checks decides the answer: with Yes, No and Cancel, Cancel wins; with Yes
// alone, the answer is mrNone.
int NonInteractiveAnswer(TMsgDlgButtons buttons)
{
    if (buttons & mbCancel)
        return mrCancel;
    if (buttons & mbNo)
        return mrNo;
    if (buttons & mbOK)
        return mrOK;
    return mrNone;
}

int ShowMessageBox(const QString& text, TMsgDlgType type, int sound, TMsgDlgButtons buttons)
{
    PlaySystemSound(sound);

    QMessageBox box(QApplication::activeWindow());
    switch (type) {
    case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
    case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
    case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
    case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
    case TMsgDlgType::mtCustom: box.setIcon(QMessageBox::NoIcon); break;
    }
    box.setWindowTitle(MessageCaption(type));
    // Texts of the programs are plain; an ampersand or a '<' in a group name must show as typed.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);

    struct Choice {
        TMsgDlgBtn button;
        const char* caption;
        QMessageBox::ButtonRole role;
        int result;
    };
    // Buttons are added in this order, so the first flag present becomes the default: with mbYes |
    // mbNo, "Ja" is the default.
    static const Choice choices[] = {
        {mbYes, "Ja", QMessageBox::YesRole, mrYes},
        {mbNo, "Nein", QMessageBox::NoRole, mrNo},
        {mbOK, "OK", QMessageBox::AcceptRole, mrOK},
        {mbCancel, "Abbrechen", QMessageBox::RejectRole, mrCancel},
    };
    std::vector<std::pair<QAbstractButton*, int>> added;
    for (const Choice& c : choices)
        if (buttons & c.button)
            added.emplace_back(box.addButton(QString::fromUtf8(c.caption), c.role), c.result);
    // A flag set with none of the four still gives one OK button, so added.front() below always
    // exists.
    if (added.empty())
        added.emplace_back(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole), mrOK);
    box.setDefaultButton(static_cast<QPushButton*>(added.front().first));
    // Escape and the close box answer like the button that does not proceed.
    const int escapeResult = NonInteractiveAnswer(buttons);
    // When escapeResult is mrNone (Yes alone), no button matches and no escape button is set.
    for (const auto& [button, result] : added)
        if (result == escapeResult)
            box.setEscapeButton(button);

    box.exec();
    for (const auto& [button, result] : added)
        if (box.clickedButton() == button)
            return result;
    // This fallback is used when the box was closed without one of the added buttons being the
    // clicked one.
    return escapeResult;
}

void InstallWidgetMessageHandler()
{
    SetMessageHandler(&ShowMessageBox);
}

void InstallStderrMessageHandler()
{
    // The sound argument is ignored, so this run plays nothing.
    SetMessageHandler([](const QString& text, TMsgDlgType type, int, TMsgDlgButtons buttons) {
        const QByteArray line = (MessageCaption(type) + QStringLiteral(": ") + text).toUtf8();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        return NonInteractiveAnswer(buttons);
    });
}
