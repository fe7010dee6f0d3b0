#pragma once
// Rewrites of the Category field of note records: assigning categories to notes, and giving
// the notes of one category another name (or none). Texts are read and written in the note
// file's `encoding` (as its notes were read); a name it can not hold is refused. Only the 60-byte
// Category field changes; every other byte of a record stays as stored. Each call is one atomic
// write.

#include <QByteArray>
#include <QList>
#include <QString>

#include "store/note_file.h"
#include "store/text_encoding.h"

namespace kavrix {

class RecordFile;
class RecordBatch;

// The Category field of a raw note record, decoded and trimmed.
QByteArray categoryOf(const QByteArray& raw, TextEncoding encoding = TextEncoding::Utf8);

// One queued assignment: the note by its record number and the title it had when queued.
struct CategoryAssignment {
    qint16 Record = 0;
    QByteArray Title;
    QByteArray Category;
};

// Writes the assignments in order, so that a later one for the same note wins. An entry is
// skipped when its record is not a note of the file (below 2, above `lastRecord` or beyond the
// file's end) or no longer holds its title (the notes moved since it was queued). `written`
// receives the record numbers written, in ascending order. `guard` binds the write to the note
// file the caller last saw, as the note file's own operations do (store/note_file.h).
NoteFileResult assignNoteCategories(const QString& path, qint16 lastRecord,
                                    const QList<CategoryAssignment>& assignments,
                                    QList<qint16>* written = nullptr, FileIdentity* guard = nullptr,
                                    TextEncoding encoding = TextEncoding::Utf8);

// Every note of records 2..lastRecord whose category is exactly `oldName` (letter case
// included) gets `newName`; an empty `newName` clears it. A note category longer than the
// category list holds also counts as `oldName` when the list's shortened form of it is
// `oldName` (category_file.h), so that the notes of a list entry always follow it. `changed`
// receives the record numbers written, in ascending order.
NoteFileResult replaceNoteCategory(const QString& path, qint16 lastRecord,
                                   const QByteArray& oldName, const QByteArray& newName,
                                   QList<qint16>* changed = nullptr, FileIdentity* guard = nullptr,
                                   TextEncoding encoding = TextEncoding::Utf8);

// The note part of replaceNoteCategory staged into `batch` of the open note file `f`.
bool stageNoteCategory(RecordFile& f, RecordBatch& batch, qint16 lastRecord,
                       const QByteArray& oldName, const QByteArray& newName, QList<qint16>* changed,
                       QString* error, TextEncoding encoding = TextEncoding::Utf8);

// Renaming or deleting a category: the list and the notes of the category change in one
// commit, so that a crash or a full disk leaves both as they were or both changed.
struct CategoryChange {
    bool Done = false;         // both files changed
    bool ListChanged = false;  // record k no longer held the name: nothing was written
    // The list, or the note file, was not what the caller's guard saw: nothing was written.
    bool ListChangedOutside = false;
    bool NotesChangedOutside = false;
    qint16 Count = 0;     // the list's count afterwards
    QList<qint16> Notes;  // the note records whose category changed
    QString error;
};
// Record k of the list at `listPath` (only while it still holds `oldName`) leaves the list;
// with `newName`, that name is appended as the last category and the notes of `oldName` get
// it (both as the list holds it: cut to its 30 bytes), else their category is cleared. `listGuard`
// and `noteGuard` bind the commit to the files the caller last saw (category_file.h,
// store/note_file.h) and take their new identities.
CategoryChange changeCategory(const QString& listPath, int k, const QByteArray& oldName,
                              const QByteArray* newName, const QString& notePath, qint16 lastRecord,
                              FileIdentity* listGuard = nullptr, FileIdentity* noteGuard = nullptr,
                              TextEncoding encoding = TextEncoding::Utf8);

}  // namespace kavrix
