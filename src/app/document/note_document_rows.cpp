// NoteTable kept in step with the document's own writes. A change of one note writes one
// record; the table then takes in that record as stored instead of reading the whole file
// again, so saving, adding or bringing back a note costs the same in a file of a thousand
// notes and in one of thirty thousand. What the list shows afterwards is exactly what a
// reload would show: equal titles are ordered by record number, so the order does not depend
// on how the table came about. Whenever the table is not a faithful picture of the file, the
// file is read instead, as before.

#include "app/document/note_document.h"
#include "store/note_table.h"

namespace kavrix {

namespace {
// More notes appended at once than this are read with the rest of the file: one read is
// then cheaper than placing each.
constexpr int MaxNotesTakenIn = 64;
}  // namespace

bool NoteDocument::readWrittenRow(RecordNumber record, NoteRow& row) const {
    return readNoteRow(names_.CurrentFilePath, record, row, nullptr, NoteTable_.encoding);
}

void NoteDocument::listTable(bool showFirst) {
    NoteDirty_ = 0;
    emit notesReset(NoteTable_.count());
    // A filtered list shown names rows of the table: it is made again from the table as it is.
    refilter();
    if (!showFirst) {
        emit recordsCounted(LastRecord_ - 1);
        return;
    }
    CurrentRow_ = 1;
    if (!NoteTable_.hasRow(1)) {
        emit recordsCounted(0);
        showNoNote();
        return;
    }
    ShowNoteRow(1);
    emit recordsCounted(LastRecord_ - 1);
}

void NoteDocument::sortTable() {
    // The order from before the add puts the rows back without comparing titles; the note
    // added meanwhile goes to its place.
    if (!recordOrder_ || sortedOrder_.empty() || !restoreRowOrder(NoteTable_, sortedOrder_))
        SortNoteTable(NoteTable_, 1, NoteTable_.count());
    recordOrder_ = false;
    sortedOrder_.clear();
}

bool NoteDocument::listForAdding(RecordNumber record) {
    // The table holds the notes before the new one exactly: the new record follows them.
    if (NoteTable_.count() != record - 2) return false;
    NoteRow row;
    if (!readWrittenRow(record, row)) return false;
    if (!recordOrder_) {
        std::vector<RecordNumber> order = recordsInRowOrder(NoteTable_);
        if (!orderRowsByRecord(NoteTable_)) return false;
        sortedOrder_ = std::move(order);
        recordOrder_ = true;
    }
    NoteTable_.rows.push_back(std::move(row));
    NoteDirty_ = 0;
    emit notesReset(NoteTable_.count());
    refilter();
    return true;
}

bool NoteDocument::takeSavedNote(bool titleEdited) {
    if (!tableMirrorsFile() || !currentNote()) return false;
    NoteRow row;
    if (!readWrittenRow(CurrentRecord_, row)) return false;
    NoteTable_.row(CurrentRow_) = std::move(row);
    if (!titleEdited) {
        // A body alone changes nothing the list shows, unless the list was left in record
        // order by a note added and shown again: now a note, it is sorted with the rest and
        // the editor keeps what it shows.
        if (!recordOrder_) return true;
        sortTable();
        for (TableRow r = 1; r <= NoteTable_.count(); ++r)
            if (NoteTable_.row(r).Record == CurrentRecord_) CurrentRow_ = r;
        emit notesReset(NoteTable_.count());
        refilter();
        emit noteKept(CurrentRow_);
        return true;
    }
    if (recordOrder_)
        sortTable();
    else
        resortRow(NoteTable_, CurrentRow_);
    listTable(true);
    return true;
}

bool NoteDocument::takeAppendedNotes(RecordNumber lastRecord) {
    const int added = lastRecord - LastRecord_;
    if (added < 1 || added > MaxNotesTakenIn || !tableMirrorsFile()) return false;
    std::vector<NoteRow> rows(static_cast<size_t>(added));
    for (int i = 0; i < added; ++i)
        if (!readWrittenRow(RecordNumber(LastRecord_ + 1 + i), rows[size_t(i)])) return false;
    if (recordOrder_) sortTable();
    for (NoteRow& r : rows) insertSortedRow(NoteTable_, std::move(r));
    LastRecord_ = lastRecord;
    return true;
}

// ---- Notes written by an import or a merge ------------------------------------------------

bool NoteDocument::notesWritten(RecordNumber lastRecord) {
    LastRecord_ = lastRecord;
    diskCount_ = lastRecord;
    addedRecord_ = 0;
    adoptOwnWrite();
    NoteDirty_ = 0;
    AddingNote_ = false;
    return LoadNotes();
}

bool NoteDocument::notesAppended(RecordNumber lastRecord) {
    const bool adding = AddingNote_;
    diskCount_ = lastRecord;
    addedRecord_ = 0;
    NoteDirty_ = 0;
    AddingNote_ = false;
    adoptOwnWrite();
    // Taken in by themselves when the file is the document's picture plus those notes;
    // anything else (another writer there too) reads the file.
    if (!adding && diskState() == DiskState::Same && takeAppendedNotes(lastRecord)) {
        listTable(true);
        return true;
    }
    LastRecord_ = lastRecord;
    return LoadNotes();
}

}  // namespace kavrix
