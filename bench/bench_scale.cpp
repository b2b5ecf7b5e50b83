// The month, the today list and the due reminders at scale, side by side in one run:
//  - whole processes: "Dizavove --agenda" against the sqlite3 tool running the literal range query,
//    "Nudora --list" against the sqlite3 tool running the literal due query; every command once per
//    round, the rounds interleaved, medians reported (other work on the machine hits all alike);
//  - in-process: a month reload (query, expansion, day cells), the today list, a navigation step
//    with its count of cell rebuilds, and the main window's first paint;
//  - the check that nothing changed: the agenda of many months and the due list, read from the file
//    with and without the added indexes (and by an older build, when one is given), line by line.
// Files: 100,000 appointments (with --million also 1,000,000) over 20 years from 2010, a tenth of
// them series, generated as bench_range does; each once as the schema leaves it ("plain") and once
// with the indexes the calendar program adds at start ("indexed").
//
// Run: nice build/bench/bench_scale [--rounds N] [--million] [--folder DIR] [--reference OLD_DIZAVOVE]
//      [--in-process] (only the in-process figures, on the file with indexes: for a profiler)
#include "bench/BenchData.h"
#include "controls/calendar/KalenderClock.h"
#include "controls/calendar/ZelvoTerminKalender.h"
#include "kalender/KalenderLoad.h"
#include "kalender/KalenderNavigation.h"
#include "kalender/Unit_Kalender.h"
#include "kalender/Unit_Var.h"
#include "rules/HeuteTermine.h"
#include "rules/RangeRows.h"
#include "rules/SeriesCache.h"
#include "store/FormatSettings.h"
#include "store/MessageDlg.h"
#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"
#include "store/TerminIndexes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

// The process environment, read by RunOnce to build each child's environment.
extern char** environ;

