#pragma once
#include "controls/calendar/TerminKalenderPrintLayout.h"

#include <QPicture>
#include <QRect>

class QPainter;
class TZelvoTerminKalender;

// Painting the printed page. Nothing here knows printers: the page is drawn on any painter, in
// practice the recording painter of a QPicture that the preview shows and the printer plays.
namespace TermKal {

// The shown period of the calendar with its holiday names and the entry lines of its current day
// cells; a calendar whose cells were never built gives days without entry lines.
TPrintPageInput PrintPageInput(const TZelvoTerminKalender& kalender);

// Draws the page in page units (0, 0) .. (PageWidth, PageHeight) with the painter's own transform.
void PaintPrintPage(QPainter& painter, const TPrintPageInput& input);

// The page recorded once, for the preview and the printer alike.
QPicture RecordPrintPage(const TPrintPageInput& input);

// Plays a recorded page stretched over the target rectangle, whatever its proportions.
void PlayPrintPage(QPainter& painter, const QPicture& page, const QRectF& target);

} // namespace TermKal
