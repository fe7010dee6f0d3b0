#include "note_file.h"

#include "codec.h"
#include "record_file.h"

namespace kavrix {

namespace {
NoteFileResult failed(const RecordFile& f) { return NoteFileResult::failure(f.errorString()); }
}  // namespace

NoteFileResult readNoteHeader(const QString& path, NoteRecord& header) {
    RecordFile f(path, RecordLength);
    if (!f.open()) return failed(f);
    header = unpackNoteRecord(f.read(1));
    return {};
}

NoteFileResult writeHeaderCount(const QString& path, qint16 lastRecord) {
    RecordFile f(path, RecordLength);
    if (!f.open()) return failed(f);
    QByteArray h = f.read(1);
    setRecordNumber(h, lastRecord);
    if (!f.write(1, h)) return failed(f);
    return {};
}

NoteFileResult writeStarterNote(const QString& path, const QByteArray& title,
                                const QByteArray& body) {
    RecordFile f(path, RecordLength);
    if (!f.open()) return failed(f);
    RecordBatch batch(f);
    QByteArray h = batch.read(1);
    setRecordNumber(h, 2);
    batch.write(1, h);
    QByteArray r = batch.read(2);
    setRecordNumber(r, 2);
    setTitleField(r, title);
    setBodyField(r, body);
    batch.write(2, r);
    if (!batch.commit()) return NoteFileResult::failure(batch.errorString());
    return {};
}

NoteFileResult writeBlankNote(const QString& path, qint16 record, const QByteArray& category) {
    RecordFile f(path, RecordLength);
    if (!f.open()) return failed(f);
    NoteRecord n;
    n.RecordNumber = record;
    n.Category = category;
    if (!f.write(record, packNoteRecord(n))) return failed(f);
    return {};
}

NoteFileResult saveNoteRecord(const QString& path, qint16 lastRecord, qint16 record,
                              const QByteArray* title, const QByteArray& body) {
    RecordFile f(path, RecordLength);
    if (!f.open()) return failed(f);
    RecordBatch batch(f);
    QByteArray h = batch.read(1);
    setRecordNumber(h, lastRecord);
    batch.write(1, h);
    QByteArray r = batch.read(record);
    setRecordNumber(r, record);
    if (title) setTitleField(r, *title);
    setBodyField(r, body);
    batch.write(record, r);
    if (!batch.commit()) return NoteFileResult::failure(batch.errorString());
    return {};
}

NoteFileResult deleteNoteRecord(const QString& path, qint16 lastRecord, qint16 d) {
    RecordFile f(path, RecordLength);
    if (!f.open()) return failed(f);
    RecordBatch batch(f);
    for (int i = d; i <= lastRecord; ++i) batch.write(i, f.read(i + 1));
    QByteArray h = batch.read(1);
    setRecordNumber(h, qint16(lastRecord - 1));
    batch.write(1, h);
    if (!batch.commit()) return NoteFileResult::failure(batch.errorString());
    return {};
}

}  // namespace kavrix
