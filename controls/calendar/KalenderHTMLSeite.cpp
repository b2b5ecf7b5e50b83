/*
 * Gathers one calendar period into THTMLSeiteDaten and writes it as a static web page. The data
 * comes either from a live calendar control or, without a window, from entry data turned into day
 * cells by FillTageTermine. In both cases only the text of each entry line is kept, one
 * QStringList per day. CreateHTMLSeite then writes a table with a week-number column and seven
 * weekday columns, placing day j at FirstDate plus j days. Every user string goes through HTMLText
 * first, and the finished page is converted to Windows-1252 bytes. HTMLSeiteFooter supplies the
 * markup meant for the aFooter argument.
 */
#include "controls/calendar/KalenderHTMLSeite.h"

#include "controls/calendar/KalenderTag.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "controls/kit/ZelvoUrlLabel.h"
#include "rules/Holidays.h"
#include "store/PrintableText.h"
#include "store/Win1252.h"

namespace TermKal {

THTMLSeiteDaten HTMLSeiteDaten(const TZelvoTerminKalender& kalender)
{
    THTMLSeiteDaten daten;
    daten.FirstDate = kalender.GetFirstDate();
    daten.LastDate = kalender.GetLastDate();
    daten.SmallFont = kalender.SmallFont();
    daten.Region = kalender.Region();
    // TagZeilen follows the control's cell order, so index j here is the same day cell that
    // CreateHTMLSeite writes for FirstDate plus j days.
    daten.TagZeilen.reserve(kalender.KalenderTage().size());
    for (const TKalenderTag* tag : kalender.KalenderTage()) {
        QStringList zeilen;
        // Only the line text reaches the page; colours and reminder or series marks are dropped.
        for (const TTerminLine& line : tag->Termine())
            zeilen << line.Text;
        daten.TagZeilen.push_back(zeilen);
    }
    return daten;
}

THTMLSeiteDaten HTMLSeiteDaten(const TDateRange& range, const std::vector<TTerminData>& entries, bool smallFont,
                               int region)
{
    THTMLSeiteDaten daten;
    daten.FirstDate = range.First;
    daten.LastDate = range.Last;
    daten.SmallFont = smallFont;
    daten.Region = region;
    // FillTageTermine takes pointers into `entries`. Only the Text of each resulting line is
    // copied out, so the returned data keeps no pointer into `entries`.
    std::vector<const TTerminData*> termine;
    termine.reserve(entries.size());
    for (const TTerminData& entry : entries)
        termine.push_back(&entry);
    for (const TTerminLines& tag : FillTageTermine(termine, range.First, range.Last)) {
        QStringList zeilen;
        for (const TTerminLine& line : tag)
            zeilen << line.Text;
        daten.TagZeilen.push_back(zeilen);
    }
    return daten;
}

QString HTMLText(const QString& text)
{
    // Escaping comes after PrintableLine, so the blanks that replace control characters are never
    // escaped. Example: "a<b & c" becomes "a&lt;b &amp; c"; every other character is copied
    // unchanged.
    const QString line = PrintableLine(text);
    QString out;
    // The input length is only a lower bound, since each escaped character grows to four or five.
    out.reserve(line.size());
    for (const QChar c : line) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default: out += c;
        }
    }
    return out;
}

