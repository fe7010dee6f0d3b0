// kavrix-bench-search: the search over all notes of the largest note file, for a rare and a
// common word, each beside `grep -ci` over the same search texts exported to a plain file in
// the same run (one line per note, line breaks as blanks), as a ratio.
//
//   kavrix-bench-search [--file FILE] [--runs N] [--key KEY | --prepare]
//
// The note file and its attachment folders are made when missing. Each search is timed as the
// program runs it: a fresh reader of the attachment folders (each folder checked against the
// texts kept from the last search, and listed again only when changed), the caseless form of
// every note built and searched. The rare word is also searched with nothing kept, as the
// first search of a window does (every folder listed). The best of N runs is shown for both
// sides; the first search of the run is shown on its own. As in the program, the folding
// tables are built at start-up off the main thread; the time that takes is shown too.
// With --key, only the search for KEY is run, N times (for a profiler); with --prepare, only
// the file and its folders are made (for the whole-process benchmark of kavrix-cli search).

#include <sys/resource.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <limits>
#include <vector>

#include "bench_attachments.h"
#include "note_generator.h"
#include "search/attachment_texts.h"
#include "search/fold_tables.h"
#include "search/note_search.h"
#include "search/search_matcher.h"
#include "store/note_table.h"

using namespace kavrix;

