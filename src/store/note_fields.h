#pragma once
// The fields of note records read and written in place, for the code that does not decode whole
// records: one field of many records (the category and merge passes), the fields of records in
// a window read at once (the search), a field patched into a record in a batch (a category),
// and new records made straight into a buffer (the import of a new file).

#include <QByteArray>

#include "note_record.h"

namespace kavrix {

class RecordBatch;
class RecordFile;

enum class NoteField { Title, Body, Category, AttachFolder };

// The text of a field of the raw record `raw` (a short one reads as zeros past its end): decoded
// from the file's `encoding` and trimmed of fill; the attachment folder (stored unencoded) as it
// is.
QByteArray noteFieldText(const QByteArray& raw, NoteField field,
                         TextEncoding encoding = TextEncoding::Utf8);
// A field's bytes as a file of `encoding` stores `plain` (trimmed, cut to the field on a
// character boundary, encoded, blank-filled).
QByteArray storedNoteField(NoteField field, const QByteArray& plain,
                           TextEncoding encoding = TextEncoding::Utf8);
// Stages in `batch` a field's stored bytes (storedNoteField) for note record n; the rest of
// the record keeps its bytes.
void patchNoteField(RecordBatch& batch, int n, NoteField field, const QByteArray& stored);

// One field of a run of consecutive note records, read without the rest of them.
class NoteFieldRun {
  public:
    explicit NoteFieldRun(NoteField field) : field_(field) {}
    // Reads the field of records first .. first + count - 1 of the note file `f` (zeros past
    // its end); false on a read error (f.errorString() tells).
    bool read(RecordFile& f, int first, int count);
    int count() const { return count_; }
    // The field of the k-th record read (from 0): its text, as noteFieldText gives it.
    QByteArray text(int k, TextEncoding encoding = TextEncoding::Utf8) const;
    // The same field as stored (compare it with storedNoteField).
    QByteArray stored(int k) const;

  private:
    const char* at(int k) const;
    NoteField field_;
    QByteArray bytes_;
    int count_ = 0;
};

// The fields of one whole raw record (RecordLength bytes) read in place, such as a record of a
// window RecordFile::readWindow read.
class StoredNote {
  public:
    explicit StoredNote(const char* raw) : p_(raw) {}
    // Record k (from 0) of a window of records.
    static StoredNote inWindow(const QByteArray& window, int k) {
        return StoredNote(window.constData() + qint64(k) * RecordLength);
    }
    QByteArray text(NoteField field, TextEncoding encoding = TextEncoding::Utf8) const;
    // The same into `out`, a buffer that passes each note's text along: it keeps its room from
    // note to note, so a pass over many notes allocates only while it grows.
    void textInto(QByteArray& out, NoteField field, TextEncoding encoding) const;
    qint16 hasAttachFolder() const;
    NoteRecord record(TextEncoding encoding = TextEncoding::Utf8) const {
        return unpackNoteRecordAt(p_, encoding);
    }

  private:
    const char* p_;
};

// Whether `header` (the first RecordLength bytes of a file of `records` whole records) is what
// a note file's header looks like: a last-record number of 0..records, and the two fields the
// header does not use blank or zero, as every writer leaves them.
bool looksLikeNoteHeader(const QByteArray& header, qint64 records);

// Appends to `buffer` the record packNoteRecord makes of a new note (newNoteRecord) numbered
// `record` with the UTF-8 `title` and `body` in a UTF-8 file, built in place: every byte
// written once, with no record of its own to allocate, clear and copy.
void appendNewNoteRecord(QByteArray& buffer, qint16 record, const QByteArray& title,
                         const QByteArray& body);

}  // namespace kavrix
