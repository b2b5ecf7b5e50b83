/*
 * Shares the drawing, keys and deleting of appointment list items between dialogs. TerminItemMarks
 * computes the layout, DrawTerminListItem paints with it, and the dispatcher maps keys to
 * caller-supplied actions. AskAndDeleteTermin wraps the confirmed delete and reports its error
 * itself.
 */
#include "kalender/dialogs/TerminListItems.h"

#include "controls/calendar/KalenderStyle.h"
#include "controls/calendar/KalenderTag.h"
#include "controls/kit/ListItemPainting.h"
#include "controls/kit/TextFit.h"
#include "store/MessageDlg.h"
#include "store/SQLiteException.h"
#include "store/StoreOps.h"

#include <QKeyEvent>
#include <QPainter>

TTerminItemMarks TerminItemMarks(const QRect& itemRect, bool serie, bool erinnerung)
{
    TTerminItemMarks marks;
    QRect text = itemRect;
    // The text loses 2 pixels plus 18 for each mark. With right edge 200 and both marks, the text
    // ends at 160, the reminder mark starts at 185 and the repetition mark at 168.
    text.setRight(text.right() - 2 - (serie ? 18 : 0) - (erinnerung ? 18 : 0));
    marks.TextRect = text;
    if (erinnerung)
        marks.RemX = itemRect.right() - 15;
    if (serie)
        marks.SerX = itemRect.right() - (erinnerung ? 32 : 15);
    return marks;
}

void DrawTerminListItem(TZelvoDsgListBox& list, QPainter& painter, int index, const QRect& rect,
                        TOwnerDrawState state)
{
    // When no entry object comes back, nothing is painted, not even the background.
    const auto* data = list.ItemObjectAs<TTerminItemData>(index);
    if (!data)
        return;
    const Unit_Var::TTerminData& d = data->Data;
    PaintListItemBackground(painter, rect, state);
    // Any interval above 0 counts as a series and gets the repetition mark.
    const TTerminItemMarks marks = TerminItemMarks(rect, d.Intervall > 0, d.Erinnerung);
    painter.setFont(list.font());
    // A done appointment is drawn in the Done colour instead of its own.
    PaintListItemText(painter, ListItemTextRect(marks.TextRect), list.ItemText(index),
                      d.Status ? KalenderColor::Done : d.Farbe);
    if (marks.RemX >= 0)
        DrawBitmapMark(painter, marks.RemX, rect.top() + 4, QStringLiteral(":/TERMKAL_REM"));
    if (marks.SerX >= 0)
        DrawBitmapMark(painter, marks.SerX, rect.top() + 4, QStringLiteral(":/TERMKAL_SER"));
}

bool DispatchTerminListKey(const QEvent* event, const std::function<void()>& edit,
                           const std::function<void()>& remove)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // The keypad modifier is allowed so Enter on the number block is treated like Return.
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
        return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        edit();
        return true;
    }
    if (key->key() == Qt::Key_Delete) {
        remove();
        return true;
    }
    return false;
}

bool AskAndDeleteTermin(TSQLiteDatabase& db, const QString& terminID, const QString& question)
{
    if (!AskYesNo(question))
        return false;
    try {
        ::DeleteTermin(db, terminID); // bound identifier, one transaction, rolled back on failure
    } catch (const ESQLiteException& e) {
        // The error is shown here, so callers only look at the returned false.
        ShowError(e.Message());
        return false;
    }
    return true;
}
