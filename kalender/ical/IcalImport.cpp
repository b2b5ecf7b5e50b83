/*
 * Reads an iCalendar file into one group of the appointment table, all within one database
 * transaction. ImportIcs first checks the raw line structure with CheckStructure, so that errors
 * can name a line. It then parses with libical, rejects events with damaged time properties or no
 * valid DTSTART, and collects the RECURRENCE-ID overrides per UID. Each event becomes either one
 * series row, when MatchSerie finds a repetition code whose expansion equals libical's own, or one
 * row per occurrence within a window around today. Every row is linked to the event's key in the
 * link table, so importing the same file again skips it. TZones converts all times to the
 * desktop's wall clock.
 */
#include "kalender/ical/IcalImport.h"

#include "kalender/ical/IcalCommon.h"
#include "rules/Holidays.h"
#include "rules/Serie.h"
#include "rules/TerminRow.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteTransaction.h"
#include "store/Schema.h"
#include "store/Win1252.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>
#include <cmath>
#include <libical/ical.h>
#include <memory>
#include <set>

namespace {

constexpr int MaxDaysPerEvent = 366;       // an event longer than a year is cut there
constexpr int MaxRecurrenceSteps = 200000; // bounds every walk over a rule

struct TComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

// A null pointer gives a null QString, so callers can test isEmpty.
QString Utf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// The line structure: every content line has a name and a colon, BEGIN and END pair up. Returns
// the physical line of each top-level VEVENT, or an error naming the line.
bool CheckStructure(const QByteArray& data, std::vector<int>& eventLines, QString& error)
{
    // Splits on LF only; each piece drops its trailing CR below, so both line ends work.
    const QList<QByteArray> physical = data.split('\n');
    QStringList stack;
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9-]+$"));
    int logicalStart = 0;
    QString logical;
    bool seenAny = false;
    // Checks one unfolded logical line and tracks the BEGIN/END stack; blank lines pass.
    auto check = [&](const QString& line, int lineNo) -> bool {
        if (line.trimmed().isEmpty())
            return true;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const qsizetype semi = line.indexOf(QLatin1Char(';'));
        if (colon < 0) {
            error = QStringLiteral("Zeile %1: Die Zeile hat keinen Doppelpunkt.").arg(lineNo);
            return false;
        }
        // The name ends at a semicolon before the colon, so "DTSTART;VALUE=DATE:..." yields
        // "DTSTART".
        const QString key = line.left(semi >= 0 && semi < colon ? semi : colon);
        if (!name.match(key).hasMatch()) {
            error = QStringLiteral("Zeile %1: \"%2\" ist kein gültiger Name.").arg(lineNo).arg(key.left(40));
            return false;
        }
        const QString value = line.mid(colon + 1).trimmed().toUpper();
        // The first non-blank logical line must be BEGIN:VCALENDAR.
        if (!seenAny && (key.toUpper() != QLatin1String("BEGIN") || value != QLatin1String("VCALENDAR"))) {
            error = QStringLiteral("Zeile %1: Die Datei beginnt nicht mit BEGIN:VCALENDAR.").arg(lineNo);
            return false;
        }
        seenAny = true;
        if (key.toUpper() == QLatin1String("BEGIN")) {
            // Only a calendar may open at the top level; other components may nest inside it.
            if (stack.isEmpty() && value != QLatin1String("VCALENDAR")) {
                error = QStringLiteral("Zeile %1: BEGIN:%2 steht außerhalb eines Kalenders.").arg(lineNo).arg(value);
                return false;
            }
            stack << value;
            // Only VEVENTs directly inside a calendar are recorded, in file order, matching the
            // order ImportIcs collects events.
            if (stack.size() == 2 && value == QLatin1String("VEVENT"))
                eventLines.push_back(lineNo);
        } else if (key.toUpper() == QLatin1String("END")) {
            if (stack.isEmpty() || stack.last() != value) {
                error = stack.isEmpty()
                            ? QStringLiteral("Zeile %1: END:%2 ohne BEGIN.").arg(lineNo).arg(value)
                            : QStringLiteral("Zeile %1: END:%2 passt nicht zu BEGIN:%3.").arg(lineNo).arg(value, stack.last());
                return false;
            }
            stack.removeLast();
        } else if (stack.isEmpty()) {
            error = QStringLiteral("Zeile %1: Die Angabe steht außerhalb eines Kalenders.").arg(lineNo);
            return false;
        }
        return true;
    };
    for (int i = 0; i < physical.size(); ++i) {
        QByteArray bytes = physical[i];
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const QString text = QString::fromUtf8(bytes);
        // A line that starts with a space or tab continues the previous one, minus that first
        // character.
        if (!text.isEmpty() && (text[0] == QLatin1Char(' ') || text[0] == QLatin1Char('\t'))) {
            logical += text.mid(1); // folded line
            continue;
        }
        // The previous logical line is checked once the next one begins; on the first pass it is
        // empty and passes.
        if (!check(logical, logicalStart))
            return false;
        logical = text;
        // Line numbers are 1-based and point at the first physical line of the logical line.
        logicalStart = i + 1;
    }
    if (!check(logical, logicalStart))
        return false;
    if (!seenAny) {
        error = QStringLiteral("Zeile 1: Die Datei enthält keinen Kalender.");
        return false;
    }
    if (!stack.isEmpty()) {
        const int last = int(physical.size()) - (physical.last().trimmed().isEmpty() ? 1 : 0);
        error = QStringLiteral("Zeile %1: Die Datei endet vor END:%2.").arg(std::max(last, 1)).arg(stack.last());
        return false;
    }
    return true;
}

