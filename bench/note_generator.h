#pragma once
// Writes the benchmark's note file: the largest a note file can be, with realistic notes.

#include <QString>

namespace kavrix::bench {

constexpr int BenchNotes = 32766;

// 32,766 notes: most bodies 200 to 2,000 bytes, one in twenty a full 12,000; one in ten with
// a category, one in twenty with an attachment folder. The same bytes every time. Written a
// few records at a time, so it needs little memory.
bool generateNoteFile(const QString& path, QString* error);

// Whether `path` already holds that file (by size and header count).
bool isGeneratedNoteFile(const QString& path);

}  // namespace kavrix::bench
