// kavrix-bench-exchange: the tab-delimited export and import, each beside the least any program
// doing the same must do, measured in the same run, at 1,000 and at 32,766 notes.
//
//   kavrix-bench-exchange [--file FILE] [--runs N]
//
// Export (ExportNoteFile, as kavrix-cli export and the window's export run it) is set beside
// reading the note file and writing the text's bytes to a new file (as `cat` and a redirection
// would), and beside the same with the fsync the output rule adds. Import (reading the text,
// parseDelimitedText, createImportedNoteFile, as kavrix-cli import runs it) is set beside one
// write + fsync of the note file it makes. FILE is the benchmark's note file (made when
// missing); the 1,000-note file is its first 1,000 notes. Everything else is written in a
// scratch folder beside FILE and removed at the end.

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_support.h"
#include "exchange/delimited_text.h"
#include "exchange/rich_text.h"
#include "exchange/tab_export.h"
#include "exchange/tab_import.h"
#include "note_generator.h"
#include "store/note_record.h"
#include "store/note_table.h"

using namespace kavrix;

namespace {

using bench::cutNoteFile;
using bench::Samples;
using bench::timeMs;

using bench::row;

int measure(const QString& noteFile, int notes, const QString& work, int runs) {
    const QString text = work + QStringLiteral("/export.txt");
    const QString copy = work + QStringLiteral("/copy");
    const qint64 noteBytes = qint64(notes + 1) * RecordLength;
    bench::readWhole(noteFile);  // page-cached for every run alike
    QString error;
    if (!ExportNoteFile(noteFile, notes + 1, text, &error)) {
        std::fprintf(stderr, "kavrix-bench-exchange: export failed: %s\n", qPrintable(error));
        return 1;
    }
    const qint64 textBytes = QFile(text).size();
    quint64 sink = 0;
    Samples exportRef, exportRefSync, exportRun, loadRun, importRef, importRun, parseRun;
    // Interleaved, so that a busy machine or disk weighs on the references and the rest alike.
    for (int i = 0; i < runs; ++i) {
        exportRef.ms.push_back(timeMs([&] {
            sink += bench::readWhole(noteFile);
            bench::writeBytes(copy, textBytes, false);
        }));
        QFile::remove(copy);
        exportRefSync.ms.push_back(timeMs([&] {
            sink += bench::readWhole(noteFile);
            bench::writeBytes(copy, textBytes, true);
        }));
        QFile::remove(copy);
        // A new file, as for the references (replacing one would add dropping the old one).
        QFile::remove(text);
        exportRun.ms.push_back(timeMs([&] { ExportNoteFile(noteFile, notes + 1, text, nullptr); }));
        // The notes alone, without the text: what reading and sorting cost of the export.
        loadRun.ms.push_back(timeMs([&] {
            NoteRows table;
            readNoteRows(noteFile, notes + 1, table, nullptr);
            SortNoteTable(table, 1, table.count());
            sink += quint64(table.count());
        }));

        importRef.ms.push_back(timeMs([&] { bench::writeBytes(copy, noteBytes, true); }));
        QFile::remove(copy);
        const QString name = QStringLiteral("imported%1").arg(i);
        ImportResult r;
        importRun.ms.push_back(timeMs([&] {
            QFile in(text);
            if (!in.open(QIODevice::ReadOnly)) return;
            const DelimitedNotes parsed = parseDelimitedText(importFileText(in.readAll()));
            r = createImportedNoteFile(work + QLatin1Char('/'), name, parsed);
        }));
        if (!r.ok() || r.LastRecord != notes + 1) {
            std::fprintf(stderr, "kavrix-bench-exchange: import failed: %s\n", qPrintable(r.error));
            return 1;
        }
        QFile::remove(work + QLatin1Char('/') + name + QStringLiteral(".kvx"));
        for (const QString& d : QDir(work).entryList({name + QLatin1Char('*')}, QDir::Dirs))
            QDir(work + QLatin1Char('/') + d).removeRecursively();
        // The text alone, without the files: what the parse costs of the import.
        QFile in(text);
        if (in.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = in.readAll();
            parseRun.ms.push_back(
                timeMs([&] { sink += parseDelimitedText(importFileText(bytes)).notes.size(); }));
        }
    }
    std::printf(
        "kavrix-bench-exchange: %d notes (note file %.1f MB, text %.1f MB), %d runs "
        "(checksum %llu)\n",
        notes, double(noteBytes) / (1 << 20), double(textBytes) / (1 << 20), runs,
        static_cast<unsigned long long>(sink % 10));
    std::printf("  %-44s %9s %9s   %s\n", "", "min ms", "median ms", "median against");
    row("read note file + write the text (reference)", exportRef);
    row("the same + fsync", exportRefSync, &exportRef);
    row("ExportNoteFile (synced, renamed)", exportRun, &exportRef, 1.5);
    row("  of which readNoteRows + SortNoteTable", loadRun, &exportRef);
    row("write + fsync of the note file (reference)", importRef);
    row("import: read, parse, createImportedNoteFile", importRun, &importRef, 1.5);
    row("  of which parseDelimitedText", parseRun, &importRef);
    QFile::remove(text);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString path = QStringLiteral(KAVRIX_BENCH_FILE);
    int runs = 5;
    if (!bench::readFileAndRuns(argc, argv, "kavrix-bench-exchange", path, runs)) return 1;
    if (!bench::ensureNoteFile(path, "kavrix-bench-exchange")) return 2;
    const QString work = path + QStringLiteral(".exchange-work");
    QDir(work).removeRecursively();
    if (!QDir().mkpath(work)) {
        std::fprintf(stderr, "kavrix-bench-exchange: could not make %s\n", qPrintable(work));
        return 2;
    }
    const QString small = work + QStringLiteral("/small.kvx");
    int status = 1;
    if (cutNoteFile(path, small, 1000)) {
        status = measure(small, 1000, work, runs);
        if (status == 0) status = measure(path, bench::BenchNotes, work, runs);
    } else {
        std::fprintf(stderr, "kavrix-bench-exchange: could not cut %s\n", qPrintable(path));
    }
    QDir(work).removeRecursively();
    return status;
}
