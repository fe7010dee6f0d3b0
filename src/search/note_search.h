#pragma once
// The search over all notes of a table: which rows hold the key in their search text.
//
// A note's search text is its record number, a blank, its title, a blank, its body, a blank
// and its category, followed by the name of each file in its attachment folder and the text
// of each of its links, each after a blank. A key matches across these joins.

#include <QByteArray>
#include <functional>
#include <memory>
#include <vector>

#include "store/note_table.h"

namespace kavrix {

class SearchMatcher;

// What a note's attachment folder adds to its search text.
struct AttachmentTexts {
    std::vector<QByteArray> FileNames;  // the attached files ("Links.log" is not one)
    std::vector<QByteArray> LinkTexts;  // the shown links, in list order
};

// Gives each note's attachment texts during one search.
class AttachmentTextSource {
  public:
    virtual ~AttachmentTextSource() = default;
    // The texts of the row's note, or nullptr when it has none. The pointer stays valid until
    // the next call.
    virtual const AttachmentTexts* textsOf(const NoteRow& row) = 0;
};

// Appends a note's search text, as it is (not caseless), to `out`.
void appendSearchText(QByteArray& out, const NoteRow& row, const AttachmentTexts* texts);

// The rows 1..rows of `table` (in table order) whose search text holds the key, each with its
// title, as the filtered list shows them. An empty key finds nothing. `source` may be null:
// then only the notes' own texts are searched.
FilterRows searchNoteTable(const NoteRows& table, int rows, const SearchMatcher& matcher,
                           AttachmentTextSource* source);

// The same search straight from the note file at `path` (notes at records 2..lastRecord), for
// a caller that prints titles only: `titles` gets the rows as readNoteTitles gives them, and
// holds[record] says whether that note holds the key; the other texts are decoded one note at
// a time and not kept. Sorting `titles` then lists the notes found in the order the table
// search would. False, with a reason in `error`, when the file can not be read.
bool searchNoteFile(const QString& path, int lastRecord, const SearchMatcher& matcher,
                    AttachmentTextSource* source, NoteRows& titles, std::vector<bool>& holds,
                    QString* error);

// The rows of `titles` (as searchNoteFile gives them) whose holds[record] is set, in the order
// in which the table sorted by SortNoteTable lists them. The notes found are sorted by
// themselves when they are few and their titles all differ (the order of different titles is
// the order of their bytes); otherwise `titles` is sorted as a whole, since the order of equal
// titles depends on every row. The pointers are into `titles`.
std::vector<const NoteRow*> foundInTitleOrder(NoteRows& titles, const std::vector<bool>& holds);

// Makes the attachment text source of one thread of a search (null: no attachment texts).
using AttachmentSourceMaker = std::function<std::unique_ptr<AttachmentTextSource>()>;

// The same search with the file's records shared among up to `threads` threads (the caller's
// among them; one for every 128 notes at most), each with its own source from `makeSource`.
// The results are those of the search on one thread.
bool searchNoteFile(const QString& path, int lastRecord, const SearchMatcher& matcher,
                    const AttachmentSourceMaker& makeSource, int threads, NoteRows& titles,
                    std::vector<bool>& holds, QString* error);

}  // namespace kavrix