namespace {

using BenchData::kGroups;
// Passed to every in-process call and written into each home's ini, so spawned programs and
// in-process figures work with the same region.
const int kRegion = 17;
// The month the agenda and the in-process figures show, a day in the middle of the file's span.
const QDate kAgendaDay(2020, 6, 17);

// The groups, then the same appointments bench_range makes.
void Fill(TSQLiteDatabase& db, int count)
{
    // The groups go in one transaction of their own before FillTermine opens its own.
    db.BeginTransaction();
    for (int g = 0; g < kGroups.size(); ++g)
        db.ExecSQL(QStringLiteral("INSERT INTO tab_gruppen (Gruppe_ID,Bezeichnung) VALUES (?,?)"),
                   {kGroups.at(g), QStringLiteral("Gruppe %1").arg(g + 1)});
    db.Commit();
    BenchData::FillTermine(db, count);
}

// One user's folders: the settings and the database where both programs look for them.
struct TBenchHome {
    QString Name;
    QString Config; // XDG_CONFIG_HOME
    QString Docs;   // XDG_DOCUMENTS_DIR
    QString DatabaseFile() const { return Docs + QStringLiteral("/Zelvo Vadazovezivura/Dizavove.dbs"); }
    QString IniFile() const { return Config + QStringLiteral("/Zelvo Vadazovezivura/Dizavove.ini"); }
};

// Builds <folder>/<name>/config and <folder>/<name>/docs and creates the directories the database
// and ini go into. The ini is rewritten on every call, since WriteOnly truncates it, so a kept
// folder always gets the current region. If the ini cannot be opened, the home is returned without
// it.
TBenchHome MakeHome(const QString& folder, const QString& name)
{
    TBenchHome home{name, folder + QLatin1Char('/') + name + QStringLiteral("/config"),
                    folder + QLatin1Char('/') + name + QStringLiteral("/docs")};
    QDir().mkpath(QFileInfo(home.DatabaseFile()).path());
    QDir().mkpath(QFileInfo(home.IniFile()).path());
    QFile ini(home.IniFile());
    if (ini.open(QIODevice::WriteOnly))
        ini.write(QByteArray("[GRUPPEN]\nChecked=111\n[CONFIG]\nRegion=") + QByteArray::number(kRegion) + "\n");
    return home;
}

double Seconds(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Generates the plain file once and copies it for the indexed variant.
std::pair<TBenchHome, TBenchHome> PrepareFiles(const QString& folder, int count)
{
    // 100000 gives the tag "100k" and 1000000 gives "1m", so the folders are plain100k,
    // indexed100k and so on.
    const QString tag = count >= 1000000 ? QStringLiteral("1m") : QStringLiteral("%1k").arg(count / 1000);
    const TBenchHome plain = MakeHome(folder, QStringLiteral("plain") + tag);
    const TBenchHome indexed = MakeHome(folder, QStringLiteral("indexed") + tag);
    // Generation goes to a .neu file that is renamed only once complete, so an interrupted run
    // leaves nothing this isFile check would accept as finished. A kept folder reuses both files
    // on later runs.
    if (!QFileInfo(plain.DatabaseFile()).isFile()) {
        const auto start = std::chrono::steady_clock::now();
        {
            // The inner block destroys the database object before the rename below.
            TSQLiteDatabase db(plain.DatabaseFile() + QStringLiteral(".neu"));
            db.ExecSQL(CreateTableGruppenSQL());
            db.ExecSQL(CreateTableTermineSQL());
            Fill(db, count);
        }
        QFile::rename(plain.DatabaseFile() + QStringLiteral(".neu"), plain.DatabaseFile());
        std::printf("%s: %d Termine erzeugt in %.1f s\n", qPrintable(plain.Name), count, Seconds(start));
    }
    if (!QFileInfo(indexed.DatabaseFile()).isFile()) {
        // The indexed file starts as a byte copy of the plain one, so both hold identical rows and
        // differ only in what CreateMissingTerminIndexes adds to the copy.
        QFile::copy(plain.DatabaseFile(), indexed.DatabaseFile() + QStringLiteral(".neu"));
        const auto start = std::chrono::steady_clock::now();
        {
            TSQLiteDatabase db(indexed.DatabaseFile() + QStringLiteral(".neu"));
            CreateMissingTerminIndexes(db);
        }
        QFile::rename(indexed.DatabaseFile() + QStringLiteral(".neu"), indexed.DatabaseFile());
        std::printf("%s: Indexe angelegt in %.2f s (einmal, beim ersten Start des Kalenders)\n",
                    qPrintable(indexed.Name), Seconds(start));
    }
    std::printf("%s: %.1f MB, %s: %.1f MB\n", qPrintable(plain.Name),
                QFileInfo(plain.DatabaseFile()).size() / 1e6, qPrintable(indexed.Name),
                QFileInfo(indexed.DatabaseFile()).size() / 1e6);
    // Flushed so these lines show before the long measurements when stdout is a pipe or file.
    std::fflush(stdout);
    return {plain, indexed};
}

// ---- the literal queries, as the sqlite3 tool gets them

QString Quoted(const QString& text)
{
    // Wraps text in double quotes for inlining into the SQL text the sqlite3 tool receives.
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Spells out the range query with dates and group IDs inlined. A series row (Intervall 1 to 8)
// matches when it starts on or before to and has no end or ends on or after from. Any row also
// matches when its Datum lies between from and to. Non-series rows match by Datum only. Results
// are limited to kGroups and ordered by Zeit.
QString LiteralRangeQuery(const QDate& from, const QDate& to)
{
    const QString f = Quoted(DateToSQL(from));
    const QString t = Quoted(DateToSQL(to));
    // A comma follows every group ID but the last, giving the three quoted IDs separated by two
    // commas.
    QStringList groups;
    for (int i = 0; i < kGroups.size(); ++i)
        groups << Quoted(kGroups.at(i)) + (i + 1 < kGroups.size() ? QStringLiteral(",") : QString());
    return JoinSQLLines({
        QStringLiteral("SELECT * FROM tab_termine"),
        QStringLiteral("WHERE (("),
        QStringLiteral("("),
        QStringLiteral("(Intervall BETWEEN 1 AND 8)"),
        QStringLiteral("AND ((Datum <= ") + t + QStringLiteral(")"),
        QStringLiteral("AND ((EndDatum IS NULL) OR (EndDatum >= ") + f + QStringLiteral(")))"),
        QStringLiteral(")"),
        QStringLiteral("OR (Datum BETWEEN ") + f + QStringLiteral(" AND ") + t + QStringLiteral(")"),
        QStringLiteral(")"),
        QStringLiteral("OR ("),
        QStringLiteral("((Intervall IS NULL) OR (NOT Intervall BETWEEN 1 AND 8))"),
        QStringLiteral("AND (Datum BETWEEN ") + f + QStringLiteral(" AND ") + t + QStringLiteral(")"),
        QStringLiteral("))"),
        QStringLiteral("AND (Gruppe_ID IN (") + JoinSQLLines(groups) + QStringLiteral("))"),
        QStringLiteral("ORDER BY Zeit"),
    });
}

// Same shape as the range query, with today as both ends for series rows. Single dates match
// within each row's own reminder span, and only rows with Status 0 and Erinnerung 1 are returned.
QString LiteralDueQuery(const QDate& today)
{
    const QString t = Quoted(DateToSQL(today));
    // The upper bound is computed per row with SQLite's DATE modifier: a row with Tage 3 matches
    // when its Datum lies from today to three days later, and Tage 0 means today only.
    const QString span = QStringLiteral(" AND DATE(") + t + QStringLiteral(",\"+\" || Tage || \" day\"))");
    return JoinSQLLines({
        QStringLiteral("SELECT * FROM tab_termine"),
        QStringLiteral("WHERE (("),
        QStringLiteral("("),
        QStringLiteral("(Intervall BETWEEN 1 AND 8)"),
        QStringLiteral("AND ((Datum <= ") + t + QStringLiteral(")"),
        QStringLiteral("AND ((EndDatum IS NULL) OR (EndDatum >= ") + t + QStringLiteral(")))"),
        QStringLiteral(")"),
        QStringLiteral("OR (Datum BETWEEN ") + t + span,
        QStringLiteral(")"),
        QStringLiteral("OR ("),
        QStringLiteral("((Intervall IS NULL) OR (NOT Intervall BETWEEN 1 AND 8))"),
        QStringLiteral("AND (Datum BETWEEN ") + t + span,
        QStringLiteral("))"),
        QStringLiteral("AND Status=0 AND Erinnerung=1"),
        QStringLiteral("ORDER BY Zeit"),
    });
}

// ---- whole processes

struct TCommand {
    // Used as the key of every result map, so labels must be unique or two commands' figures
    // merge.
    QString Label;
    QStringList Args; // program first
    TBenchHome Home;
};

// One command's figures. After RunInterleaved, the times are medians and ExitCode is the last
// nonzero code seen.
struct TProcessFigure {
    double Seconds = 0;
    double CpuSeconds = 0; // user + system time of the process
    long MaxRssKB = 0;
    int ExitCode = 0;
};

// Runs the command with the home's folders, output to /dev/null; wall time and peak memory.
TProcessFigure RunOnce(const TCommand& command)
{
    // argv points into the buffers held by args, so args is filled completely before any pointer
    // is taken and stays alive until the spawn.
    std::vector<QByteArray> args;
    for (const QString& a : command.Args)
        args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // The five variables are set here first, and copies of them from environ are skipped, so each
    // appears once with this value. Everything else is inherited.
    std::vector<QByteArray> env{"XDG_CONFIG_HOME=" + command.Home.Config.toLocal8Bit(),
                                "XDG_DOCUMENTS_DIR=" + command.Home.Docs.toLocal8Bit(),
                                "QT_QPA_PLATFORM=offscreen", "TZ=Europe/Berlin", "LC_ALL=C.UTF-8"};
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        if (!entry.startsWith("XDG_CONFIG_HOME=") && !entry.startsWith("XDG_DOCUMENTS_DIR=")
            && !entry.startsWith("QT_QPA_PLATFORM=") && !entry.startsWith("TZ=") && !entry.startsWith("LC_ALL="))
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout and stderr go to /dev/null, so writing output to a terminal is not part
    // of the time.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    TProcessFigure figure;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // posix_spawnp searches PATH, so a bare "sqlite3" is found. On failure the figure keeps zero
    // times and exit code -1.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        figure.ExitCode = -1;
        return figure;
    }
    int status = 0;
    rusage usage{};
    // wait4 blocks until this child ends and fills in the child's resource use. CPU time is user
    // plus system, e.g. 0.120 s plus 0.030 s gives 0.150 s.
    wait4(pid, &status, 0, &usage);
    figure.Seconds = Seconds(start);
    figure.CpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    // A child ended by a signal counts as exit code -1.
    figure.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    posix_spawn_file_actions_destroy(&actions);
    return figure;
}

// Takes a copy, so callers' vectors stay in run order. An odd count gives the middle value and an
// even count the mean of the two middle ones: {4,1,3,2} sorts to 1,2,3,4 and gives 2.5. An empty
// vector gives 0.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Peak memory of one run. The spawning process's own pages would count for a child started from it
// (its high-water mark survives the exec), so /usr/bin/time starts the command and reports it.
long MaxRssKB(TCommand command)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("rss"));
    // /usr/bin/time is put in front of the command and writes its %M figure into the file named by
    // -o.
    command.Args = QStringList{QStringLiteral("/usr/bin/time"), QStringLiteral("-f"), QStringLiteral("%M"),
                               QStringLiteral("-o"), out} + command.Args;
    RunOnce(command);
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Reads the last line, since time may write other lines before it. Returns -1 when the file is
    // missing; toLong gives 0 for text that is not a number.
    return f.readAll().trimmed().split('\n').last().toLong();
}

