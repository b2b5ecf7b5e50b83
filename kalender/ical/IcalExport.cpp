/*
 * Writes the appointments of the chosen groups as one VCALENDAR through libical. ExportIcs reads
 * the group names and rows, and builds a TWhen per row: either an all-day date, or a wall-clock
 * time with the desktop zone's TZID. WriteEvent turns each row into one VEVENT, with the first
 * real occurrence as DTSTART and an RRULE from SerieRule for series. Series that skip holidays
 * also get an EXDATE for each holiday occurrence, and reminders become a VALARM. The zone's
 * VTIMEZONE, trimmed by CurrentZoneRules, is added once before the first timed event, and rows
 * that can never occur are listed as skipped instead.
 */
#include "kalender/ical/IcalExport.h"

#include "kalender/ical/IcalCommon.h"
#include "rules/Holidays.h"
#include "rules/Serie.h"
#include "rules/TerminRow.h"
#include "store/SQLiteDatabase.h"

#include <QMap>
#include <QTime>
#include <libical/ical.h>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

struct TComponentFree {
    // The deleter frees the whole component tree, so the calendar's events and alarms go with it.
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using TComponent = std::unique_ptr<icalcomponent, TComponentFree>;

void AddX(icalcomponent* event, const char* name, const QString& value)
{
    // The property is created with its value first, then given its X- name.
    icalproperty* p = icalproperty_new_x(value.toUtf8().constData());
    icalproperty_set_x_name(p, name);
    icalcomponent_add_property(event, p);
}

icaltimetype DateValue(const QDate& d)
{
    // icaltime_null_date marks the value as a DATE, so it is written without a time.
    icaltimetype t = icaltime_null_date();
    t.year = d.year();
    t.month = d.month();
    t.day = d.day();
    return t;
}

icaltimetype DateTimeValue(const QDate& d, const QTime& time, icaltimezone* zone)
{
    // A date-time with the zone pointer; the TZID parameter itself is added by TWhen::Property.
    icaltimetype t = icaltime_null_time();
    t.year = d.year();
    t.month = d.month();
    t.day = d.day();
    t.hour = time.hour();
    t.minute = time.minute();
    t.zone = zone;
    return t;
}

// DTSTART and EXDATE carry the same kind of value: a date, or a wall-clock time with its TZID.
struct TWhen {
    bool AllDay = true;
    QTime Time;
    icaltimezone* Zone = nullptr;
    QByteArray Tzid;