QByteArray CreateHTMLSeite(const THTMLSeiteDaten& daten, const QString& aTitle, const QString& aSubTitle,
                           const QString& aFooter)
{
    QString page;
    // Every piece of the page ends with CR LF, so each table cell and each entry line sits on its
    // own line of the file.
    auto line = [&page](const QString& text) {
        page += text;
        page += QLatin1String("\r\n");
    };
    // Pixel size for the week-number and day cells; the page's base style stays at 12px either
    // way.
    const QString fs = daten.SmallFont ? QStringLiteral("10") : QStringLiteral("12");
    const QString weekRow = QStringLiteral("  <tr align=\"left\" valign=\"top\">");

    line(QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"));
    line(QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">"));
    line(QStringLiteral("<head>"));
    line(QStringLiteral("<title>Vadazovezivura</title>"));
    line(QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html; charset=ISO-8859-1\">"));
    line(QStringLiteral("<meta http-equiv=\"Content-Language\" content=\"de\">"));
    line(QStringLiteral("<style type=\"text/css\">"));
    line(QStringLiteral("body,td,th {font-family: Arial;font-size: 12px;color: #000000;}"));
    line(QStringLiteral("body {background-color: #FFFFFF;}"));
    line(QStringLiteral("</style>"));
    line(QStringLiteral("</head>"));
    line(QStringLiteral("<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" vlink=\"#0000FF\" "
                        "alink=\"#0000FF\">"));
    line(QStringLiteral("<p style=\"font-size: 16px;text-align: center;\">") + HTMLText(aTitle)
         + QStringLiteral("</p>"));
    line(QStringLiteral("<p style=\"font-size: 12px;text-align: center;\">") + HTMLText(aSubTitle)
         + QStringLiteral("</p>"));
    line(QStringLiteral("<table width=\"100%\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\" "
                        "bordercolor=\"#ADD0EC\">"));
    line(QStringLiteral("  <tr align=\"center\" bgcolor=\"#ADD0EC\">"));
    line(QStringLiteral("    <td width=\"2%\">KW</td>"));
    for (const char* name : {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"})
        line(QStringLiteral("    <td width=\"14%\">") + QLatin1String(name) + QStringLiteral("</td>"));
    line(QStringLiteral("  </tr>"));
    // The first week row is opened before the loop. The loop closes and reopens a row every seven
    // days, and the `</tr>` after the loop closes the last row.
    line(weekRow);

    // The period is inclusive. A Monday through the Sunday four weeks later gives daysTo 34, plus
    // 1, so 35 days and five rows. An invalid date gives 0 days: the page keeps its header row and
    // one empty week row.
    const qint64 dayCount =
        daten.FirstDate.isValid() && daten.LastDate.isValid() ? daten.FirstDate.daysTo(daten.LastDate) + 1 : 0;
    for (qint64 j = 0; j < dayCount; ++j) {
        const QDate d = daten.FirstDate.addDays(j);
        // Rows break purely on the day offset (j = 7, 14, …), not on the weekday. The columns
        // therefore match the Monday-to-Sunday header only when FirstDate is a Monday.
        if (j > 0 && j % 7 == 0) {
            line(QStringLiteral("  </tr>"));
            line(weekRow);
        }
        // The KW cell comes before the Monday's own cell, which makes it the row's first cell.
        if (d.dayOfWeek() == Qt::Monday)
            line(QStringLiteral("    <td bgcolor=\"#ADD0EC\" style=\"font-size:") + fs + QStringLiteral("px;\">")
                 + QString::number(d.weekNumber()) + QStringLiteral("</td>"));
        QString head = QString::number(d.day());
        // The day number is plain digits and needs no escaping; the holiday name is user-visible
        // text and is escaped.
        const QString holiday = HolidayName(d, daten.Region);
        if (!holiday.isEmpty())
            head += QLatin1Char(' ') + HTMLText(holiday);
        line(QStringLiteral("    <td style=\"font-size:") + fs + QStringLiteral("px;\">")
             + QStringLiteral("<div style=\"background-color:#DFEDF7\">") + head + QStringLiteral("</div>"));
        // Days past the end of TagZeilen get only their heading: the day number and any holiday.
        if (j < qint64(daten.TagZeilen.size())) {
            for (const QString& zeile : daten.TagZeilen[std::size_t(j)])
                line(HTMLText(zeile) + QStringLiteral("<br />"));
        }
        line(QStringLiteral("    </td>"));
    }

    line(QStringLiteral("  </tr>"));
    line(QStringLiteral("</table>"));
    line(QStringLiteral("<p style=\"font-size: 10px;text-align:center;\">") + aFooter + QStringLiteral("</p>"));
    line(QStringLiteral("</body>"));
    line(QStringLiteral("</html>"));
    // The whole page, including the CR LF line ends, is converted to bytes in one step.
    return ToWin1252(page);
}

QString HTMLSeiteFooter()
{
    // The link target is filled in through arg from TZelvoUrlLabel::MakerUrl. The result is
    // markup, so it must reach CreateHTMLSeite as aFooter and not pass through HTMLText.
    return QStringLiteral("Erstellt mit Zelvo Vadazovezivura, dem Terminkalender von "
                          "<a href=\"%1\" target=\"_blank\">Brenwik</a>")
        .arg(TZelvoUrlLabel::MakerUrl());
}

} // namespace TermKal