// Runs every command once per round and reduces each label's wall and CPU times to medians. Peak
// memory comes afterwards, from one extra run per command outside the timed rounds.
std::map<QString, TProcessFigure> RunInterleaved(const std::vector<TCommand>& commands, int rounds)
{
    std::map<QString, std::vector<double>> times;
    std::map<QString, std::vector<double>> cpu;
    std::map<QString, TProcessFigure> result;
    for (int r = 0; r < rounds; ++r) {
        // Each round starts with another command, so none always runs first or last.
        for (std::size_t k = 0; k < commands.size(); ++k) {
            // Round r starts at command r modulo the count: with three commands, round 1 runs 1,
            // 2, 0 and round 2 runs 2, 0, 1.
            const TCommand& c = commands[(k + std::size_t(r)) % commands.size()];
            const TProcessFigure f = RunOnce(c);
            times[c.Label].push_back(f.Seconds);
            cpu[c.Label].push_back(f.CpuSeconds);
            TProcessFigure& kept = result[c.Label];
            // Only nonzero codes are kept, so one failing round stays visible even when later
            // rounds succeed.
            if (f.ExitCode != 0)
                kept.ExitCode = f.ExitCode;
        }
    }
    for (auto& [label, figure] : result) {
        figure.Seconds = Median(times[label]);
        figure.CpuSeconds = Median(cpu[label]);
    }
    for (const TCommand& c : commands)
        result[c.Label].MaxRssKB = MaxRssKB(c);
    return result;
}

