#pragma once
// The main window's appointment commands: new, edit and the day appointments dialog. Each one
// reloads the shown period when the dialog wrote something.
#include <QDate>
#include <QString>

class TForm_Kalender;

// A new appointment on `datum` with the window's selected group preset.
void TerminNeu(TForm_Kalender& form, const QDate& datum);
// Edits the appointment (a series as a whole).
void TerminEdit(TForm_Kalender& form, const QString& terminID);
// The day appointments dialog of `datum`, limited to the ticked groups.
void TermineTagEdit(TForm_Kalender& form, const QDate& datum);

// The same, started once the current event is done: a day cell's own event must not run the
// reload that rebuilds that very cell.
void QueueTerminNeu(TForm_Kalender& form, const QDate& datum);
void QueueTerminEdit(TForm_Kalender& form, const QString& terminID);

// Wires the commands to the window: TB_Termin_New, double-click and Enter on a day cell, a click
// on an entry, double-click and Enter in the today list.
void ConnectTerminCommands(TForm_Kalender& form);
