// The note document when its file changes under the window: a sync engine replacing it, a
// restored backup, another program. The document's picture is read again, the shown note is
// found again by its content, and edits that no longer fit their note are kept as a note of
// their own; nothing is ever written from an out-of-date picture.

#include <optional>

#include "app/document/note_document.h"
#include "categories/category_filter.h"
#include "search/attachment_texts.h"
#include "search/note_search.h"
#include "search/search_matcher.h"
#include "store/codec.h"
#include "store/note_file.h"
#include "store/note_record.h"

namespace kavrix {

namespace {
// The count a header gives: a header never written (a new, empty file) reads as 0 and stands
// for an empty file.
RecordNumber countOf(const NoteRecord& header) {
    return header.RecordNumber == 0 ? qint16(2) : header.RecordNumber;
}

// A copy of the texts that refers to no block of a table.
NoteRow detachedCopy(const NoteRow& r) {
    NoteRow c = r;
    for (QByteArray* f : {&c.Title, &c.Body, &c.Category, &c.AttachFolder})
        *f = QByteArray(f->constData(), f->size());
    return c;
}

// The row holding a note with this title and body: its own record when it is still there,
// else the first one listed. 0 when none does.
TableRow rowHolding(const NoteRows& table, const NoteRow& note) {
    TableRow first = 0;
    for (TableRow row = 1; row <= table.count(); ++row) {
        const NoteRow& r = table.row(row);
        if (r.Title != note.Title || r.Body != note.Body) continue;
        if (r.Record == note.Record) return row;
        if (first == 0) first = row;
    }
    return first;
}

// The row of a note with this title (changed in its body elsewhere), its own record first.
TableRow rowTitled(const NoteRows& table, const NoteRow& note) {
    TableRow first = 0;
    for (TableRow row = 1; row <= table.count(); ++row) {
        const NoteRow& r = table.row(row);
        if (r.Title != note.Title) continue;
        if (r.Record == note.Record) return row;
        if (first == 0) first = row;
    }
    return first;
}
}  // namespace

TableRow NoteDocument::rowOfNote(RecordNumber record, const QByteArray& title,
                                 const QByteArray& body) const {
    NoteRow note;
    note.Record = record;
    note.Title = title;
    note.Body = body;
    return rowHolding(NoteTable_, note);
}

NoteDocument::DiskState NoteDocument::diskState() const {
    if (!seen_.exists() || names_.CurrentFilePath.isEmpty()) return DiskState::Same;
    const FileIdentity now = identityOf(names_.CurrentFilePath);
    if (!now.exists()) return DiskState::Missing;
    return now == seen_ ? DiskState::Same : DiskState::Changed;
}

QString NoteDocument::reloadedText() const {
    return tr("The file %1 was changed outside Kavrix; the list was reloaded.")
        .arg(names_.CurrentFileName);
}

bool NoteDocument::failNoFile(const QString& what) {
    emit failed(what.arg(names_.CurrentFilePath),
                tr("The file is no longer there: it was moved or deleted outside Kavrix. "
                   "Nothing was written."));
    return false;
}

bool NoteDocument::failKeptChanging(const QString& what) {
    emit failed(what.arg(names_.CurrentFilePath),
                tr("The file kept changing outside Kavrix while it was written. Nothing was "
                   "written; please try again."));
    return false;
}

QByteArray NoteDocument::conflictTitle(const QByteArray& title, const QDateTime& when) {
    const QString date = when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString pattern = tr("%1 (conflict %2)");
    // The user's title is cut so that the whole mark fits the field.
    const int room = TitleWidth - int(pattern.arg(QString(), date).toUtf8().size());
    const QString cut = QString::fromUtf8(cutUtf8(title, qMax(room, 0)));
    return trimBlanks(pattern.arg(cut, date).toUtf8());
}

void NoteDocument::refilter() {
    if (!filteredListShown_) return;
    if (filter_ == ListFilter::Search) {
        const int notes = qMin(LastRecord_ - 1, NoteTable_.count());
        AttachmentFolderTexts attachments(names_.NoteFolder);
        FilterTable_ =
            notes > 0 ? searchNoteTable(NoteTable_, notes, SearchMatcher(SearchKey_), &attachments)
                      : FilterRows();
    } else {
        FilterTable_ = filterByCategory(NoteTable_, FilterCategory_);
    }
    emit filterReset(FilterTable_.count());
}

void NoteDocument::detach(Detached how, const NoteRow& shown) {
    detached_ = how;
    detachedFrom_ = detachedCopy(shown);
    CurrentRecord_ = 0;
    CurrentRow_ = 0;
    AddingNote_ = false;
}

bool NoteDocument::readAgain(bool* kept) {
    if (kept) *kept = false;
    const QString& path = names_.CurrentFilePath;
    // What the window shows, to be found again by its content.
    std::optional<NoteRow> shown;
    if (const NoteRow* n = currentNote()) shown = *n;
    // A note added here and not saved yet is beyond the count the file had.
    const bool addedHere = shown && CurrentRecord_ > diskCount_;

    // The header and the notes of one state of the file: read again when it changed meanwhile.
    NoteRows rows;
    NoteRecord header;
    FileIdentity id;
    QString error;
    bool read = false;
    for (int attempt = 0; attempt < MaxWriteAttempts && !read; ++attempt) {
        if (auto r = readNoteHeader(path, header, true, &id); !r) {
            error = r.error;
            break;
        }
        if (!readNoteRows(path, countOf(header), rows, &error)) break;
        read = identityOf(path) == id;
        if (!read) error = tr("it kept changing while it was read");
    }
    if (!read) {
        emit statusText(tr("The file %1 was changed outside Kavrix but could not be read again "
                           "(%2). Nothing was written.")
                            .arg(names_.CurrentFileName, error));
        return false;
    }
    NoteTable_ = std::move(rows);
    LastRecord_ = countOf(header);
    diskCount_ = LastRecord_;
    addedRecord_ = 0;
    seen_ = id;
    storedPassword_ = header.Title;
    AddingNote_ = false;
    recordOrder_ = false;
    sortedOrder_.clear();
    SortNoteTable(NoteTable_, 1, NoteTable_.count());
    emit notesReset(NoteTable_.count());
    refilter();
    emit recordsCounted(NoteTable_.count());
    emit reloadedFromOutside();

    if (detached_ != Detached::None || !shown) {
        // Edits kept apart stay so; with no note shown none is.
        emit noteKept(0);
        return true;
    }
    if (addedHere) {
        detach(Detached::NewNote, *shown);
        emit noteKept(0);
        return true;
    }
    if (const TableRow row = rowHolding(NoteTable_, *shown)) {
        CurrentRow_ = row;
        CurrentRecord_ = NoteTable_.row(row).Record;
        if (kept) *kept = true;
        emit noteKept(row);
        return true;
    }
    if (NoteDirty_ != 0) {
        // The note the user is editing was changed or deleted there: the edits stay in the
        // editor and a save keeps them as a note of their own.
        detach(Detached::Conflict, *shown);
        emit noteKept(0);
        return true;
    }
    // Nothing edited here: the note as it is now, when it is still there under its title.
    if (const TableRow row = rowTitled(NoteTable_, *shown))
        ShowNoteRow(row);
    else if (filteredListShown_ && FilterTable_.count() > 0)
        pickFilteredListEntry(0);
    else if (!filteredListShown_ && NoteTable_.hasRow(1))
        ShowNoteRow(1);
    else
        showNoNote();
    return true;
}

bool NoteDocument::writeUpToDate(const QString& what,
                                 const std::function<std::optional<NoteFileResult>()>& write,
                                 const std::function<bool(bool kept)>& afterReading,
                                 bool* reloaded) {
    bool stale = false;
    for (int attempt = 0; attempt < MaxWriteAttempts; ++attempt) {
        const DiskState disk = diskState();
        if (disk == DiskState::Missing) return failNoFile(what);
        if (disk == DiskState::Changed || stale) {
            bool kept = false;
            if (!readAgain(&kept)) return false;
            if (reloaded) *reloaded = true;
            if (afterReading && !afterReading(kept)) return false;
        }
        const std::optional<NoteFileResult> r = write();
        if (!r) return false;  // refused, and said why
        if (*r) return true;
        if (!r->changedOutside) {
            emit failed(what.arg(names_.CurrentFilePath), r->error);
            return false;
        }
        // Changed between the check and the write (the store wrote nothing): read it again.
        stale = true;
    }
    return failKeptChanging(what);
}

bool NoteDocument::checkOutside() {
    if (gated_ || names_.CurrentFilePath.isEmpty()) return false;
    switch (diskState()) {
        case DiskState::Same:
            return false;
        case DiskState::Missing:
            // Moved or deleted: the window keeps what it shows, and a write says why it can not.
            {
                const QString text = tr("The note file %1 is no longer there: it was moved or "
                                        "deleted outside Kavrix.")
                                         .arg(names_.CurrentFilePath);
                emit statusText(text);
                emit outsideNotice(text);
                return false;
            }
        case DiskState::Changed:
            break;
    }
    const bool editing = hasUnsavedEdits() && detached_ == Detached::None;
    if (!readAgain()) return false;
    QString text = reloadedText();
    if (editing && detached_ == Detached::Conflict)
        text += QLatin1Char(' ') +
                tr("The note you are editing was changed or deleted there; saving keeps your "
                   "edit as a new note.");
    emit statusText(text);
    emit outsideNotice(text);
    return true;
}

void NoteDocument::showAppendedNote() {
    const RecordNumber record = RecordNumber(LastRecord_ + 1);
    setListMode(false);
    AddingNote_ = false;
    diskCount_ = record;
    if (takeAppendedNotes(record)) {
        listTable(false);
        for (TableRow row = 1; row <= NoteTable_.count(); ++row)
            if (NoteTable_.row(row).Record == record) return ShowNoteRow(row);
        return;
    }
    LastRecord_ = record;
    LoadNotes();
    for (TableRow row = 1; row <= NoteTable_.count(); ++row) {
        if (NoteTable_.row(row).Record == record) {
            ShowNoteRow(row);
            break;
        }
    }
}

void NoteDocument::adoptOwnWrite() {
    if (names_.CurrentFilePath.isEmpty()) return;
    NoteRecord header;
    FileIdentity id;
    if (!readNoteHeader(names_.CurrentFilePath, header, true, &id)) return;
    // A count other than the document's means another writer was there first: the file stays
    // "changed outside" and is read again.
    if (seen_.exists() && countOf(header) != diskCount_) return;
    seen_ = id;
    diskCount_ = countOf(header);
}

bool NoteDocument::saveDetached(const QByteArray& title, const QByteArray& body, bool titleEdited,
                                bool bodyEdited) {
    const bool conflict = detached_ == Detached::Conflict;
    // A note of its own (the note it was made on, when still there, keeps its record).
    NoteRecord note = newNoteRecord();
    const QByteArray base = titleEdited ? title : detachedFrom_.Title;
    note.Title = conflict ? conflictTitle(base, QDateTime::currentDateTime())
                          : cutToField(base, TitleWidth, textEncoding());
    note.Body = bodyEdited ? body : detachedFrom_.Body;
    note.Category = detachedFrom_.Category;
    // Only texts the file's encoding holds come here (SaveNote asked first); the category and a
    // conflict mark in the user's language are checked by the store.
    if (const QString missing = noteCharactersNotHeld(note, textEncoding()); !missing.isEmpty()) {
        notHeld_ = missing;
        return false;
    }
    const QByteArray raw = packNoteRecord(note, textEncoding());
    // Appended after the notes the file holds now, never over one of them.
    const bool written = writeUpToDate(
        tr("The note could not be saved to %1."), [&]() -> std::optional<NoteFileResult> {
            if (LastRecord_ >= MaxLastRecord) {
                emit refused(tr("This file holds as many notes as a note file can (%1). "
                                "Please start a new file for further notes.")
                                 .arg(MaxLastRecord - 1));
                return std::nullopt;
            }
            return appendNoteRecord(names_.CurrentFilePath, LastRecord_, raw, &seen_);
        });
    if (!written) return false;
    detached_ = Detached::None;
    NoteDirty_ = 0;
    showAppendedNote();
    emit noteSaved();
    if (conflict)
        emit statusText(
            tr("The file %1 was changed outside Kavrix; your edit was kept as the new note \"%2\".")
                .arg(names_.CurrentFileName, QString::fromUtf8(note.Title)));
    else
        emit statusText(reloadedText() + QLatin1Char(' ') +
                        tr("Your new note was added after the notes it holds now."));
    return true;
}

}  // namespace kavrix
