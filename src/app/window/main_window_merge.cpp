// The merge pane F3 in the right-hand slot, wired to the merge owner: another file's notes
// listed, and the chosen one added to the open file.

#include <QFileInfo>

#include "app/commands/file_commands.h"
#include "app/desktop/icons.h"
#include "app/desktop/prompt.h"
#include "app/dialogs/password_gate.h"
#include "app/document/merge_commands.h"
#include "app/document/note_document.h"
#include "app/panes/merge_pane.h"
#include "app/settings/places.h"
#include "main_window.h"

namespace kavrix {

void MDIForm1::wireMerge() {
    f3->setPicture(kavrixIcon(QStringLiteral("add")));
    connect(f3, &F3::openRequested, this, &MDIForm1::OpenMergeSource);
    connect(f3, &F3::closeRequested, this, &MDIForm1::closeMergePane);
    connect(f3, &F3::addRequested, this, &MDIForm1::AddMergedNote);
    connect(f3, &F3::titlePicked, this, [this](int pos) {
        merge_->pickTitle(pos);
        f3->setAddEnabled(merge_->SourceRow() >= 1);
    });
    connect(merge_, &NoteMerge::titlesListed, f3, &F3::setTitles);
    connect(merge_, &NoteMerge::failed, this, [this](const QString& what, const QString& detail) {
        prompt().message(this,
                         detail.isEmpty() ? what : QStringLiteral("%1\n\n%2").arg(what, detail),
                         tr("Error"), PromptButtons::Ok, PromptIcon::Warning);
    });
    connect(merge_, &NoteMerge::notice, this, [this](const QString& text) {
        prompt().message(this, text, tr("Kavrix"), PromptButtons::Ok, PromptIcon::Information);
    });
}

void MDIForm1::closeMergePane() {
    if (rightPane() == RightPane::F3) showRightPane(RightPane::Orvanes);
}

void MDIForm1::sourceListed() {
    if (!f3->titles().isEmpty()) {
        f3->selectTitle(0);
        f3->focusTitles();
    }
    if (doc_->filteredListShown()) doc_->ApplyCategoryFilter(doc_->FilterCategory());
}

void MDIForm1::OpenMergeSource() {
    const QString folder =
        QFileInfo(userFilesFolder()).isDir() ? userFilesFolder() : files_->libraryRoot();
    const QString chosen = prompt().openFileName(this, tr("Open"), folder, kavrixFileFilter());
    if (chosen.isEmpty()) return;
    // The shown note's edits are saved (or dropped, as the user says) before another file's
    // notes are listed.
    if (!resolveUnsavedEdits(tr("before another file's notes are listed"))) return;
    switch (merge_->openSource(chosen)) {
        case NoteMerge::OpenResult::Loaded:
            sourceListed();
            break;
        case NoteMerge::OpenResult::NeedsPassword:
            // A right password lists the source; Cancel leaves the pane as it was.
            MergePasswordGate(this, chosen, [this] {
                if (merge_->loadPending()) sourceListed();
            });
            break;
        case NoteMerge::OpenResult::Failed:
            break;
    }
}

void MDIForm1::AddMergedNote() {
    f3->setAddEnabled(false);
    if (!savePendingEdits()) return;
    if (!merge_->AppendSourceNote()) return;
    if (doc_->filteredListShown()) doc_->ApplyCategoryFilter(doc_->FilterCategory());
}

}  // namespace kavrix
