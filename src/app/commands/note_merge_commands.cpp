/*
 * Turns the merge pane's commands into calls on NoteMerge and shows its failures and notices as
 * message boxes over the host's dialog owner. Opening a source settles the shown note's edits
 * before it opens; adding a note saves pending edits before it appends.
 */
#include "note_merge_commands.h"

#include "app/commands/file_commands.h"
#include "app/desktop/long_work.h"
#include "app/desktop/prompt.h"
#include "app/dialogs/password_gate.h"
#include "app/document/merge_commands.h"

namespace kavrix {

NoteMergeCommands::NoteMergeCommands(NoteMerge& merge, FileCommandsHost& host, QObject* parent)
    : QObject(parent), merge_(merge), host_(host) {
    // A non-empty detail follows the short text after an empty line; an empty detail shows the
    // short text alone.
    connect(&merge_, &NoteMerge::failed, this, [this](const QString& what, const QString& detail) {
        prompt().message(host_.dialogOwner(),
                         detail.isEmpty() ? what : QStringLiteral("%1\n\n%2").arg(what, detail),
                         tr("Error"), PromptButtons::Ok, PromptIcon::Warning);
    });
    connect(&merge_, &NoteMerge::notice, this, [this](const QString& text) {
        prompt().message(host_.dialogOwner(), text, tr("Kavrix"), PromptButtons::Ok,
                         PromptIcon::Information);
    });
}

void NoteMergeCommands::OpenMergeSource(const QString& folder,
                                        const std::function<void()>& listed) {
    QWidget* owner = host_.dialogOwner();
    const QString chosen = prompt().openFileName(owner, tr("Open"), folder, kavrixFileFilter());
    // An empty name means the file dialog was cancelled, so nothing else happens.
    if (chosen.isEmpty()) return;
    // The shown note's edits are saved (or dropped, as the user says) before another file's
    // notes are listed.
    if (!host_.resolveUnsavedEdits(tr("before another file's notes are listed"))) return;
    // `listed` runs only when the source loaded, at once or after its password; Failed leaves it
    // uncalled.
    switch (merge_.openSource(chosen)) {
        case NoteMerge::OpenResult::Loaded:
            listed();
            break;
        case NoteMerge::OpenResult::NeedsPassword:
            // A right password lists the source; Cancel leaves the pane as it was.
            MergePasswordGate(owner, chosen, [this, listed] {
                if (merge_.loadPending()) listed();
            });
            break;
        case NoteMerge::OpenResult::Failed:
            break;
    }
}

bool NoteMergeCommands::AddMergedNote() {
    // When the edits can not be saved nothing is appended and false is returned; the wait cursor
    // covers only the append.
    if (!host_.savePendingEdits()) return false;
    const WaitCursor wait;
    return merge_.AppendSourceNote();
}

}  // namespace kavrix
