/*
 * Converts between raw note records and NoteRecord values, and edits single fields of a raw record
 * in place. Short input is zero-padded to RecordLength before any field is read or written.
 * Unpacking copies the trailer bytes into the record and packing writes them back, so an unpack
 * then pack keeps them.
 */
#include "note_record.h"

#include <cstring>

#include "codec.h"
#include "note_layout.h"

namespace kavrix {

// Returns `raw` unchanged when it is long enough; longer input is not cut. Otherwise it returns a
// copy padded with zeros: 100 bytes gain 12300 zeros.
static QByteArray fullLength(const QByteArray& raw) {
    if (raw.size() >= RecordLength) return raw;
    QByteArray r = raw;
    r.append(RecordLength - raw.size(), '\0');
    return r;
}

NoteTrailer freshNoteTrailer() {
    return NoteTrailer{};
}

NoteRecord newNoteRecord() {
    NoteRecord r;
    r.trailer_ = freshNoteTrailer();
    return r;
}

NoteRecord unpackNoteRecord(const QByteArray& rawIn, TextEncoding encoding) {
    return unpackNoteRecordAt(fullLength(rawIn).constData(), encoding);
}

NoteRecord unpackNoteRecordAt(const char* p, TextEncoding encoding) {
    NoteRecord r;
    r.RecordNumber = readInt16(p + noteoff::RecordNumber);
    r.Title = readTextField(p + noteoff::Title, TitleWidth, encoding);
    r.Body = readTextField(p + noteoff::Body, BodyWidth, encoding);
    r.Category = readTextField(p + noteoff::Category, CategoryWidth, encoding);
    r.AttachFolder = readPlainField(p + noteoff::AttachFolder, AttachFolderWidth);
    r.HasAttachFolder = readInt16(p + noteoff::HasAttachFolder);
    // The trailer is copied byte for byte so that packNoteRecord writes the same bytes back.
    std::memcpy(r.trailer_.data(), p + noteoff::Unused, TrailerWidth);
    return r;
}

QByteArray packNoteRecord(const NoteRecord& rec, TextEncoding encoding) {
    QByteArray raw(RecordLength, '\0');
    char* p = raw.data();
    writeInt16(p + noteoff::RecordNumber, rec.RecordNumber);
    writeTextField(p + noteoff::Title, TitleWidth, rec.Title, encoding);
    writeTextField(p + noteoff::Body, BodyWidth, rec.Body, encoding);
    writeTextField(p + noteoff::Category, CategoryWidth, rec.Category, encoding);
    writePlainField(p + noteoff::AttachFolder, AttachFolderWidth, rec.AttachFolder);
    writeInt16(p + noteoff::HasAttachFolder, rec.HasAttachFolder);
    std::memcpy(p + noteoff::Unused, rec.trailer().data(), TrailerWidth);
    return raw;
}

void setRecordNumber(QByteArray& raw, qint16 number) {
    // Padding first keeps the write inside the buffer when `raw` was shorter than a record.
    raw = fullLength(raw);
    writeInt16(raw.data() + noteoff::RecordNumber, number);
}

qint16 recordNumberOf(const QByteArray& raw) {
    // Only the first two bytes are read. Shorter data yields 0 and is not padded.
    return raw.size() >= 2 ? readInt16(raw.constData()) : qint16(0);
}

void setTitleField(QByteArray& raw, const QByteArray& plain, TextEncoding encoding) {
    raw = fullLength(raw);
    writeTextField(raw.data() + noteoff::Title, TitleWidth, plain, encoding);
}

void setBodyField(QByteArray& raw, const QByteArray& plain, TextEncoding encoding) {
    raw = fullLength(raw);
    writeTextField(raw.data() + noteoff::Body, BodyWidth, plain, encoding);
}

void setCategoryField(QByteArray& raw, const QByteArray& plain, TextEncoding encoding) {
    raw = fullLength(raw);
    writeTextField(raw.data() + noteoff::Category, CategoryWidth, plain, encoding);
}

void setAttachFolderField(QByteArray& raw, const QByteArray& name, bool hasFolder) {
    raw = fullLength(raw);
    writePlainField(raw.data() + noteoff::AttachFolder, AttachFolderWidth, name);
    writeInt16(raw.data() + noteoff::HasAttachFolder, hasFolder ? 1 : 0);
}

bool noteTextsAreUtf8(const char* raw) {
    return textFieldIsUtf8(raw + noteoff::Title, TitleWidth) &&
           textFieldIsUtf8(raw + noteoff::Body, BodyWidth) &&
           textFieldIsUtf8(raw + noteoff::Category, CategoryWidth);
}

QString noteCharactersNotHeld(const NoteRecord& rec, TextEncoding encoding) {
    QString missing;
    // Collects, across title, body and category, the characters `encoding` cannot store.
    for (const QByteArray* t : {&rec.Title, &rec.Body, &rec.Category})
        addCharactersNotHeld(missing, charactersNotHeld(*t, encoding));
    return missing;
}

bool reencodeNoteTexts(QByteArray& rawIn, TextEncoding from, TextEncoding to, bool header) {
    // Works on a padded copy and assigns it back only at the end. A failure partway therefore
    // leaves `rawIn` as given, even when earlier fields were already rewritten in the copy.
    QByteArray raw = fullLength(rawIn);
    struct Field {
        int offset, width;
    };
    for (const Field f : {Field{noteoff::Title, TitleWidth}, Field{noteoff::Body, BodyWidth},
                          Field{noteoff::Category, CategoryWidth}}) {
        // The header does not use its category field: whatever it holds stays.
        if (header && f.offset == noteoff::Category) continue;
        const QByteArray text = readTextField(raw.constData() + f.offset, f.width, from);
        // Plain ASCII reads and stores alike in both: its bytes stay as they are.
        if (isAscii(text.constData(), text.size())) continue;
        // Each text is checked before it is written: it is refused when its stored form in `to` is
        // wider than its field (60 for the title, 12000 for the body) or holds characters `to`
        // cannot represent.
        if (storedSizeOf(text, to) > f.width || !charactersNotHeld(text, to).isEmpty())
            return false;
        writeTextField(raw.data() + f.offset, f.width, text, to);
    }
    rawIn = raw;
    return true;
}

}  // namespace kavrix