// Both labels must be in figures, since at() throws otherwise. The ratios divide by the baseline's
// medians, e.g. 30 ms against 120 ms prints 0.25 x.
void PrintProcess(const std::map<QString, TProcessFigure>& figures, const QString& label, const QString& baseline)
{
    const TProcessFigure& f = figures.at(label);
    std::printf("  %-44s %7.1f ms  %6.1f ms CPU  %6.1f MB", qPrintable(label), f.Seconds * 1e3, f.CpuSeconds * 1e3,
                f.MaxRssKB / 1024.0);
    if (!baseline.isEmpty()) {
        const TProcessFigure& b = figures.at(baseline);
        std::printf("   %.2f x (CPU %.2f x) %s", f.Seconds / b.Seconds, f.CpuSeconds / b.CpuSeconds,
                    qPrintable(baseline));
    }
    if (f.ExitCode != 0)
        std::printf("   (Exit-Code %d)", f.ExitCode);
    std::printf("\n");
}

// ---- in-process

double CpuNowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Medians of wall time and of this process's CPU time (which other load on the machine hits less).
struct TInFigure {
    double Wall = 0;
    double Cpu = 0;
};

// Same median rule as for processes. With an even repetition count, the figure is the mean of the
// two middle runs.
template <class Work> TInFigure MedianMs(int repetitions, Work work)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < repetitions; ++i) {
        const double cpuStart = CpuNowMs();
        QElapsedTimer timer;
        timer.start();
        work();
        wall.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(CpuNowMs() - cpuStart);
    }
    return {Median(wall), Median(cpu)};
}

void PrintIn(const TBenchHome& home, const char* what, const TInFigure& f, const QString& detail = {})
{
    std::printf("  %-44s %7.2f ms  %7.2f ms CPU  %s\n", qPrintable(home.Name + QStringLiteral(": ") + QString::fromUtf8(what)),
                f.Wall, f.Cpu, qPrintable(detail));
}

