#pragma once
// The 12400-byte record of a note file. Record 1 is the header (last record number,
// password, reminder); records 2..LastRecord are the notes.

#include <QByteArray>

#include "text_encoding.h"

namespace kavrix {

constexpr int RecordLength = 12400;
constexpr int TitleWidth = 60;
constexpr int BodyWidth = 12000;
constexpr int CategoryWidth = 60;
constexpr int AttachFolderWidth = 200;
constexpr int MaxLastRecord = 32767;  // record numbers are signed 16-bit

namespace noteoff {
constexpr int RecordNumber = 0;
constexpr int Title = 2;
constexpr int Body = 62;
constexpr int Category = 12062;
constexpr int AttachFolder = 12122;
constexpr int HasAttachFolder = 12322;
constexpr int Unused = 12324;
}  // namespace noteoff

// The decoded form of one record. Texts are UTF-8, trimmed of their fill.
struct NoteRecord {
    qint16 RecordNumber = 0;
    QByteArray Title;  // header: the password (stored form)
    QByteArray Body;   // header: the password reminder
    QByteArray Category;
    QByteArray AttachFolder;  // stored unencoded
    qint16 HasAttachFolder = 0;

    bool operator==(const NoteRecord&) const = default;
};

// Decodes a raw record of a file of `encoding`; bytes missing from a short `raw` read as zeros.
NoteRecord unpackNoteRecord(const QByteArray& raw, TextEncoding encoding = TextEncoding::Utf8);
// Encodes a record into exactly RecordLength bytes (unused bytes are zero), its texts in
// `encoding` (which must hold them: see charactersNotHeld).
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

}  // namespace kavrix
