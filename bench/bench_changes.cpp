// kavrix-bench-changes: the single-note changes of the window's note document (saving a changed
// title or body, adding a note, Undo Delete, taking in a note appended by the merge pane), each
// beside the least such a change must do, measured in the same run: one record written in
// place and synced. At 1,000 and at 32,766 notes: a change that costs its own bytes costs
// the same at both.
//
//   kavrix-bench-changes [--file FILE] [--runs N]
//
// FILE is the benchmark's note file (made when missing); the changes are made on copies of it
// (the 1,000-note file is its first 1,000 notes; the large one leaves room for the notes the
// runs add) in a scratch folder beside it, removed at the
// end.

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <vector>

#include "app/document/category_commands.h"
#include "app/document/note_document.h"
#include "bench_support.h"
#include "note_generator.h"
#include "store/note_file.h"
#include "store/note_record.h"

using namespace kavrix;
using bench::row;
using bench::Samples;
using bench::timeMs;

namespace {

[[noreturn]] void fail(const QString& why) {
    std::fprintf(stderr, "kavrix-bench-changes: %s\n", qPrintable(why));
    std::exit(2);
}

// The reference: one record of `path` written in place and synced, as the least a change of
// one note can do and still be on disk.
double writeOneRecord(const QString& path, qint16 record) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) fail(QStringLiteral("could not open %1").arg(path));
    QByteArray raw(RecordLength, '\0');
    const off_t at = off_t(record - 1) * RecordLength;
    const double ms = timeMs([&] {
        if (::pread(fd, raw.data(), size_t(raw.size()), at) != raw.size() ||
            ::pwrite(fd, raw.constData(), size_t(raw.size()), at) != raw.size() || ::fsync(fd))
            fail(QStringLiteral("could not write a record of %1").arg(path));
    });
    ::close(fd);
    return ms;
}

void copyFile(const QString& from, const QString& to) {
    QFile::remove(to);
    if (!QFile::copy(from, to)) fail(QStringLiteral("could not copy %1").arg(from));
    // On disk first, so that writing the copy does not weigh on what is measured.
    if (const int fd = ::open(QFile::encodeName(to).constData(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

int measure(const QString& noteFile, int notes, const QString& work, int runs) {
    const QString path = work + QStringLiteral("/changes.kvx");
    copyFile(noteFile, path);
    // The reference writes into a copy of its own: the document would take a write into its
    // file for a change made outside, and read the file again.
    const QString referenceFile = work + QStringLiteral("/reference.kvx");
    copyFile(noteFile, referenceFile);
    QDir().mkpath(work + QStringLiteral("/changes Library"));
    NoteDocument doc;
    if (doc.OpenNoteFile(path, QStringLiteral("changes.kvx")) != NoteDocument::OpenResult::Loaded)
        fail(QStringLiteral("could not open %1").arg(path));
    // The category trees follow the list as in the window (notes whose category the list
    // does not name are marked).
    CategoryCommands categories(&doc);
    categories.LoadCategoryTree();
    Samples reference, title, body, add, saveAdded, undo, appended;
    for (int i = 0; i < runs; ++i) {
        // Interleaved, so that a busy disk weighs on the reference and the changes alike.
        reference.ms.push_back(writeOneRecord(referenceFile, qint16(2 + i)));
        // A note in the middle of the list gets a new title, which moves it in the list.
        doc.pickFullListEntry(doc.NoteTable().count() / 2);
        doc.setNoteDirty();
        const QByteArray newTitle = "Changed title " + QByteArray::number(i);
        title.ms.push_back(
            timeMs([&] { doc.SaveNote(QString::fromUtf8(newTitle), {}, true, false); }));
        doc.pickFullListEntry(doc.NoteTable().count() / 3);
        doc.setNoteDirty();
        body.ms.push_back(timeMs([&] { doc.SaveNote({}, QStringLiteral("A new body"), false); }));
        add.ms.push_back(timeMs([&] { doc.AddNote(); }));
        doc.setNoteDirty();
        saveAdded.ms.push_back(timeMs(
            [&] { doc.SaveNote(QStringLiteral("Added note"), QStringLiteral("text"), true); }));
        // Undo Delete: the note deleted last comes back as a new record.
        doc.pickFullListEntry(0);
        doc.DeleteNote();
        undo.ms.push_back(timeMs([&] { doc.UndoDelete(); }));
        // The merge pane appends a note behind the document's back, then tells it.
        QByteArray raw;
        readNoteRecordBytes(path, 2, raw);
        const qint16 last = doc.LastRecord();
        FileIdentity guard = doc.seenIdentity();
        if (!appendNoteRecord(path, last, raw, &guard)) fail(QStringLiteral("append failed"));
        appended.ms.push_back(timeMs([&] { doc.notesAppended(qint16(last + 1)); }));
    }
    if (doc.NoteTable().count() != notes + 2 * runs)
        fail(QStringLiteral("%1 notes listed, expected %2")
                 .arg(doc.NoteTable().count())
                 .arg(notes + 2 * runs));
    std::printf(
        "kavrix-bench-changes: %d notes; %d runs, ms (min, median, median against the "
        "reference)\n",
        notes, runs);
    row("write one record + fsync (reference)", reference);
    row("save a changed title", title, &reference, 2);
    row("save a changed body", body, &reference, 2);
    row("add a note", add, &reference, 2);
    row("save the added note", saveAdded, &reference, 2);
    row("Undo Delete", undo, &reference, 2);
    row("take in a note the merge pane appended", appended, &reference, 2);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString path = QStringLiteral(KAVRIX_BENCH_FILE);
    int runs = 9;
    if (!bench::readFileAndRuns(argc, argv, "kavrix-bench-changes", path, runs)) return 1;
    if (!bench::ensureNoteFile(path, "kavrix-bench-changes")) return 2;
    const QString work = path + QStringLiteral(".changes");
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    const QString small = work + QStringLiteral("/small.kvx");
    if (!bench::cutNoteFile(path, small, 1000)) fail(QStringLiteral("could not cut %1").arg(path));
    // The full file can take no further note: the large one leaves room for those the runs add.
    const int largeNotes = bench::BenchNotes - 2 * runs - 1;
    const QString large = work + QStringLiteral("/large.kvx");
    if (!bench::cutNoteFile(path, large, largeNotes))
        fail(QStringLiteral("could not cut %1").arg(path));
    int status = measure(small, 1000, work, runs);
    if (status == 0) status = measure(large, largeNotes, work, runs);
    QDir(work).removeRecursively();
    return status;
}
