/*
 * Each operation opens the note file by path as a RecordFile of RecordLength-byte records: record
 * 1 is the header, whose record number holds the last note record, and notes start at record 2.
 * Changes to several records go through a RecordBatch so they commit together, while
 * writeBlankNote and writeHeaderCount write straight to the file. An optional FileIdentity guard
 * is handed to the file as the identity it should expect, and after a successful write takes the
 * file's new identity, so guarded calls can follow one another. Text the encoding cannot hold is
 * refused before the file is opened.
 */
#include "note_file.h"

#include "codec.h"
#include "file_messages.h"
#include "note_layout.h"
#include "record_file.h"

namespace kavrix {

namespace {
NoteFileResult failed(const RecordFile& f) {
    NoteFileResult r = NoteFileResult::failure(f.errorString());
    r.changedOutside = f.changedOutside();
    return r;
}
// A failed commit: the message comes from the batch, the outside-change flag still from the file.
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
// The file's encoding can not hold these characters: nothing is written.
NoteFileResult notHeld(const QString& missing) {
    NoteFileResult r = NoteFileResult::failure(
        FileMessages::tr("The note file stores single-byte text, which can not hold: %1")
            .arg(missing));
    // notHeld carries the characters themselves, apart from the translated message.
    r.notHeld = missing;
    return r;
}
// The write landed: the guard takes the file's new identity.
NoteFileResult written(const RecordFile& f, FileIdentity* guard) {
    // The next guarded call then expects the file as this write left it.
    if (guard) *guard = f.identity();
    return {};
}
}  // namespace

NoteFileResult readNoteHeader(const QString& path, NoteRecord& header, bool readOnly,
                              FileIdentity* seen) {
    RecordFile f(path, RecordLength);
    QByteArray raw;
    if (!(readOnly ? f.openReadOnly() : f.open()) || !f.readRecord(1, raw)) return failed(f);
    // The password and its reminder are read before the notes decide the file's encoding: a
    // header written on the format's home platform shows by texts that are not UTF-8.
    raw = raw.leftJustified(RecordLength, '\0', true);
    // Only when both title and body are valid UTF-8 is the header decoded as UTF-8; either one
    // failing means Windows-1252.
    const bool utf8 = textFieldIsUtf8(raw.constData() + noteoff::Title, TitleWidth) &&
                      textFieldIsUtf8(raw.constData() + noteoff::Body, BodyWidth);
    header = unpackNoteRecord(raw, utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252);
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
    // The zero record changed the file's identity; expecting the current one keeps the header
    // write from treating that change as made outside.
    if (guard) f.expectIdentity(f.identity());  // this write's own change
    setRecordNumber(h, lastRecord);
    if (!f.write(1, h)) return failed(f);
    return written(f, guard);
}

NoteFileResult readHeaderPassword(const QString& path, HeaderPassword& password,
                                  FileIdentity* seen) {
    NoteRecord header;
    if (auto r = readNoteHeader(path, header, true, seen); !r) return r;
    // The header keeps the password in its title field and the reminder in its body field.
    password = {header.Title, header.Body};
    return {};
}

NoteFileResult writeHeaderPassword(const QString& path, const QByteArray& storedPassword,
                                   const QByteArray& reminder, FileIdentity* guard,
                                   TextEncoding encoding) {
    // Both texts are checked and their missing characters merged, so one message names all of
    // them.
    QString missing = charactersNotHeld(storedPassword, encoding);
    addCharactersNotHeld(missing, charactersNotHeld(reminder, encoding));
    if (!missing.isEmpty()) return notHeld(missing);
    RecordFile f(path, RecordLength);
    QByteArray h;
    if (!openGuarded(f, guard) || !f.readRecord(1, h)) return failed(f);
    setTitleField(h, storedPassword, encoding);
    setBodyField(h, reminder, encoding);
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
    // Header and record 2 go in one batch: the last record becomes 2, so the file holds this one
    // note.
    setRecordNumber(h, 2);
    batch.write(1, h);
    setRecordNumber(r, 2);
    setTitleField(r, title);
    setBodyField(r, body);
    // A note of its own: a fresh trailer, whatever record 2 held before.
    const NoteTrailer trailer = freshNoteTrailer();
    r.replace(noteoff::Unused, TrailerWidth, QByteArray(trailer.data(), TrailerWidth));
    batch.write(2, r);
    if (!batch.commit()) return failed(f, batch);
    return written(f, guard);
}

NoteFileResult writeBlankNote(const QString& path, qint16 record, const QByteArray& category,
                              FileIdentity* guard, TextEncoding encoding) {
    if (record < 2)
        return NoteFileResult::failure(FileMessages::tr("Not a note record: %1").arg(record));
    if (const QString missing = charactersNotHeld(category, encoding); !missing.isEmpty())
        return notHeld(missing);
    RecordFile f(path, RecordLength);
    if (!openGuarded(f, guard)) return failed(f);
    NoteRecord n = newNoteRecord();
    n.RecordNumber = record;
    n.Category = category;
    // One record is written straight to the file, without a batch; the header's count is not
    // changed here.
    if (!f.write(record, packNoteRecord(n, encoding))) return failed(f);
    return written(f, guard);
}

NoteFileResult saveNoteRecord(const QString& path, qint16 lastRecord, qint16 record,
                              const QByteArray* title, const QByteArray* body, FileIdentity* guard,
                              TextEncoding encoding) {
    return saveNoteFields(path, lastRecord, record, title, body, nullptr, guard, encoding);
}

NoteFileResult saveNoteFields(const QString& path, qint16 lastRecord, qint16 record,
                              const QByteArray* title, const QByteArray* body,
                              const QByteArray* category, FileIdentity* guard,
                              TextEncoding encoding) {
    if (record < 2)
        return NoteFileResult::failure(FileMessages::tr("Not a note record: %1").arg(record));
    QString missing;
    // A null pointer leaves that field as the record holds it; all given texts are checked first,
    // so nothing is written when any cannot be held.
    for (const QByteArray* text : {title, body, category})
        if (text) addCharactersNotHeld(missing, charactersNotHeld(*text, encoding));
    if (!missing.isEmpty()) return notHeld(missing);
    RecordFile f(path, RecordLength);
    QByteArray h, r;
    if (!openGuarded(f, guard) || !f.readRecord(1, h) || !f.readRecord(record, r)) return failed(f);
    RecordBatch batch(f);
    // The header count and the record share one batch, so they commit together.
    setRecordNumber(h, lastRecord);
    batch.write(1, h);
    setRecordNumber(r, record);
    if (title) setTitleField(r, *title, encoding);
    if (body) setBodyField(r, *body, encoding);
    if (category) setCategoryField(r, *category, encoding);
    batch.write(record, r);
    if (!batch.commit()) return failed(f, batch);
    return written(f, guard);
}

NoteFileResult convertNoteFileToUtf8(const QString& path, qint16 lastRecord, TextEncoding from,
                                     FileIdentity* guard, QList<qint16>* tooLong) {
    RecordFile f(path, RecordLength);
    if (!openGuarded(f, guard)) return failed(f);
    // Every record goes through the batch (spilled to a scratch file past a few megabytes): the
    // file is the old one or the new one after a crash, never a mixture of encodings.
    RecordBatch batch(f);
    QList<qint16> refused;
    QByteArray raw;
    // Clamped to 1..MaxLastRecord: a count of 0 or less still converts the header, and a count
    // past the limit stops at MaxLastRecord.
    const int last = qBound(1, int(lastRecord), MaxLastRecord);
    for (int n = 1; n <= last; ++n) {
        if (!f.readRecord(n, raw)) return failed(f);
        QByteArray converted = raw;
        if (!reencodeNoteTexts(converted, from, TextEncoding::Utf8, n == 1)) {
            // The loop goes on after a refusal, so every record that does not fit is listed, and
            // nothing is committed.
            refused << qint16(n);
            continue;
        }
        // Only records whose bytes the conversion changed, compared with the record padded to
        // RecordLength, are staged.
        if (converted != raw.leftJustified(RecordLength, '\0', true)) batch.write(n, converted);
    }
    if (tooLong) *tooLong = refused;
    if (!refused.isEmpty())
        return NoteFileResult::failure(FileMessages::tr(
            "%n notes would no longer fit their fields in UTF-8.", nullptr, int(refused.size())));
    // Nothing changed: no commit, and the guard still takes the identity.
    if (batch.isEmpty()) return written(f, guard);
    if (!batch.commit()) return failed(f, batch);
    return written(f, guard);
}

NoteFileResult deleteNoteRecord(const QString& path, qint16 lastRecord, qint16 d,
                                FileIdentity* guard) {
    // Record 1 is the header and nothing lies past lastRecord, so d must be in 2..lastRecord.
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
    // Example: lastRecord 5, d 3: records 4..6 move to 3..5, and the header then says 4.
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
    // Opened with open(), not openReadOnly, and with no guard; the record is padded or cut to
    // RecordLength.
    if (!f.open() || !f.readRecord(record, raw)) return failed(f);
    raw = raw.leftJustified(RecordLength, '\0', true);
    return {};
}

NoteFileResult appendNoteRecord(const QString& path, qint16 lastRecord, const QByteArray& raw,
                                FileIdentity* guard) {
    // The new number lastRecord + 1 must not pass MaxLastRecord: lastRecord MaxLastRecord - 1
    // gives the last allowed record.
    if (lastRecord < 1 || lastRecord >= MaxLastRecord)
        return NoteFileResult::failure(
            FileMessages::tr("No room for another note after record %1").arg(lastRecord));
    const qint16 record = qint16(lastRecord + 1);
    RecordFile f(path, RecordLength);
    QByteArray h;
    if (!openGuarded(f, guard) || !f.readRecord(1, h)) return failed(f);
    RecordBatch batch(f);
    // The given bytes are padded or cut to one record, and their record number is replaced by the
    // new one.
    QByteArray r = raw.leftJustified(RecordLength, '\0', true);
    setRecordNumber(r, record);
    batch.write(record, r);
    // The header's last record becomes the new note in the same batch, so count and note commit
    // together.
    setRecordNumber(h, record);
    batch.write(1, h);
    if (!batch.commit()) return failed(f, batch);
    return written(f, guard);
}

}  // namespace kavrix
