// Notes that go and come back: deleting the shown note, bringing deleted notes back newest
// first, and a note added and left untouched, which goes again when the user leaves it.

#include <algorithm>

#include "app/document/note_document.h"
#include "store/note_file.h"
#include "store/note_record.h"

namespace kavrix {

namespace {
const char* const FileFull = QT_TRANSLATE_NOOP("kavrix::NoteDocument",
                                               "This file holds as many notes as a note file can "
                                               "(%1). Please start a new file for further notes.");
}  // namespace

// ---- Unsaved edits --------------------------------------------------------------------------

void NoteDocument::discardEdits() {
    NoteDirty_ = 0;
    emit editsDropped();
}

std::optional<NoteRow> NoteDocument::editedNote(bool* isNew) const {
    if (isNew) *isNew = false;
    if (detached_ != Detached::None) {
        if (isNew) *isNew = detached_ == Detached::NewNote;
        return detachedFrom_;
    }
    const NoteRow* note = currentNote();
    if (!note) return std::nullopt;
    // Beyond the count the file's header holds: added here and not saved yet.
    if (isNew) *isNew = note->Record > diskCount_;
    return *note;
}

// ---- Deleting and bringing back -----------------------------------------------------------

void NoteDocument::forgetDeletedNote() {
    if (deletedRecords_.isEmpty()) return;
    deletedRecords_.clear();
    emit undoDeleteAvailable(false);
}

QString NoteDocument::undoDeleteTitle() const {
    return deletedRecords_.isEmpty()
               ? QString()
               : QString::fromUtf8(unpackNoteRecord(deletedRecords_.last(), textEncoding()).Title);
}

bool NoteDocument::DeleteNote() {
    if (!writable()) return false;
    if (CurrentRecord_ == 0) {
        emit refused(tr("Please select a record"));
        return false;
    }
    // A note just added and never typed into is not a note to keep for Undo Delete.
    if (const NoteRow* added = untouchedNewNote(); added && added == currentNote()) {
        leaveNewNote();
        emit statusText(tr("The new note was removed."));
        return true;
    }
    dropNewNote();
    const QByteArray title = currentNote() ? currentNote()->Title : QByteArray();
    QByteArray kept;
    // Only the note shown, and only while the file holds it as it was shown; otherwise nothing
    // is changed on disk.
    const bool written = writeUpToDate(
        tr("The note could not be deleted from %1."),
        [&]() -> std::optional<NoteFileResult> {
            NoteFileResult r = readNoteRecordBytes(names_.CurrentFilePath, CurrentRecord_, kept);
            if (r)
                r = deleteNoteRecord(names_.CurrentFilePath, LastRecord_, CurrentRecord_, &seen_);
            return r;
        },
        [&](bool stillThere) {
            if (!stillThere)
                emit refused(tr("The note \"%1\" was changed or deleted outside Kavrix, so it "
                                "was not deleted from %2. The list was reloaded.")
                                 .arg(QString::fromUtf8(title), names_.CurrentFileName));
            return stillThere;
        });
    if (!written) return false;
    // The records after the deleted one moved down by one: the table follows without reading
    // the file again, when it was a faithful picture of it.
    const bool inStep = tableMirrorsFile() && currentNote() && !AddingNote_ && !recordOrder_;
    const RecordNumber deleted = CurrentRecord_;
    if (inStep) {
        NoteTable_.rows.erase(NoteTable_.rows.begin() + (CurrentRow_ - 1));
        for (NoteRow& r : NoteTable_.rows)
            if (r.Record > deleted) --r.Record;
    }
    CurrentRecord_ = 0;
    LastRecord_ = RecordNumber(LastRecord_ - 1);
    diskCount_ = LastRecord_;
    NoteDirty_ = 0;
    deletedRecords_.append(kept);
    emit undoDeleteAvailable(true);
    const bool filtered = filteredListShown_;
    if (inStep)
        listTable(true);
    else
        LoadNotes();
    if (filtered) ApplyCategoryFilter(FilterCategory_);
    emit statusText(tr("Note deleted. Edit > Undo Delete brings it back."));
    return true;
}

bool NoteDocument::convertToUtf8() {
    if (textEncoding() == TextEncoding::Utf8) return true;
    if (!writable()) return false;
    const TextEncoding from = textEncoding();
    const bool written = writeUpToDate(tr("The note file %1 could not be converted to UTF-8."),
                                       [&]() -> std::optional<NoteFileResult> {
                                           // Read again meanwhile as UTF-8 (changed outside):
                                           // nothing is left to convert.
                                           if (textEncoding() == TextEncoding::Utf8)
                                               return NoteFileResult();
                                           return convertNoteFileToUtf8(names_.CurrentFilePath,
                                                                        LastRecord_, from, &seen_);
                                       });
    if (!written) return false;
    // The texts in memory are UTF-8 already; the file now is too.
    NoteTable_.encoding = TextEncoding::Utf8;
    // Notes kept for Undo Delete are records of the file as it was: they follow it (one that
    // would not fit is kept as it was, its texts read as before).
    for (QByteArray& raw : deletedRecords_) reencodeNoteTexts(raw, from, TextEncoding::Utf8);
    emit statusText(
        tr("The note file %1 now stores its text as UTF-8.").arg(names_.CurrentFileName));
    return true;
}

bool NoteDocument::UndoDelete() {
    if (deletedRecords_.isEmpty()) return false;
    if (!writable()) return false;
    leaveNewNote();
    bool reloaded = false;
    // After the notes the file holds now (read again when changed outside).
    const bool written = writeUpToDate(
        tr("The deleted note could not be put back into %1."),
        [&]() -> std::optional<NoteFileResult> {
            if (LastRecord_ >= MaxLastRecord) {
                emit refused(tr(FileFull).arg(MaxLastRecord - 1));
                return std::nullopt;
            }
            return appendNoteRecord(names_.CurrentFilePath, LastRecord_, deletedRecords_.last(),
                                    &seen_);
        },
        {}, &reloaded);
    if (!written) return false;
    deletedRecords_.removeLast();
    emit undoDeleteAvailable(!deletedRecords_.isEmpty());
    showAppendedNote();
    emit statusText(reloaded ? reloadedText() + QLatin1Char(' ') + tr("The deleted note is back.")
                             : tr("The deleted note is back."));
    return true;
}

// ---- A note added and left untouched ------------------------------------------------------

const NoteRow* NoteDocument::untouchedNewNote() const {
    // Added here, still the last record, and not yet counted by the file's header.
    if (addedRecord_ == 0 || addedRecord_ != LastRecord_ || addedRecord_ <= diskCount_)
        return nullptr;
    if (CurrentRecord_ == addedRecord_ && NoteDirty_ != 0) return nullptr;
    for (const NoteRow& r : NoteTable_.rows) {
        if (r.Record != addedRecord_) continue;
        // Typed into and saved, or taken over by its attachment folder, it is a note.
        if (!r.Title.isEmpty() || !r.Body.isEmpty() || r.HasAttachFolder != 0) return nullptr;
        return &r;
    }
    return nullptr;
}

bool NoteDocument::dropNewNote() {
    const NoteRow* added = untouchedNewNote();
    if (!added) return false;
    const bool wasShown = added == currentNote();
    const RecordNumber before = lastBeforeAdd_;
    // Its record lies beyond the header's count, so the file already holds the notes as they
    // were before it: only the picture in memory changes. The rows an added note brought into
    // an empty list go with it.
    auto& rows = NoteTable_.rows;
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [before](const NoteRow& r) { return r.Record > before; }),
               rows.end());
    LastRecord_ = before;
    addedRecord_ = 0;
    AddingNote_ = false;
    sortTable();
    if (wasShown) {
        CurrentRecord_ = 0;
        CurrentRow_ = 0;
    } else {
        // The note shown keeps its place in the list sorted anew.
        for (TableRow r = 1; r <= NoteTable_.count(); ++r)
            if (NoteTable_.row(r).Record == CurrentRecord_) CurrentRow_ = r;
    }
    emit notesReset(NoteTable_.count());
    // A filtered list names rows of the table, which moved.
    refilter();
    emit recordsCounted(qMax(0, LastRecord_ - 1));
    return true;
}

bool NoteDocument::leaveNewNote() {
    const bool wasShown = untouchedNewNote() && untouchedNewNote() == currentNote();
    if (!dropNewNote()) return false;
    if (!wasShown) return true;
    if (filteredListShown_ && FilterTable_.count() > 0)
        pickFilteredListEntry(0);
    else if (!filteredListShown_ && NoteTable_.hasRow(1))
        ShowNoteRow(1);
    else
        showNoNote();
    return true;
}

}  // namespace kavrix
