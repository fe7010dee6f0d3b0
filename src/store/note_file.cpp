#include "note_file.h"

#include "codec.h"
#include "file_messages.h"
#include "record_file.h"

namespace kavrix {

namespace {
NoteFileResult failed(const RecordFile& f) {
    NoteFileResult r = NoteFileResult::failure(f.errorString());
    r.changedOutside = f.changedOutside();
    return r;
}
NoteFileResult failed(const RecordFile& f, const RecordBatch& batch) {
    NoteFileResult r = NoteFileResult::failure(batch.errorString());
    r.changedOutside = f.changedOutside();
    return r;
}
// Opens for writing under the caller's guard.
bool openGuarded(RecordFile& f, const FileIdentity* guard) {
    if (!f.open()) return false;
    if (guard) f.expectIdentity(*guard);
    return true;
}
// The write landed: the guard takes the file's new identity.
NoteFileResult written(const RecordFile& f, FileIdentity* guard) {
    if (guard) *guard = f.identity();
    return {};
}
}  // namespace

NoteFileResult readNoteHeader(const QString& path, NoteRecord& header, bool readOnly,
                              FileIdentity* seen) {
    RecordFile f(path, RecordLength);
    QByteArray raw;
    if (!(readOnly ? f.openReadOnly() : f.open()) || !f.readRecord(1, raw)) return failed(f);
    header = unpackNoteRecord(raw);
    if (seen) *seen = f.identity();
    return {};
}

NoteFileResult writeHeaderCount(const QString& path, qint16 lastRecord, FileIdentity* guard) {
    RecordFile f(path, RecordLength);
    QByteArray h;
    if (!openGuarded(f, guard) || !f.readRecord(1, h)) return failed(f);
    // The records the count names are made first (as the zero records they read as): a header
    // that counts records the file does not hold is what damage looks like.
    if (lastRecord > 1 && f.fileSize() < qint64(lastRecord) * RecordLength &&
        !f.write(lastRecord, QByteArray(RecordLength, '\0')))
        return failed(f);
    if (guard) f.expectIdentity(f.identity());  // this write's own change
    setRecordNumber(h, lastRecord);
    if (!f.write(1, h)) return failed(f);
    return written(f, guard);
}

NoteFileResult readHeaderPassword(const QString& path, HeaderPassword& password,
                                  FileIdentity* seen) {
    NoteRecord header;
    if (auto r = readNoteHeader(path, header, true, seen); !r) return r;
    password = {header.Title, header.Body};
    return {};
}

NoteFileResult writeHeaderPassword(const QString& path, const QByteArray& storedPassword,
                                   const QByteArray& reminder, FileIdentity* guard) {
    RecordFile f(path, RecordLength);
    QByteArray h;
    if (!openGuarded(f, guard) || !f.readRecord(1, h)) return failed(f);
    setTitleField(h, storedPassword);
    setBodyField(h, reminder);
    RecordBatch batch(f);
    batch.write(1, h);
    if (!batch.commit()) return failed(f, batch);
    return written(f, guard);
}

NoteFileResult writeStarterNote(const QString& path, const QByteArray& title,
                                const QByteArray& body, FileIdentity* guard) {
    RecordFile f(path, RecordLength);
    QByteArray h, r;
    if (!openGuarded(f, guard) || !f.readRecord(1, h) || !f.readRecord(2, r)) return failed(f);
    RecordBatch batch(f);
    setRecordNumber(h, 2);
    batch.write(1, h);
    setRecordNumber(r, 2);
    setTitleField(r, title);
    setBodyField(r, body);
    batch.write(2, r);
    if (!batch.commit()) return failed(f, batch);
    return written(f, guard);
}

NoteFileResult writeBlankNote(const QString& path, qint16 record, const QByteArray& category,
                              FileIdentity* guard) {
    if (record < 2)
        return NoteFileResult::failure(FileMessages::tr("Not a note record: %1").arg(record));
    RecordFile f(path, RecordLength);
    if (!openGuarded(f, guard)) return failed(f);
    NoteRecord n;
    n.RecordNumber = record;
    n.Category = category;
    if (!f.write(record, packNoteRecord(n))) return failed(f);
    return written(f, guard);
}

NoteFileResult saveNoteRecord(const QString& path, qint16 lastRecord, qint16 record,
                              const QByteArray* title, const QByteArray* body,
                              FileIdentity* guard) {
    return saveNoteFields(path, lastRecord, record, title, body, nullptr, guard);
}

NoteFileResult saveNoteFields(const QString& path, qint16 lastRecord, qint16 record,
                              const QByteArray* title, const QByteArray* body,
                              const QByteArray* category, FileIdentity* guard) {
    if (record < 2)
        return NoteFileResult::failure(FileMessages::tr("Not a note record: %1").arg(record));
    RecordFile f(path, RecordLength);
    QByteArray h, r;
    if (!openGuarded(f, guard) || !f.readRecord(1, h) || !f.readRecord(record, r)) return failed(f);
    RecordBatch batch(f);
    setRecordNumber(h, lastRecord);
    batch.write(1, h);
    setRecordNumber(r, record);
    if (title) setTitleField(r, *title);
    if (body) setBodyField(r, *body);
    if (category) setCategoryField(r, *category);
    batch.write(record, r);
    if (!batch.commit()) return failed(f, batch);
    return written(f, guard);
}

NoteFileResult deleteNoteRecord(const QString& path, qint16 lastRecord, qint16 d,
                                FileIdentity* guard) {
    if (d < 2 || d > lastRecord)
        return NoteFileResult::failure(
            FileMessages::tr("Can not delete record %1 of a file whose last record is %2")
                .arg(d)
                .arg(lastRecord));
    RecordFile f(path, RecordLength);
    QByteArray h;
    if (!openGuarded(f, guard) || !f.readRecord(1, h)) return failed(f);
    // Records d+1..lastRecord+1 move down by one, streamed through the journal: a file of the
    // largest size is never held in memory.
    RecordBatch batch(f);
    batch.shiftDown(d, lastRecord);
    setRecordNumber(h, qint16(lastRecord - 1));
    batch.write(1, h);
    if (!batch.commit()) return failed(f, batch);
    return written(f, guard);
}

NoteFileResult readNoteRecordBytes(const QString& path, qint16 record, QByteArray& raw) {
    if (record < 2)
        return NoteFileResult::failure(FileMessages::tr("Not a note record: %1").arg(record));
    RecordFile f(path, RecordLength);
    if (!f.open() || !f.readRecord(record, raw)) return failed(f);
    raw = raw.leftJustified(RecordLength, '\0', true);
    return {};
}

NoteFileResult appendNoteRecord(const QString& path, qint16 lastRecord, const QByteArray& raw,
                                FileIdentity* guard) {
    if (lastRecord < 1 || lastRecord >= MaxLastRecord)
        return NoteFileResult::failure(
            FileMessages::tr("No room for another note after record %1").arg(lastRecord));
    const qint16 record = qint16(lastRecord + 1);
    RecordFile f(path, RecordLength);
    QByteArray h;
    if (!openGuarded(f, guard) || !f.readRecord(1, h)) return failed(f);
    RecordBatch batch(f);
    QByteArray r = raw.leftJustified(RecordLength, '\0', true);
    setRecordNumber(r, record);
    batch.write(record, r);
    setRecordNumber(h, record);
    batch.write(1, h);
    if (!batch.commit()) return failed(f, batch);
    return written(f, guard);
}

}  // namespace kavrix
