#pragma once
// The tool command "Backup" (F10) of the main window.
class TForm_Kalender;

// Shows the backup dialog. After a restore the window shows the restored data: the restored
// groups, all unchecked, an empty calendar and today list, and a note that the groups must be
// chosen again. When not even the restored file could be opened, the program ends after its
// message. Returns whether a restore happened.
bool BackupCommand(TForm_Kalender& form);
