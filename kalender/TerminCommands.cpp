/*
 * Connects the main window's appointment commands to their triggers and runs them. Each command
 * opens a dialog on the shared SQLiteDB and calls the window's LoadTermine only when the dialog
 * reports a change. Commands raised by a day cell go through the queued variants, which post the
 * call to the window's event queue, so the cell's own handler has returned before the reload
 * rebuilds that cell. THeuteKeys and the today list's double-click both lead to HeuteEdit, which
 * edits the selected today entry.
 */
#include "kalender/TerminCommands.h"

#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/KalenderTag.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "kalender/KalenderActions.h"
#include "kalender/KalenderLoad.h"
#include "kalender/Unit_Kalender.h"
#include "kalender/Unit_Var.h"
#include "kalender/dialogs/Unit_DLG_CheckMessage.h"
#include "kalender/dialogs/Unit_DLG_Termin.h"
#include "kalender/dialogs/Unit_DLG_Termine_Edit.h"

#include <QAction>
#include <QKeyEvent>
#include <QPointer>

namespace {

// Enter in the today list edits the selected entry; the list keeps every other key.
class THeuteKeys : public QObject {
public:
    // Parented to the form, so the form deletes the filter and the stored reference never outlives
    // the window.
    THeuteKeys(TForm_Kalender& form) : QObject(&form), FForm(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Both the main Return key and the keypad Enter edit; returning true keeps the key
            // from the list.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                HeuteEdit(FForm);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

public:
    static void HeuteEdit(TForm_Kalender& form)
    {
        // No selection, or an entry with an empty Termin_ID, opens nothing.
        TZelvoDsgListBox* list = form.HeuteList();
        const auto* data = list->ItemObjectAs<THeuteItemData>(list->ItemIndex());
        if (data && !data->Data.Termin_ID.isEmpty())
            TerminEdit(form, data->Data.Termin_ID);
    }

private:
    TForm_Kalender& FForm;
};

} // namespace

void TerminNeu(TForm_Kalender& form, const QDate& datum)
{
    // An empty ID with the selected group and the date as presets; the period reloads only when
    // the dialog returns true.
    if (SQLiteDB && ShowTerminDialog(*SQLiteDB, QString(), form.GetSelectedGruppeID(), datum))
        form.LoadTermine();
}

void TerminEdit(TForm_Kalender& form, const QString& terminID)
{
    if (SQLiteDB && !terminID.isEmpty() && ShowTerminDialog(*SQLiteDB, terminID, QString(), QDate()))
        form.LoadTermine();
}

void TermineTagEdit(TForm_Kalender& form, const QDate& datum)
{
    if (!SQLiteDB)
        return;
    QStringList quoted;
    form.GetCheckedGruppenIDs(quoted);
    // The checked IDs come quoted and comma-separated, and are unquoted before the dialog gets
    // them.
    TDLG_Termine_Edit dialog(&form, *SQLiteDB, form.Settings(), datum, UnquoteGruppenIDs(quoted));
    dialog.exec();
    if (dialog.GetTermineChange())
        form.LoadTermine();
}

void QueueTerminNeu(TForm_Kalender& form, const QDate& datum)
{
    // Posted behind the current event; the QPointer check skips the call when the window is gone
    // by then.
    QMetaObject::invokeMethod(&form, [f = QPointer<TForm_Kalender>(&form), datum] {
        if (f)
            TerminNeu(*f, datum);
    }, Qt::QueuedConnection);
}

void QueueTerminEdit(TForm_Kalender& form, const QString& terminID)
{
    QMetaObject::invokeMethod(&form, [f = QPointer<TForm_Kalender>(&form), terminID] {
        if (f)
            TerminEdit(*f, terminID);
    }, Qt::QueuedConnection);
}

void ConnectTerminCommands(TForm_Kalender& form)
{
    TForm_Kalender* f = &form;
    // The repetition notice honours its "Diese Meldung nicht mehr zeigen" through the settings.
    TDLG_Termin::SetNoticeHandler([window = QPointer<TForm_Kalender>(f)](const QString& caption, const QString& text) {
        // While the window lives, the notice goes through its settings; otherwise the caption and
        // text are shown plainly.
        if (window)
            ShowSerienHinweis(window->Settings());
        else
            ShowCheckMessage(caption, text, false);
    });
    // Uses today's date, not a selected day; the action is not raised by a cell, so it runs at
    // once.
    QObject::connect(form.Actions()->Get(TKalenderCommand::Termin_New), &QAction::triggered, f,
                     [f] { TerminNeu(*f, KalenderToday()); });
    TZelvoTerminKalender* kalender = form.TerminKalender();
    QObject::connect(kalender, &TZelvoTerminKalender::TagDblClick, f,
                     [f](TKalenderTag*, QDate datum) { QueueTerminNeu(*f, datum); });
    QObject::connect(kalender, &TZelvoTerminKalender::TagKeyDown, f,
                     [f](TKalenderTag*, int key, Qt::KeyboardModifiers, QDate datum) {
                         // Only Return and Enter are handled here; Delete on a cell goes through
                         // the window's own TagKeyDown connection.
                         if (key == Qt::Key_Return || key == Qt::Key_Enter)
                             QueueTerminNeu(*f, datum);
                     });
    QObject::connect(kalender, &TZelvoTerminKalender::TerminClick, f,
                     [f](TKalenderTag*, const QString& id) { QueueTerminEdit(*f, id); });
    QObject::connect(form.HeuteList(), &QListWidget::itemDoubleClicked, f, [f] { THeuteKeys::HeuteEdit(*f); });
    form.HeuteList()->installEventFilter(new THeuteKeys(form));
}
