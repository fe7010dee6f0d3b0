#pragma once
// Whole files as bytes, and one note record read back from a note file, for checking what the
// program wrote.

#include <QByteArray>
#include <QString>

#include "store/note_record.h"

namespace kavrix::test {

// The file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString& path);
// Replaces the file's content with `bytes`; false when it cannot be written whole.
bool writeFileBytes(const QString& path, const QByteArray& bytes);

// Record n (from 1) of a note file, decoded (bytes past the end read as zeros).
NoteRecord noteRecordAt(const QString& path, int n);

}  // namespace kavrix::test
