/*
 * Reads and writes single fields of note records straight in their raw bytes, finding each field
 * through placeOf, which gives its offset and width in the record. Text fields pass through the
 * codec in the file's encoding, while the attachment folder is kept unencoded and handled as plain
 * bytes. NoteFieldRun holds one field of many records packed back to back, StoredNote reads the
 * fields of one whole record in a window, and appendNewNoteRecord builds a UTF-8 record in place.
 */
#include "note_fields.h"

#include <algorithm>
#include <cstring>

#include "codec.h"
#include "note_layout.h"
#include "record_file.h"

namespace kavrix {

namespace {

struct FieldPlace {
    int offset, width;
};

// AttachFolder leaves the switch and takes the final return, which also serves any value outside
// the four listed, so every call gets a place.
constexpr FieldPlace placeOf(NoteField field) {
    switch (field) {
        case NoteField::Title:
            return {noteoff::Title, TitleWidth};
        case NoteField::Body:
            return {noteoff::Body, BodyWidth};
        case NoteField::Category:
            return {noteoff::Category, CategoryWidth};
        case NoteField::AttachFolder:
            break;
    }
    return {noteoff::AttachFolder, AttachFolderWidth};
}

// The text of a field whose stored bytes start at `data`.
QByteArray fieldText(const char* data, NoteField field, TextEncoding encoding) {
    const FieldPlace f = placeOf(field);
    // The attachment folder has no codec applied, so it is read as plain bytes whatever the file's
    // encoding.
    if (field == NoteField::AttachFolder) return readPlainField(data, f.width);
    return readTextField(data, f.width, encoding);
}

}  // namespace

QByteArray noteFieldText(const QByteArray& raw, NoteField field, TextEncoding encoding) {
    const FieldPlace f = placeOf(field);
    if (raw.size() >= f.offset + f.width)
        return fieldText(raw.constData() + f.offset, field, encoding);
    // A record too short for the field: its tail from the field's offset is padded with zeros to
    // the full width, so the reader stays inside the data. With 10 raw bytes, offset 8 and width
    // 20, two bytes are kept and 18 zeros added; a raw shorter than the offset gives all zeros.
    QByteArray stored = raw.mid(f.offset);
    stored.append(f.width - stored.size(), '\0');
    return fieldText(stored.constData(), field, encoding);
}

QByteArray storedNoteField(NoteField field, const QByteArray& plain, TextEncoding encoding) {
    const FieldPlace f = placeOf(field);
    // The buffer starts uninitialized, so the field writers must cover all width bytes.
    QByteArray stored(f.width, Qt::Uninitialized);
    if (field == NoteField::AttachFolder)
        writePlainField(stored.data(), f.width, plain);
    else
        writeTextField(stored.data(), f.width, plain, encoding);
    return stored;
}

void patchNoteField(RecordBatch& batch, int n, NoteField field, const QByteArray& stored) {
    const FieldPlace f = placeOf(field);
    // left() cuts a longer value to the width so the patch cannot run into the next field; a
    // shorter one patches only its own bytes.
    batch.patch(n, f.offset, stored.left(f.width));
}

bool NoteFieldRun::read(RecordFile& f, int first, int count) {
    const FieldPlace place = placeOf(field_);
    // Reset first, so a failed read leaves count() at zero.
    count_ = 0;
    if (!f.readFieldOfEach(first, count, place.offset, place.width, bytes_)) return false;
    count_ = count;
    return true;
}

const char* NoteFieldRun::at(int k) const {
    // qint64 keeps k times the width from overflowing int on a long run.
    return bytes_.constData() + qint64(k) * placeOf(field_).width;
}

QByteArray NoteFieldRun::text(int k, TextEncoding encoding) const {
    return fieldText(at(k), field_, encoding);
}

QByteArray NoteFieldRun::stored(int k) const {
    return QByteArray(at(k), placeOf(field_).width);
}

QByteArray StoredNote::text(NoteField field, TextEncoding encoding) const {
    return fieldText(p_ + placeOf(field).offset, field, encoding);
}

void StoredNote::textInto(QByteArray& out, NoteField field, TextEncoding encoding) const {
    const FieldPlace f = placeOf(field);
    if (field == NoteField::AttachFolder) {
        out = readPlainField(p_ + f.offset, f.width);
        return;
    }
    int b, e;
    // b and e bound the field's content inside it, without its fill; only those bytes are decoded.
    fillBoundsOf(p_ + f.offset, f.width, &b, &e);
    out.resize(e - b);
    // Adding (256 - CodecShift) mod 256 to each byte undoes the CodecShift added when writing; the
    // mask keeps a shift of 0 at 0 rather than 256.
    shiftBytes(p_ + f.offset + b, out.data(), e - b, (256 - CodecShift) & 0xFF);
    // ASCII bytes are the same in both encodings, so only text with other bytes is converted.
    if (encoding == TextEncoding::Windows1252 && !isAscii(out.constData(), out.size()))
        out = utf8FromWindows1252(out.constData(), out.size());
}

qint16 StoredNote::hasAttachFolder() const {
    return readInt16(p_ + noteoff::HasAttachFolder);
}

bool looksLikeNoteHeader(const QByteArray& header, qint64 records) {
    if (header.size() < RecordLength) return false;
    const qint16 last = readInt16(header.constData() + noteoff::RecordNumber);
    if (last < 0 || last > records) return false;
    // The category and the attachment folder fields, side by side.
    const char* p = header.constData() + noteoff::Category;
    return std::all_of(p, p + CategoryWidth + AttachFolderWidth,
                       [](char c) { return c == ' ' || c == '\0'; });
}

namespace {
// A text field as writeTextField writes it in a UTF-8 file (trimmed of blanks, cut on a
// character boundary, encoded, the rest blanks), encoded straight from the text's bytes.
void putUtf8TextField(char* field, int width, const QByteArray& plain) {
    const char* b = plain.constData();
    const char* e = b + plain.size();
    while (b < e && *b == ' ') ++b;
    while (e > b && e[-1] == ' ') --e;
    // The clamp keeps n within 0..min(length, width), so width - n below is never negative. For "
    // ab  " in a width of 5: trimmed to "ab", n is at most 2, and 3 blanks follow.
    const int n =
        std::clamp(utf8CutLength(b, int(e - b), width), 0, int(qMin<qsizetype>(e - b, width)));
    shiftBytes(b, field, n, CodecShift);
    std::memset(field + n, ' ', size_t(width - n));
}
}  // namespace

void appendNewNoteRecord(QByteArray& buffer, qint16 record, const QByteArray& title,
                         const QByteArray& body) {
    const qsizetype at = buffer.size();
    // QByteArray::resize leaves the appended bytes unset, so each field below is written in full.
    buffer.resize(at + RecordLength);
    char* p = buffer.data() + at;
    writeInt16(p + noteoff::RecordNumber, record);
    putUtf8TextField(p + noteoff::Title, TitleWidth, title);
    putUtf8TextField(p + noteoff::Body, BodyWidth, body);
    // No category and no attachment folder: both fields blank, the flag zero.
    std::memset(p + noteoff::Category, ' ', CategoryWidth + AttachFolderWidth);
    writeInt16(p + noteoff::HasAttachFolder, 0);
    const NoteTrailer trailer = freshNoteTrailer();
    std::memcpy(p + noteoff::Unused, trailer.data(), trailer.size());
}

}  // namespace kavrix