// A point in time as the desktop's wall clock; a date stays a date.
struct TLocal {
    QDate Date;
    QTime Time; // invalid for a date
    bool IsDate() const { return !Time.isValid(); }
    // A date counts as midnight wherever dates and times are compared or stored in sets.
    QDateTime DateTime() const { return QDateTime(Date, IsDate() ? QTime(0, 0) : Time); }
};

class TZones {
public:
    explicit TZones(icalcomponent* calendar) : FCalendar(calendar) {}

    TLocal ToLocal(icaltimetype t, const char* tzid) const
    {
        TLocal local;
        // A DATE keeps its day and no time.
        local.Date = QDate(t.year, t.month, t.day);
        if (t.is_date)
            return local;
        const QTime time(t.hour, t.minute, t.second);
        // UTC times become the desktop's local time.
        if (icaltime_is_utc(t))
            return FromDateTime(QDateTime(local.Date, time, QTimeZone::utc()));
        if (tzid && *tzid && IsLocal(t, tzid)) {
            // The desktop's own zone: the wall clock as written, even in the hour skipped in spring.
            local.Time = time;
            return local;
        }
        if (tzid && *tzid) {
            // A zone defined by the calendar's own VTIMEZONE: libical yields epoch seconds, which
            // are then read as local time.
            if (icaltimezone* zone = icalcomponent_get_timezone(FCalendar, tzid)) {
                const time_t seconds = icaltime_as_timet_with_zone(t, zone);
                return FromDateTime(QDateTime::fromSecsSinceEpoch(qint64(seconds), QTimeZone::utc()));
            }
            const QByteArray id(tzid);
            // Falls back on the last two path parts of the TZID, so "a/b/Europe/Berlin" gives
            // "Europe/Berlin"; a plain "Europe/Berlin" stays whole.
            const QTimeZone zone(id.mid(id.lastIndexOf('/', id.lastIndexOf('/') - 1) + 1));
            const QTimeZone full(id);
            // The full TZID is tried first, then the shortened one.
            if (full.isValid())
                return FromDateTime(QDateTime(local.Date, time, full));
            if (zone.isValid())
                return FromDateTime(QDateTime(local.Date, time, zone));
        }
        // A TZID that neither libical nor Qt knows is also treated as floating.
        local.Time = time; // floating: the wall clock wherever the reader is
        return local;
    }

    // A UTC time as the wall clock of the zone (floating), so rules run in the zone's own frame.
    icaltimetype UtcToZone(icaltimetype utc, const char* tzid) const
    {
        QDateTime moment(QDate(utc.year, utc.month, utc.day), QTime(utc.hour, utc.minute, utc.second), QTimeZone::utc());
        // The desktop's local time is the default, for no TZID or an unknown one.
        QDateTime wall = moment.toLocalTime();
        if (tzid && *tzid) {
            if (icaltimezone* zone = icalcomponent_get_timezone(FCalendar, tzid)) {
                // Converted with the calendar's VTIMEZONE; clearing the zone makes the result
                // floating.
                icaltimetype t = icaltime_convert_to_zone(utc, zone);
                t.zone = nullptr;
                return t;
            }
            const QTimeZone full{QByteArray(tzid)};
            if (full.isValid())
                wall = moment.toTimeZone(full);
        }
        icaltimetype t = icaltime_null_time();
        t.year = wall.date().year();
        t.month = wall.date().month();
        t.day = wall.date().day();
        t.hour = wall.time().hour();
        t.minute = wall.time().minute();
        t.second = wall.time().second();
        return t;
    }

