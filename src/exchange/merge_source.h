#pragma once
// Merging: the source note file read (never written), and one of its notes appended to the open
// note file with a copy of its attachment folder.

#include <QByteArray>
#include <QString>
#include <functional>

#include "store/note_table.h"

namespace kavrix {

// The source file of a merge, by its given names.
struct MergeSource {
    QString SourcePath;
    QString SourceFileName;  // with its extension, without its folder
    QString SourceFolder;    // the source's note folder, ending with '/'
    qint16 SourceLastRecord = 2;
    QByteArray storedPassword;  // the header's password field (empty for none)
};

// Names the source at `path` and reads its header, read-only: the file is never created nor
// written, and a header count of 0 (a file never written) is taken as one note. False, with a
// reason, when the file can not be read.
bool openMergeSource(const QString& path, MergeSource& source, QString* error);

// LoadSourceFile: the source's notes (records 2..SourceLastRecord), sorted by title, into
// `table` (SourceTable). False, with a reason and `table` empty, when they can not be read.
bool LoadSourceFile(const MergeSource& source, NoteRows& table, QString* error);

struct AppendResult {
    bool ok = false;
    QString error;            // why the note was not appended
    qint16 LastRecord = 0;    // the open file's last record after the append
    QByteArray AttachFolder;  // the name of the copied folder, empty when none
    QString folderProblem;    // why the source's attachment folder was not copied, if it was not
    QString notHeld;  // characters the open file's encoding can not hold: nothing was written
};

// AppendSourceNote: appends `note` (a row of SourceTable, listed from `source`) to the note file
// at `notePath` whose last record is `lastRecord`, as record lastRecord + 1 in `category`,
// raising the header's count; one journalled batch. The note keeps the trailer its record in
// the source holds (a new note's when that record no longer holds it). When the note has an
// attachment folder in the source's note folder, it is copied with its files, subfolders and
// link list into `noteFolder` under a fresh unique name (as new folders are named; `taken`
// tells the names other notes record), and the new record names the copy. A folder name that
// is not safe, a symbolic link, a missing folder or a failed copy leave the note without a
// folder (folderProblem says why). Refused when the file holds as many notes as it can. The
// note's texts (UTF-8, as the source was read) are stored in the file's `encoding`; when it
// can not hold them nothing is written and `notHeld` names the characters.
AppendResult AppendSourceNote(const QString& notePath, const QString& noteFolder, qint16 lastRecord,
                              const QByteArray& category, const NoteRow& note,
                              const MergeSource& source,
                              const std::function<bool(const QByteArray&)>& taken = {},
                              TextEncoding encoding = TextEncoding::Utf8);

// Copies the content of the folder `from` into the existing empty folder `to`: files and
// subfolders, never a symbolic link. Every file is synced. False, with a reason, on failure.
bool copyFolderContent(const QString& from, const QString& to, QString* error);

}  // namespace kavrix