// Every figure is taken on one open database and one month range around kAgendaDay. The figures
// cover reading rows alone, loading entries without a series cache, loading with a cache kept
// across repetitions, two loads into a fresh cache, and a full reload into a sized calendar
// widget.
void InProcess(const TBenchHome& home, int repetitions)
{
    TSQLiteDatabase db(home.DatabaseFile());
    const TermKal::TDateRange range = TermKal::CalcDateRange(kAgendaDay, TermKal::kmMonat);

    TZelvoTerminKalender kalender;
    kalender.resize(900, 600);
    kalender.SetRegion(kRegion);
    kalender.SetDatum(kAgendaDay);
    std::size_t entries = 0;
    TSeriesCache series;
    // Clears the widget, adds each loaded entry and rebuilds. Entries is the widget's own count
    // afterwards, not the loader's.
    auto reload = [&] {
        kalender.ClearTermine();
        LoadKalenderEntries(db, range.First, range.Last, kGroups, kRegion, [&](const TermKal::TTerminData& e) {
            kalender.AddTermin(e.ID, e.Source, e.Datum, e.Zeit, e.GanzTag, e.Bezeichnung, e.Farbe, e.Intervall,
                               e.Erinnerung, e.Status);
        }, &series);
        kalender.UpdateTermine();
        // The old cells go as they do in the running program, with the next turn of its event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        entries = kalender.Termine().size();
    };
    std::size_t rows = 0;
    const TInFigure read = MedianMs(repetitions, [&] { rows = QueryRangeRows(db, range.First, range.Last, kGroups).size(); });
    const TInFigure query = MedianMs(repetitions, [&] {
        std::size_t n = 0;
        LoadKalenderEntries(db, range.First, range.Last, kGroups, kRegion, [&](const TermKal::TTerminData&) { ++n; });
    });
    // The series cache outlives this measurement and is reused by reload below, so the Fills()
    // count printed afterwards covers both.
    const TInFigure cached = MedianMs(repetitions, [&] {
        std::size_t n = 0;
        LoadKalenderEntries(db, range.First, range.Last, kGroups, kRegion, [&](const TermKal::TTerminData&) { ++n; },
                            &series);
    });
    // After a change the first reading goes through the query, the second reads the series.
    const TInFigure secondRead = MedianMs(repetitions, [&] {
        TSeriesCache fresh;
        std::size_t n = 0;
        for (int reading = 0; reading < 2; ++reading)
            LoadKalenderEntries(db, range.First, range.Last, kGroups, kRegion,
                                [&](const TermKal::TTerminData&) { ++n; }, &fresh);
    });
    // The reload passes the same series object, so it starts with whatever the cached measurement
    // left in it.
    const TInFigure month = MedianMs(repetitions, reload);
    TTerminItems items;
    const TInFigure heute = MedianMs(repetitions, [&] { LoadHeuteTermine(db, items, kAgendaDay, kRegion, kGroups); });
    PrintIn(home, "Monat: Zeilen lesen", read, QStringLiteral("%1 Zeilen").arg(rows));
    PrintIn(home, "Monat: Abfrage + Auffaltung", query);
    PrintIn(home, "Monat: Abfrage + Auffaltung, Serien im Speicher", cached,
            QStringLiteral("Serien %1-mal gelesen").arg(series.Fills()));
    PrintIn(home, "Monat nach einer Änderung: zweimal, das zweite Mal mit Lesen der Serien", secondRead);
    PrintIn(home, "Monat neu laden mit Tageszellen", month, QStringLiteral("%1 Einträge").arg(entries));
    PrintIn(home, "Heute-Liste", heute, QStringLiteral("%1 Einträge").arg(items.size()));
}