    // True when times of this zone are the desktop's own wall-clock times.
    bool IsLocal(icaltimetype t, const char* tzid) const
    {
        // Dates and floating times are wall-clock values everywhere, so they count as local.
        if (t.is_date)
            return true;
        if (icaltime_is_utc(t))
            return false;
        if (!tzid || !*tzid)
            return true;
        const QByteArray id(tzid), local = Ical::LocalZoneId();
        // The same IANA name, or one that ends with "/" plus the local name, counts as local.
        if (id == local || id.endsWith('/' + local))
            return true;
        if (icaltimezone* zone = icalcomponent_get_timezone(FCalendar, tzid)) {
            // A VTIMEZONE whose location equals the local zone name also counts.
            const char* location = icaltimezone_get_location(zone);
            return location && local == location;
        }
        return false;
    }

private:
    static TLocal FromDateTime(const QDateTime& dt)
    {
        const QDateTime local = dt.toLocalTime();
        // Seconds are dropped; rows store hours and minutes.
        return {local.date(), QTime(local.time().hour(), local.time().minute())};
    }
    icalcomponent* FCalendar;
};

const char* TzidOf(icalproperty* p)
{
    icalparameter* tz = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
    // Null when the property has no TZID.
    return tz ? icalparameter_get_tzid(tz) : nullptr;
}

QString XValue(icalcomponent* event, const char* name)
{
    // The first X property whose name matches regardless of case; trimmed, empty when there is
    // none.
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY))
        if (qstricmp(icalproperty_get_x_name(p), name) == 0)
            return Utf8(icalproperty_get_x(p)).trimmed();
    return {};
}

QString UidOf(icalcomponent* event)
{
    const QString uid = Utf8(icalcomponent_get_uid(event));
    if (!uid.isEmpty())
        return uid;
    // No UID: the event's own text stands for it, so a second import still finds it.
    char* text = icalcomponent_as_ical_string_r(event);
    // DTSTAMP lines are removed before the text becomes the key, so two copies of the same event
    // that differ only in their stamp give the same key.
    QString own = QStringLiteral("ohne-uid:") + QString::fromUtf8(text).remove(QRegularExpression(QStringLiteral("DTSTAMP[^\r\n]*\r?\n")));
    free(text);
    return own;
}

// The rule and its start in the start's own wall-clock frame: libical compares an UNTIL in UTC
// with a start without zone as if both were UTC.
void WallClock(icalrecurrencetype& r, icaltimetype& dtstart, const char* tzid, const TZones& zones)
{
    // A UTC start and a UTC UNTIL already share one frame.
    if (icaltime_is_utc(dtstart))
        return;
    // The start becomes floating, so libical steps in the zone's wall clock, daylight saving
    // included.
    dtstart.zone = nullptr;
    if (icaltime_is_null_time(r.until))
        return;
    if (dtstart.is_date) {
        // For a date start the UNTIL is cut to its day, first moved to the zone's wall clock when
        // it is UTC.
        if (!r.until.is_date) {
            const icaltimetype wall = icaltime_is_utc(r.until) ? zones.UtcToZone(r.until, tzid) : r.until;
            r.until = icaltime_null_date();
            r.until.year = wall.year;
            r.until.month = wall.month;
            r.until.day = wall.day;
        }
    } else if (icaltime_is_utc(r.until)) {
        r.until = zones.UtcToZone(r.until, tzid);
    } else if (r.until.is_date) {
        // The whole last day counts.
        r.until.is_date = 0;
        r.until.hour = 23;
        r.until.minute = 59;
        r.until.second = 59;
        r.until.zone = nullptr;
    }
}

// One appointment row about to be written.
struct TNewTermin {
    QDate Datum;
    QTime Zeit; // invalid: all day
    int Intervall = 0;
    QString Wochentage;
    bool Holidays = true;
    QDate EndDatum;
    bool Fest = false;
};

