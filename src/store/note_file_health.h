#pragma once
// Whether a file the user names is a sound note file, and if not, what is wrong with it, so the
// window can say so before it falls back to another file.

#include <QString>

namespace kavrix {

struct NoteFileDiagnosis {
    enum class Health { Sound, Missing, NotRegular, Unreadable, Damaged };
    Health health = Health::Sound;
    // What is wrong, as the end of a sentence ("it is a folder").
    QString reason;
    bool sound() const { return health == Health::Sound; }
};

// Looks at the file `path` names, following symbolic links (the user may keep a link to a note
// file). Damaged: its size is not a whole number of records, or its header's count is negative
// or names records the file does not have (a count of 2 over the header alone is an empty file
// that was opened once, not damage). Never changes the file, never blocks on a FIFO.
NoteFileDiagnosis diagnoseNoteFile(const QString& path);

}  // namespace kavrix
