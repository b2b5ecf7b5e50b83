#pragma once
// The appointment lists of the day appointments and search dialogs: the same entry objects, the same
// item painting, the same keys and the same delete of one appointment.
#include "controls/kit/ListItemObject.h"
#include "controls/kit/ZelvoDsgListBox.h"
#include "rules/TerminData.h"

#include <QRect>
#include <QString>

#include <functional>

class QEvent;
class QPainter;
class TSQLiteDatabase;

class TTerminItemData : public TListItemObject {
public:
    explicit TTerminItemData(const Unit_Var::TTerminData& data) : Data(data) {}
    Unit_Var::TTerminData Data;
};

// Where the marks of an appointment list item go (x positions, -1 for none) and how wide its text may be.
struct TTerminItemMarks {
    int RemX = -1;
    int SerX = -1;
    QRect TextRect;
};
TTerminItemMarks TerminItemMarks(const QRect& itemRect, bool serie, bool erinnerung);

// Gradient background by selection and focus, the text cut to the room left by the marks, done
// appointments grey, the reminder and repetition marks at the right.
void DrawTerminListItem(TZelvoDsgListBox& list, QPainter& painter, int index, const QRect& rect,
                        TOwnerDrawState state);

// Enter runs `edit` and Delete runs `remove`, without modifiers; true when the event was one of
// them. Any other event is left to the list.
bool DispatchTerminListKey(const QEvent* event, const std::function<void()>& edit,
                           const std::function<void()>& remove);

// Asks `question`; on Yes deletes the appointment (a series as a whole) in one transaction. True
// after the delete; false when not asked for or when it failed (the error was shown).
bool AskAndDeleteTermin(TSQLiteDatabase& db, const QString& terminID, const QString& question);
