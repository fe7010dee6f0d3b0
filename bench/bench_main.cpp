// kavrix-bench: loading, sorting and listing the largest note file, each figure beside a
// reference measured in the same run (reading the file once), and the peak resident memory
// beside the file's size.
//
//   kavrix-bench [--file FILE] [--delete | --rename | --assign-all | --assign-one | --rename-all]
//
// The file is generated when it is missing. With --delete it measures instead deleting the
// first note of a copy of the file; with --rename, the open window taking in the rename of a
// category that holds every note. --assign-all, --assign-one and --rename-all measure the
// category writes of the note file itself (bench_categories.h).

#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <vector>

#include "app/document/note_document.h"
#include "app/panes/title_list_model.h"
#include "bench_categories.h"
#include "bench_support.h"
#include "note_generator.h"
#include "sort_adversary.h"
#include "store/note_file.h"
#include "store/note_table.h"

using namespace kavrix;

namespace {
constexpr int Repeats = 7;
constexpr int ScreenRows = 40;  // rows of the note list a window shows at once

// Wall-clock and this thread's processor time of one run, in milliseconds. On a busy machine
// the processor time still shows the work itself.
struct Time {
    double wall = std::numeric_limits<double>::max();
    double cpu = std::numeric_limits<double>::max();
    void keepBest(const Time& t) {
        wall = std::min(wall, t.wall);
        cpu = std::min(cpu, t.cpu);
    }
};

Time timeOnce(const std::function<void()>& f) {
    QElapsedTimer t;
    const double cpu0 = bench::threadCpuMs();
    t.start();
    f();
    return {double(t.nsecsElapsed()) / 1e6, bench::threadCpuMs() - cpu0};
}

using bench::resetPeakMemory;
using bench::statusMb;

void header() {
    std::printf("  %-36s %10s %10s   %s\n", "", "wall ms", "cpu ms", "cpu time against");
}

void row(const char* what, const Time& t, const QString& beside = {}) {
    std::printf("  %-36s %10.1f %10.1f   %s\n", what, t.wall, t.cpu, qPrintable(beside));
}

QString ratio(double value, double reference, const char* of, double goal) {
    const double r = value / reference;
    QString s = QStringLiteral("%1x %2").arg(r, 0, 'f', 2).arg(QString::fromLatin1(of));
    if (goal > 0)
        s += QStringLiteral("  (goal <= %1x: %2)").arg(goal).arg(r <= goal ? "met" : "MISSED");
    return s;
}

int measureLoad(const QString& path, double fileMb) {
    bench::readWhole(path);  // the file in the page cache for every measurement alike
    quint64 sink = 0;
    NoteRows table;
    TitleListModel model([&table] { return table.count(); },
                         [&table](int r) { return table.row(r).Title; });
    Time raw, first, reload, sort, list, total;
    // Interleaved, so that a busy machine weighs on the reference and the rest alike.
    for (int i = 0; i < Repeats; ++i) {
        raw.keepBest(timeOnce([&] { sink += bench::readWhole(path); }));
        // Opening a file: a table of its own.
        {
            NoteRows fresh;
            first.keepBest(
                timeOnce([&] { readNoteRows(path, bench::BenchNotes + 1, fresh, nullptr); }));
        }
        // Reloading it, as every save that changes a title does: the table is refilled.
        const Time l = timeOnce([&] { readNoteRows(path, bench::BenchNotes + 1, table, nullptr); });
        const Time s = timeOnce([&] { SortNoteTable(table, 1, table.count()); });
        const Time m = timeOnce([&] {
            model.reset(table.count());
            for (int r = 0; r < ScreenRows && r < model.rowCount(); ++r)
                sink += quint64(model.data(model.index(r), Qt::DisplayRole).toString().size());
        });
        reload.keepBest(l);
        sort.keepBest(s);
        list.keepBest(m);
        total.keepBest({l.wall + s.wall + m.wall, l.cpu + s.cpu + m.cpu});
    }
    if (table.count() != bench::BenchNotes) {
        std::fprintf(stderr, "kavrix-bench: loaded %d notes, expected %d\n", table.count(),
                     bench::BenchNotes);
        return 1;
    }
    const double peak = statusMb("VmHWM:");
    // The worst case of the sort: titles made to defeat its pivot.
    const NoteRows adversary = bench::adversaryTable(bench::BenchNotes);
    Time worst;
    for (int i = 0; i < Repeats; ++i) {
        NoteRows t = adversary;
        worst.keepBest(timeOnce([&] { SortNoteTable(t, 1, t.count()); }));
    }

    std::printf("kavrix-bench: %d notes, %.1f MB, page-cached; best of %d runs (checksum %llu)\n",
                table.count(), fileMb, Repeats, static_cast<unsigned long long>(sink % 10));
    header();
    row("raw read of the file (reference)", raw);
    row("readNoteRows, first load", first, ratio(first.cpu, raw.cpu, "raw read", 0));
    row("readNoteRows, reload", reload, ratio(reload.cpu, raw.cpu, "raw read", 0));
    row("SortNoteTable", sort, ratio(sort.cpu, raw.cpu, "raw read", 0));
    row("SortNoteTable, titles against its pivot", worst, ratio(worst.cpu, raw.cpu, "raw read", 0));
    row("list model: reset + first screenful", list, ratio(list.cpu, raw.cpu, "raw read", 0));
    const Time opened{first.wall + sort.wall + list.wall, first.cpu + sort.cpu + list.cpu};
    row("open: first load + sort + list", opened, ratio(opened.cpu, raw.cpu, "raw read", 2));
    row("reload: load + sort + list", total, ratio(total.cpu, raw.cpu, "raw read", 2));
    std::printf("  %-36s %10.1f MB = %s\n", "peak resident memory (VmHWM)", peak,
                qPrintable(ratio(peak, fileMb, "file size", 1.5)));
    return 0;
}

int measureDelete(const QString& path, double fileMb) {
    const QString copy = path + QStringLiteral(".delete-copy");
    QFile::remove(copy);
    if (!QFile::copy(path, copy)) {
        std::fprintf(stderr, "kavrix-bench: could not copy %s\n", qPrintable(path));
        return 1;
    }
    // The copy on disk first, so that its writing does not weigh on what is measured.
    if (const int fd = ::open(QFile::encodeName(copy).constData(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    const qint64 bytes = QFile(copy).size();
    bench::readWhole(copy);
    quint64 sink = 0;
    constexpr int DeleteRepeats = 3;  // each one writes the whole file: a few are enough
    Time raw, once, del;
    for (int i = 0; i < Repeats; ++i)
        raw.keepBest(timeOnce([&] { sink += bench::readWhole(copy); }));
    resetPeakMemory();
    const double before = statusMb("VmHWM:");
    NoteFileResult r;
    // Interleaved, so that a busy disk weighs on the reference and the delete alike. Each
    // delete takes the first note of what is left.
    for (int i = 0; i < DeleteRepeats && r; ++i) {
        // The least a delete of the first note must do: every record after it moves.
        const QString written = copy + QStringLiteral(".write-once");
        once.keepBest(timeOnce([&] { bench::writeBytes(written, bytes, true); }));
        QFile::remove(written);
        del.keepBest(
            timeOnce([&] { r = deleteNoteRecord(copy, qint16(bench::BenchNotes + 1 - i), 2); }));
    }
    const double peak = statusMb("VmHWM:");
    QFile::remove(copy);
    if (!r) {
        std::fprintf(stderr, "kavrix-bench: delete failed: %s\n", qPrintable(r.error));
        return 1;
    }
    std::printf(
        "kavrix-bench: deleting the first of %d notes, %.1f MB; best of %d runs "
        "(checksum %llu)\n",
        bench::BenchNotes, fileMb, DeleteRepeats, static_cast<unsigned long long>(sink % 10));
    header();
    row("raw read of the file (reference)", raw);
    row("write the same bytes once + sync", once, ratio(once.cpu, raw.cpu, "raw read", 0));
    row("deleteNoteRecord, synced", del, ratio(del.cpu, raw.cpu, "raw read", 0));
    std::printf("  %-36s %10s %10s   %s\n", "delete against writing once", "", "",
                qPrintable(ratio(del.wall, once.wall, "write + sync (wall)", 2)));
    std::printf("  %-36s %10.1f MB\n", "peak resident memory before it", before);
    std::printf("  %-36s %10.1f MB = %s\n", "peak resident memory during it", peak,
                qPrintable(ratio(peak, fileMb, "file size", 0)));
    return 0;
}

// The category cells of the open file after a category holding every note was renamed.
int measureRename(const QString& path, double fileMb) {
    NoteDocument doc;
    if (doc.OpenNoteFile(path, QStringLiteral("bench"), true) != NoteDocument::OpenResult::Loaded) {
        std::fprintf(stderr, "kavrix-bench: could not open %s\n", qPrintable(path));
        return 1;
    }
    QList<qint16> all;
    for (const NoteRow& r : doc.NoteTable().rows) all.append(r.Record);
    quint64 sink = 0;
    Time raw, pass, rename;
    for (int i = 0; i < Repeats; ++i) {
        raw.keepBest(timeOnce([&] { sink += bench::readWhole(path); }));
        // The least any rename does: one pass over the table.
        pass.keepBest(timeOnce([&] {
            for (const NoteRow& r : doc.NoteTable().rows) sink += quint64(r.Category.size());
        }));
        const QByteArray name = "Renamed " + QByteArray::number(i);
        rename.keepBest(timeOnce([&] { doc.setCategoryCells(all, name); }));
    }
    std::printf("kavrix-bench: renaming a category of all %d notes, %.1f MB (checksum %llu)\n",
                int(all.size()), fileMb, static_cast<unsigned long long>(sink % 10));
    header();
    row("raw read of the file (reference)", raw);
    row("one pass over the table", pass, ratio(pass.cpu, raw.cpu, "raw read", 0));
    row("setCategoryCells, every note", rename, ratio(rename.cpu, raw.cpu, "raw read", 0.1));
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    QString path = QStringLiteral(KAVRIX_BENCH_FILE);
    QCoreApplication app(argc, argv);
    bool del = false, rename = false;
    int categoryWrite = -1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--file" && i + 1 < argc) {
            path = QString::fromLocal8Bit(argv[++i]);
        } else if (a == "--delete") {
            del = true;
        } else if (a == "--rename") {
            rename = true;
        } else if (a == "--assign-all") {
            categoryWrite = int(bench::CategoryWrite::AssignAll);
        } else if (a == "--assign-one") {
            categoryWrite = int(bench::CategoryWrite::AssignOne);
        } else if (a == "--rename-all") {
            categoryWrite = int(bench::CategoryWrite::RenameAll);
        } else {
            std::fprintf(stderr,
                         "Usage: kavrix-bench [--file FILE] [--delete | --rename | --assign-all | "
                         "--assign-one | --rename-all]\n");
            return 1;
        }
    }
    if (!bench::ensureNoteFile(path, "kavrix-bench")) return 2;
    if (categoryWrite >= 0)
        return bench::measureCategoryWrite(path, bench::CategoryWrite(categoryWrite));
    const double fileMb = double(QFile(path).size()) / (1024 * 1024);
    if (rename) return measureRename(path, fileMb);
    return del ? measureDelete(path, fileMb) : measureLoad(path, fileMb);
}
