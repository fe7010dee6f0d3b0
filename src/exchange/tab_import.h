#pragma once
// Writing imported notes into note files: into the open file (the paste import) or into a new
// note file with its note folder and category list (the file import and kavrix-cli import).

#include <QString>

#include "delimited_text.h"
#include "store/text_encoding.h"

namespace kavrix {

class WorkControl;

struct ImportResult {
    enum Status {
        Imported,
        NoData,        // the text holds no line to import; nothing was written
        FileExists,    // the new note file's name is taken; nothing was written
        FolderExists,  // its note folder's name is taken; nothing was written
        Failed,        // see error; nothing was written
        Cancelled,     // the caller's control asked it to stop; nothing was written
    };
    Status status = Failed;
    QString error;
    qint16 LastRecord = 0;  // the file's last note record after the import
    bool ok() const { return status == Imported; }
};

// Writes the notes into the note file at `path` at records 2.. (line k at record k + 1) and
// sets the header's count to the last of them; the header's password and reminder stay. A
// record the file held before keeps its other fields (category, attachment folder); a record
// beyond the old last note is written whole, as a new note (newNoteRecord) with no category and
// no attachment folder, so it never inherits another note's. One journalled batch: after a crash
// the file is as before or holds the whole import. `control` is told the notes staged (of all); a
// stop it asks for before the commit leaves the file as it was (Cancelled). The texts are stored in
// the file's `encoding` (as its notes were read); one it can not hold fails the import, naming the
// characters, and nothing is written.
ImportResult writeImportedNotes(const QString& path, const DelimitedNotes& notes,
                                WorkControl* control = nullptr,
                                TextEncoding encoding = TextEncoding::Utf8);

// Makes the note file `libraryName`.kvx in `dir` (ending with '/', made when missing) holding
// the notes, with its note folder and its category list holding "All Records". Refuses a name
// whose note file or note folder exists. The note file (0644 less the umask, as every new note
// file) and its folder are made whole in a scratch folder beside them; the note file taking
// its name commits the import, and its folder follows. On failure nothing is left. Leftovers
// of an import cut short in `dir` are cleared first (finishUnfinishedImports). `control` is told
// the notes written (of all); a stop it asks for before the commit leaves nothing (Cancelled).
ImportResult createImportedNoteFile(const QString& dir, const QString& libraryName,
                                    const DelimitedNotes& notes, WorkControl* control = nullptr);

// Clears what imports cut short (a killed process, a power cut) left in the folder `dir`: the
// scratch folder of one that had not committed is removed; one that had (its note file has
// its name) gets its note folder moved into place, unless that name is taken. Scratch folders
// of imports still running are left alone. Returns the number of note folders moved into
// place.
int finishUnfinishedImports(const QString& dir);

}  // namespace kavrix
