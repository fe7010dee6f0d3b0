/*
 * Times the category writes of a note file against the least each write must do, on scratch copies
 * of the file. measureCategoryWrite measures a 1,000-note cut first, and the full copy only when
 * that succeeds. measureOne does its setup first: it reads the rows, builds one queue per run (or
 * seeds a one-category list for the rename), page-caches the file and resets the peak memory. It
 * then alternates a reference run with a measured run and prints their min and median, along with
 * the peak memory's growth against the file size. Each timed lambda's result is ANDed into one
 * shared ok flag.
 */
#include "bench_categories.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_support.h"
#include "categories/category_file.h"
#include "categories/note_categories.h"
#include "note_generator.h"
#include "store/note_record.h"
#include "store/note_table.h"

namespace kavrix::bench {

namespace {

double timeMs(const std::function<bool()>& f, bool* ok) {
    QElapsedTimer t;
    t.start();
    *ok = f() && *ok;
    return double(t.nsecsElapsed()) / 1e6;
}

bool syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    // close runs even when fsync fails, and both must succeed.
    return ::close(fd) == 0 && ok;
}

// The least a write of one note must do: its record written back in place, and synced.
bool rewriteRecord(const QString& path, int n) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    QByteArray rec(RecordLength, '\0');
    // Records are numbered from 1: record 1 starts at offset 0, and record 3 at 2 × RecordLength.
    const off_t at = off_t(n - 1) * RecordLength;
    // The record's own bytes are written back, so the file is unchanged. A short read or write
    // counts as failure, like a failed fdatasync.
    bool ok = ::pread(fd, rec.data(), size_t(rec.size()), at) == rec.size() &&
              ::pwrite(fd, rec.constData(), size_t(rec.size()), at) == rec.size() &&
              ::fdatasync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

const char* nameOf(CategoryWrite what) {
    switch (what) {
        case CategoryWrite::AssignAll:
            return "assigning a category to every note";
        case CategoryWrite::AssignOne:
            return "assigning a category to one note";
        case CategoryWrite::RenameAll:
            return "renaming a category that holds every note";
    }
    return "";
}

int measureOne(const QString& noteFile, int notes, const QString& work, CategoryWrite what,
               int runs) {
    // The file holds notes + 1 records: for 1,000 notes, last is 1001 and bytes is 1001 ×
    // RecordLength. qint16 caps this at 32,767 records.
    const qint16 last = qint16(notes + 1);
    const qint64 bytes = qint64(notes + 1) * RecordLength;
    const double fileMb = double(bytes) / (1024 * 1024);
    // Synced first, so that writing the copy still pending does not weigh on the runs.
    if (!syncFile(noteFile)) return 1;
    NoteRows rows;
    if (!readNoteRows(noteFile, last, rows, nullptr) || rows.count() != notes) {
        std::fprintf(stderr, "kavrix-bench: could not read %s\n", qPrintable(noteFile));
        return 1;
    }
    // Row notes / 2, for example row 500 of 1,000. AssignOne assigns it alone, and its reference
    // rewrites that same record.
    const NoteRow middle = rows.row(notes / 2);
    auto queueFor = [&](const QByteArray& name) {
        QList<CategoryAssignment> queue;
        if (what == CategoryWrite::AssignOne) {
            queue.append({middle.Record, middle.Title, name});
            return queue;
        }
        queue.reserve(rows.count());
        for (const NoteRow& r : rows.rows) queue.append({r.Record, r.Title, name});
        return queue;
    };
    // The rename starts from a list of one category that every note has.
    const QString list = work + QStringLiteral("/category.log");
    QByteArray current = "Everything";
    // Every note gets "Everything", which the list holds second after "All Records". That is why
    // changeCategory is given position 2.
    if (what == CategoryWrite::RenameAll) {
        QFile::remove(list);
        qint16 count = 0;
        if (!assignNoteCategories(noteFile, last, queueFor(current)) ||
            !appendCategory(list, "All Records", count) || !appendCategory(list, current, count)) {
            std::fprintf(stderr, "kavrix-bench: could not set up the rename\n");
            return 1;
        }
    }
    // What the window holds anyway: the queue of each run (every run gives another name, so
    // that every note changes each time).
    std::vector<QList<CategoryAssignment>> queues;
    // Built before timing, so building the queues is not counted. The rename needs no queue.
    for (int i = 0; i < runs && what != CategoryWrite::RenameAll; ++i)
        queues.push_back(queueFor("Bench " + QByteArray::number(i)));
    // The rows are dropped so their memory is freed before the peak is reset.
    rows = NoteRows();
    readWhole(noteFile);  // page-cached for every run alike
    ::malloc_trim(0);     // what the setup freed is not counted
    resetPeakMemory();
    const double before = statusMb("VmHWM:");
    const QString written = work + QStringLiteral("/write-once");
    Samples reference, measured;
    bool ok = true;
    // Interleaved, so that a busy disk weighs on the reference and the write alike.
    for (int i = 0; i < runs && ok; ++i) {
        if (what == CategoryWrite::AssignOne) {
            reference.ms.push_back(
                timeMs([&] { return rewriteRecord(noteFile, middle.Record); }, &ok));
        } else {
            // The reference writes the whole file's size, synced, to a new file that is removed
            // after each run.
            reference.ms.push_back(timeMs([&] { return writeBytes(written, bytes, true); }, &ok));
            QFile::remove(written);
        }
        const QByteArray name = "Bench " + QByteArray::number(i);
        if (what == CategoryWrite::RenameAll) {
            measured.ms.push_back(timeMs(
                [&] {
                    const CategoryChange c =
                        changeCategory(list, 2, current, &name, noteFile, last);
                    if (!c.Done) std::fprintf(stderr, "kavrix-bench: %s\n", qPrintable(c.error));
                    // A rename counts only if every note is reported changed.
                    return c.Done && c.Notes.size() == notes;
                },
                &ok));
            // The next rename starts from the name the file now holds.
            current = name;
        } else {
            // Queue i carries the name "Bench i", so every note changes each run.
            const QList<CategoryAssignment>& queue = queues[size_t(i)];
            QList<qint16> done;
            measured.ms.push_back(timeMs(
                [&] {
                    const NoteFileResult r = assignNoteCategories(noteFile, last, queue, &done);
                    if (!r) std::fprintf(stderr, "kavrix-bench: %s\n", qPrintable(r.error));
                    // Every queued assignment must come back as done.
                    return r && done.size() == queue.size();
                },
                &ok));
        }
    }
    const double peak = statusMb("VmHWM:");
    // The list is removed whether or not the runs succeeded.
    QFile::remove(list);
    if (!ok) {
        std::fprintf(stderr, "kavrix-bench: %s failed\n", nameOf(what));
        return 1;
    }
    std::printf("kavrix-bench: %s, %d notes, %.1f MB; wall ms, min and median of %d runs\n",
                nameOf(what), notes, fileMb, runs);
    std::printf("  %-44s %9s %9s\n", "", "min", "median");
    if (what == CategoryWrite::AssignOne) {
        row("one record written in place + sync (reference)", reference);
        row("assignNoteCategories, one note", measured, &reference);
    } else {
        row("one write + sync of the file (reference)", reference);
        row(what == CategoryWrite::AssignAll ? "assignNoteCategories, every note"
                                             : "changeCategory, every note",
            measured, &reference, 1.5);
    }
    std::printf("  %-44s %9.1f MB\n", "peak resident memory before it", before);
    std::printf("  %-44s %9.1f MB = %.2fx the file\n", "peak resident memory during it", peak,
                peak / fileMb);
    // For a 10 MB file, the peak may grow by at most 5 MB for the goal to be met.
    std::printf("  %-44s %9.1f MB = %.2fx the file (goal <= 0.5x: %s)\n",
                "growth of the peak during it", peak - before, (peak - before) / fileMb,
                peak - before <= 0.5 * fileMb ? "met" : "MISSED");
    return 0;
}

}  // namespace

int measureCategoryWrite(const QString& benchFile, CategoryWrite what) {
    // Scratch copies beside the benchmark's file, removed at the end.
    const QString work = QFileInfo(benchFile).absolutePath() + QStringLiteral("/category-bench");
    QDir(work).removeRecursively();
    if (!QDir().mkpath(work)) return 1;
    const QString small = work + QStringLiteral("/small.kvx");
    const QString large = work + QStringLiteral("/large.kvx");
    int status = 1;
    // 7 runs on the small file. The large file gets 7 for AssignOne and 5 for the whole-file
    // writes.
    if (cutNoteFile(benchFile, small, 1000)) status = measureOne(small, 1000, work, what, 7);
    QFile::remove(small);
    // The full file is copied and measured only when the small one succeeded, so status reports
    // the first failure.
    if (status == 0) {
        status = QFile::copy(benchFile, large)
                     ? measureOne(large, BenchNotes, work, what,
                                  what == CategoryWrite::AssignOne ? 7 : 5)
                     : 1;
    }
    QDir(work).removeRecursively();
    return status;
}

}  // namespace kavrix::bench