// The main window as the program starts it; first paint, then navigation steps.
void MainWindow(const TBenchHome& home, int steps)
{
    // Started before the database opens, so the first-paint figure includes opening the file and
    // creating the indexes.
    QElapsedTimer timer;
    timer.start();
    // These globals are set before the form is built and reset only after its block ends, so the
    // form is destroyed before the database goes.
    SQLiteDB = std::make_unique<TSQLiteDatabase>(home.DatabaseFile());
    CreateMissingTerminIndexes(*SQLiteDB);
    IniFileName = home.IniFile();
    // Fixes the calendar's now at 10:00 on kAgendaDay, independent of the real date; an empty
    // provider is set again at the end.
    SetKalenderNowProvider([] { return QDateTime(kAgendaDay, QTime(10, 0)); });
    double firstPaint = -1;
    {
        TForm_Kalender form;
        // Records the elapsed time of the first paint event reaching the calendar widget. It
        // returns false, so the paint itself still happens.
        struct TPaintWatch : QObject {
            QElapsedTimer* Timer;
            double* Ms;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint && *Ms < 0)
                    *Ms = Timer->nsecsElapsed() / 1e6;
                return false;
            }
        } watch;
        watch.Timer = &timer;
        watch.Ms = &firstPaint;
        form.TerminKalender()->installEventFilter(&watch);
        form.FormCreate();
        form.ShowForm();
        // Waits at most 10 s. Without a paint, firstPaint stays -1 and is printed as such.
        while (firstPaint < 0 && timer.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        std::printf("  %-44s %7.1f ms  (Öffnen der Datenbank bis zum ersten Zeichnen des Kalenders)\n",
                    qPrintable(home.Name + QStringLiteral(": erstes Zeichnen des Hauptfensters")), firstPaint);

        TZelvoTerminKalender* kalender = form.TerminKalender();
        std::vector<double> ms;
        int rebuilds = 0;
        // Even steps go one unit forward and odd steps back, so eight steps end on the starting
        // date. Only GotoDatum is timed. The processEvents before it drains pending work so it is
        // not counted, and the one after lets deferred rebuilds run so RebuildCount includes them.
        for (int i = 0; i < steps; ++i) {
            QApplication::processEvents();
            const int before = kalender->RebuildCount();
            QElapsedTimer step;
            step.start();
            form.GotoDatum(StepKalenderDatum(kalender->Datum(), kalender->KalenderMode(), i % 2 ? -1 : 1));
            ms.push_back(step.nsecsElapsed() / 1e6);
            QApplication::processEvents();
            rebuilds += kalender->RebuildCount() - before;
        }
        std::printf("  %-44s %7.2f ms  (%d Zellen-Neuaufbauten in %d Schritten)\n",
                    qPrintable(home.Name + QStringLiteral(": ein Monat vor/zurück (F4/F2)")), Median(ms), rebuilds,
                    steps);
        form.close();
    }
    SQLiteDB.reset();
    SetKalenderNowProvider({});
}

// ---- the check

QStringList Output(const TCommand& command)
{
    // Runs the command with the home's folders and an offscreen platform on top of the inherited
    // environment, and returns stdout split into lines.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), command.Home.Config);
    env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), command.Home.Docs);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(command.Args.first(), command.Args.mid(1));
    // Waits at most 60 s, then takes whatever stdout holds.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
}

// Returns the number of differing outputs.
int CompareAgendas(const QString& dizavove, const QString& reference, const QString& nudora, const TBenchHome& plain,
                   const TBenchHome& indexed)
{
    int months = 0;
    int lines = 0;
    int differences = 0;
    // From 2010-01-15 in steps of five months while the year is before 2030, this gives 48 dates,
    // the last being 2029-08-15.
    for (QDate d(2010, 1, 15); d.year() < 2030; d = d.addMonths(5)) {
        const QStringList args{QStringLiteral("--agenda"), QStringLiteral("--date"), d.toString(Qt::ISODate)};
        // Expected output comes from the reference binary when given, otherwise from dizavove
        // itself, always on the plain file; got comes from dizavove on the indexed file.
        const QStringList expected = Output({{}, QStringList{reference.isEmpty() ? dizavove : reference} + args, plain});
        const QStringList got = Output({{}, QStringList{dizavove} + args, indexed});
        ++months;
        lines += int(expected.size());
        if (got != expected) {
            ++differences;
            std::printf("  Agenda %s weicht ab (%lld gegen %lld Zeilen)\n", qPrintable(d.toString(Qt::ISODate)),
                        qlonglong(got.size()), qlonglong(expected.size()));
        }
    }
    // The reminder list is compared with the one nudora binary on both files; the reference binary
    // plays no part here.
    const QStringList duePlain = Output({{}, {nudora, QStringLiteral("--list")}, plain});
    const QStringList dueIndexed = Output({{}, {nudora, QStringLiteral("--list")}, indexed});
    if (duePlain != dueIndexed) {
        ++differences;
        std::printf("  Nudora --list weicht ab\n");
    }
    std::printf("  %d Monatsagenden (%d Zeilen) %s und die Erinnerungsliste (%lld Zeilen): %s\n", months, lines,
                reference.isEmpty() ? "ohne gegen mit Index" : "alter Stand ohne Index gegen neuen mit Index",
                qlonglong(duePlain.size()), differences == 0 ? "Zeile für Zeile gleich" : "UNTERSCHIEDE");
    return differences;
}

