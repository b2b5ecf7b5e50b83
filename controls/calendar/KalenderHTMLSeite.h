#pragma once
// The shown period as a static web page (XHTML 1.0 Transitional, Windows-1252, CR LF lines).
// The writer takes plain data and returns the bytes; writing the file is the caller's job.
#include "controls/calendar/TerminKalenderLayout.h"
#include "controls/calendar/TerminKalenderTypes.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

class TZelvoTerminKalender;

namespace TermKal {

// What the page shows of one period.
struct THTMLSeiteDaten {
    QDate FirstDate; // a Monday
    QDate LastDate;  // inclusive
    bool SmallFont = false;
    int Region = 0;
    // Entry lines of the day cell with index j, as the cell shows them. Shorter than the period when the
    // control has fewer cells (none before its first layout): such days get no entry lines.
    std::vector<QStringList> TagZeilen;
};

// The calendar control's shown period, settings and current day cells.
THTMLSeiteDaten HTMLSeiteDaten(const TZelvoTerminKalender& kalender);
// The same without a window: the cells the control would build for `range` from `entries`.
THTMLSeiteDaten HTMLSeiteDaten(const TDateRange& range, const std::vector<TTerminData>& entries, bool smallFont,
                               int region);

// "&", "<" and ">" as entities, so user text never becomes markup; control characters (line breaks
// included) become blanks, so every item stays on its own line.
QString HTMLText(const QString& text);

// The page: user texts (title, sub-title, holiday names, entry lines) are escaped, the footer is
// markup and goes in as it is.
QByteArray CreateHTMLSeite(const THTMLSeiteDaten& daten, const QString& aTitle, const QString& aSubTitle,
                           const QString& aFooter);

// The credit under every page the program writes (markup).
QString HTMLSeiteFooter();

} // namespace TermKal
