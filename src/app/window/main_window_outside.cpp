// The main window and changes made outside: the owners read their data again (OutsideWatch),
// and the panes follow without touching the editor's unsaved text. What arrives on its own (the
// file changed, a conflict copy, an unfinished change set aside) is told in the notice bar,
// which never takes the keyboard from someone typing.

#include "app/commands/conflict_merge.h"
#include "app/commands/list_conflict_merge.h"
#include "app/commands/outside_watch.h"
#include "app/document/note_attachments.h"
#include "app/document/note_document.h"
#include "app/document/outside_changes.h"
#include "app/window/main_window.h"
#include "app/window/notice_bar.h"

namespace kavrix {

namespace {
// The keys of the notices: one of each kind is shown at a time.
const QString OutsideKey = QStringLiteral("outside");
const QString JournalKey = QStringLiteral("journal");
const QString CopyKey = QStringLiteral("conflict-copy");
const QString ListCopyKey = QStringLiteral("list-conflict-copies");
}  // namespace

void MainWindow::wireOutsideChanges() {
    NoteDocument* d = doc_;
    // Another file's notices do not belong to the one opened (taken away before the watch
    // tells what it found at the opening).
    connect(d, &NoteDocument::fileOpened, this, [this] {
        for (const QString& key : {OutsideKey, JournalKey, CopyKey, ListCopyKey})
            notices_->withdraw(key);
    });
    watch_ = new OutsideWatch(*doc_, *categories_, *attachments_, this);
    // Read again: the list follows (the document reset it), the editor keeps its text.
    connect(d, &NoteDocument::noteKept, this, [this](TableRow row) {
        listPane->selectEntry(row > 0 ? doc_->listPositionOf(row) : -1);
        if (const NoteRow* note = doc_->currentNote())
            setPanelText(QStringLiteral("Category"), QString::fromUtf8(note->Category));
        attachments_->RebuildAttachmentTrees();
        watch_->watchShownNoteFolder();
    });
    connect(d, &NoteDocument::outsideNotice, this,
            [this](const QString& text) { notices_->tell(OutsideKey, text); });
    connect(watch_, &OutsideWatch::journalsSetAside, this,
            [this](const QString& text) { notices_->tell(JournalKey, text); });
}

void MainWindow::wireConflictCopies() {
    auto* conflicts = new ConflictMerge(*doc_, *categories_, *this,
                                        menuAction(QStringLiteral("MnuFileMergeCopy")), this);
    connect(conflicts, &ConflictMerge::statusText, this,
            [this](const QString& t) { setPanelText(QStringLiteral("Notes"), t); });
    connect(conflicts, &ConflictMerge::copiesNotice, this, [this](const QString& text) {
        if (text.isEmpty())
            notices_->withdraw(CopyKey);
        else
            notices_->tell(CopyKey, text, tr("Merge Conflict Copy…"));
    });
    // The merge asks its questions: it is a command the user gave with the bar's button.
    connect(notices_, &NoticeBar::actionRequested, conflicts, [conflicts](const QString& key) {
        if (key == CopyKey) conflicts->MergeConflictCopy();
    });
    // A file-sync program that makes a conflict copy while the file is open replaces the file
    // too, or the user comes back to the window: either way the copy is looked for again.
    connect(&outsideChanges(), &OutsideChanges::changed, conflicts, &ConflictMerge::checkForCopies);
    connect(&outsideChanges(), &OutsideChanges::activated, conflicts,
            &ConflictMerge::checkForCopies);

    // Copies of the lists are merged at once; the note shown has its link list looked at.
    auto* lists = new ListConflictMerge(*doc_, *categories_, *attachments_, this);
    connect(lists, &ListConflictMerge::notice, this,
            [this](const QString& text) { notices_->tell(ListCopyKey, text); });
    connect(&outsideChanges(), &OutsideChanges::changed, lists, &ListConflictMerge::lookNearby);
    connect(&outsideChanges(), &OutsideChanges::activated, lists, &ListConflictMerge::lookNearby);
    // Queued: a note shown while a file is opened is looked at once the window has settled on
    // the file (and cleared the notices of the one before).
    connect(doc_, &NoteDocument::noteShown, lists, &ListConflictMerge::lookAtShownNote,
            Qt::QueuedConnection);
}

OutsideChanges& MainWindow::outsideChanges() {
    return watch_->changes();
}

}  // namespace kavrix
