#pragma once
// File-level operations on a note file: each opens the file, reads and writes the records it
// needs, and closes it. They report failure instead of taking it for success.

#include <QByteArray>
#include <QList>
#include <QString>

#include "file_identity.h"
#include "note_record.h"

namespace kavrix {

struct NoteFileResult {
    bool ok = true;
    QString error;
    // The file was not what the caller last saw (changed or replaced outside): nothing was
    // written.
    bool changedOutside = false;
    // The file's encoding can not hold these characters of the texts given: nothing was
    // written (the caller may offer to convert the file, see convertNoteFileToUtf8).
    QString notHeld = {};
    explicit operator bool() const { return ok; }
    static NoteFileResult failure(QString e) { return {false, std::move(e)}; }
};

// Every operation that writes takes an optional `guard`: when it holds an identity of the file,
// nothing is written unless the file is still exactly that (checked under the file's lock), and
// after a write it holds the file's new identity. The caller keeps it from its last read or
// write, so a count or a record number from an out-of-date picture is never written.

// Reads the header (record 1). Opening a missing file creates it empty (its folder must
// exist); a header of a file just created reads as all zeros. Its password and reminder are
// read as single-byte text when they are not UTF-8. `readOnly` opens without write
// access and never creates the file. `seen`, when given, receives the identity of the file read.
NoteFileResult readNoteHeader(const QString& path, NoteRecord& header, bool readOnly = false,
                              FileIdentity* seen = nullptr);
// Rewrites the header's last-record number, keeping its other fields as stored. A file shorter
// than the count says is first made that long (the records it lacks as zero records).
NoteFileResult writeHeaderCount(const QString& path, qint16 lastRecord,
                                FileIdentity* guard = nullptr);

// The password a header stores (its title field, in the stored form) and its reminder (its
// body field), as stored.
struct HeaderPassword {
    QByteArray stored;
    QByteArray reminder;
};
// Reads the header's password and reminder without write access: a missing file is a failure,
// never made. `seen`, when given, receives the identity of the file read.
NoteFileResult readHeaderPassword(const QString& path, HeaderPassword& password,
                                  FileIdentity* seen = nullptr);
// Writes the header's password field (`storedPassword`, the stored form, empty for none) and
// its reminder, keeping the header's other bytes as stored, through the journal: a header half
// written would lock the user out of the file.
NoteFileResult writeHeaderPassword(const QString& path, const QByteArray& storedPassword,
                                   const QByteArray& reminder, FileIdentity* guard = nullptr,
                                   TextEncoding encoding = TextEncoding::Utf8);

// Makes record 2 the starter note (title and body given), its category and attachment fields
// kept as stored and a fresh trailer (a note of its own), and sets the header's count to 2
// (password and reminder kept).
NoteFileResult writeStarterNote(const QString& path, const QByteArray& title,
                                const QByteArray& body, FileIdentity* guard = nullptr);

// Writes a new blank note (newNoteRecord) at `record` with the given category (the header is not
// touched).
NoteFileResult writeBlankNote(const QString& path, qint16 record, const QByteArray& category,
                              FileIdentity* guard = nullptr,
                              TextEncoding encoding = TextEncoding::Utf8);

// Saves the shown note: rewrites the header count, then record `record` with its own number,
// and the title and the body when given; every field not given keeps its stored bytes. The
// texts (UTF-8) are stored in the file's `encoding`; when it can not hold them nothing is
// written and the result names the characters (notHeld).
NoteFileResult saveNoteRecord(const QString& path, qint16 lastRecord, qint16 record,
                              const QByteArray* title, const QByteArray* body,
                              FileIdentity* guard = nullptr,
                              TextEncoding encoding = TextEncoding::Utf8);
// The same with the category too (kavrix-cli set): a null field keeps its stored bytes.
NoteFileResult saveNoteFields(const QString& path, qint16 lastRecord, qint16 record,
                              const QByteArray* title, const QByteArray* body,
                              const QByteArray* category, FileIdentity* guard = nullptr,
                              TextEncoding encoding = TextEncoding::Utf8);

// Rewrites the texts of the header and of notes 2..lastRecord of a single-byte (`from`) file
// in UTF-8, every other byte kept, as one atomic rewrite. Refused, with nothing written, when a
// text would no longer fit its field: `tooLong` then lists the record numbers of those notes
// (1 for the header).
NoteFileResult convertNoteFileToUtf8(const QString& path, qint16 lastRecord, TextEncoding from,
                                     FileIdentity* guard = nullptr,
                                     QList<qint16>* tooLong = nullptr);

// Deletes note record `d` (2..lastRecord) by moving records d+1..lastRecord+1 down by one and
// lowering the header's count, as one atomic rewrite streamed through the journal (little
// memory, whatever the file's size). The file keeps its length.
NoteFileResult deleteNoteRecord(const QString& path, qint16 lastRecord, qint16 d,
                                FileIdentity* guard = nullptr);

// Reads note record `record` as stored (all its bytes), to keep a copy of a note about to be
// deleted.
NoteFileResult readNoteRecordBytes(const QString& path, qint16 record, QByteArray& raw);

// Puts a kept note back: writes `raw` as record lastRecord + 1 (with that number) and raises
// the header's count to it, in one atomic write.
NoteFileResult appendNoteRecord(const QString& path, qint16 lastRecord, const QByteArray& raw,
                                FileIdentity* guard = nullptr);

}  // namespace kavrix
