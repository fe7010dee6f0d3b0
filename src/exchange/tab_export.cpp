/*
 * Writes note rows as tab-delimited lines through an OutputFile, which decides whether and how the
 * target may be written and drops any output that is never committed. Both entry points open the
 * output before writing a row. Both then share writeRows, which buffers lines and flushes them in
 * chunks of one megabyte.
 */
#include "tab_export.h"

#include "delimited_text.h"
#include "output_file.h"
#include "store/file_messages.h"
#include "store/work_control.h"

namespace kavrix {

namespace {
bool failed(const OutputFile& out, QString* error) {
    if (error) *error = out.errorString();
    return false;
}

bool stopped(QString* error) {
    if (error) *error = FileMessages::tr("The export was stopped.");
    return false;
}

// Only rows 1..min(count, table size) are written. Progress is reported, and a stop honoured, only
// at a chunk flush. Any early return leaves the output uncommitted, so the OutputFile destructor
// drops it.
bool writeRows(OutputFile& out, const NoteRows& table, int count, QString* error,
               WorkControl* control = nullptr) {
    QByteArray buffer;
    constexpr qsizetype Chunk = 1 << 20;
    buffer.reserve(Chunk + 2 * RecordLength);
    const int rows = qMin(count, table.count());
    for (int r = 1; r <= rows; ++r) {
        const NoteRow& row = table.row(r);
        appendDelimitedLine(buffer, row.Title, row.Body);
        if (buffer.size() >= Chunk) {
            if (control && !control->progress(r, rows)) return stopped(error);
            if (!out.write(buffer)) return failed(out, error);
            buffer.resize(0);  // keeps the capacity, unlike clear()
        }
    }
    // The last moment a stop leaves nothing: the output is committed next.
    if (stopRequested(control)) return stopped(error);
    if (!out.write(buffer) || !out.commit()) return failed(out, error);
    return true;
}
}  // namespace

bool ExportTabDelimited(const QString& target, const NoteRows& table, int count, QString* error,
                        const QString& noteFile, WorkControl* control) {
    OutputFile out(target, noteFile);
    if (!out.open()) return failed(out, error);
    return writeRows(out, table, count, error, control);
}

bool ExportNoteFile(const QString& path, int lastRecord, const QString& target, QString* error) {
    // The output is looked at (and refused) before the notes are read.
    OutputFile out(target, path);
    if (!out.open()) return failed(out, error);
    NoteRows table;
    if (!readNoteRows(path, lastRecord, table, error)) return false;
    // No WorkControl is passed here, so this export reports no progress and cannot be stopped.
    SortNoteTable(table, 1, table.count());
    return writeRows(out, table, table.count(), error);
}

}  // namespace kavrix
