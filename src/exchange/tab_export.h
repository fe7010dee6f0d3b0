#pragma once
// Writing the notes of a note file as tab-delimited text.

#include <QString>

#include "store/note_table.h"

namespace kavrix {

class WorkControl;

// Writes rows 1..count of `table` (in the table's order) as tab-delimited lines into `target`,
// UTF-8 without a byte-order mark, by the output rule of output_file.h: a regular file is
// written whole under a scratch name and then renamed over the name (a failed export leaves an
// existing file as it was); "-", a pipe or a device is written through; a symbolic link to a
// file, a folder, a note file and `noteFile` (the note file the rows come from) are refused.
// False, with a reason, on any failure. `control` is told the rows written (of `count`); a stop
// it asks for before the output is committed ends the export as a failure, leaving what a
// failure leaves.
bool ExportTabDelimited(const QString& target, const NoteRows& table, int count, QString* error,
                        const QString& noteFile = {}, WorkControl* control = nullptr);

// Reads the notes of the note file at `path` (records 2..lastRecord) and exports them in title
// order, as the program's note list holds them; `path` itself is never the output.
bool ExportNoteFile(const QString& path, int lastRecord, const QString& target, QString* error);

}  // namespace kavrix
