/*
 * Carries a merge from a chosen source file into the open note document. openSource reads the
 * source's header into a pending copy. When that header holds a password, the caller answers it
 * and then calls loadPending, which makes the copy current and emits its note titles. pickTitle
 * chooses a row, AppendSourceNote writes it into the open file, and close drops the source.
 */
#include "merge_commands.h"

#include "app/document/note_document.h"
#include "security/password_hash.h"

namespace kavrix {

NoteMerge::NoteMerge(NoteDocument* doc, QObject* parent) : QObject(parent), doc_(doc) {}

NoteMerge::OpenResult NoteMerge::openSource(const QString& path) {
    QString error;
    if (!openMergeSource(path, pending_, &error)) {
        emit failed(tr("The file %1 could not be read.").arg(path), error);
        return OpenResult::Failed;
    }
    // Source_ and SourceTable_ stay as they were here and on failure, so the pane keeps showing
    // the earlier source.
    if (isPasswordTitle(pending_.storedPassword)) return OpenResult::NeedsPassword;
    return loadPending() ? OpenResult::Loaded : OpenResult::Failed;
}

bool NoteMerge::loadPending() {
    Source_ = pending_;
    SourceRow_ = 0;
    QString error;
    const bool ok = kavrix::LoadSourceFile(Source_, SourceTable_, &error);
    QStringList titles;
    for (const NoteRow& r : SourceTable_.rows) titles << QString::fromUtf8(r.Title);
    // Titles are emitted even when loading fails, so the list shows whatever rows were read.
    emit titlesListed(titles);
    if (!ok) emit failed(tr("The notes of %1 could not be read.").arg(Source_.SourcePath), error);
    return ok;
}

void NoteMerge::pickTitle(int pos) {
    // Positions count from 0 and table rows from 1: position 0 picks row 1. A position with no row
    // keeps the earlier choice.
    if (SourceTable_.hasRow(pos + 1)) SourceRow_ = pos + 1;
}

bool NoteMerge::AppendSourceNote() {
    if (!SourceTable_.hasRow(SourceRow_)) return false;
    if (!doc_->mayChange()) return false;
    // A note added and left untouched would be counted among the notes: it goes first.
    doc_->leaveNewNote();
    const NoteRows& notes = doc_->NoteTable();
    // An empty list appends at record 2, so no stale record is left before the new note.
    const qint16 last = notes.count() == 0 ? qint16(1) : doc_->LastRecord();
    // Lets the append skip attachment folder names already used by the open file's notes.
    auto taken = [&notes](const QByteArray& name) {
        for (const NoteRow& r : notes.rows)
            if (r.HasAttachFolder && r.AttachFolder == name) return true;
        return false;
    };
    const AppendResult r = kavrix::AppendSourceNote(
        doc_->CurrentFilePath(), doc_->NoteFolder(), last, doc_->newNoteCategory(),
        SourceTable_.row(SourceRow_), Source_, taken, doc_->textEncoding());
    if (!r.ok) {
        emit failed(tr("The note could not be added to %1.").arg(doc_->CurrentFilePath()), r.error);
        return false;
    }
    doc_->notesAppended(r.LastRecord);
    if (!r.folderProblem.isEmpty()) emit notice(r.folderProblem);
    return true;
}

void NoteMerge::close() {
    SourceTable_.rows.clear();
    SourceRow_ = 0;
    Source_ = MergeSource();
    emit titlesListed({});
}

}  // namespace kavrix