// The window's months with the series kept in memory against the range query, entry by entry.
int CompareKeptSeries(const TBenchHome& indexed)
{
    TSQLiteDatabase db(indexed.DatabaseFile());
    TSeriesCache series;
    int months = 0;
    int differences = 0;
    qint64 entries = 0;
    // One line per loaded entry, as ID|date|time. Passing nullptr loads without any series cache,
    // which serves as the expected result.
    auto texts = [&](TSeriesCache* cache, const TermKal::TDateRange& range) {
        QStringList lines;
        LoadKalenderEntries(db, range.First, range.Last, kGroups, kRegion, [&](const TermKal::TTerminData& e) {
            lines << e.ID + QLatin1Char('|') + e.Datum.toString(Qt::ISODate) + QLatin1Char('|') + e.Zeit.toString();
        }, cache);
        return lines;
    };
    for (QDate d(2010, 1, 15); d.year() < 2030; d = d.addMonths(5)) {
        const TermKal::TDateRange range = TermKal::CalcDateRange(d, TermKal::kmMonat);
        const QStringList expected = texts(nullptr, range);
        ++months;
        entries += expected.size();
        // The same series object serves all 48 months, so a month is checked against whatever
        // earlier months left in it.
        if (texts(&series, range) != expected) {
            ++differences;
            std::printf("  Monat %s mit Serien im Speicher weicht ab\n", qPrintable(d.toString(Qt::ISODate)));
        }
    }
    std::printf("  %d Monate des Fensters (%lld Einträge), Serien im Speicher gegen Abfrage: %s\n", months, entries,
                differences == 0 ? "Eintrag für Eintrag gleich" : "UNTERSCHIEDE");
    return differences;
}

