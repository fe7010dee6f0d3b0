#pragma once
// The 12400-byte record of a note file. Record 1 is the header (last record number,
// password, reminder); records 2..LastRecord are the notes.

#include <QByteArray>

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

// Decodes a raw record; bytes missing from a short `raw` read as zeros.
NoteRecord unpackNoteRecord(const QByteArray& raw);
// Encodes a record into exactly RecordLength bytes (unused bytes are zero).
QByteArray packNoteRecord(const NoteRecord& rec);

// Field-level edits of a raw record, leaving every other byte as it was.
void setRecordNumber(QByteArray& raw, qint16 number);
qint16 recordNumberOf(const QByteArray& raw);
void setTitleField(QByteArray& raw, const QByteArray& plain);
void setBodyField(QByteArray& raw, const QByteArray& plain);
// Writes `plain` into the Category field (trimmed, encoded, cut at 60 bytes on a character
// boundary, blank-filled).
void setCategoryField(QByteArray& raw, const QByteArray& plain);

}  // namespace kavrix