    // `make` is icalproperty_new_dtstart or icalproperty_new_exdate; only timed values with a zone
    // name get a TZID parameter, so UTC times carry none.
    icalproperty* Property(icalproperty* (*make)(struct icaltimetype), const QDate& d) const
    {
        icalproperty* p = make(AllDay ? DateValue(d) : DateTimeValue(d, Time, Zone));
        if (!AllDay && !Tzid.isEmpty())
            icalproperty_add_parameter(p, icalparameter_new_tzid(Tzid.constData()));
        return p;
    }
};

// ISO Monday 1 gives 1 % 7 + 1 = 2, libical's Monday; ISO Sunday 7 gives 0 + 1 = 1.
icalrecurrencetype_weekday IcalWeekday(int isoDay)
{
    // libical counts Sunday 1 .. Saturday 7.
    return icalrecurrencetype_weekday(isoDay % 7 + 1);
}

// The rule that yields exactly the series' days (holidays aside).
icalrecurrencetype SerieRule(const TSerie& serie)
{
    icalrecurrencetype r;
    // Clearing sets every BY array to its terminator, so unused parts write nothing.
    icalrecurrencetype_clear(&r);
    r.interval = 1;
    switch (serie.Intervall) {
    case 1: {
        r.freq = ICAL_WEEKLY_RECURRENCE;
        int n = 0;
        // Wochentage holds ISO day digits, so "135" gives Monday, Wednesday and Friday; at most
        // seven days fit, so the terminator always has a slot.
        for (int day = 1; day <= 7; ++day)
            if (serie.Wochentage.contains(QChar(u'0' + day)))
                r.by_day[n++] = short(IcalWeekday(day));
        r.by_day[n] = ICAL_RECURRENCE_ARRAY_MAX;
        break;
    }
    case 2:
    case 3:
    case 4:
        r.freq = ICAL_WEEKLY_RECURRENCE;
        // Code 2 repeats every week, code 3 every two weeks and code 4 every four weeks, all on
        // the weekday of DTSTART.
        r.interval = serie.Intervall == 2 ? 1 : serie.Intervall == 3 ? 2 : 4;
        break;
    case 5:
        r.freq = ICAL_MONTHLY_RECURRENCE;
        // Code 5 repeats monthly on the start's day of the month.
        r.by_month_day[0] = short(serie.Start.day());
        r.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
        break;
    default:
        r.freq = ICAL_YEARLY_RECURRENCE;
        if (serie.Intervall == 8 && serie.Fest) {
            // 29 February: only leap years have the day, as in the program.
            r.by_month[0] = short(serie.Start.month());
            r.by_month[1] = ICAL_RECURRENCE_ARRAY_MAX;
            r.by_month_day[0] = short(serie.Start.day());
            r.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
        } else {
            // The year days come from the series as they are, and the terminator is placed after
            // the last one.
            for (int i = 0; i < serie.YearDayCount; ++i)
                r.by_year_day[i] = short(serie.YearDays[size_t(i)]);
            r.by_year_day[serie.YearDayCount] = ICAL_RECURRENCE_ARRAY_MAX;
        }
        break;
    }
    if (serie.End.isValid())
        r.until = DateValue(serie.End);
    return r;
}

// The first day on which the series occurs, holidays aside; invalid when it never does.
QDate FirstOccurrence(TSerie serie)
{
    // Holidays are allowed here, so a holiday on the start day does not move DTSTART; the EXDATEs
    // remove such days later.
    serie.AlsoOnHolidays = true;
    QDate first;
    // Every code but 1 occurs on its start; code 1 within its first week.
    ExpandSerie(serie, serie.Start, serie.Start.addDays(6), RegionNone, [&first](const QDate& d) {
        if (!first.isValid())
            first = d;
    });
    return first;
}

// libical describes the zone's whole history and cuts its rules at 2037. Calendars (and parsers)
// cope best with the usual short form: the rules in force now, without an end.
icalcomponent* CurrentZoneRules(icaltimezone* zone)
{
    // The clone leaves libical's built-in zone untouched; the caller receives the copy and adds it
    // to the calendar.
    icalcomponent* vtimezone = icalcomponent_new_clone(icaltimezone_get_component(zone));
    std::vector<icalcomponent*> parts, open;
    icalcomponent* latest = nullptr;
    // Per kind (standard, daylight) the earliest rule still in force after 2030.
    std::map<icalcomponent_kind, icalcomponent*> current;
    for (icalcomponent* c = icalcomponent_get_first_component(vtimezone, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(vtimezone, ICAL_ANY_COMPONENT)) {
        parts.push_back(c);
        icalproperty* rrule = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY);
        if (rrule) {
            const icalrecurrencetype r = icalproperty_get_rrule(rrule);
            icalcomponent*& kept = current[icalcomponent_isa(c)];
            // A rule counts as still in force when it has no UNTIL or ends in 2030 or later; per
            // kind, the one with the earliest DTSTART wins.
            if ((icaltime_is_null_time(r.until) || r.until.year >= 2030)
                && (!kept || icaltime_compare(icalcomponent_get_dtstart(c), icalcomponent_get_dtstart(kept)) < 0))
                kept = c;
        }
        // The observance with the latest DTSTART, kept for the case that no rule is still in
        // force.
        if (!latest || icaltime_compare(icalcomponent_get_dtstart(c), icalcomponent_get_dtstart(latest)) > 0)
            latest = c;
    }
    for (const auto& [kind, c] : current) {
        if (!c)
            continue;
        icalproperty* rrule = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY);
        icalrecurrencetype r = icalproperty_get_rrule(rrule);
        // The kept rules lose their UNTIL, so they run without end.
        r.until = icaltime_null_time();
        icalproperty_set_rrule(rrule, r);
        open.push_back(c);
    }
    // The latest observance alone remains, stripped of its RDATEs and RRULEs so it applies from
    // its DTSTART on.
    if (open.empty() && latest) {
        // No daylight saving time any more: one observance from its last change on.
        while (icalproperty* p = icalcomponent_get_first_property(latest, ICAL_RDATE_PROPERTY))
            icalcomponent_remove_property(latest, p), icalproperty_free(p);
        while (icalproperty* p = icalcomponent_get_first_property(latest, ICAL_RRULE_PROPERTY))
            icalcomponent_remove_property(latest, p), icalproperty_free(p);
        open.push_back(latest);
    }
    // Every observance that was not kept is removed and freed, using the list collected during the
    // walk.
    for (icalcomponent* c : parts)
        if (std::find(open.begin(), open.end(), c) == open.end()) {
            icalcomponent_remove_component(vtimezone, c);
            icalcomponent_free(c);
        }
    return vtimezone;
}

