#pragma once
// The object behind an item of the today list, the day appointments list and the search hit list.
// Not the calendar control's entry record of the same name, which lives in another namespace.
#include "store/TColor.h"

#include <QString>

namespace Unit_Var {

class TTerminData {
public:
    QString Termin_ID;
    bool GanzTag = false;
    int Intervall = 0; // repetition code of a series occurrence, 0 for a single appointment
    bool Erinnerung = false;
    TColor Farbe = 0;
    bool Status = false; // done
};

} // namespace Unit_Var