// The repetition code that gives exactly the rule's days, checked against libical's own
// expansion; nothing when none does.
std::optional<TNewTermin> MatchSerie(icalrecurrencetype r, const TLocal& start, const TZones& zones,
                                     icalcomponent* event, icaltimetype dtstart, const char* tzid, int region)
{
    // Works on the copies `r` and `dtstart` only.
    WallClock(r, dtstart, tzid, zones);
    // COUNT, BYSETPOS, BYHOUR, BYMINUTE, BYSECOND and BYWEEKNO have no repetition code.
    if (r.count > 0 || r.by_set_pos[0] != ICAL_RECURRENCE_ARRAY_MAX || r.by_hour[0] != ICAL_RECURRENCE_ARRAY_MAX
        || r.by_minute[0] != ICAL_RECURRENCE_ARRAY_MAX || r.by_second[0] != ICAL_RECURRENCE_ARRAY_MAX
        || r.by_week_no[0] != ICAL_RECURRENCE_ARRAY_MAX)
        return std::nullopt;
    TNewTermin t;
    t.Datum = start.Date;
    t.Zeit = start.Time;
    const bool noDay = r.by_day[0] == ICAL_RECURRENCE_ARRAY_MAX;
    const bool noYearDay = r.by_year_day[0] == ICAL_RECURRENCE_ARRAY_MAX;
    int yearDays = 0;
    // Counts the BYYEARDAY entries up to the terminator.
    while (yearDays < ICAL_BY_YEARDAY_SIZE && r.by_year_day[yearDays] != ICAL_RECURRENCE_ARRAY_MAX)
        ++yearDays;
    switch (r.freq) {
    case ICAL_WEEKLY_RECURRENCE:
        // Weekly with BYDAY every week maps to code 1 with its weekdays.
        if (!noDay && r.interval == 1) {
            t.Intervall = 1;
            std::set<int> days;
            for (int i = 0; i < ICAL_BY_DAY_SIZE && r.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
                // A positional day such as 2MO has no weekly form.
                if (icalrecurrencetype_day_position(r.by_day[i]) != 0)
                    return std::nullopt;
                // libical's Sunday 1 gives (1 + 5) % 7 + 1 = 7, and its Monday 2 gives 1; the set
                // sorts and merges, so BYDAY=FR,MO gives "15".
                days.insert((int(icalrecurrencetype_day_day_of_week(r.by_day[i])) + 5) % 7 + 1);
            }
            for (int d : days)
                t.Wochentage += QString::number(d);
        } else if (r.interval == 1 || r.interval == 2 || r.interval == 4) {
            // Weekly every 1, 2 or 4 weeks maps to code 2, 3 or 4; any BYDAY that the code cannot
            // express is caught by the comparison below.
            t.Intervall = r.interval == 1 ? 2 : r.interval == 2 ? 3 : 4;
        } else {
            return std::nullopt;
        }
        break;
    case ICAL_MONTHLY_RECURRENCE:
        if (r.interval != 1 || !noDay)
            return std::nullopt;
        // Monthly maps to code 5 on the start's day; other BYMONTHDAY values fail the comparison
        // below.
        t.Intervall = 5;
        break;
    case ICAL_YEARLY_RECURRENCE:
        if (r.interval != 1 || !noDay)
            return std::nullopt;
        // No BYYEARDAY gives the fixed date code 8; four, two or one year days give codes 6, 7 or
        // 8, and any other count is rejected.
        t.Intervall = noYearDay ? 8 : yearDays == 4 ? 6 : yearDays == 2 ? 7 : yearDays == 1 ? 8 : 0;
        t.Fest = noYearDay;
        if (t.Intervall == 0)
            return std::nullopt;
        break;
    default:
        return std::nullopt;
    }
    if (!icaltime_is_null_time(r.until)) {
        // The rule and the start are both in the desktop's wall clock here (IsLocal).
        t.EndDatum = QDate(r.until.year, r.until.month, r.until.day);
        // An UNTIL time before the start time excludes the last day; with a start at 10:00 and
        // UNTIL at 09:00, the end moves back one day.
        if (!start.IsDate() && !r.until.is_date && QTime(r.until.hour, r.until.minute, r.until.second) < start.Time)
            t.EndDatum = t.EndDatum.addDays(-1);
        if (t.EndDatum < t.Datum)
            return std::nullopt;
    }
    // EXDATEs: only the holidays of the region, and the file says the series skips them.
    std::set<QDate> exdates;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
        exdates.insert(zones.ToLocal(icalproperty_get_exdate(p), TzidOf(p)).Date);
    if (!exdates.empty()) {
        // EXDATEs are accepted only when the file marks the series as skipping holidays and every
        // EXDATE is a holiday of the region.
        if (XValue(event, Ical::XFeiertage) != QLatin1String("0"))
            return std::nullopt;
        for (const QDate& d : exdates)
            if (!IsHoliday(d, region))
                return std::nullopt;
        t.Holidays = false;
    } else if (XValue(event, Ical::XFeiertage) == QLatin1String("0")) {
        t.Holidays = false;
    }

    // Both expansions over nine years (two leap days at least) must agree day by day.
    TTerminRow row;
    // The candidate as a row, so the program's own ExpandSerie can expand it.
    row.Datum = t.Datum.toString(Qt::ISODate);
    row.Intervall = QString::number(t.Intervall);
    row.Wochentage = t.Wochentage;
    row.Holidays = t.Holidays ? QStringLiteral("1") : QStringLiteral("0");
    row.EndDatum = t.EndDatum.isValid() ? t.EndDatum.toString(Qt::ISODate) : QString();
    row.Fest = t.Fest ? QStringLiteral("1") : QStringLiteral("0");
    // Nine years from the start, or up to the end date when that comes first.
    const QDate last = t.EndDatum.isValid() ? std::min(t.EndDatum, t.Datum.addYears(9)) : t.Datum.addYears(9);
    std::set<QDate> ours;
    ExpandSerie(row, t.Datum, last, region, [&ours](const QDate& d) { ours.insert(d); });
    std::set<QDate> theirs;
    // libical starts from the floating start that WallClock prepared.
    icalrecur_iterator* it = icalrecur_iterator_new(r, dtstart);
    if (!it)
        return std::nullopt;
    for (int step = 0; step < MaxRecurrenceSteps; ++step) {
        const icaltimetype next = icalrecur_iterator_next(it);
        if (icaltime_is_null_time(next))
            break;
        const QDate d = zones.ToLocal(next, tzid).Date;
        // The iteration stops at the first day past `last`; the step limit guards rules that never
        // reach it.
        if (d > last)
            break;
        // EXDATE days are left out, just as the program leaves out holidays.
        if (!exdates.count(d))
            theirs.insert(d);
    }
    icalrecur_iterator_free(it);
    // Holidays beyond the file's EXDATEs are the program's own rule; compare within them.
    if (!t.Holidays)
        for (auto i = theirs.begin(); i != theirs.end();)
            i = IsHoliday(*i, region) ? theirs.erase(i) : std::next(i);
    // Any difference of even one day rejects the code, and the event is then expanded into single
    // rows.
    if (ours != theirs)
        return std::nullopt;
    return t;
}

} // namespace

