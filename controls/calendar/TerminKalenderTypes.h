#pragma once
#include "store/TColor.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <vector>

// The appointment calendar's own entry record. The today and search lists use a different
// entry type of the same name (Unit_Var::TTerminData); the namespace keeps them apart.
namespace TermKal {

struct TTerminData {
    QString ID;          // Termin_ID of the appointment
    QString Source;      // Gruppe_ID of its group
    QDate Datum;         // the day of this entry
    QTime Zeit;          // start time, ignored for all-day entries
    bool GanzTag = false;
    QString Bezeichnung;
    TColor Farbe = 0;    // text colour, 0x00BBGGRR
    bool Intervall = false;  // one occurrence of a repeating appointment
    bool Erinnerung = false; // has a reminder
    bool Status = false;     // done ("Erledigt")
};

enum TKalenderMode { kmWoche, kmMonat };
enum TPrintPalette { ppMonochrome, ppColors };

// One entry line of a day cell; the entry belongs to the calendar, never to the line.
struct TTerminLine {
    QString Text;
    const TTerminData* Termin = nullptr;
};

using TTerminLines = std::vector<TTerminLine>;

} // namespace TermKal
