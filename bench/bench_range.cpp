// Times the range query plus expansion for a month view (42 days) and for the today list on
// generated databases of 1,000, 10,000 and 100,000 appointments spread over 20 years, about a
// tenth of them series of every repetition code. Run: bench_range [repetitions] [folder to keep the files in]
// or bench_range [repetitions] <existing .dbs file>, which measures that file as it is (nothing written;
// handy under callgrind, where generating the files would take long).
#include "bench/BenchData.h"
#include "rules/HeuteTermine.h"
#include "rules/RangeQuery.h"
#include "rules/RangeRows.h"
#include "rules/RowDispatch.h"
#include "store/SQLUtils.h"
#include "store/Schema.h"
#include "store/SQLiteTable3.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

using BenchData::kGroups;

void Fill(TSQLiteDatabase& db, int count)
{
    BenchData::FillTermine(db, count);
}

struct TTiming {
    double WallMs;
    double CpuMs; // this process only, so other load on the machine counts less
};

double CpuNowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Medians of the timings.
TTiming Median(int repetitions, const std::function<void()>& work)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < repetitions; ++i) {
        const double cpuStart = CpuNowMs();
        const auto start = std::chrono::steady_clock::now();
        work();
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpu.push_back(CpuNowMs() - cpuStart);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

void Print(int count, const char* variant, const char* what, const TTiming& t, const QString& detail)
{
    std::printf("%7d  %-28s %-26s %8.2f ms wall %8.2f ms cpu   %s\n", count, variant, what, t.WallMs, t.CpuMs,
                detail.toLocal8Bit().constData());
}

void Measure(TSQLiteDatabase& db, int count, const char* variant, int repetitions)
{
    // A month in the middle of the span: June 2020, shown from the Monday before the 1st.
    const QDate first = QDate(2020, 6, 1).addDays(1 - QDate(2020, 6, 1).dayOfWeek());
    const QDate last = first.addDays(41);
    const QDate today(2020, 6, 17);
    const int region = 17;

    std::vector<TTerminRow> rows;
    const TTiming query = Median(repetitions, [&] { rows = QueryRangeRows(db, first, last, kGroups); });
    const TRangeQuery built = BuildRangeQuery(first, last, kGroups);
    TSQLiteTable table;
    const TTiming engine = Median(repetitions, [&] { table = db.GetTable(built.SQL, built.Params); });
    const TTiming counted = Median(repetitions, [&] {
        QString sql = built.SQL;
        sql.replace(QStringLiteral("SELECT *"), QStringLiteral("SELECT count(*)"));
        db.GetTable(sql, built.Params);
    });
    std::size_t entries = 0;
    const TTiming expansion = Median(repetitions, [&] {
        entries = 0;
        for (const TTerminRow& row : rows)
            ForEachEntry(row, first, last, region, [&](const QDate&, int) { ++entries; });
    });
    const TTiming month = Median(repetitions, [&] {
        for (const TTerminRow& row : QueryRangeRows(db, first, last, kGroups))
            ForEachEntry(row, first, last, region, [&](const QDate&, int) {});
    });
    TTerminItems items;
    const TTiming heute = Median(repetitions, [&] { LoadHeuteTermine(db, items, today, region, kGroups); });

    Print(count, variant, "month: count(*) only", counted, {});
    Print(count, variant, "month: GetTable", engine, {});
    Print(count, variant, "month: query", query, QStringLiteral("%1 rows").arg(rows.size()));
    Print(count, variant, "month: expansion", expansion, QStringLiteral("%1 entries").arg(entries));
    Print(count, variant, "month: query + expansion", month, {});
    Print(count, variant, "today list", heute, QStringLiteral("%1 items").arg(items.size()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTemporaryDir temp;
    // A given folder keeps the generated files for a look with other tools.
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path();
    if (!temp.isValid()) {
        std::fprintf(stderr, "Kein temporäres Verzeichnis\n");
        return 1;
    }
    try {
        if (QFileInfo(folder).isFile()) {
            TSQLiteDatabase db(folder);
            const TSQLiteTable count = db.GetTable(QStringLiteral("SELECT count(*) FROM tab_termine"));
            Measure(db, int(count.FieldAsInteger(0)), "file as is", repetitions);
            return 0;
        }
        for (int count : {1000, 10000, 100000}) {
            const QString file = folder + QStringLiteral("/bench%1.dbs").arg(count);
            QFile::remove(file);
            TSQLiteDatabase db(file);
            db.ExecSQL(CreateTableGruppenSQL());
            db.ExecSQL(CreateTableTermineSQL());
            Fill(db, count);
            Measure(db, count, "schema as is", repetitions);
            // What indexes would bring; older program versions tolerate extra indexes.
            db.ExecSQL(QStringLiteral("CREATE INDEX idx_termine_datum ON tab_termine (Datum)"));
            Measure(db, count, "+(Datum)", repetitions);
            // Covers the series test, so only the rows that pass it are read from the table.
            db.ExecSQL(QStringLiteral("CREATE INDEX idx_termine_serie ON tab_termine (Intervall, Datum, EndDatum)"));
            Measure(db, count, "+(Intervall,Datum,EndDatum)", repetitions);
        }
    } catch (const ESQLiteException& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