TIcsImport ImportIcs(TSQLiteDatabase& db, const QByteArray& data, const QString& gruppenName, int region,
                     const QDate& today)
{
    TIcsImport result;
    std::vector<int> eventLines;
    // Structure errors return before libical runs, with the line in the message.
    if (!CheckStructure(data, eventLines, result.Error))
        return result;
    // The root owns every calendar and event below it, and they are freed when it goes.
    std::unique_ptr<icalcomponent, TComponentFree> root(icalparser_parse_string(data.constData()));
    if (!root) {
        result.Error = QStringLiteral("Zeile 1: Die Datei konnte nicht gelesen werden.");
        return result;
    }
    std::vector<icalcomponent*> calendars;
    // The parser gives either one calendar or a container of several.
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT)
        calendars.push_back(root.get());
    else
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);

    // An event, the calendar whose VTIMEZONEs its TZIDs refer to, and its physical line.
    struct TEvent {
        icalcomponent* Event;
        icalcomponent* Calendar;
        int Line;
    };
    std::vector<TEvent> events;
    for (icalcomponent* cal : calendars)
        for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT))
            events.push_back({e, cal, events.size() < eventLines.size() ? eventLines[events.size()] : 0});

    // Overridden occurrences (RECURRENCE-ID) per UID: the series leaves them to their own events.
    QMap<QString, QSet<QDateTime>> overridden;
    // libical marks bad values with X-LIC-ERROR; the import stops only when the message names one
    // of these time properties.
    static const char* const timeProperties[] = {"DTSTART", "DTEND", "DURATION", "RRULE", "RDATE", "EXDATE", "RECURRENCE-ID"};
    for (const TEvent& e : events) {
        for (icalproperty* p = icalcomponent_get_first_property(e.Event, ICAL_XLICERROR_PROPERTY); p;
             p = icalcomponent_get_next_property(e.Event, ICAL_XLICERROR_PROPERTY)) {
            const QString text = Utf8(icalproperty_get_xlicerror(p));
            for (const char* name : timeProperties)
                if (text.contains(QLatin1String(name))) {
                    result.Error = QStringLiteral("Zeile %1: Der Termin ist fehlerhaft: %2").arg(e.Line).arg(text);
                    return result;
                }
        }
        icalproperty* start = icalcomponent_get_first_property(e.Event, ICAL_DTSTART_PROPERTY);
        // DTSTART must exist and form a real calendar date, so a month of 13 is rejected.
        if (!start || icaltime_is_null_time(icalproperty_get_dtstart(start))
            || !QDate(icalproperty_get_dtstart(start).year, icalproperty_get_dtstart(start).month, icalproperty_get_dtstart(start).day).isValid()) {
            result.Error = QStringLiteral("Zeile %1: Dem Termin fehlt ein gültiger Beginn (DTSTART).").arg(e.Line);
            return result;
        }
        if (icalproperty* rid = icalcomponent_get_first_property(e.Event, ICAL_RECURRENCEID_PROPERTY)) {
            const TZones zones(e.Calendar);
            // Overrides are keyed by UID and by their local start, so the series can leave out
            // exactly those occurrences.
            overridden[UidOf(e.Event)].insert(zones.ToLocal(icalproperty_get_recurrenceid(rid), TzidOf(rid)).DateTime());
        }
    }

    // Every write below happens within this transaction, committed only after the last event.
    TSQLiteTransaction transaction(db);
    // The link table maps each event key to the rows it produced.
    db.ExecSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (UID TEXT NOT NULL, Termin_ID VARCHAR(10) NOT NULL)").arg(QLatin1String(IcalLinkTable)));

    // The group, found by its name or created.
    const QString name = gruppenName.trimmed().left(50);
    QString gruppeID;
    db.ForEachRow(QStringLiteral("SELECT Gruppe_ID, Bezeichnung FROM tab_gruppen"), {}, [&](const TSQLiteRow& row) {
        // The first group whose trimmed name matches regardless of case is reused.
        if (gruppeID.isEmpty() && row.FieldAsString(1).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            gruppeID = row.FieldAsString(0);
    });
    if (gruppeID.isEmpty()) {
        // A new group gets the next free ID with prefix "GR".
        gruppeID = GetNextID(db, QStringLiteral("GR"), QStringLiteral("tab_gruppen"), QStringLiteral("Gruppe_ID"));
        db.ExecSQL(QStringLiteral("INSERT INTO tab_gruppen (Gruppe_ID, Bezeichnung) VALUES (?, ?)"), {gruppeID, name});
        result.Report << QStringLiteral("Die Gruppe \"%1\" wurde angelegt.").arg(name);
        result.NewGruppe = true;
    }

    // Identifiers counted on from the largest, not looked up per row.
    qint64 nextNumber = GetNextID(db, QStringLiteral("TM"), QStringLiteral("tab_termine"), QStringLiteral("Termin_ID")).mid(2).toLongLong();
    // Expanded events keep only occurrences from one year before to ten years after today.
    const QDate windowFrom = today.addYears(-1), windowTo = today.addYears(10);
    // Keys handled in this run, checked alongside the link table.
    QSet<QString> seenKeys;

    for (const TEvent& e : events) {
        const TZones zones(e.Calendar);
        QString key = UidOf(e.Event);
        icalproperty* rid = icalcomponent_get_first_property(e.Event, ICAL_RECURRENCEID_PROPERTY);
        // A master event leaves out its overridden occurrences; an override itself leaves out
        // nothing.
        const QSet<QDateTime> skip = rid ? QSet<QDateTime>() : overridden.value(key);
        if (rid)
            key += QStringLiteral("|") + Utf8(icalproperty_get_value_as_string(rid));
        bool known = seenKeys.contains(key);
        db.ForEachRow(QStringLiteral("SELECT 1 FROM %1 WHERE UID = ? LIMIT 1").arg(QLatin1String(IcalLinkTable)), {key},
                      [&known](const TSQLiteRow&) { known = true; });
        // Known keys count as skipped and write nothing.
        if (known) {
            ++result.Skipped;
            continue;
        }
        seenKeys.insert(key);

        icalproperty* startProp = icalcomponent_get_first_property(e.Event, ICAL_DTSTART_PROPERTY);
        const icaltimetype dtstart = icalproperty_get_dtstart(startProp);
        const char* tzid = TzidOf(startProp);
        const TLocal start = zones.ToLocal(dtstart, tzid);

        // Days the event covers: the end is exclusive.
        int days = 1;
        if (icalproperty* endProp = icalcomponent_get_first_property(e.Event, ICAL_DTEND_PROPERTY)) {
            const TLocal end = zones.ToLocal(icalproperty_get_dtend(endProp), TzidOf(endProp));
            // For all-day events the day difference is the count, so a DTEND three days after
            // DTSTART gives 3.
            if (start.IsDate())
                days = int(start.Date.daysTo(end.Date));
            else if (end.DateTime() > start.DateTime())
                days = int(start.Date.daysTo(end.Date)) + (end.Time == QTime(0, 0) ? 0 : 1);
        } else if (icalproperty* durProp = icalcomponent_get_first_property(e.Event, ICAL_DURATION_PROPERTY)) {
            const int seconds = icaldurationtype_as_int(icalproperty_get_duration(durProp));
            // All-day events round up, so P2D gives 2; timed events count up to the last second
            // before the end, so 23:00 plus two hours gives 2.
            if (start.IsDate())
                days = int(std::ceil(seconds / 86400.0));
            else if (seconds > 0)
                days = int(start.Date.daysTo(start.DateTime().addSecs(seconds).addSecs(-1).date())) + 1;
        }
        // Zero or negative spans count as one day, and spans longer than a year are cut.
        days = std::clamp(days, 1, MaxDaysPerEvent);

        // Texts as the appointment dialog holds them.
        QString title = Utf8(icalcomponent_get_summary(e.Event)).simplified();
        QString description = Utf8(icalcomponent_get_description(e.Event));
        // Line ends become CR LF, as the appointment dialog holds them.
        description.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        const QString shown = title.isEmpty() ? QStringLiteral("(ohne Titel)") : title;
        // A round trip through Windows-1252 that changes the text adds a line to the report.
        if (FromWin1252(ToWin1252(title)) != title || FromWin1252(ToWin1252(description)) != description)
            result.Report << QStringLiteral("Zeichen außerhalb von Windows-1252 durch \"?\" ersetzt: %1").arg(shown);
        if (title.size() > 50) {
            title = title.left(50);
            result.Report << QStringLiteral("Bezeichnung auf 50 Zeichen gekürzt: %1").arg(shown);
        }
        if (description.size() > 255) {
            // Cut to 255 characters, or to 254 when the last kept character would be a CR, so no
            // CR is left without its LF.
            description = description.left(description.at(254) == QLatin1Char('\r') ? 254 : 255);
            result.Report << QStringLiteral("Beschreibung auf 255 Zeichen gekürzt: %1").arg(shown);
        }
        // The exact colour from the X property, else the named COLOR, else a fixed default text.
        QString farbe = XValue(e.Event, Ical::XFarbe).toUpper();
        if (!Ical::FarbeToColor(farbe).isValid()) {
            icalproperty* color = icalcomponent_get_first_property(e.Event, ICAL_COLOR_PROPERTY);
            const QColor c = color ? QColor::fromString(Utf8(icalproperty_get_color(color)).trimmed()) : QColor();
            farbe = c.isValid() ? Ical::ColorToFarbe(c) : QStringLiteral("$00201F24");
        }
        const bool done = XValue(e.Event, Ical::XErledigt) == QLatin1String("1");
        // -1 means no reminder; the loop stops at the first alarm that has a trigger.
        int tage = -1;
        for (icalcomponent* alarm = icalcomponent_get_first_component(e.Event, ICAL_VALARM_COMPONENT); alarm && tage < 0;
             alarm = icalcomponent_get_next_component(e.Event, ICAL_VALARM_COMPONENT)) {
            icalproperty* trig = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
            if (!trig)
                continue;
            const icaltriggertype trigger = icalproperty_get_trigger(trig);
            if (!icaltime_is_null_time(trigger.time))
                tage = int(zones.ToLocal(trigger.time, nullptr).Date.daysTo(start.Date));
            else
                tage = int(std::ceil(-icaldurationtype_as_int(trigger.duration) / 86400.0));
            tage = std::clamp(tage, 0, 99);
        }

        // The rows: one series when a repetition code matches exactly, else single days.
        std::vector<TNewTermin> rows;
        int rrules = 0;
        for (icalproperty* p = icalcomponent_get_first_property(e.Event, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(e.Event, ICAL_RRULE_PROPERTY))
            ++rrules;
        const bool rdates = icalcomponent_get_first_property(e.Event, ICAL_RDATE_PROPERTY) != nullptr;
        std::optional<TNewTermin> serie;
        // A series is tried only for exactly one RRULE, no RDATE, a one-day event, no overrides,
        // no RECURRENCE-ID and a start in the desktop's zone.
        if (rrules == 1 && !rdates && days == 1 && skip.isEmpty() && !rid && zones.IsLocal(dtstart, tzid))
            serie = MatchSerie(icalproperty_get_rrule(icalcomponent_get_first_property(e.Event, ICAL_RRULE_PROPERTY)),
                               start, zones, e.Event, dtstart, tzid, region);
        // A multi-day event becomes one row per day; only the first keeps the time.
        auto addDays = [&](const TLocal& from) {
            for (int d = 0; d < days; ++d) {
                TNewTermin t;
                t.Datum = from.Date.addDays(d);
                t.Zeit = d == 0 ? from.Time : QTime(); // the following days are all-day
                rows.push_back(t);
            }
        };
        if (serie) {
            rows.push_back(*serie);
        } else if (rrules == 0 && !rdates) {
            addDays(start);
        } else {
            // Every occurrence within the window, without the excluded and the overridden ones.
            std::set<QDateTime> occurrences;
            // The overridden occurrences are excluded first.
            QSet<QDateTime> excluded = skip;
            for (icalproperty* p = icalcomponent_get_first_property(e.Event, ICAL_EXDATE_PROPERTY); p;
                 p = icalcomponent_get_next_property(e.Event, ICAL_EXDATE_PROPERTY)) {
                const TLocal ex = zones.ToLocal(icalproperty_get_exdate(p), TzidOf(p));
                // A date EXDATE or an all-day start is matched at the start's time, so a date
                // EXDATE removes a 10:00 occurrence on that day.
                excluded.insert(start.IsDate() || ex.IsDate() ? QDateTime(ex.Date, start.IsDate() ? QTime(0, 0) : start.Time) : ex.DateTime());
            }
            // The set merges occurrences that several rules or RDATEs produce twice.
            auto add = [&](const TLocal& occ) {
                if (occ.Date >= windowFrom && occ.Date <= windowTo && !excluded.contains(occ.DateTime()))
                    occurrences.insert(occ.DateTime());
            };
            // DTSTART counts as an occurrence even when the rule would not produce it.
            add(start);
            for (icalproperty* p = icalcomponent_get_first_property(e.Event, ICAL_RRULE_PROPERTY); p;
                 p = icalcomponent_get_next_property(e.Event, ICAL_RRULE_PROPERTY)) {
                icalrecurrencetype rule = icalproperty_get_rrule(p);
                icaltimetype first = dtstart;
                WallClock(rule, first, tzid, zones);
                icalrecur_iterator* it = icalrecur_iterator_new(rule, first);
                for (int step = 0; it && step < MaxRecurrenceSteps; ++step) {
                    const icaltimetype next = icalrecur_iterator_next(it);
                    if (icaltime_is_null_time(next))
                        break;
                    const TLocal occ = zones.ToLocal(next, tzid);
                    // Iteration stops past the window's end; the step limit bounds rules that
                    // never get there.
                    if (occ.Date > windowTo)
                        break;
                    add(occ);
                }
                if (it)
                    icalrecur_iterator_free(it);
            }
            for (icalproperty* p = icalcomponent_get_first_property(e.Event, ICAL_RDATE_PROPERTY); p;
                 p = icalcomponent_get_next_property(e.Event, ICAL_RDATE_PROPERTY)) {
                const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
                // A period RDATE contributes its start.
                const icaltimetype when = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
                if (!icaltime_is_null_time(when))
                    add(zones.ToLocal(when, TzidOf(p)));
            }
            for (const QDateTime& occ : occurrences)
                addDays(start.IsDate() ? TLocal{occ.date(), QTime()} : TLocal{occ.date(), occ.time()});
            // Only events handled in this branch count as expanded, together with the rows they
            // produced.
            ++result.ExpandedEvents;
            result.ExpandedTermine += int(rows.size());
        }

        for (const TNewTermin& t : rows) {
            const QString id = FormatID(QStringLiteral("TM"), QString::number(nextNumber++));
            db.ExecSQL(QStringLiteral("INSERT INTO tab_termine (Termin_ID, Gruppe_ID, Datum, Zeit, GanzTag, Intervall, "
                                      "Wochentage, Holidays, EndDatum, Fest, Bezeichnung, Beschreibung, Farbe, "
                                      "Erinnerung, Tage, Status) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                       {id, gruppeID, t.Datum.toString(Qt::ISODate),
                        t.Zeit.isValid() ? t.Zeit.toString(QStringLiteral("HH:mm:00")) : QStringLiteral("00:00:00"),
                        t.Zeit.isValid() ? 0 : 1, t.Intervall,
                        t.Intervall == 1 ? QVariant(t.Wochentage) : QVariant(), t.Holidays ? 1 : 0,
                        t.EndDatum.isValid() ? QVariant(t.EndDatum.toString(Qt::ISODate)) : QVariant(), t.Fest ? 1 : 0,
                        title, description, farbe, tage >= 0 ? 1 : 0, std::max(tage, 0), done ? 1 : 0});
            // Each row is linked to the event's key, so a later import finds it.
            db.ExecSQL(QStringLiteral("INSERT INTO %1 (UID, Termin_ID) VALUES (?, ?)").arg(QLatin1String(IcalLinkTable)), {key, id});
            ++result.Termine;
        }
        if (rows.empty()) // nothing within the window: remembered all the same
            db.ExecSQL(QStringLiteral("INSERT INTO %1 (UID, Termin_ID) VALUES (?, '')").arg(QLatin1String(IcalLinkTable)), {key});
        ++result.Events;
    }
    // Ok is set only after the commit; every early return leaves it as it was.
    transaction.Commit();
    result.Ok = true;
    return result;
}

QString ImportReportText(const TIcsImport& result, const QString& gruppenName)
{
    QStringList lines;
    lines << QStringLiteral("%1 Ereignisse wurden als %2 Termine in die Gruppe \"%3\" importiert.")
                 .arg(result.Events)
                 .arg(result.Termine)
                 .arg(gruppenName.trimmed());
    if (result.ExpandedEvents > 0)
        lines << QStringLiteral("%1 wiederkehrende Ereignisse wurden in %2 einzelne Termine umgewandelt.")
                     .arg(result.ExpandedEvents)
                     .arg(result.ExpandedTermine);
    if (result.Skipped > 0)
        lines << QStringLiteral("%1 Ereignisse waren schon importiert und wurden übersprungen.").arg(result.Skipped);
    // The detail lines follow the counts, each on its own line, and the text ends with a newline.
    lines << result.Report;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
