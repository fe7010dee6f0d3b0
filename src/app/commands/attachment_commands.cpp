/*
 * Turns each attachment command into dialogs around one NoteAttachments operation, which returns
 * an AttachmentOutcome. tellProblem then shows that outcome's problem text, and only when the
 * operation was not done. AttachFile and the file deletion ask their questions first (which file,
 * whether to replace it, whether to delete for good) and call the operation only once the user has
 * agreed. The only state kept between calls is lastAttachPath_, which is where the next file
 * dialog opens.
 */
#include "attachment_commands.h"

#include "app/desktop/long_work.h"
#include "app/desktop/prompt.h"
#include "app/document/note_attachments.h"

namespace kavrix {

AttachmentCommands::AttachmentCommands(NoteAttachments& attachments, QWidget* dialogOwner,
                                       QObject* parent)
    : QObject(parent), attachments_(attachments), owner_(dialogOwner) {}

void AttachmentCommands::tellProblem(const AttachmentOutcome& outcome, const QString& title,
                                     PromptIcon icon) {
    // A done outcome is never reported, even if it carries text, and a failed outcome with no
    // problem text shows nothing.
    if (!outcome.done && !outcome.problem.isEmpty())
        prompt().message(owner_, outcome.problem, title, PromptButtons::Ok, icon);
}

bool AttachmentCommands::CreateAttachmentFolder() {
    const AttachmentOutcome made = attachments_.CreateAttachmentFolder();
    tellProblem(made, tr("Error"), PromptIcon::Critical);
    // The result lets callers stop when the folder still does not exist.
    return made.done;
}

void AttachmentCommands::OpenFilesArea() {
    tellProblem(attachments_.OpenFilesArea(), tr("Error"), PromptIcon::Critical);
}

void AttachmentCommands::OpenLinksArea() {
    tellProblem(attachments_.OpenLinksArea(), tr("Error"), PromptIcon::Critical);
}

// ---- Files --------------------------------------------------------------------------------

void AttachmentCommands::AttachFile() {
    // When attaching is not allowed, no dialog is shown at all.
    if (!attachments_.mayAttach()) return;
    //: A file filter: only the description before the | is translated.
    const QString filter = tr("All files (*.*)|*.*");
    const QString chosen =
        prompt().openFileName(owner_, tr("Select File to Attach"), lastAttachPath_, filter);
    if (chosen.isEmpty()) return;
    // Stored before the checks, so a refused or cancelled attach still opens the next dialog at
    // this file.
    lastAttachPath_ = chosen;
    // The chosen file is classified before anything is copied: a reserved name is refused, a name
    // already attached needs an OK, and a file that fits goes straight on.
    switch (attachments_.checkAttach(chosen)) {
        case NoteAttachments::AttachCheck::ReservedName:
            prompt().message(owner_,
                             tr("A file named Links.log can not be attached, "
                                "because the note keeps its links under that name. "
                                "Rename the file and attach it again."),
                             tr("Error"), PromptButtons::Ok, PromptIcon::Warning);
            return;
        case NoteAttachments::AttachCheck::Replaces:
            if (prompt().message(owner_,
                                 tr("There is a duplicate file in the archive. Click OK "
                                    "to replace or Cancel to stop."),
                                 tr("Duplicate File"), PromptButtons::OkCancel,
                                 PromptIcon::Question) != PromptAnswer::Ok)
                return;
            break;
        case NoteAttachments::AttachCheck::Fits:
            break;
    }
    AttachmentOutcome copied;
    {
        // The wait cursor is scoped to the copy alone, so it is gone before any error message
        // appears.
        WaitCursor wait;
        copied = attachments_.attachFile(chosen);
    }
    tellProblem(copied, tr("File Copy Failed"), PromptIcon::Critical);
}

void AttachmentCommands::DeleteFile(const QString& chosenName) {
    // No value means there is nothing to delete, and fileDeleted is not called.
    const std::optional<QString> path = attachments_.deletableFile(chosenName);
    if (!path) return;
    // An empty path skips the question and the removal, yet fileDeleted still runs. A refusal or a
    // failed removal returns before it.
    if (!path->isEmpty() && !removeAttachedFile(*path, chosenName)) return;
    attachments_.fileDeleted();
}

bool AttachmentCommands::removeAttachedFile(const QString& path, const QString& name) {
    const QString title = tr("Delete File Attachment");
    if (prompt().message(owner_, tr("Delete the attached file \"%1\" from this note?").arg(name),
                         title, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
        return false;
    const AttachmentOutcome trashed = attachments_.trashFile(path, name);
    // Only a failed move to the trash leads to the second question, which shows trashed.problem as
    // the reason.
    if (trashed.done) return true;
    // Where there is no trash the file can only go for good: the user is asked again.
    if (prompt().message(owner_,
                         tr("The file \"%1\" can not be moved to the trash: %2\n\n"
                            "Delete it for good? This can not be undone.")
                             .arg(name, trashed.problem),
                         title, PromptButtons::YesNo, PromptIcon::Warning) != PromptAnswer::Yes)
        return false;
    const AttachmentOutcome deleted = attachments_.deleteFileForGood(path, name);
    tellProblem(deleted, tr("Error"), PromptIcon::Critical);
    return deleted.done;
}

// ---- Links --------------------------------------------------------------------------------

bool AttachmentCommands::AddLink(int kind, const QString& text) {
    // The result tells the Links window whether the link was added.
    const AttachmentOutcome added = attachments_.AddLink(kind, text);
    tellProblem(added, tr("Attachment Aborted"), PromptIcon::Warning);
    return added.done;
}

void AttachmentCommands::DeleteLink(int chosenIndex) {
    tellProblem(attachments_.DeleteLink(chosenIndex), tr("Error"), PromptIcon::Warning);
}

}  // namespace kavrix
