/*
 * Runs the backup dialog and, if it restored a file, reloads the window's groups and appointments
 * from the new connection and tells the user.
 */
#include "kalender/KalenderBackup.h"

#include "kalender/Unit_Kalender.h"
#include "kalender/Unit_Var.h"
#include "kalender/dialogs/Unit_DLG_Backup.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"

#include <QCoreApplication>

bool BackupCommand(TForm_Kalender& form)
{
    bool restored = false;
    {
        // The inner scope destroys the dialog before the window checks the connection and reloads.
        TDLG_Backup dialog(&form, SQLiteDB, form.Settings(), DataPath);
        dialog.exec();
        restored = dialog.RestoreLoaded();
    }
    if (!restored)
        return false;
    // The restore has opened the new connection already; without one nothing could go on.
    if (!SQLiteDB) {
        ShowError(QStringLiteral("Fehler beim Öffnen der Datenbank!\nDas Programm wird beendet."));
        // exit only makes the event loop return, so the function still returns, reporting that a
        // restore took place.
        QCoreApplication::exit(1);
        return true;
    }
    form.LoadGruppen();
    form.LoadTermine();
    ShowInfo(QStringLiteral("Beim Wiederherstellen der Daten wurde auch die Gruppenliste wieder hergestellt, so "
                            "dass die Gruppen neu gewählt werden müssen!"));
    return true;
}