bool WriteEvent(icalcomponent* calendar, const TTerminRow& row, const QString& gruppe, const TWhen& when,
                int region, const QDate& today)
{
    std::optional<TSerie> serie = ReadSerie(row);
    const int intervall = row.Intervall.toInt();
    // Codes 1 to 8 are series; any other value is written as a single event on Datum.
    const bool isSerie = intervall >= 1 && intervall <= 8;
    QDate start = QDate::fromString(row.Datum.left(10), Qt::ISODate);
    if (isSerie) {
        if (!serie)
            return false;
        // A series' DTSTART is its first real day; a weekly series on Wednesdays that starts on a
        // Monday gets the Wednesday.
        start = FirstOccurrence(*serie);
        // False for a series with no day in its first week or whose first day lies after its end;
        // no component has been created yet, so nothing leaks.
        if (!start.isValid() || (serie->End.isValid() && start > serie->End))
            return false;
    }
    if (!start.isValid())
        return false;

    icalcomponent* event = icalcomponent_new_vevent();
    // The UID is the Termin_ID with a fixed suffix, so exporting the same row again gives the same
    // UID.
    icalcomponent_add_property(event, icalproperty_new_uid((row.Termin_ID + QStringLiteral("@dizavove")).toUtf8().constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(icaltime_current_time_with_zone(icaltimezone_get_utc_timezone())));
    icalcomponent_add_property(event, when.Property(icalproperty_new_dtstart, start));
    icalcomponent_add_property(event, icalproperty_new_summary(row.Bezeichnung.toUtf8().constData()));
    if (!row.Beschreibung.isEmpty()) {
        QString text = row.Beschreibung;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        icalcomponent_add_property(event, icalproperty_new_description(text.toUtf8().constData()));
    }
    if (!gruppe.isEmpty())
        icalcomponent_add_property(event, icalproperty_new_categories(gruppe.toUtf8().constData()));
    // COLOR carries the nearest CSS name for other programs; the X property keeps the exact stored
    // text for a round trip.
    const QColor color = Ical::FarbeToColor(row.Farbe);
    if (color.isValid()) {
        icalcomponent_add_property(event, icalproperty_new_color(Ical::NearestCssName(color).toUtf8().constData()));
        AddX(event, Ical::XFarbe, row.Farbe.toUpper());
    }
    if (row.Status == QLatin1String("1"))
        AddX(event, Ical::XErledigt, QStringLiteral("1"));

    if (isSerie) {
        icalcomponent_add_property(event, icalproperty_new_rrule(SerieRule(*serie)));
        // Holiday-skipping series are marked with "0" and get an EXDATE for each holiday the rule
        // hits.
        if (!serie->AlsoOnHolidays) {
            AddX(event, Ical::XFeiertage, QStringLiteral("0"));
            TSerie all = *serie;
            all.AlsoOnHolidays = true;
            // EXDATEs run from the later of the start and ten years before today to the earlier of
            // the end and ten years after today; past that, holidays go unmarked.
            const QDate from = std::max(start, today.addYears(-10));
            const QDate to = serie->End.isValid() ? std::min(serie->End, today.addYears(10)) : today.addYears(10);
            if (from <= to)
                ExpandSerie(all, from, to, RegionNone, [&](const QDate& d) {
                    if (IsHoliday(d, region))
                        icalcomponent_add_property(event, when.Property(icalproperty_new_exdate, d));
                });
        }
    }

    if (row.Erinnerung == QLatin1String("1")) {
        icalcomponent* alarm = icalcomponent_new_valarm();
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icaltriggertype trigger;
        // With a null time the trigger is the duration, relative to the start.
        trigger.time = icaltime_null_time();
        trigger.duration = icaldurationtype_null_duration();
        trigger.duration.is_neg = 1;
        // Tage "3" gives a trigger of minus three days; values outside 0 to 99 are clamped.
        trigger.duration.days = uint(std::clamp(row.Tage.toInt(), 0, 99));
        icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
        icalcomponent_add_property(alarm, icalproperty_new_description(row.Bezeichnung.toUtf8().constData()));
        icalcomponent_add_component(event, alarm);
    }
    // The calendar now owns the event and frees it with itself.
    icalcomponent_add_component(calendar, event);
    return true;
}

} // namespace

