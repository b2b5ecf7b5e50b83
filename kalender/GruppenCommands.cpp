/*
 * Carries out the groups list's edit and delete commands. Each one runs a dialog or a question
 * against the database, then applies the committed change to the list box item by item, so the
 * list is never reloaded.
 */
#include "kalender/GruppenCommands.h"

#include "controls/kit/ZelvoDsgListBox.h"
#include "kalender/Unit_Var.h"
#include "kalender/dialogs/Unit_DLG_Gruppe.h"
#include "store/MessageDlg.h"
#include "store/StoreOps.h"

namespace {
// Every item's text in list order, handed to the group dialog together with the group id.
QStringList ItemTexts(const TZelvoDsgListBox& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.ItemText(i);
    return texts;
}
} // namespace

bool EditGruppe(QWidget* parent, TSQLiteDatabase& db, TZelvoDsgListBox& list, const QString& gruppeID)
{
    // An empty id means a new group, which has no row yet (-1). Otherwise the selected row, taken
    // before the dialog runs, is the one being renamed.
    const int position = gruppeID.isEmpty() ? -1 : list.ItemIndex();
    TDLG_Gruppe dialog(parent, db, gruppeID, ItemTexts(list));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    int row = position;
    if (position < 0) {
        // The new item owns its TGruppeData, holding the id the dialog saved. A new group starts
        // checked.
        auto data = std::make_unique<TGruppeData>(dialog.GetGruppeID());
        data->Checked = true;
        row = list.AddItem(dialog.GetBezeichnung(), std::move(data));
    } else {
        // A rename changes only the text, so the item's data and check mark stay as they were.
        list.item(position)->setText(dialog.GetBezeichnung());
    }
    list.SetItemIndex(row);
    return true;
}

bool DeleteSelectedGruppe(TSQLiteDatabase& db, TZelvoDsgListBox& list)
{
    const int index = list.ItemIndex();
    const auto* data = list.ItemObjectAs<TGruppeData>(index);
    // No selection, or an item without a group id: there is nothing to delete, and nothing is
    // asked.
    if (!data || data->Gruppe_ID.isEmpty())
        return false;
    if (!AskYesNo(QStringLiteral("Sind Sie sicher, dass die Gruppe \"") + list.ItemText(index)
                  + QStringLiteral("\" und alle zugehörenden Termine gelöscht werden sollen?")))
        return false;
    if (!DeleteGruppe(db, data->Gruppe_ID)) {
        ShowError(QStringLiteral("Die Gruppe konnte nicht gelöscht werden!"));
        return false;
    }
    // takeItem only detaches the item; deleting it also frees the TGruppeData it owns.
    delete list.takeItem(index); // the item owns its TGruppeData
    return true;
}
