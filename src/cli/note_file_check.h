#pragma once
// Opens a note file for the command line: read-only, never created, and checked for damage.

#include <QString>

#include "store/note_record.h"

namespace kavrix::cli {

enum class CheckResult { Ok, Unreadable, Damaged };

struct CheckedNoteFile {
    CheckResult result = CheckResult::Ok;
    QString message;        // why it is unreadable or damaged
    qint16 lastRecord = 1;  // the last note record; a never-written header (0) counts as 2
    qint64 size = 0;
    QByteArray password;  // the header's title field, the stored password if it is one
};

// A note file is damaged when its size is not a whole number of records, or its header's
// last record number is negative or names records the file does not have. A header of 0 is a
// file created but never written, which the program opens as one empty note at record 2.
CheckedNoteFile checkNoteFile(const QString& path);

}  // namespace kavrix::cli
