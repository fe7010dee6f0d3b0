#pragma once
// The 12400-byte record of a note file, as the code outside the store sees it. Record 1 is the
// header (last record number, password, reminder); records 2..LastRecord are the notes.
//
// Only the store knows where a field lies (note_layout.h): everything else reads and writes a
// record through NoteRecord, the field functions below and note_fields.h. The widths are the
// limits a text may take in its field.

#include <QByteArray>
#include <array>

#include "text_encoding.h"

namespace kavrix {

constexpr int RecordLength = 12400;
constexpr int TitleWidth = 60;
constexpr int BodyWidth = 12000;
constexpr int CategoryWidth = 60;
constexpr int AttachFolderWidth = 200;
constexpr int TrailerWidth = 76;
constexpr int MaxLastRecord = 32767;  // record numbers are signed 16-bit

// The bytes that end a note record and that no field of the format uses. They belong to the
// note: every change of a note keeps them as they are, and a note moved to another file takes
// them along. A note made here from nothing gets freshNoteTrailer().
using NoteTrailer = std::array<char, TrailerWidth>;

// The trailer of a note made here from nothing (all zeros).
NoteTrailer freshNoteTrailer();

struct NoteRecord;
// A note made here from nothing: empty fields and a fresh trailer. Every path that adds a note
// of its own (not one read from a file) starts from it.
NoteRecord newNoteRecord();
// Decodes a raw record of a file of `encoding`; bytes missing from a short `raw` read as zeros.
NoteRecord unpackNoteRecord(const QByteArray& raw, TextEncoding encoding = TextEncoding::Utf8);
// The same for a whole record (RecordLength bytes) at `raw`.
NoteRecord unpackNoteRecordAt(const char* raw, TextEncoding encoding = TextEncoding::Utf8);

// The decoded form of one record. Texts are UTF-8, trimmed of their fill. A record read from a
// file keeps its trailer through any change of its fields and packs with it again.
struct NoteRecord {
    qint16 RecordNumber = 0;
    QByteArray Title;  // header: the password (stored form)
    QByteArray Body;   // header: the password reminder
    QByteArray Category;
    QByteArray AttachFolder;  // stored unencoded
    qint16 HasAttachFolder = 0;

    // As read from the record (zeros for a record made as a value: see newNoteRecord).
    const NoteTrailer& trailer() const { return trailer_; }

    bool operator==(const NoteRecord&) const = default;

  private:
    NoteTrailer trailer_{};
    friend NoteRecord unpackNoteRecordAt(const char*, TextEncoding);
    friend NoteRecord newNoteRecord();
};

// Encodes a record into exactly RecordLength bytes, with its trailer, its texts in `encoding`
// (which must hold them: see charactersNotHeld).
QByteArray packNoteRecord(const NoteRecord& rec, TextEncoding encoding = TextEncoding::Utf8);
// Whether the texts of a raw record (title, body, category) are all valid UTF-8.
bool noteTextsAreUtf8(const char* raw);
// The characters of a record's texts that `encoding` can not hold (see charactersNotHeld).
QString noteCharactersNotHeld(const NoteRecord& rec, TextEncoding encoding);
// A raw record of a file of encoding `from` with its texts (title, body, category) stored in
// encoding `to`, every other byte kept (for the `header`, its password and reminder). False,
// with `raw` as it was, when a text does not fit its field in `to` or `to` can not hold it.
bool reencodeNoteTexts(QByteArray& raw, TextEncoding from, TextEncoding to, bool header = false);

// Field-level edits of a raw record, leaving every other byte as it was.
void setRecordNumber(QByteArray& raw, qint16 number);
qint16 recordNumberOf(const QByteArray& raw);
// The texts are UTF-8 and stored in the file's `encoding`.
void setTitleField(QByteArray& raw, const QByteArray& plain,
                   TextEncoding encoding = TextEncoding::Utf8);
void setBodyField(QByteArray& raw, const QByteArray& plain,
                  TextEncoding encoding = TextEncoding::Utf8);
// Writes `plain` into the Category field (trimmed, encoded, cut at 60 bytes on a character
// boundary, blank-filled).
void setCategoryField(QByteArray& raw, const QByteArray& plain,
                      TextEncoding encoding = TextEncoding::Utf8);
// Names the note's attachment folder (stored unencoded, cut at 200 bytes on a character
// boundary, blank-filled) and sets its flag (1 when `hasFolder`, else 0).
void setAttachFolderField(QByteArray& raw, const QByteArray& name, bool hasFolder);

}  // namespace kavrix