namespace {

constexpr double GoalRatio = 1.0;
constexpr double GoalMs = 250;

double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

double threadCpuMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Processor time of the finished child processes (grep), user and system.
double childrenCpuMs() {
    rusage u{};
    ::getrusage(RUSAGE_CHILDREN, &u);
    const auto msOf = [](const timeval& t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return msOf(u.ru_utime) + msOf(u.ru_stime);
}

// The best wall-clock and processor times of several runs, in milliseconds. On a busy machine
// the processor time still shows the work itself.
// The median processor time is kept beside them.
struct Figure {
    double wall = std::numeric_limits<double>::max();
    double cpu = std::numeric_limits<double>::max();
    qint64 count = -1;
    std::vector<double> cpus;
    void keepBest(double w, double c) {
        wall = std::min(wall, w);
        cpu = std::min(cpu, c);
        cpus.push_back(c);
    }
    double medianCpu() const {
        std::vector<double> v = cpus;
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
};

// How a search meets the attachment folders.
enum class Folders {
    Kept,    // as kept by the searches before (each checked, none changed)
    Listed,  // nothing kept: each listed
};

Figure timeSearch(const NoteRows& table, const QString& noteFolder, const QByteArray& key, int runs,
                  Folders folders = Folders::Kept, double* first = nullptr) {
    Figure f;
    for (int i = 0; i < runs; ++i) {
        if (folders == Folders::Listed) AttachmentFolderTexts::forgetKept();
        QElapsedTimer t;
        const double cpu0 = threadCpuMs();
        t.start();
        AttachmentFolderTexts attachments(noteFolder);
        const FilterRows found =
            searchNoteTable(table, table.count(), SearchMatcher(key), &attachments);
        const double took = ms(t);
        if (i == 0 && first) *first = took;
        f.keepBest(took, threadCpuMs() - cpu0);
        f.count = found.count();
    }
    return f;
}

Figure timeGrep(const QString& textFile, const QByteArray& key, int runs) {
    Figure f;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A UTF-8 locale, so that grep ignores case beyond ASCII as the search does.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (int i = 0; i < runs; ++i) {
        QProcess grep;
        grep.setProcessEnvironment(env);
        QElapsedTimer t;
        const double cpu0 = childrenCpuMs();
        t.start();
        grep.start(QStringLiteral("grep"),
                   {QStringLiteral("-ci"), QStringLiteral("--"), QString::fromUtf8(key), textFile});
        if (!grep.waitForFinished(60000)) return {};
        f.keepBest(ms(t), childrenCpuMs() - cpu0);
        f.count = grep.readAllStandardOutput().trimmed().toLongLong();
    }
    return f;
}

// The search texts of all notes, one line per note.
bool exportTexts(const NoteRows& table, const QString& noteFolder, const QString& path,
                 qint64* bytes) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    AttachmentFolderTexts attachments(noteFolder);
    QByteArray line;
    *bytes = 0;
    for (const NoteRow& row : table.rows) {
        line.clear();
        appendSearchText(line, row, attachments.textsOf(row));
        for (char& c : line)
            if (c == '\r' || c == '\n') c = ' ';
        line += '\n';
        if (out.write(line) != line.size()) return false;
        *bytes += line.size();
    }
    return out.flush();
}

// Returns whether the goal is met by the processor times (the wall-clock times are printed
// beside them: on a quiet machine they agree). A row that is not judged is shown for
// comparison only.
bool printRow(const char* what, const QByteArray& key, const Figure& ours, const Figure& grep,
              bool judged = true) {
    const double ratio = ours.cpu / grep.cpu;
    const bool met = ratio <= GoalRatio && ours.cpu < GoalMs;
    const char* verdict = !judged ? "(shown only)" : met ? "goal met" : "GOAL MISSED";
    std::printf(
        "%-6s %-9s search %5lld notes %5.1f ms (median %5.1f, wall %5.1f)   grep -ci %5lld lines "
        "%5.1f ms (median %5.1f, wall %5.1f)   ratio %.2f (median %.2f, wall %.2f)  %s\n",
        what, key.constData(), ours.count, ours.cpu, ours.medianCpu(), ours.wall, grep.count,
        grep.cpu, grep.medianCpu(), grep.wall, ratio, ours.medianCpu() / grep.medianCpu(),
        ours.wall / grep.wall, verdict);
    return met || !judged;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // As the program does at start-up: the folding tables built on another thread.
    std::atomic<double> prepareMs{0};
    QThreadPool::globalInstance()->start([&prepareMs] {
        QElapsedTimer t;
        t.start();
        fold::prepareTables();
        prepareMs = ms(t);
    });
    QString path = QStringLiteral(KAVRIX_BENCH_FILE);
    int runs = 7;
    QByteArray onlyKey;
    bool prepareOnly = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--file") && i + 1 < args.size()) {
            path = args[++i];
        } else if (args[i] == QLatin1String("--runs") && i + 1 < args.size()) {
            runs = qMax(1, args[++i].toInt());
        } else if (args[i] == QLatin1String("--key") && i + 1 < args.size()) {
            onlyKey = args[++i].toUtf8();
        } else if (args[i] == QLatin1String("--prepare")) {
            prepareOnly = true;
        } else {
            std::fprintf(
                stderr,
                "usage: kavrix-bench-search [--file FILE] [--runs N] [--key KEY | --prepare]\n");
            return 1;
        }
    }
    QString error;
    if (!bench::isGeneratedNoteFile(path)) {
        std::printf("Generating %s ...\n", qPrintable(path));
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!bench::generateNoteFile(path, &error)) {
            std::fprintf(stderr, "kavrix-bench-search: %s\n", qPrintable(error));
            return 2;
        }
    }
    const QFileInfo info(path);
    const QString noteFolder = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
                               QStringLiteral(" Library/");
    const int folders = bench::makeBenchAttachments(path, noteFolder, &error);
    if (folders < 0) {
        std::fprintf(stderr, "kavrix-bench-search: %s\n", qPrintable(error));
        return 2;
    }
    if (prepareOnly) return 0;
    NoteRows table;
    if (!readNoteRows(path, bench::BenchNotes + 1, table, &error)) {
        std::fprintf(stderr, "kavrix-bench-search: %s\n", qPrintable(error));
        return 2;
    }
    SortNoteTable(table, 1, table.count());
    if (!onlyKey.isEmpty()) {
        QThreadPool::globalInstance()->waitForDone();
        const Figure f = timeSearch(table, noteFolder, onlyKey, runs);
        std::printf("search %s: %lld notes, %.1f ms (wall %.1f), best of %d runs\n",
                    onlyKey.constData(), f.count, f.cpu, f.wall, runs);
        return 0;
    }

    QTemporaryDir tmp;
    const QString textFile = tmp.path() + QStringLiteral("/search-texts.txt");
    qint64 textBytes = 0;
    if (!tmp.isValid() || !exportTexts(table, noteFolder, textFile, &textBytes)) {
        std::fprintf(stderr, "kavrix-bench-search: could not export the texts\n");
        return 2;
    }
    std::printf("%d notes, %d attachment folders (2 files, 3 links each), %.1f MB of search text\n",
                table.count(), folders, double(textBytes) / 1e6);
    std::printf("goal: within %.1fx of grep and under %.0f ms\n\n", GoalRatio, GoalMs);

    // The note file is loaded and the texts exported by now; in the program, a key is typed.
    QThreadPool::globalInstance()->waitForDone();
    double first = 0;
    const QByteArray rare(bench::RareWord), common("Garden");
    // The first search of the run: the export has kept the folders; as the program's first
    // search, it lists them.
    const Figure listedOurs = timeSearch(table, noteFolder, rare, runs, Folders::Listed, &first);
    const Figure rareOurs = timeSearch(table, noteFolder, rare, runs);
    const Figure rareGrep = timeGrep(textFile, rare, runs);
    const Figure commonOurs = timeSearch(table, noteFolder, common, runs);
    const Figure commonGrep = timeGrep(textFile, common, runs);
    // A key beyond ASCII takes the way that folds every note: shown for comparison.
    const QByteArray beyond("NA\xC3\x8FVE");
    const Figure beyondOurs = timeSearch(table, noteFolder, beyond, runs);
    const Figure beyondGrep = timeGrep(textFile, beyond, runs);
    std::printf("processor time, best (and median) of %d runs\n", runs);
    const bool met = printRow("rare", rare, rareOurs, rareGrep) &
                     printRow("common", common, commonOurs, commonGrep);
    printRow("beyond", beyond, beyondOurs, beyondGrep, false);
    // Every folder listed, as in the window's first search.
    printRow("listed", rare, listedOurs, rareGrep, false);
    std::printf("\nfolding tables built at start-up, off the main thread: %.1f ms\n",
                prepareMs.load());
    std::printf("first search of the run: %.1f ms (best of the run: %.1f ms)\n", first,
                listedOurs.wall);
    const bool agree = rareOurs.count == rareGrep.count && listedOurs.count == rareGrep.count &&
                       commonOurs.count == commonGrep.count && beyondOurs.count == beyondGrep.count;
    if (!agree) std::printf("the counts of the search and grep differ\n");
    return !agree ? 3 : met ? 0 : 4;
}
