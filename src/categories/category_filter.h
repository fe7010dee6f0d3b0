#pragma once
// The category filter of the note list: which notes a category node lists.

#include <QByteArray>
#include <QString>

#include "store/note_table.h"

namespace kavrix {

// True when `key` occurs anywhere in the note's category (blanks trimmed), letter case
// ignored. A substring test: the key "work" matches "Work", "Homework" and "work list".
bool categoryMatches(const QByteArray& category, const QString& key);

// The rows of `table` that the key lists, in the table's order, with their titles.
FilterRows filterByCategory(const NoteRows& table, const QString& key);

}  // namespace kavrix
