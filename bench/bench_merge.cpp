// kavrix-bench-merge: the whole-file merge (kavrix-cli merge, File > Merge Conflict Copy…) of
// 1,000 notes into a file of 31,766 notes, and of 100 notes into 1,000, each beside a reference
// measured in the same run: writing a file of the target's size once and syncing it. Also the
// merge of 1,000 notes the target already holds (no commit: the comparison alone), and, for
// contrast, the merge pane's way of adding one chosen note (append, then the whole target read
// again, as the window does after each one).
//
//   kavrix-bench-merge [--file FILE] [--runs N]
//
// FILE is the load benchmark's note file (generated when missing); the targets and sources are
// cut from it into a scratch folder beside it. Minimum and median wall-clock time of N runs
// (default 5); every run merges into a fresh copy of the target.

#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "bench_support.h"
#include "exchange/file_merge.h"
#include "exchange/merge_source.h"
#include "note_generator.h"
#include "store/note_record.h"
#include "store/note_table.h"

using namespace kavrix;

namespace {

struct Figures {
    double min = 0, median = 0;
};

Figures summary(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

// Wall-clock milliseconds of `f`; with `cpu`, this thread's processor time too (on a busy
// machine it still shows the work itself).
double elapsedMs(const std::function<void()>& f, double* cpu = nullptr) {
    QElapsedTimer t;
    const double cpu0 = bench::threadCpuMs();
    t.start();
    f();
    if (cpu) *cpu = bench::threadCpuMs() - cpu0;
    return double(t.nsecsElapsed()) / 1e6;
}

[[noreturn]] void fail(const QString& why) {
    std::fprintf(stderr, "kavrix-bench-merge: %s\n", qPrintable(why));
    std::exit(2);
}

// A note file of `count` notes: records first .. first + count - 1 of `from`, with a header
// that counts them; with `title`, every note titled so (the notes then differ by body only).
void cutNotes(const QString& from, int first, int count, const QString& to,
              const QByteArray& title = {}) {
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("could not cut %1 from %2").arg(to, from));
    NoteRecord header;
    header.RecordNumber = qint16(count + 1);
    out.write(packNoteRecord(header));
    in.seek(qint64(first - 1) * RecordLength);
    for (int done = 0; done < count;) {
        const int n = std::min(256, count - done);
        QByteArray chunk = in.read(qint64(n) * RecordLength);
        if (!title.isEmpty() && chunk.size() == qint64(n) * RecordLength) {
            QByteArray retitled;
            for (int k = 0; k < n; ++k) {
                NoteRecord note =
                    unpackNoteRecord(chunk.mid(qint64(k) * RecordLength, RecordLength));
                note.Title = title;
                retitled += packNoteRecord(note);
            }
            chunk = retitled;
        }
        if (chunk.size() != qint64(n) * RecordLength || out.write(chunk) != chunk.size())
            fail(QStringLiteral("could not cut %1 from %2").arg(to, from));
        done += n;
    }
}

void copyFile(const QString& from, const QString& to) {
    QFile::remove(to);
    if (!QFile::copy(from, to)) fail(QStringLiteral("could not copy %1").arg(from));
}

void removeNoteFolderOf(const QString& notePath) {
    const QFileInfo fi(notePath);
    QDir(fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(" Library"))
        .removeRecursively();
}

// The reference: `bytes` written to a new file in large writes, then synced.
double writeAndSync(const QString& path, qint64 bytes) {
    QFile::remove(path);
    const double ms = elapsedMs([&] {
        if (!bench::writeBytes(path, bytes, true))
            fail(QStringLiteral("could not write %1").arg(path));
    });
    QFile::remove(path);
    return ms;
}

struct Case {
    const char* name;
    QString target, source;
    int added, present;
};

void runCase(const Case& c, const QString& dir, int runs) {
    const QString work = dir + QStringLiteral("/work.kvx");
    std::vector<double> merge, cpu, reference;
    for (int i = 0; i < runs; ++i) {
        copyFile(c.target, work);
        removeNoteFolderOf(work);
        FileMergeResult r;
        double processor = 0;
        merge.push_back(elapsedMs([&] { r = mergeNoteFiles(work, c.source); }, &processor));
        cpu.push_back(processor);
        if (!r.ok() || r.added != c.added || r.alreadyPresent != c.present)
            fail(QStringLiteral("%1: merged %2 (%3 added, %4 present): %5")
                     .arg(QLatin1String(c.name))
                     .arg(r.ok())
                     .arg(r.added)
                     .arg(r.alreadyPresent)
                     .arg(r.error));
        reference.push_back(
            writeAndSync(dir + QStringLiteral("/reference"), QFileInfo(c.target).size()));
    }
    QFile::remove(work);
    removeNoteFolderOf(work);
    const Figures m = summary(merge), p = summary(cpu), ref = summary(reference);
    std::printf(
        "%-44s min %7.1f ms  median %7.1f ms (cpu %6.1f) | write+fsync %4.0f MB: min "
        "%7.1f ms  median %7.1f ms  (merge/ref median %.2f)\n",
        c.name, m.min, m.median, p.median, double(QFileInfo(c.target).size()) / 1e6, ref.min,
        ref.median, m.median / ref.median);
}

// The merge pane's way: `notes` notes of the source appended one by one, the whole target read
// again after each (as the window does to show it).
void runPane(const QString& target, const QString& source, const QString& dir, int notes) {
    const QString work = dir + QStringLiteral("/pane.kvx");
    copyFile(target, work);
    MergeSource from;
    NoteRows sourceRows, held;
    QString error;
    if (!openMergeSource(source, from, &error) || !LoadSourceFile(from, sourceRows, &error))
        fail(error);
    qint16 last = qint16(QFileInfo(target).size() / RecordLength);
    const QString noteFolder = dir + QStringLiteral("/pane Library/");
    std::vector<double> each;
    for (int i = 0; i < notes && i < sourceRows.count(); ++i) {
        each.push_back(elapsedMs([&] {
            const AppendResult r =
                AppendSourceNote(work, noteFolder, last, {}, sourceRows.row(i + 1), from);
            if (!r.ok) fail(r.error);
            last = r.LastRecord;
            if (!readNoteRows(work, last, held, &error)) fail(error);
        }));
    }
    QFile::remove(work);
    removeNoteFolderOf(work);
    const Figures f = summary(each);
    std::printf("%-44s min %9.1f ms  median %9.1f ms   a note (x 1,000 notes: ~%.0f s)\n",
                "pane: one note appended, target read again", f.min, f.median,
                f.median * 1000 / 1e3);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString file = QStringLiteral(KAVRIX_BENCH_FILE);
    int runs = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--file") && i + 1 < args.size())
            file = args[++i];
        else if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else
            fail(QStringLiteral("usage: kavrix-bench-merge [--file FILE] [--runs N]"));
    }
    if (!bench::ensureNoteFile(file, "kavrix-bench-merge")) return 2;
    QTemporaryDir dir(QFileInfo(file).absolutePath() + QStringLiteral("/merge-bench-XXXXXX"));
    if (!dir.isValid()) fail(QStringLiteral("no scratch folder beside %1").arg(file));
    const QString d = dir.path();
    // Records 2 .. 31,767 are the large target; the last 1,000 records the notes to merge.
    constexpr int LargeTarget = bench::BenchNotes - 1000;
    cutNotes(file, 2, LargeTarget, d + QStringLiteral("/large.kvx"));
    cutNotes(file, 2 + LargeTarget, 1000, d + QStringLiteral("/new1000.kvx"));
    cutNotes(file, 2, 1000, d + QStringLiteral("/held1000.kvx"));
    cutNotes(file, 2, 1000, d + QStringLiteral("/small.kvx"));
    cutNotes(file, 2 + LargeTarget, 100, d + QStringLiteral("/new100.kvx"));
    cutNotes(file, 2, LargeTarget, d + QStringLiteral("/oneTitle.kvx"), "Note");
    cutNotes(file, 2 + LargeTarget, 1000, d + QStringLiteral("/oneTitle1000.kvx"), "Note");

    std::printf(
        "Merge, %d runs each (min, median); reference: one write + fsync of a file of "
        "the target's size\n",
        runs);
    runCase({"1,000 new notes into 31,766", d + "/large.kvx", d + "/new1000.kvx", 1000, 0}, d,
            runs);
    runCase({"1,000 held notes into 31,766 (none added)", d + "/large.kvx", d + "/held1000.kvx", 0,
             1000},
            d, runs);
    runCase({"1,000 new into 31,766, all titled alike", d + "/oneTitle.kvx",
             d + "/oneTitle1000.kvx", 1000, 0},
            d, runs);
    runCase({"100 new notes into 1,000", d + "/small.kvx", d + "/new100.kvx", 100, 0}, d, runs);
    runPane(d + "/large.kvx", d + "/new1000.kvx", d, std::max(3, runs));
    return 0;
}
