#pragma once
// Writing the notes of a note file as tab-delimited text.

#include <QString>

#include "store/note_table.h"

namespace kavrix {

// Writes rows 1..count of `table` (in the table's order) as tab-delimited lines into the file
// `target`, UTF-8 without a byte-order mark. The text is written and synced under a temporary
// name beside the target and then renamed over it, so a failed export never leaves half a
// file under the chosen name (an existing file of that name stays as it was). A symbolic link
// at `target` is replaced, never followed. False, with a reason, on any failure.
bool ExportTabDelimited(const QString& target, const NoteRows& table, int count, QString* error);

// Reads the notes of the note file at `path` (records 2..lastRecord) and exports them in title
// order, as the program's note list holds them.
bool ExportNoteFile(const QString& path, int lastRecord, const QString& target, QString* error);

}  // namespace kavrix
