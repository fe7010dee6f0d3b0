/*
 * Watches the open note file for conflict copies that a file-sync program left beside it, and
 * merges a chosen copy into that file. fileOpened runs queued after NoteDocument::fileOpened: it
 * forgets which copies were already announced, clears leftovers from interrupted work, then calls
 * checkForCopies. checkForCopies refreshes copies_ through lookForCopies and announces only copies
 * not yet in told_. MergeConflictCopy picks and checks a copy, saves pending edits, reads the
 * copy's header and, if needed, asks for its password; mergeCopy then merges under a cancellable
 * LongWork. After a successful merge the notes and categories are shown again, the counts are
 * told, and offerTrash may move the copy and its own note folder to the trash.
 */
#include "conflict_merge.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/commands/file_commands.h"
#include "app/desktop/long_work.h"
#include "app/desktop/prompt.h"
#include "app/dialogs/password_gate.h"
#include "app/document/category_commands.h"
#include "app/document/note_document.h"
#include "attachments/attachment_files.h"
#include "exchange/conflict_copies.h"
#include "exchange/file_merge.h"
#include "exchange/merge_source.h"
#include "security/password_hash.h"
#include "store/scratch_files.h"

namespace kavrix {

namespace {

QString nameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

// Moves `path` to the desktop's trash; false, with the reason, when it stays where it is.
bool toTrash(const QString& path, QString* why) {
    // Every failing case fills *why, so callers can show it as the reason.
    QString error;
    switch (moveToTrash(path, &error)) {
        case TrashResult::Moved:
            return true;
        case TrashResult::NoTrash:
            *why =
                ConflictMerge::tr("there is no trash: the folder %1 could not be made").arg(error);
            return false;
        case TrashResult::Failed:
            *why = error;
            return false;
    }
    // Reached only for a value outside the enum's three cases, which counts as a failure with no
    // reason given.
    return false;
}
}  // namespace

ConflictMerge::ConflictMerge(NoteDocument& doc, CategoryCommands& categories,
                             FileCommandsHost& host, QAction* action, QObject* parent)
    : QObject(parent), doc_(doc), categories_(categories), host_(host), action_(action) {
    // Told once the window has settled on the file (after its own reaction to the opening).
    connect(&doc_, &NoteDocument::fileOpened, this, &ConflictMerge::fileOpened,
            Qt::QueuedConnection);
    if (action_) {
        connect(action_, &QAction::triggered, this, &ConflictMerge::MergeConflictCopy);
        // The item stays disabled until a look for copies finds one; updateAction is what enables
        // it.
        action_->setEnabled(false);
    }
}

void ConflictMerge::fileOpened() {
    // Copies already announced for the previous file are announced again for this one.
    told_.clear();
    const NoteDocument& doc = doc_;
    // A merge a crash interrupted is finished by the window that holds the file's lock, and
    // the scratch copies of killed work beside the file and in its note folder are cleared.
    if (!doc.readOnly() && !doc.CurrentFilePath().isEmpty()) {
        // Both clean-ups are skipped for a read-only file or an empty path; the look for copies
        // below still runs.
        finishInterruptedMerges(doc.CurrentFilePath());
        clearScratchLeftovers(QFileInfo(doc.CurrentFilePath()).absolutePath(), doc.NoteFolder());
    }
    checkForCopies();
}

void ConflictMerge::lookForCopies() {
    const QString file = doc_.CurrentFilePath();
    // With no open file the list is empty, which disables the action and clears the notice.
    copies_ = file.isEmpty() ? QStringList() : conflictCopiesOf(file);
    updateAction();
    // The empty notice is sent only when nothing is left; new copies get their notice from
    // checkForCopies.
    if (copies_.isEmpty()) emit copiesNotice(QString());
}

void ConflictMerge::updateAction() {
    if (!action_) return;
    const NoteDocument& doc = doc_;
    // The item is enabled only when there is at least one copy and the file is writable. The
    // status tip gives the read-only reason, or is cleared.
    action_->setEnabled(!copies_.isEmpty() && !doc.readOnly());
    action_->setStatusTip(doc.readOnly() ? tr("Read-only: ") + doc.whyReadOnly() : QString());
}

void ConflictMerge::checkForCopies() {
    lookForCopies();
    QStringList fresh;
    // Example: with copies A and B and told_ holding A, fresh is just B's file name. Afterwards
    // both are in told_, so each copy is announced at most once per opened file.
    for (const QString& c : std::as_const(copies_))
        if (!told_.contains(c)) fresh << nameOf(c);
    for (const QString& c : std::as_const(copies_)) told_.insert(c);
    if (fresh.isEmpty()) return;
    const QString text = tr("A conflict copy of this file was made by a file-sync program: %1. "
                            "Use File > Merge Conflict Copy… to add its notes to this file.")
                             .arg(fresh.join(QStringLiteral(", ")));
    emit statusText(text);
    // Told beside the editor, never in a box: the user may be typing.
    emit copiesNotice(text);
}

void ConflictMerge::MergeConflictCopy() {
    NoteDocument& doc = doc_;
    // The list is refreshed first, because copies may have vanished since the last look.
    lookForCopies();
    if (copies_.isEmpty()) {
        prompt().message(
            host_.dialogOwner(),
            tr("No conflict copy of %1 lies beside it any more.").arg(doc.CurrentFileName()),
            tr("Kavrix"), PromptButtons::Ok, PromptIcon::Information);
        return;
    }
    if (!doc.mayChange()) return;
    // With a single copy, that copy is merged without a file dialog.
    QString copy = copies_.first();
    if (copies_.size() > 1) {
        // Several: the user picks one in the file's folder.
        const QString chosen = prompt().openFileName(
            host_.dialogOwner(), tr("Merge Conflict Copy"),
            QFileInfo(doc.CurrentFilePath()).absolutePath(), kavrixFileFilter());
        if (chosen.isEmpty()) return;
        // Made absolute before it is compared with the listed copies, so any file not among them
        // is refused.
        copy = QFileInfo(chosen).absoluteFilePath();
        if (!copies_.contains(copy)) {
            prompt().message(host_.dialogOwner(),
                             tr("%1 is not a conflict copy of %2, so nothing was merged. To add "
                                "notes from any other file, use File > Add Notes From Another "
                                "Kavrix File.")
                                 .arg(nameOf(copy), doc.CurrentFileName()),
                             tr("Kavrix"), PromptButtons::Ok, PromptIcon::Warning);
            return;
        }
    }
    // Merging stops when the shown note's pending edits can not be saved.
    if (!host_.savePendingEdits()) return;
    // A copy guarded by the password the open file was opened with needs no second answer;
    // any other password is asked for.
    MergeSource header;
    QString error;
    if (!openMergeSource(copy, header, &error)) {
        prompt().message(host_.dialogOwner(),
                         tr("The conflict copy %1 could not be read.\n\n%2").arg(copy, error),
                         tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
        return;
    }
    // The password is asked for only when the header holds a password title different from the
    // open file's. In that case mergeCopy runs from the gate's callback, and not here.
    if (isPasswordTitle(header.storedPassword) && header.storedPassword != doc.storedPassword()) {
        MergePasswordGate(host_.dialogOwner(), copy, [this, copy] { mergeCopy(copy); });
        return;
    }
    mergeCopy(copy);
}

void ConflictMerge::mergeCopy(const QString& copy) {
    NoteDocument& doc = doc_;
    const QString target = doc.CurrentFilePath();
    // The file as the window last read or wrote it (a password answered meanwhile may have
    // let the sync program in): anything else is read again first.
    if (!doc.mayChange()) return;
    FileMergeOptions options;
    // The identity of the file as the window last saw it lets the merge report ChangedOutside
    // instead of writing over a newer file.
    options.expectedTarget = doc.seenIdentity();
    // The password was answered before the merge was started.
    options.passwordGranted = [](const QByteArray&) { return true; };
    // Stopped before its commit, the merge changes nothing.
    LongWork work(
        host_.dialogOwner(),
        tr("Merging the conflict copy %1 into %2…").arg(nameOf(copy), doc.CurrentFileName()));
    work.allowCancel();
    const FileMergeResult r = work.run([&](WorkControl& c) {
        // The options are copied inside the work so that the progress callback can capture this
        // run's WorkControl and pass on its answer.
        FileMergeOptions told = options;
        told.progress = [&c](qint64 done, qint64 total) { return c.progress(done, total); };
        return mergeNoteFiles(target, copy, told);
    });
    // A stopped merge is told only in the status bar.
    if (r.status == FileMergeStatus::Cancelled) {
        emit statusText(tr("The merge of the conflict copy %1 was stopped; nothing was changed.")
                            .arg(nameOf(copy)));
        return;
    }
    if (r.status == FileMergeStatus::ChangedOutside) {
        // Changed under the merge: nothing was written; the window shows the file as it is.
        {
            WaitCursor wait;
            // The file is read again under the wait cursor before the message asks for another
            // merge.
            doc.checkOutside();
        }
        prompt().message(host_.dialogOwner(),
                         tr("%1 was changed outside Kavrix while the conflict copy %2 was being "
                            "merged, so nothing was merged. The file was read again: please "
                            "merge the copy once more.")
                             .arg(doc.CurrentFileName(), nameOf(copy)),
                         tr("Kavrix"), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // Any other status that is not ok ends here, with the merge's own error text.
    if (!r.ok()) {
        prompt().message(host_.dialogOwner(),
                         tr("The conflict copy %1 could not be merged into %2; nothing was "
                            "changed.\n\n%3")
                             .arg(nameOf(copy), doc.CurrentFileName(), r.error),
                         tr("Error"), PromptButtons::Ok, PromptIcon::Critical);
        return;
    }
    {
        // The notes and the trees are shown again before the wait ends.
        WaitCursor wait;
        // The notes are reloaded only when some were added, and the filter is applied again if a
        // filtered list is shown. The category tree is reloaded only when categories were added.
        if (r.added > 0) {
            doc.notesWritten(r.LastRecord);
            if (doc.filteredListShown()) doc.ApplyCategoryFilter(doc.FilterCategory());
        }
        if (r.categoriesAdded > 0) categories_.LoadCategoryTree();
    }
    // The status bar gets the two main counts; the box below lists them all.
    emit statusText(tr("Conflict copy merged. Notes added: %1; already present: %2.")
                        .arg(r.added)
                        .arg(r.alreadyPresent));
    QString text = tr("The notes of the conflict copy %1 were merged into %2.\n\n"
                      "Notes added: %3\nNotes already present: %4\nCategories added: %5\n"
                      "Attachment folders copied: %6")
                       .arg(nameOf(copy), doc.CurrentFileName())
                       .arg(r.added)
                       .arg(r.alreadyPresent)
                       .arg(r.categoriesAdded)
                       .arg(r.foldersCopied);
    // Lines for folders taken over and for folder problems are added only when there is something
    // to say.
    if (r.foldersTakenOver > 0)
        text += QLatin1Char('\n') +
                tr("Attachment folders found in this file's folder: %1").arg(r.foldersTakenOver);
    if (!r.folderProblems.isEmpty())
        text += QStringLiteral("\n\n") + r.folderProblems.join(QLatin1Char('\n'));
    prompt().message(host_.dialogOwner(), text, tr("Kavrix"), PromptButtons::Ok,
                     PromptIcon::Information);
    offerTrash(copy);
    // Looking again after the offer to trash updates the menu item and, once no copy is left,
    // clears the notice.
    lookForCopies();
}

void ConflictMerge::offerTrash(const QString& copy) {
    // The copy's own note folder, when it has one apart from the file's.
    QString folder = sourceFolderForMerge(doc_.CurrentFilePath(), copy);
    // The trailing slash is dropped so QFileInfo names the folder itself and fileName() gives its
    // name.
    if (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    const QFileInfo own(folder);
    // The folder is offered only when it is a real directory, not a symbolic link, and not the
    // same canonical path as the open file's note folder. The file's own folder is therefore never
    // moved to the trash.
    const bool hasFolder = own.isDir() && !own.isSymLink() &&
                           QDir(folder).canonicalPath() != QDir(doc_.NoteFolder()).canonicalPath();
    const QString question =
        hasFolder ? tr("Move the conflict copy %1 and its note folder %2 to the trash?")
                        .arg(nameOf(copy), own.fileName())
                  : tr("Move the conflict copy %1 to the trash?").arg(nameOf(copy));
    if (prompt().message(host_.dialogOwner(), question, tr("Kavrix"), PromptButtons::YesNo,
                         PromptIcon::Question) != PromptAnswer::Yes)
        return;
    QString why;
    // The copy goes first: if it can not be moved, its folder is not touched.
    if (!toTrash(copy, &why)) {
        prompt().message(host_.dialogOwner(),
                         tr("The conflict copy %1 could not be moved to the trash (%2), so it was "
                            "left where it is. Its notes are in %3 now: you may delete it "
                            "yourself.")
                             .arg(copy, why, doc_.CurrentFileName()),
                         tr("Kavrix"), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // A folder that stays only brings a warning, since the copy is already in the trash.
    if (hasFolder && !toTrash(folder, &why))
        prompt().message(host_.dialogOwner(),
                         tr("The note folder %1 of the conflict copy could not be moved to the "
                            "trash (%2), so it was left where it is.")
                             .arg(folder, why),
                         tr("Kavrix"), PromptButtons::Ok, PromptIcon::Warning);
}

}  // namespace kavrix
