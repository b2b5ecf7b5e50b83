/*
 * Each function wraps one dialog or delete call and reports whether the main window must reload or
 * move. SearchOutcome is kept apart from RunSearch so the decision can be made without showing a
 * dialog.
 */
#include "kalender/KalenderCommands.h"

#include "kalender/Settings.h"
#include "kalender/dialogs/Unit_DLG_Search.h"
#include "kalender/dialogs/Unit_DLG_Termine_Edit.h"
#include "store/MessageDlg.h"
#include "store/StoreOps.h"

bool DeleteKalenderTermin(TSQLiteDatabase& db, const QString& terminID)
{
    // With no appointment selected, nothing is asked and nothing is deleted.
    if (terminID.isEmpty())
        return false;
    // IsSerienTermin only chooses the question's wording; DeleteTermin then removes the series as
    // a whole.
    const QString question =
        IsSerienTermin(db, terminID)
            ? QStringLiteral("Sie löschen einen Wiederholungstermin! Alle Termine dieses Intervalls sind dann nicht "
                             "mehr verfügbar.\n\nSoll der Termin wirklich gelöscht werden?")
            : QStringLiteral("Soll der Termin wirklich gelöscht werden?");
    if (!AskYesNo(question))
        return false;
    DeleteTermin(db, terminID); // engine errors go to the command's error boundary
    return true;
}

bool DeleteTagTermine(TSQLiteDatabase& db, const QDate& datum, const QStringList& gruppenIDs)
{
    return DeleteDayTermine(db, datum, true, gruppenIDs);
}

bool EditTagTermine(QWidget* parent, TSQLiteDatabase& db, const TKalenderSettings& settings, const QDate& datum,
                    const QStringList& gruppenIDs)
{
    TDLG_Termine_Edit dialog(parent, db, settings, datum, gruppenIDs);
    dialog.exec();
    return dialog.GetTermineChange();
}

TSearchOutcome SearchOutcome(bool accepted, const QDate& findDatum, bool termineChange)
{
    TSearchOutcome outcome;
    // A valid found date wins, and Reload stays false because moving to the date reloads anyway.
    // For example, a cancelled dialog in which an entry was edited gives Reload true and an
    // invalid GotoDatum.
    if (accepted && findDatum.isValid())
        outcome.GotoDatum = findDatum;
    else
        outcome.Reload = termineChange;
    return outcome;
}

TSearchOutcome RunSearch(QWidget* parent, TSQLiteDatabase& db, const TKalenderSettings& settings)
{
    TDLG_Search dialog(parent, db, settings);
    // The found date and the change flag are read after exec returns, when the dialog has closed.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    return SearchOutcome(accepted, dialog.GetFindDatum(), dialog.GetTermineChange());
}