// Flushed so the heading appears before the section's long work when stdout is buffered.
void Section(const char* title)
{
    std::printf("\n%s\n", title);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, since the platform plugin is chosen there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetFormatSettings();
    // Each message goes to stderr and is answered with mrOK.
    SetMessageHandler([](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
        std::fprintf(stderr, "Meldung: %s\n", qPrintable(text));
        return int(mrOK);
    });

    int rounds = 15;
    bool million = false;
    QString folder;
    QString reference;
    bool inProcessOnly = false;
    QString dizavove = QStringLiteral(DIZAVOVE_BINARY);
    QString nudora = QStringLiteral(NUDORA_BINARY);
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // Options that take a value need a following argument. Anything else, including such an
        // option at the end, prints the usage and exits with 2. A --rounds value of 0 or
        // non-numeric text becomes 1.
        if (args[i] == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--million"))
            million = true;
        else if (args[i] == QLatin1String("--folder") && i + 1 < args.size())
            folder = args[++i];
        else if (args[i] == QLatin1String("--reference") && i + 1 < args.size())
            reference = args[++i];
        else if (args[i] == QLatin1String("--in-process"))
            inProcessOnly = true;
        else {
            std::fprintf(stderr, "Aufruf: bench_scale [--rounds N] [--million] [--folder DIR] [--reference DIZAVOVE] [--in-process]\n");
            return 2;
        }
    }
    // The temporary folder is removed when main returns, so generated files survive only with
    // --folder, where PrepareFiles reuses them next time.
    QTemporaryDir temp;
    if (folder.isEmpty())
        folder = temp.path();
    QDir().mkpath(folder);

    // The real date, so the due query and the reminder list depend on the day of the run, unlike
    // the fixed agenda month.
    const QDate today = QDate::currentDate();
    const TermKal::TDateRange range = TermKal::CalcDateRange(kAgendaDay, TermKal::kmMonat);
    std::vector<int> counts{100000};
    if (million)
        counts.push_back(1000000);
    int differences = 0;
    for (int count : counts) {
        const auto [plain, indexed] = PrepareFiles(folder, count);
        const QString agendaDate = kAgendaDay.toString(Qt::ISODate);
        const QString rangeSQL = LiteralRangeQuery(range.First, range.Last);
        const QString dueSQL = LiteralDueQuery(today);
        // The list mixes programs, files and queries, so the rotation in RunInterleaved spreads
        // each across all positions in a round.
        const std::vector<TCommand> commands{
            {QStringLiteral("Dizavove --agenda, mit Index"), {dizavove, "--agenda", "--date", agendaDate}, indexed},
            {QStringLiteral("sqlite3 Bereichsabfrage, ohne Index"), {"sqlite3", plain.DatabaseFile(), rangeSQL}, plain},
            {QStringLiteral("Nudora --list, mit Index"), {nudora, "--list"}, indexed},
            {QStringLiteral("sqlite3 Erinnerungsabfrage, ohne Index"), {"sqlite3", plain.DatabaseFile(), dueSQL}, plain},
            {QStringLiteral("Dizavove --agenda, ohne Index"), {dizavove, "--agenda", "--date", agendaDate}, plain},
            {QStringLiteral("Nudora --list, ohne Index"), {nudora, "--list"}, plain},
            {QStringLiteral("sqlite3 Bereichsabfrage, mit Index"), {"sqlite3", indexed.DatabaseFile(), rangeSQL}, indexed},
            {QStringLiteral("sqlite3 Erinnerungsabfrage, mit Index"), {"sqlite3", indexed.DatabaseFile(), dueSQL}, indexed},
            {QStringLiteral("Dizavove --version (Programmstart allein)"), {dizavove, "--version"}, plain},
            {QStringLiteral("sqlite3 SELECT 1 (Programmstart allein)"), {"sqlite3", plain.DatabaseFile(), "SELECT 1"}, plain},
        };
        // With the default 15 rounds, the 100,000 file gets 15 repetitions and the million file
        // max(5, 7) = 7.
        const int repetitions = count >= 1000000 ? std::max(5, rounds / 2) : std::max(15, rounds);
        if (inProcessOnly) {
            // For a profiler: the window's work alone.
            InProcess(indexed, repetitions);
            MainWindow(indexed, 8);
            continue;
        }
        // With 15 rounds, the million file gets max(3, 5) = 5 process rounds.
        const int processRounds = count >= 1000000 ? std::max(3, rounds / 3) : rounds;
        std::printf("\n== %d Termine, Monat %s, heute %s, Medianwerte aus %d verschränkten Durchläufen ==\n", count,
                    qPrintable(agendaDate), qPrintable(today.toString(Qt::ISODate)), processRounds);
        Section("Ganze Prozesse (Zeit, CPU-Zeit, höchster Speicherbedarf):");
        const auto figures = RunInterleaved(commands, processRounds);
        const QString rangeBase = QStringLiteral("sqlite3 Bereichsabfrage, ohne Index");
        const QString dueBase = QStringLiteral("sqlite3 Erinnerungsabfrage, ohne Index");
        PrintProcess(figures, QStringLiteral("Dizavove --agenda, mit Index"), rangeBase);
        PrintProcess(figures, QStringLiteral("Dizavove --agenda, ohne Index"), rangeBase);
        PrintProcess(figures, rangeBase, {});
        PrintProcess(figures, QStringLiteral("sqlite3 Bereichsabfrage, mit Index"), rangeBase);
        PrintProcess(figures, QStringLiteral("Nudora --list, mit Index"), dueBase);
        PrintProcess(figures, QStringLiteral("Nudora --list, ohne Index"), dueBase);
        PrintProcess(figures, dueBase, {});
        PrintProcess(figures, QStringLiteral("sqlite3 Erinnerungsabfrage, mit Index"), dueBase);
        PrintProcess(figures, QStringLiteral("Dizavove --version (Programmstart allein)"), {});
        PrintProcess(figures, QStringLiteral("sqlite3 SELECT 1 (Programmstart allein)"), {});

        Section("Im Prozess (Median):");
        InProcess(indexed, repetitions);
        InProcess(plain, repetitions);
        MainWindow(indexed, 8);

        Section("Ergebnisse unverändert:");
        differences += CompareAgendas(dizavove, reference, nudora, plain, indexed);
        differences += CompareKeptSeries(indexed);
    }
    std::fflush(stdout);
    // Exits with 1 when any compared month or list differed; all process and timing figures leave
    // the exit code alone.
    return differences == 0 ? 0 : 1;
}
