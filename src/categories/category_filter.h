#pragma once
// The category filter of the note list: which notes a category node lists.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "store/note_table.h"

namespace kavrix {

// True when `key` occurs anywhere in the note's category (blanks trimmed), letter case
// ignored. A substring test: the key "work" matches "Work", "Homework" and "work list".
bool categoryMatches(const QByteArray& category, const QString& key);

// The rows of `table` that the key lists, in the table's order, with their titles.
FilterRows filterByCategory(const NoteRows& table, const QString& key);

// The categories of `table`'s notes that no entry of the list `listNames` lists by the rule
// above ("All Records" and empty entries, which name no category, aside): notes whose category
// was renamed or deleted elsewhere, or came with a merge, and that no node would show. Each
// once (letter case aside, as the filter ignores it), sorted without regard to letter case.
QStringList categoriesMissingFrom(const QStringList& listNames, const NoteRows& table);

}  // namespace kavrix