TIcsExport ExportIcs(TSQLiteDatabase& db, const QStringList& gruppenIDs, int region, const QDate& today)
{
    TIcsExport result;
    // The calendar is freed when the function returns, after it has been turned into text.
    TComponent calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Zelvo Vadazovezivura//Dizavove//DE"));

    // Wall-clock times of the desktop's zone, named by TZID and described by its VTIMEZONE.
    TWhen timed;
    timed.AllDay = false;
    const QByteArray zoneId = Ical::LocalZoneId();
    // A zone named "UTC", or one libical does not know, leaves `zone` null, and timed rows then
    // use libical's UTC zone.
    icaltimezone* zone = zoneId == "UTC" ? nullptr : icaltimezone_get_builtin_timezone(zoneId.constData());
    bool zoneWritten = false;

    QMap<QString, QString> gruppen;
    QStringList marks;
    QVariantList params;
    // One "?" per group ID and its value in the same order, for the IN lists of both queries.
    for (const QString& id : gruppenIDs) {
        marks << QStringLiteral("?");
        params << id;
    }
    std::vector<TTerminRow> rows;
    // An empty list runs no query at all, so the file holds a calendar without events.
    if (!gruppenIDs.isEmpty()) {
    db.ForEachRow(QStringLiteral("SELECT Gruppe_ID, Bezeichnung FROM tab_gruppen WHERE Gruppe_ID IN (%1)").arg(marks.join(u',')),
                  params, [&gruppen](const TSQLiteRow& row) { gruppen[row.FieldAsString(0)] = row.FieldAsString(1); });
    // In stored order: entries of the same time keep their order through an import.
    rows = QueryTerminRows(
        db, QStringLiteral("SELECT * FROM tab_termine WHERE Gruppe_ID IN (%1) ORDER BY rowid").arg(marks.join(u',')),
        params);
    }
    for (const TTerminRow& row : rows) {
        TWhen when;
        if (row.GanzTag != QLatin1String("1")) {
            when = timed;
            // The first five characters as HH:mm; an unreadable time becomes midnight.
            when.Time = QTime::fromString(row.Zeit.left(5), QStringLiteral("HH:mm"));
            if (!when.Time.isValid())
                when.Time = QTime(0, 0);
            if (zone) {
                when.Zone = zone;
                when.Tzid = icaltimezone_get_tzid(zone);
                // The VTIMEZONE is written once, before the first event that names it.
                if (!zoneWritten) {
                    icalcomponent_add_component(calendar.get(), CurrentZoneRules(zone));
                    zoneWritten = true;
                }
            } else {
                when.Zone = icaltimezone_get_utc_timezone();
            }
        }
        // A group missing from `gruppen` gives an empty name, and the event gets no CATEGORIES.
        if (WriteEvent(calendar.get(), row, gruppen.value(row.Gruppe_ID), when, region, today))
            ++result.Count;
        else
            result.Skipped << row.Bezeichnung;
    }
    // The _r variant returns a buffer the caller owns; it is copied and then freed.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    result.Ics = QByteArray(text);
    free(text);
    return result;
}
