#pragma once
// The handlers behind MessageDlgSound (store/MessageDlg.h): a real message box for the desktop and a
// writer to standard error for runs without a window.
#include "store/MessageDlg.h"

// Plays the sound of the kind, then shows a modal QMessageBox with the type's icon and the German
// buttons "Ja", "Nein", "OK", "Abbrechen"; returns the pressed button's result (mrCancel or mrNo
// when the box is closed otherwise).
int ShowMessageBox(const QString& text, TMsgDlgType type, int sound, TMsgDlgButtons buttons);

// What a non-interactive run answers: OK when it is the only button, otherwise the answer that
// does not proceed (Cancel or No), so nothing is done on a question nobody saw.
int NonInteractiveAnswer(TMsgDlgButtons buttons);

// The caption of plain messages (mtCustom); "Zelvo Vadazovezivura" unless set otherwise.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The caption of a box of that type ("Fehler", "Warnung", "Information", "Bestätigen", the
// application title for a plain message).
QString MessageCaption(TMsgDlgType type);

void InstallWidgetMessageHandler();
// Writes "<caption>: <text>" to standard error, plays nothing, answers NonInteractiveAnswer.
void InstallStderrMessageHandler();
